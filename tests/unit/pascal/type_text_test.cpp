// Type names, conversions and literal text of the generated Pascal.
#include <gtest/gtest.h>

#include "expr_fixture.h"
#include "pascal/type_text.h"

namespace {

using namespace pascal;
using semantic::Qk_Const;
using semantic::Qk_Typedef;

using Type_Text = Expr_Model;

// A type node given the Pascal name of a new typedef record of that name.
Node_H Named(Node_H t, const char* name) {
    const Node_H v = Expr_Model::Declare(name, semantic::Mk_Class(Qk_Typedef, t));
    storage::Edit_Rec<storage::Type_Rec>(t, [v](storage::Type_Rec& r) { r.Tdefname = v; });
    return t;
}

TEST_F(Type_Text, TypeNamesUnderEachSetting) {
    enum Setting { Default, Long_Int, Unsigned_Char, No_8087 };
    struct Case {
        Setting Set;
        const char* What;
        Node_H (*Type)();
        const char* Name;
    };
    const Case cases[] = {
        {Default, "no type", [] { return Node_H(Nil_Handle); }, "Integer"},
        {Long_Int, "no type", [] { return Node_H(Nil_Handle); }, "Longint"},
        {Default, "int", [] { return K().Int_Type; }, "Integer"},
        {Default, "short", [] { return K().Short_Type; }, "Integer"},
        {Default, "unsigned", [] { return K().Uint_Type; }, "Word"},
        {Default, "long", [] { return K().Long_Type; }, "Longint"},
        {Default, "unsigned long", [] { return K().Ulong_Type; }, "Longint"},
        {Long_Int, "short", [] { return K().Short_Type; }, "SInteger"},
        {Long_Int, "unsigned short", [] { return K().Ushort_Type; }, "SWord"},
        {Long_Int, "long", [] { return K().Long_Type; }, "LLongint"},
        {Default, "const int", [] { return semantic::Mk_Class(Qk_Const, K().Int_Type); },
         "Integer"},
        {Default, "integer constant", [] { return semantic::Mk_Iconst(5, Nil_Str); }, "Integer"},
        {Default, "char", [] { return K().Char_Type; }, "Char"},
        {Default, "unsigned char", [] { return semantic::Base_Type(semantic::Ty_Char, 1, false); },
         "UnsChar"},
        {Unsigned_Char, "signed char",
         [] { return semantic::Base_Type(semantic::Ty_Char, 1, true); }, "SgnChar"},
        {Unsigned_Char, "char", [] { return K().Char_Type; }, "Char"},
        {Default, "float", [] { return K().Float_Type; }, "Single"},
        {Default, "double", [] { return K().Double_Type; }, "Double"},
        {Default, "long double", [] { return K().Ldouble_Type; }, "LDouble"},
        {No_8087, "double", [] { return K().Double_Type; }, "Real"},
        {Default, "pointer", [] { return semantic::Mk_Ptr(K().Char_Type); }, "Pointer"},
        {Default, "function pointer", [] { return K().Fn_Ptr_Type; }, "Pointer"},
        {Default, "array of char", [] { return semantic::Mk_Array(K().Char_Type, 3, Nil_Str); }, "Char"},
        {Default, "named struct", [] { return Named(Struct_Of("pt", {"x"}), "point"); }, "point"},
    };
    for (const Case& c : cases) {
        base::Set_Defaults();
        base::Edit_Opt().Int_Size = c.Set == Long_Int ? 4 : 2;
        base::Edit_Opt().Char_Signed = c.Set != Unsigned_Char;
        base::Edit_Opt().Use_8087 = c.Set != No_8087;
        Restart();
        EXPECT_EQ(Type_Name(c.Type()), c.Name) << c.What << " setting " << c.Set;
    }
    EXPECT_EQ(Console(), "");
}

TEST_F(Type_Text, TypecastNames) {
    const Node_H pt = Named(Struct_Of("pt", {"x"}), "point");
    const Node_H td = Declare("count_t", semantic::Mk_Class(Qk_Typedef, K().Long_Type));
    storage::Edit_Rec<storage::Type_Rec>(semantic::Mk_Class(Qk_Typedef, K().Long_Type),
                                         [td](storage::Type_Rec& r) { r.Tdefname = td; });
    struct Case {
        const char* What;
        Node_H Type;
        const char* Name;
    };
    const Case cases[] = {
        {"no type", Nil_Handle, "Integer"},
        {"named struct", pt, "point"},
        {"const named struct", semantic::Mk_Class(Qk_Const, pt), "point"},
        {"the type of a typedef", K().Long_Type, "count_t"},
        {"int", K().Int_Type, "Integer"},
        {"char", K().Char_Type, "Char"},
        {"integer constant", semantic::Mk_Iconst(1, Nil_Str), "Integer"},
        {"pointer", semantic::Mk_Ptr(K().Int_Type), "Pointer"},
        {"double", K().Double_Type, "Float"},
        {"float", K().Float_Type, "Float"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typecast_Name(c.Type), c.Name) << c.What;
    EXPECT_EQ(Console(), "");

    EXPECT_EQ(Typecast_Name(Struct_Of("anon", {"a"})), "_Unknown_Typecast_");
    EXPECT_EQ(Count(Console(), "WARNING Unable to deduce typename for cast expression"), 1);
}

TEST_F(Type_Text, SetTypeStripsWrappers) {
    Expr_Type e;
    e.Has_Side_Effect = e.Is_Bool_Like = true;
    Set_Type(e, Nil_Handle);
    EXPECT_EQ(e.E_Type, E_No_Type);
    EXPECT_EQ(e.Full_Type, Nil_Handle);
    EXPECT_FALSE(e.Has_Side_Effect || e.Is_Bool_Like);
    Set_Type(e, semantic::Mk_Class(Qk_Const, K().Char_Type));
    EXPECT_EQ(e.E_Type, semantic::Ty_Char);
    EXPECT_EQ(e.Full_Type, K().Char_Type);
    Set_Type(e, semantic::Mk_Iconst(9, Nil_Str));
    EXPECT_EQ(e.E_Type, semantic::Ty_Int_Const);
}

TEST(Parens, EnclosingPairsAreStrippedAndDetected) {
    struct Case {
        const char* Text;
        const char* Stripped;
    };
    // An opening parenthesis counts as enclosing only if its partner is the last character. In
    // "(a)+(b)" the first one closes at index 2, so nothing is removed, while "((a+b))" loses both
    // pairs. Parentheses inside quotes are not counted: "('(')" loses its outer pair although it
    // holds two opening signs and one closing sign. Unbalanced and empty texts come back
    // unchanged.
    const Case cases[] = {
        {"((a+b))", "a+b"}, {"(a)+(b)", "(a)+(b)"}, {"(x)", "x"},
        {"x", "x"},         {"(a", "(a"},           {"", ""},
        {"('(')", "'('"},   {"(f(x))", "f(x)"},     {"(')')+(b)", "(')')+(b)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Strip_Parens(c.Text), c.Stripped) << c.Text;
    // Both positions count from 0 and are inclusive: in "a+(b*c)" index 2 is the opening sign and
    // 6 its partner. An end beyond the text, such as 9 for three characters, gives false.
    EXPECT_TRUE(Is_Bracketed("a+(b*c)", 2, 6));
    EXPECT_FALSE(Is_Bracketed("(a)+(b)", 0, 6));
    EXPECT_FALSE(Is_Bracketed("(a)", 0, 9));
}

TEST_F(Type_Text, ConversionsToEachTarget) {
    const Node_H pi = semantic::Mk_Ptr(K().Int_Type);
    const Node_H pc = semantic::Mk_Ptr(K().Char_Type);
    const Node_H ai = semantic::Mk_Array(K().Int_Type, 5, Nil_Str);
    Named(semantic::Mk_Ptr(ai), "P_Ai");
    const Node_H s = Struct_Of("s", {"a"});
    // A source or target record of the type; -1 as a target stands for Boolean.
    const auto rec = [](Node_H t) {
        Expr_Type e;
        Set_Type(e, t);
        return e;
    };
    const Expr_Type boolean = Boolean_Target();
    const Expr_Type integer = Integer_Target();
    struct Case {
        const char* Text;
        Expr_Type From, To;
        bool Round;
        const char* Result;
    };
    const Case cases[] = {
        // To char.
        {"0", rec(K().Int_Type), rec(K().Char_Type), false, "#0"},
        {"(1)", rec(K().Int_Type), rec(K().Char_Type), false, "#1"},
        {"x", rec(K().Double_Type), rec(K().Char_Type), false, "Char(Trunc(x))"},
        {"x", rec(K().Double_Type), rec(K().Char_Type), true, "Char(Round(x))"},
        {"(c)", rec(K().Char_Type), rec(K().Char_Type), false, "(c)"},
        {"(i)", rec(K().Int_Type), rec(K().Char_Type), false, "Char(i)"},
        // To integer: a signed char widens with its sign, an unsigned one and a
        // character constant without.
        {"(x)", rec(K().Char_Type), integer, false, "ShortInt(x)"},
        {"u", rec(semantic::Base_Type(semantic::Ty_Char, 1, false)), integer, false, "Integer(u)"},
        {"'a'", rec(K().Char_Type), integer, false, "Integer('a')"},
        {"^J", rec(K().Char_Type), integer, false, "Integer(^J)"},
        {"(x)", rec(K().Int_Type), integer, false, "(x)"},
        {"(x)", rec(K().Long_Type), integer, false, "(x)"},
        {"3", rec(semantic::Mk_Iconst(3, Nil_Str)), integer, false, "3"},
        {"y", rec(Nil_Handle), integer, false, "y"},
        {"a", rec(ai), integer, false, "Longint(@a)"},
        {"(f)", rec(K().Double_Type), integer, false, "Trunc(f)"},
        {"(f)", rec(K().Double_Type), integer, true, "Round(f)"},
        {"p", rec(pi), integer, false, "Integer(p)"},
        {"b", boolean, integer, false, "Integer(b)"},
        // To real.
        {"(0)", rec(K().Int_Type), rec(K().Double_Type), false, "0.0"},
        {"c", rec(K().Char_Type), rec(K().Double_Type), false, "Float(Longint(ShortInt(c)))"},
        {"l", rec(K().Long_Type), rec(K().Double_Type), false, "Float(l)"},
        {"(f)", rec(K().Float_Type), rec(K().Double_Type), false, "(f)"},
        {"i", rec(K().Int_Type), rec(K().Double_Type), false, "Float(Longint(i))"},
        // To pointer.
        {"0", rec(K().Int_Type), rec(pi), false, "Nil"},
        {"a", rec(ai), rec(pi), false, "@a"},
        {"i", rec(K().Int_Type), rec(pi), false, "Pointer(i)"},
        {"(p)", rec(pi), rec(pi), false, "(p)"},
        {"q", rec(pc), rec(pi), false, "Pointer(q)"},
        {"@x", rec(pc), rec(pi), false, "@x"},
        {"f", rec(K().Fn_Ptr_Type), rec(K().Fn_Ptr_Type), false, "f"},
        // To array, to function pointer, to anything else.
        {"(p)", rec(pi), rec(ai), false, "P_Ai(p)^"},
        {"b", rec(ai), rec(ai), false, "b"},
        {"0", rec(K().Int_Type), rec(K().Fn_Ptr_Type), false, "Nil"},
        {"g", rec(K().Fn_Ptr_Type), rec(K().Fn_Ptr_Type), false, "g"},
        {"0", rec(K().Int_Type), rec(s), false, "0"},
        // To Boolean.
        {"0", rec(K().Int_Type), boolean, false, "False"},
        {"(1)", rec(K().Int_Type), boolean, false, "True"},
        {"x", rec(K().Int_Type), boolean, false, "((x)<>0)"},
        {"y", rec(Nil_Handle), boolean, false, "((y)<>0)"},
        {"(c)", rec(K().Char_Type), boolean, false, "((c)<>#0)"},
        {"(b)", boolean, boolean, false, "(b)"},
        {"p", rec(pi), boolean, false, "Boolean(p)"},
    };
    for (const Case& c : cases) {
        base::Edit_Opt().Round_Reals = c.Round;
        std::string text = c.Text;
        Mk_Type_Match(text, c.From, c.To);
        EXPECT_EQ(text, c.Result) << c.Text << " from class " << int(c.From.E_Type) << " to "
                                  << int(c.To.E_Type);
    }
    EXPECT_EQ(Console(), "");
}

TEST(Literal_Text, CharacterConstants) {
    struct Case {
        int32_t Value;
        const char* Text;
    };
    // The value is split into bytes, highest first, so 0x4142 gives 'AB' and 0x0A41 gives ^J'A'.
    // Codes below 32 are written as a caret and the character 64 places higher: 10 becomes ^J and
    // 27 becomes ^[. From 127 up a byte is written in hexadecimal, and a negative value counts by
    // its low byte, -128 giving #$80. Neighbouring printable bytes share one pair of quotes, in
    // which a quote is doubled.
    const Case cases[] = {
        {'a', "'a'"},      {10, "^J"},           {0, "^@"},    {27, "^["},       {'\'', "''''"},
        {127, "#$7f"},     {200, "#$c8"},        {' ', "' '"}, {0x4142, "'AB'"}, {0x6127, "'a'''"},
        {0x0A41, "^J'A'"}, {0x41420A, "'AB'^J"}, {-1, "#$ff"}, {-128, "#$80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Char_Constant_Text(c.Value), c.Text) << c.Value;
}

TEST(Literal_Text, StringLiterals) {
    struct Case {
        const char* Bytes;
        const char* Text;
    };
    // The result is meant to stand between quotes that the caller writes. A control character
    // therefore closes the quote, writes its code and opens the quote again, as in a'^J'. Here 27
    // and 1 are written in hexadecimal and not with a caret, unlike in a character constant. In
    // "\xe9t\xe9" the letter t is no hexadecimal digit, so it ends the first escape.
    const Case cases[] = {
        {"a\n", "a'^J'"},
        {"\x1b", "'#$1b'"},
        {"it's", "it''s"},
        {"", ""},
        {"\t\r", "'^I''^M'"},
        {"\x01", "'#$01'"},
        {"~\x7f", "~'#$7f'"},
        {"\xe9t\xe9", "'#$e9't'#$e9'"},
        {"\a\b\v\f", "'^G''^H''^K''^L'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(String_Literal_Text(c.Bytes), c.Text) << c.Bytes;
    // So StrAddr('a'^J'') and StrAddr(''#$1b'').
    EXPECT_EQ("StrAddr('" + String_Literal_Text("a\n") + "')", "StrAddr('a'^J'')");
    EXPECT_EQ("StrAddr('" + String_Literal_Text("\x1b") + "')", "StrAddr(''#$1b'')");
}

} // namespace
