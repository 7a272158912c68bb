// Spelling of types for generated names: base types under the settings, wrapper
// prefixes, composite spellings and the cases that leave a type unnamed.
#include <gtest/gtest.h>

#include "semantic/type_names.h"
#include "types_fixture.h"

namespace {

using namespace semantic;

struct Type_Names : Type_Model {
    static std::string Spell(Node_H t, bool short_code = false) {
        Name_Buffer b;
        Type_Spell(b, t, short_code);
        return b.Text;
    }
    static bool Spell_Ok(Node_H t) {
        Name_Buffer b;
        Type_Spell(b, t, false);
        return b.OK;
    }
    // Gives t the Pascal name of a record called name.
    static void Name_Type(Node_H t, std::string_view name) {
        const Node_H v = Var(Str(name), t);
        storage::Edit_Rec<Type_Rec>(t, [v](Type_Rec& r) { r.Tdefname = v; });
    }
    // The integer node of size code 1 (on the class list only).
    static Node_H Int_Size_One(bool sign) {
        for (Node_H h = Class_Head(Ty_Integer); h != Nil_Handle; h = T(h).Chain)
            if (T(h).Size_Code() == 1 && T(h).Signed() == sign) return h;
        return Nil_Handle;
    }
};

TEST_F(Type_Names, BaseTypesUnderTheSettings) {
    enum Setting { Default, Unsigned_Char, Long_Int, No_8087 };
    struct Case {
        Setting Set;
        uint8_t Class, Size;
        bool Signed;
        const char *Full, *Short;
    };
    const Case cases[] = {
        {Default, Ty_Char, 1, true, "Char", "C"},
        {Default, Ty_Char, 1, false, "UnsChar", "uC"},
        {Unsigned_Char, Ty_Char, 1, true, "SgnChar", "sC"},
        {Unsigned_Char, Ty_Char, 1, false, "Char", "C"},
        {Default, Ty_Integer, 0, true, "SInteger", "sI"},
        {Default, Ty_Integer, 1, true, "Integer", "I"},
        {Default, Ty_Integer, 2, true, "Longint", "L"},
        {Default, Ty_Integer, 0, false, "SWord", "sW"},
        {Default, Ty_Integer, 1, false, "Word", "W"},
        {Default, Ty_Integer, 2, false, "UnsLongint", "U"},
        {Long_Int, Ty_Integer, 0, true, "SInteger", "sI"},
        {Long_Int, Ty_Integer, 1, true, "Longint", "L"},
        {Long_Int, Ty_Integer, 2, true, "LLongint", "lL"},
        {Long_Int, Ty_Integer, 1, false, "UnsLongint", "U"},
        {Long_Int, Ty_Integer, 2, false, "UnsLLongint", "lU"},
        {Default, Ty_Floating, 0, true, "Single", "S"},
        {Default, Ty_Floating, 1, true, "Double", "D"},
        {Default, Ty_Floating, 2, true, "LDouble", "lD"},
        {No_8087, Ty_Floating, 0, true, "Real", "R"},
        {No_8087, Ty_Floating, 2, true, "Real", "R"},
    };
    for (const Case& c : cases) {
        storage::Stop_Memman(false);
        base::Edit_Opt().Use_8087 = c.Set != No_8087;
        Start(c.Set == Long_Int ? 4 : 2, c.Set != Unsigned_Char);
        const Node_H t = c.Class == Ty_Integer && c.Size == 1
                              ? Int_Size_One(c.Signed)
                              : Base_Type(c.Class, c.Size, c.Signed);
        EXPECT_EQ(Spell(t), c.Full) << c.Full;
        EXPECT_EQ(Spell(t, true), c.Short) << c.Full;
    }
    base::Edit_Opt().Use_8087 = true;
}

TEST_F(Type_Names, PointerToIntUnderBothIntSizes) {
    Start();
    EXPECT_EQ(Spell(Mk_Ptr(K().Int_Type)), "P_SInteger");
    Restart(4);
    // Int_Type is size code 2 with a 4-byte int and code 0 with a 2-byte one, hence LLongint here
    // and SInteger above. The pointer is made again from K() because the restart builds new nodes.
    EXPECT_EQ(Spell(Mk_Ptr(K().Int_Type)), "P_LLongint");
}

TEST_F(Type_Names, CompositeSpellings) {
    Start();
    const Known_Types& k = K();
    const Node_H i = k.Int_Type, c = k.Char_Type;
    const Node_H point = Mk_Struct(Str("point"), Nil_Handle);
    const Node_H pair = Mk_Struct(Nil_Str, Members({{Str("a"), i}, {Str("s"), k.Char_Ptr_Type}}));
    const Node_H dark = Var(Str("dark_red"), Mk_Econst(0));
    const Node_H light = Var(Str("light_red"), Mk_Econst(1));
    const Node_H anon_enum = Mk_Enum(Nil_Str, Mk_Vlist(Mk_Vlist(0, dark), light));
    struct Case {
        const char* Spelling;
        Node_H Type;
        bool Short = false;
    };
    const Case cases[] = {
        {"point_Tag", point},
        {"P_point_Tag", Mk_Ptr(point)},
        {"S_sIP_Char", pair},
        {"U_sIC", Mk_Union(Nil_Str, Members({{Str("a"), i}, {Str("b"), c}}))},
        {"colour_Tag", Mk_Enum(Str("colour"), 0)},
        {"E_lightred", anon_enum}, // the list's first cell: the last enumerator written
        {"A_SInteger_NMAX", Mk_Array(i, 10, Str("N_MAX"))},
        {"A_SInteger_10", Mk_Array(i, 10, Nil_Str)},
        {"A_Char_0", Mk_Array(c, 0, Nil_Str)},
        {"FC_SInteger", Mk_Ptr(Mk_Funcp(i, Var(Str("x"), c)))},
        {"FCsI_Double", Mk_Funcp(k.Double_Type, Var(Str("x"), c, Var(Str("y"), i)))},
        {"F_SInteger", Mk_Func_Type(i)},
        {"P_P_Char", Mk_Ptr(k.Char_Ptr_Type)},
        {"P_constChar", Mk_Ptr(Mk_Class(Qk_Const, c))},
        {"constSInteger", Mk_Class(Qk_Const, i)},
        {"constsI", Mk_Class(Qk_Const, i), true},
        {"volregsI", Mk_Class(Qk_Volatile, Mk_Class(Qk_Register, i)), true},
        {"Double", Mk_Class(Qk_Static, Mk_Class(Qk_Extern, k.Double_Type))},
        {"Void", k.Void_Type},
        {"V", k.Void_Type, true},
        {"P_Void", Mk_Ptr(k.Void_Type)},
        {"Dodgy_Type", Mk_Econst(3)},
        {"P_Dodgy_Type", Mk_Ptr(Mk_Iconst(3, Nil_Str))},
    };
    for (const Case& t : cases) {
        Name_Buffer b;
        Type_Spell(b, t.Type, t.Short);
        EXPECT_EQ(b.Text, t.Spelling);
        EXPECT_TRUE(b.OK) << t.Spelling;
    }
}

TEST_F(Type_Names, ANamedTypeIsSpelledByItsNameWithoutUnderscores) {
    Start();
    const Known_Types& k = K();
    const Node_H mine = Mk_Struct(Str("m"), Nil_Handle);
    Name_Type(mine, "my_type");
    EXPECT_EQ(Spell(mine), "mytype");
    EXPECT_EQ(Spell(Mk_Ptr(mine)), "P_mytype");
    // The untagged struct of int a; char *s; once its char pointer is named P_Char.
    const Node_H pair =
        Mk_Struct(Nil_Str, Members({{Str("a"), k.Int_Type}, {Str("s"), k.Char_Ptr_Type}}));
    Name_Type(k.Char_Ptr_Type, "P_Char");
    EXPECT_EQ(Spell(pair), "S_sIPChar");
    // The composite spelling looks at the structure, not at the type's own name.
    Name_Buffer b;
    Type_Spell_Composite(b, k.Char_Ptr_Type);
    EXPECT_EQ(b.Text, "P_Char");
    EXPECT_TRUE(b.OK);
}

TEST_F(Type_Names, TypesThatCannotBeNamedClearOk) {
    Start();
    const Known_Types& k = K();
    const Node_H v = Var(Str("f"), Mk_Func_Type(k.Int_Type));
    Copy_Fn_Type(v);
    struct Case {
        const char* What;
        Node_H Type;
        const char* Spelling;
    };
    const Case cases[] = {
        {"nil", Nil_Handle, "Void"},
        {"pointer to unknown", k.Void_Ptr_Type, "P_Void"},
        {"function of unknown return", k.Any_Fn_Type, "F_Void"},
        {"untagged struct without members", Mk_Struct(Nil_Str, Nil_Handle), ""},
        {"pointer to it", Mk_Ptr(Mk_Struct(Nil_Str, Nil_Handle)), "P_"},
        {"unshared function", storage::Rec_View<storage::Var_Rec>(v)->Vtype, ""},
        {"array of unknown elements", k.Any_Array_Type, "A_Void_0"},
    };
    for (const Case& c : cases) {
        Name_Buffer b;
        Type_Spell(b, c.Type, false);
        EXPECT_FALSE(b.OK) << c.What;
        EXPECT_EQ(b.Text, c.Spelling) << c.What;
    }
    // Wrappers and base types have no composite spelling; void and the rest do.
    for (Node_H t :
         {Node_H(k.Int_Type), Node_H(Mk_Class(Qk_Const, k.Void_Type)), Node_H(Nil_Handle)}) {
        Name_Buffer b;
        Type_Spell_Composite(b, t);
        EXPECT_FALSE(b.OK);
        EXPECT_EQ(b.Text, "");
    }
    Name_Buffer b;
    Type_Spell_Composite(b, k.Void_Type);
    EXPECT_EQ(b.Text, "Void");
    EXPECT_TRUE(b.OK);
}

TEST_F(Type_Names, LongSpellingsAreKeptWhole) {
    Start();
    const std::string tag(250, 't');
    EXPECT_EQ(Spell(Mk_Ptr(Mk_Struct(Str(tag), Nil_Handle))), "P_" + tag + "_Tag");
    // An untagged struct of 210 double members: "S_" and one code per member.
    Node_H chain;
    for (int n = 0; n < 210; ++n) {
        Field_Rec f;
        f.Field_Name = Str("m" + std::to_string(n));
        f.Field_Type = K().Double_Type;
        f.Chain = chain;
        chain = storage::New_Rec(f);
    }
    EXPECT_EQ(Spell(Mk_Struct(Nil_Str, chain)), "S_" + std::string(210, 'D'));
}

} // namespace
