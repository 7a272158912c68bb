// The expression actions: the tree and the C type of every kind of expression in
// each pass, the Pass II usage marks, and the messages.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "expr_fixture.h"
#include "frontend/macros.h"
#include "frontend/tokens.h"
#include "parser/actions.h"
#include "parser/expr_values.h"
#include "parser/parse.h"
#include "productions.h"

namespace {

using namespace parser;
using semantic::Qk_Extern;
using storage::Nil_Node;
using Val = Parse_Value;

struct Expr_Actions : Expr_Model {
    void SetUp() override {
        Expr_Model::SetUp();
        Init_Parser();
        frontend::Init_Macros();
    }

    // Runs the action of p over the right-hand side as a reduction does: the value
    // starts as a copy of $1.
    static Val Reduce(int16_t p, std::vector<Val> rhs) {
        Parser_State& s = Edit_Par();
        s.Sp = 0;
        for (size_t i = 0; i < rhs.size(); ++i)
            s.Value_Stack[i + 1] = rhs[i];
        s.Yyval = rhs.empty() ? Val{} : rhs[0];
        Grammar_Action(p);
        return s.Yyval;
    }
    static Val Tok(uint8_t cls) {
        Val v;
        v.Tok_Class = cls;
        return v;
    }
    static Val Id(const char* name) {
        Val t = Tok(frontend::Cls_Ident);
        t.Set_Name(Name(name));
        return Reduce(P_Primary_Expr_Identifier, {t});
    }
    static Val Lit(const char* text, uint8_t subkind) {
        Edit_Par().Lit_Subkind = subkind;
        Val t = Tok(frontend::Cls_Literal);
        t.Set_Name(Name(text));
        return Reduce(P_Primary_Expr_Literal, {t});
    }
    // A type name, as the declaration actions make it from its specifiers and its
    // abstract declarator: the type in V_Name, outside Pass I its leaf as the tree.
    static Val Type_Name_Of(Node_H t) {
        semantic::Push_Decl_Spec(t);
        Val abstract;
        abstract.Set_Node(t);
        return Reduce(P_Type_Name, {Val{}, abstract});
    }
    static Val Bin(int16_t p, const Val& l, uint8_t op, const Val& r) {
        return Reduce(p, {l, Tok(op), r});
    }
    static Val Unary(int16_t p, const Val& op, const Val& operand) {
        return Reduce(p, {op, operand});
    }
    static Val Op_Tok(int16_t p, uint8_t cls) { return Reduce(p, {Tok(cls)}); }
    static Val Member(bool arrow, const Val& l, const char* name) {
        Val n = Tok(frontend::Cls_Ident);
        n.Set_Name(Name(name));
        return Reduce(arrow ? P_Postfix_Expr_Arrow : P_Postfix_Expr_Member,
                      {l, Tok(arrow ? base::Cls_Arrow : base::Cls_Dot), n});
    }
    static Val Call(const Val& f) {
        return Reduce(P_Postfix_Expr_Call_No_Args,
                      {f, Tok(base::Cls_Lparen), Tok(base::Cls_Rparen)});
    }
    static Val Cast(Node_H t, const Val& operand) {
        return Reduce(P_Cast_Expr_Cast,
                      {Tok(base::Cls_Lparen), Type_Name_Of(t), Tok(base::Cls_Rparen), operand});
    }

    // The declarations the expression table uses.
    void Declare_All() {
        Declare("x", K().Int_Type);
        Declare("y", K().Int_Type);
        Declare("l", K().Long_Type);
        Declare("c", K().Char_Type);
        Declare("d", K().Double_Type);
        Declare("p", semantic::Mk_Ptr(K().Int_Type));
        Declare("f", semantic::Mk_Func_Type(K().Long_Type));
        const Node_H s = Struct_Of("rec", {"a", "b"});
        Declare("s", s);
        Declare("ps", semantic::Mk_Ptr(s));
        Declare("arr", semantic::Mk_Array(s, 3, Nil_Str));
        Declare("getc", semantic::Mk_Func_Type(K().Int_Type));
    }
};

struct Expr_Case {
    const char* What;
    std::function<Val()> Build;
    uint8_t Op[3]; // the root's operation in Pass I, II and III
    std::function<Node_H()> Type;
};

TEST_F(Expr_Actions, TreesAndTypesOfEveryKindInEachPass) {
    using E = Expr_Actions;
    const auto I = [] { return K().Int_Type; };
    const auto L = [] { return K().Long_Type; };
    const auto add = [](const Val& l, const Val& r) {
        return Bin(P_Add_Expr_Op, l, base::Op_Add, r);
    };
    const Expr_Case cases[] = {
        {"x", [] { return Id("x"); }, {83, 83, 83}, I},
        {"(x)",
         [] {
             return Reduce(P_Paren_Expr, {Tok(32), Id("x"), Tok(59)});
         },
         {32, 32, 32},
         I},
        {"10",
         [] { return Lit("10", frontend::Lit_Decimal); },
         {128, 128, 128},
         [] { return semantic::Mk_Iconst(10, Nil_Str); }},
        {"0x1F",
         [] { return Lit("0x1F", frontend::Lit_Hex); },
         {128, 128, 130},
         [] { return semantic::Mk_Iconst(31, Nil_Str); }},
        {"017",
         [] { return Lit("017", frontend::Lit_Octal); },
         {128, 128, 130},
         [] { return semantic::Mk_Iconst(15, Nil_Str); }},
        {"'a'",
         [] { return Lit("'a'", frontend::Lit_Char); },
         {128, 128, 132},
         [] { return semantic::Mk_Iconst(97, Nil_Str); }},
        {"1.5",
         [] { return Lit("1.5", frontend::Lit_Float); },
         {129, 129, 129},
         [] { return K().Float_Type; }},
        {"\"s\"",
         [] { return Lit("s", frontend::Lit_String); },
         {131, 131, 131},
         [] { return K().Char_Ptr_Type; }},
        {"(long)x", [] { return E::Cast(K().Long_Type, Id("x")); }, {83, 126, 126}, L},
        {"sizeof x", [] { return Unary(P_Unary_Expr_Sizeof, Tok(31), Id("x")); }, {128, 31, 31}, I},
        {"sizeof(long)",
         [] {
             return Reduce(P_Unary_Expr_Sizeof_Type,
                           {Tok(31), Tok(32), Type_Name_Of(K().Long_Type), Tok(59)});
         },
         {128, 31, 31},
         I},
        {"p[1]",
         [] {
             return Reduce(P_Postfix_Expr_Index, {Id("p"), Tok(69), Lit("1", 2), Tok(70)});
         },
         {118, 118, 118},
         I},
        {"*p", [] { return Unary(P_Unary_Expr_Deref, Tok(39), Id("p")); }, {125, 125, 125}, I},
        {"&x",
         [] { return Unary(P_Unary_Expr_Address, Tok(44), Id("x")); },
         {124, 124, 124},
         [] { return semantic::Mk_Ptr(K().Int_Type); }},
        {"f()", [] { return Call(Id("f")); }, {119, 119, 119}, L},
        {"f(x, l)",
         [] {
             const Val args = Reduce(P_Comma_Expr_Append, {Id("x"), Tok(64), Id("l")});
             return Reduce(P_Postfix_Expr_Call, {Id("f"), Tok(32), args, Tok(59)});
         },
         {119, 119, 119},
         L},
        {"s.a", [] { return Member(false, Id("s"), "a"); }, {60, 60, 60}, I},
        {"ps->b", [] { return Member(true, Id("ps"), "b"); }, {61, 61, 61}, I},
        {"arr->a", [] { return Member(true, Id("arr"), "a"); }, {60, 60, 60}, I},
        {"x++",
         [] {
             return Reduce(P_Postfix_Expr_Incdec, {Id("x"), Op_Tok(P_Incdec_Op_Inc, 62)});
         },
         {120, 120, 120},
         I},
        {"l--",
         [] {
             return Reduce(P_Postfix_Expr_Incdec, {Id("l"), Op_Tok(P_Incdec_Op_Dec, 63)});
         },
         {121, 121, 121},
         L},
        {"++x",
         [] { return Unary(P_Unary_Expr_Prefix_Incdec, Op_Tok(P_Prefix_Incdec_Inc, 62), Id("x")); },
         {122, 122, 122},
         I},
        {"--x",
         [] { return Unary(P_Unary_Expr_Prefix_Incdec, Op_Tok(P_Prefix_Incdec_Dec, 63), Id("x")); },
         {123, 123, 123},
         I},
        {"+x",
         [] { return Unary(P_Unary_Expr_Op, Op_Tok(P_Unary_Op_Plus, 35), Id("x")); },
         {36, 36, 36},
         I},
        {"-l", [] { return Unary(P_Unary_Expr_Op, Tok(37), Id("l")); }, {37, 37, 37}, L},
        // A unary operator on a constant gives the constant of its result.
        {"-1",
         [] { return Unary(P_Unary_Expr_Op, Tok(37), Lit("1", 2)); },
         {37, 37, 37},
         [] { return semantic::Mk_Iconst(-1, Nil_Str); }},
        {"~0",
         [] { return Unary(P_Unary_Expr_Op, Tok(47), Lit("0", 1)); },
         {47, 47, 47},
         [] { return semantic::Mk_Iconst(-1, Nil_Str); }},
        {"!5",
         [] { return Unary(P_Unary_Expr_Op, Tok(48), Lit("5", 2)); },
         {48, 48, 48},
         [] { return semantic::Mk_Iconst(0, Nil_Str); }},
        {"!x", [] { return Unary(P_Unary_Expr_Op, Tok(48), Id("x")); }, {48, 48, 48}, I},
        {"~x", [] { return Unary(P_Unary_Expr_Op, Tok(47), Id("x")); }, {47, 47, 47}, I},
        {"x*y",
         [] {
             return Reduce(P_Mul_Expr_Op, {Id("x"), Op_Tok(P_Mul_Op_Mul, 39), Id("y")});
         },
         {40, 40, 40},
         I},
        {"x/l", [] { return Bin(P_Mul_Expr_Op, Id("x"), 42, Id("l")); }, {42, 42, 42}, L},
        {"x%d",
         [] { return Bin(P_Mul_Expr_Op, Id("x"), 41, Id("d")); },
         {41, 41, 41},
         [] { return K().Double_Type; }},
        {"c*c", [] { return Bin(P_Mul_Expr_Op, Id("c"), 40, Id("c")); }, {40, 40, 40}, I},
        {"x+l", [add] { return add(Id("x"), Id("l")); }, {35, 35, 35}, L},
        {"p+1",
         [add] { return add(Id("p"), Lit("1", 2)); },
         {35, 35, 35},
         [] { return semantic::Mk_Ptr(K().Int_Type); }},
        {"x-y",
         [] {
             return Reduce(P_Add_Expr_Op, {Id("x"), Op_Tok(P_Add_Op_Sub, 37), Id("y")});
         },
         {38, 38, 38},
         I},
        {"c<<1", [] { return Bin(P_Shift_Expr_Op, Id("c"), 33, Lit("1", 2)); }, {33, 33, 33}, I},
        {"l>>x", [] { return Bin(P_Shift_Expr_Op, Id("l"), 34, Id("x")); }, {34, 34, 34}, L},
        {"l<d", [] { return Bin(P_Rel_Expr_Op, Id("l"), 49, Id("d")); }, {49, 49, 49}, I},
        {"d==l", [] { return Bin(P_Eq_Expr_Op, Id("d"), 53, Id("l")); }, {53, 53, 53}, I},
        {"x&l", [] { return Bin(P_Bit_And_Expr_Op, Id("x"), 44, Id("l")); }, {45, 45, 45}, L},
        {"x^y", [] { return Bin(P_Bit_Xor_Expr_Op, Id("x"), 43, Id("y")); }, {43, 43, 43}, I},
        {"x|y", [] { return Bin(P_Bit_Or_Expr_Op, Id("x"), 46, Id("y")); }, {46, 46, 46}, I},
        {"l&&d", [] { return Bin(P_Log_And_Expr_Op, Id("l"), 55, Id("d")); }, {55, 55, 55}, I},
        {"l||d", [] { return Bin(P_Log_Or_Expr_Op, Id("l"), 56, Id("d")); }, {56, 56, 56}, I},
        {"c?x:l",
         [] {
             return Reduce(P_Cond_Expr_Ternary, {Id("c"), Tok(57), Id("x"), Tok(58), Id("l")});
         },
         {57, 57, 57},
         L},
        {"l=x", [] { return Bin(P_Assign_Expr_Op, Id("l"), 71, Id("x")); }, {71, 71, 71}, L},
        {"x^=l", [] { return Bin(P_Assign_Expr_Op, Id("x"), 81, Id("l")); }, {81, 81, 81}, I},
        {"x,l",
         [] {
             return Reduce(P_Comma_Expr_Append, {Id("x"), Tok(64), Id("l")});
         },
         {64, 64, 64},
         L},
    };
    for (int pass : {0, 1, 2}) {
        Restart();
        Set_Pass(static_cast<base::Pass>(pass));
        Declare_All();
        Console();
        for (const Expr_Case& c : cases) {
            const Val v = c.Build();
            ASSERT_NE(v.Tree_Ptr, Nil_Node) << c.What << " pass " << pass;
            EXPECT_EQ(N(v.Tree_Ptr).Op, c.Op[pass]) << c.What << " pass " << pass;
            EXPECT_EQ(v.Node(), c.Type()) << c.What << " pass " << pass;
        }
        EXPECT_EQ(Console(), "") << "pass " << pass;
    }
}

TEST_F(Expr_Actions, ShapesOfTheSpecialForms) {
    Set_Pass(base::Pass::II);
    Declare_All();

    // x = c ? x : y is the conditional of two assignments.
    const Val cond = Reduce(P_Cond_Expr_Ternary, {Id("c"), Tok(57), Id("x"), Tok(58), Id("y")});
    const Val asg = Bin(P_Assign_Expr_Op, Id("x"), 71, cond);
    ASSERT_EQ(N(asg.Tree_Ptr).Op, base::Op_Cond);
    const Expr_H br = N(asg.Tree_Ptr).Right;
    EXPECT_EQ(N(N(br).Left).Op, base::Op_Assign);
    EXPECT_EQ(N(N(br).Right).Op, base::Op_Assign);

    // A cast is a type-name leaf and the operand; sizeof's operand is a type-name leaf.
    const Val cast = Cast(K().Long_Type, Id("x"));
    EXPECT_EQ(N(N(cast.Tree_Ptr).Left).Op, base::Op_Int_Type_Name);
    EXPECT_EQ(N(N(cast.Tree_Ptr).Right).Op, base::Op_Var_Leaf);
    const Val size = Unary(P_Unary_Expr_Sizeof, Tok(31), Id("d"));
    EXPECT_EQ(N(N(size.Tree_Ptr).Left).Op, base::Op_Float_Type_Name);

    // arr->a on an array name is arr[0].a.
    const Val m = Member(true, Id("arr"), "a");
    const Expr_H sub = N(m.Tree_Ptr).Left;
    ASSERT_EQ(N(sub).Op, base::Op_Subscript);
    EXPECT_EQ(N(N(sub).Left).Op, base::Op_Var_Leaf);
    EXPECT_EQ(semantic::Const_Value(N(sub).Right, -1), 0);
    EXPECT_EQ(N(N(m.Tree_Ptr).Right).Op, base::Op_Field_Leaf);

    // (void)getc(): a void type-name leaf over the call.
    const Val v = Cast(K().Void_Type, Call(Id("getc")));
    EXPECT_EQ(N(N(v.Tree_Ptr).Left).Op, base::Op_Void_Type_Name);
    EXPECT_EQ(N(N(v.Tree_Ptr).Right).Op, base::Op_Call);
    EXPECT_TRUE(N(v.Tree_Ptr).Side_Effect);
    EXPECT_EQ(v.Node(), K().Void_Type);
    EXPECT_EQ(Console(), "");
}

TEST_F(Expr_Actions, PassOneCastsRetypeTheOperandAndSizeofAsksForATypeName) {
    Declare_All();
    const Val x = Id("x");
    const Val cast = Cast(K().Long_Type, x);
    EXPECT_EQ(cast.Tree_Ptr, x.Tree_Ptr);
    EXPECT_EQ(N(cast.Tree_Ptr).N_Type, K().Long_Type);
    const Val v = Cast(K().Void_Type, Call(Id("getc")));
    EXPECT_EQ(N(v.Tree_Ptr).Op, base::Op_Call);
    EXPECT_EQ(N(v.Tree_Ptr).N_Type, K().Void_Type);

    const Node_H arr =
        storage::Rec_View<storage::Var_Rec>(semantic::Lookup_Var(Name("arr")))->Vtype;
    storage::Edit_Rec<storage::Type_Rec>(arr, [](storage::Type_Rec& r) { r.Needs_Name = 0; });
    const Val size =
        Unary(P_Unary_Expr_Sizeof, Tok(31), Reduce(P_Paren_Expr, {Tok(32), Id("arr"), Tok(59)}));
    // Pass I gives sizeof the size it already knows, so an array bound folds to the
    // same count in every pass: three records of two 2-byte ints.
    EXPECT_EQ(semantic::Const_Value(size.Tree_Ptr, -1), 12);
    EXPECT_EQ(storage::Rec_View<storage::Type_Rec>(arr)->Needs_Name, 1);
}

TEST_F(Expr_Actions, NamedConstantsReadTheirMacroBody) {
    const uint32_t m = frontend::New_Macro();
    frontend::Macro(m).Is_Const = true;
    frontend::Macro(m).Body =
        storage::Mk_Tok(frontend::Cls_Literal, frontend::Lit_Hex, Name("0x1F"), false);
    storage::Ident_Entry& e = storage::Ident(storage::Intern_Text("MASK"));
    e.Kind = storage::Kind_Macro;
    e.Macro = m;
    for (base::Pass pass : {base::Pass::II, base::Pass::III}) {
        Set_Pass(pass);
        const Val v = Lit("MASK", frontend::Lit_Named);
        EXPECT_EQ(N(v.Tree_Ptr).Op, base::Op_Named_Const);
        Str_H name;
        EXPECT_EQ(Const_Expr_Value(v, -1, name), 31);
        EXPECT_EQ(name, Name("MASK"));
    }
    // A literal of a subkind the actions do not know is a long zero of type int.
    const Val odd = Lit("?", 8);
    EXPECT_EQ(semantic::Const_Value(odd.Tree_Ptr, -1), 0);
    EXPECT_EQ(odd.Node(), K().Int_Type);
}

TEST_F(Expr_Actions, TheErrorProductionWarnsAndGivesALongZero) {
    const Val v = Reduce(P_Comma_Expr_Error, {Val{}});
    EXPECT_EQ(Count(Console(), "WARNING Skipped to here after error in expression"), 1);
    EXPECT_EQ(semantic::Const_Value(v.Tree_Ptr, -1), 0);
    EXPECT_EQ(N(v.Tree_Ptr).Const_Size(), base::Const_Long);
    EXPECT_EQ(v.Node(), K().Int_Type);
}

TEST_F(Expr_Actions, TypeErrorsWarnAndGoOnWithNoType) {
    Declare_All();
    struct Case {
        const char* What;
        std::function<Val()> Build;
        const char* Warning;
    };
    const Case cases[] = {
        {"x[1]",
         [] {
             return Reduce(P_Postfix_Expr_Index, {Id("x"), Tok(69), Lit("1", 2), Tok(70)});
         },
         "WARNING Non-address indexed"},
        {"x.a", [] { return Member(false, Id("x"), "a"); }, "WARNING Non-struct . identifier"},
        {"x()", [] { return Call(Id("x")); }, "WARNING Non-function applied"},
    };
    for (const Case& c : cases) {
        const Val v = c.Build();
        EXPECT_EQ(v.Node(), Nil_Handle) << c.What;
        EXPECT_EQ(Count(Console(), c.Warning), 1) << c.What;
    }
    Member(false, Id("s"), "zz");
    Member(false, Id("s"), "zz");
    EXPECT_EQ(Count(Console(), "WARNING Field name not found in given struct/union"), 1);
}

TEST_F(Expr_Actions, ACalledUndeclaredNameIsImplicitlyAFunctionReturningInt) {
    Set_Pass(base::Pass::I);
    const Val call = Call(Id("later"));
    EXPECT_EQ(call.Node(), K().Int_Type);
    EXPECT_EQ(Count(Console(), "WARNING Identifier not declared"), 1);
    EXPECT_EQ(Count(Console(), "WARNING Non-function applied"), 0);
    const Node_H v = semantic::Lookup_Var(Name("later"));
    EXPECT_EQ(semantic::Type_Class(storage::Rec_View<storage::Var_Rec>(v)->Vtype),
              semantic::Ty_Function);
    // A second call finds the function; a name that is only read stays an int.
    EXPECT_EQ(Call(Id("later")).Node(), K().Int_Type);
    const Val read = Id("unknown");
    EXPECT_EQ(semantic::Type_Class(read.Node()), semantic::Ty_Integer);
    EXPECT_EQ(Count(Console(), "WARNING Non-function applied"), 0);
}

TEST_F(Expr_Actions, PassTwoMarksHowEachVariableIsUsed) {
    struct Case {
        const char* What;
        std::function<void()> Use;
        const char* Var;
        bool Maybe_Bool, Bool_Used, Address_Taken, Ptr_Arith_Used;
    };
    const Case cases[] = {
        {"b && x", [] { Bin(P_Log_And_Expr_Op, Id("b"), 55, Id("x")); }, "b", true, true, false,
         false},
        {"x || b", [] { Bin(P_Log_Or_Expr_Op, Id("x"), 56, Id("b")); }, "b", true, true, false,
         false},
        {"b ? 1 : 2",
         [] {
             Reduce(P_Cond_Expr_Ternary, {Id("b"), Tok(57), Lit("1", 2), Tok(58), Lit("2", 2)});
         },
         "b", true, true, false, false},
        {"e && x (extern)", [] { Bin(P_Log_And_Expr_Op, Id("e"), 55, Id("x")); }, "e", false, true,
         false, false},
        {"p && x (pointer)", [] { Bin(P_Log_And_Expr_Op, Id("p"), 55, Id("x")); }, "p", false, true,
         false, false},
        // Compared with 0 a value is tested as a condition tests it; any other
        // comparison, a bit operation, an argument, a value assigned, a branch of ?:,
        // an index and a cast take its number.
        {"b == 0", [] { Bin(P_Eq_Expr_Op, Id("b"), 53, Lit("0", 2)); }, "b", true, false, false,
         false},
        {"0 != b", [] { Bin(P_Eq_Expr_Op, Lit("0", 2), 54, Id("b")); }, "b", true, false, false,
         false},
        {"b == 1", [] { Bin(P_Eq_Expr_Op, Id("b"), 53, Lit("1", 2)); }, "b", false, false, false,
         false},
        {"x == b", [] { Bin(P_Eq_Expr_Op, Id("x"), 53, Id("b")); }, "b", false, false, false,
         false},
        {"b & 1", [] { Bin(P_Bit_And_Expr_Op, Id("b"), 44, Lit("1", 2)); }, "b", false, false,
         false, false},
        {"f(x, b)",
         [] {
             Reduce(P_Postfix_Expr_Call, {Id("f"), Tok(base::Cls_Lparen),
                                          Bin(P_Comma_Expr_Append, Id("x"), 64, Id("b")),
                                          Tok(base::Cls_Rparen)});
         },
         "b", false, false, false, false},
        {"f(b, x)",
         [] {
             Reduce(P_Postfix_Expr_Call, {Id("f"), Tok(base::Cls_Lparen),
                                          Bin(P_Comma_Expr_Append, Id("b"), 64, Id("x")),
                                          Tok(base::Cls_Rparen)});
         },
         "b", false, false, false, false},
        {"x = b", [] { Bin(P_Assign_Expr_Op, Id("x"), 71, Id("b")); }, "b", false, false, false,
         false},
        {"x ? b : 2",
         [] {
             Reduce(P_Cond_Expr_Ternary, {Id("x"), Tok(57), Id("b"), Tok(58), Lit("2", 2)});
         },
         "b", false, false, false, false},
        {"p[b]",
         [] {
             Reduce(P_Postfix_Expr_Index, {Id("p"), Tok(69), Id("b"), Tok(70)});
         },
         "b", false, false, false, false},
        {"(long)b", [] { Cast(K().Long_Type, Id("b")); }, "b", false, false, false, false},
        {"b < 1", [] { Bin(P_Rel_Expr_Op, Id("b"), 49, Lit("1", 2)); }, "b", false, false, false,
         false},
        {"1 * b", [] { Bin(P_Mul_Expr_Op, Lit("1", 2), 42, Id("b")); }, "b", false, false, false,
         false},
        {"b << 1", [] { Bin(P_Shift_Expr_Op, Id("b"), 33, Lit("1", 2)); }, "b", false, false, false,
         false},
        {"!b", [] { Unary(P_Unary_Expr_Op, Tok(48), Id("b")); }, "b", true, false, false, false},
        {"-b", [] { Unary(P_Unary_Expr_Op, Tok(37), Id("b")); }, "b", false, false, false, false},
        {"b++",
         [] {
             Reduce(P_Postfix_Expr_Incdec, {Id("b"), Op_Tok(P_Incdec_Op_Inc, 62)});
         },
         "b", false, false, false, false},
        {"b = 1", [] { Bin(P_Assign_Expr_Op, Id("b"), 71, Lit("1", 2)); }, "b", false, false, false,
         false},
        {"b |= 1", [] { Bin(P_Assign_Expr_Op, Id("b"), 80, Lit("1", 2)); }, "b", false, false, false,
         false},
        {"&b", [] { Unary(P_Unary_Expr_Address, Tok(44), Id("b")); }, "b", true, false, true,
         false},
        {"p + 1", [] { Bin(P_Add_Expr_Op, Id("p"), 35, Lit("1", 2)); }, "p", false, false, false,
         true},
        {"1 + p", [] { Bin(P_Add_Expr_Op, Lit("1", 2), 35, Id("p")); }, "p", false, false, false,
         true},
        {"p[1]",
         [] {
             Reduce(P_Postfix_Expr_Index, {Id("p"), Tok(69), Lit("1", 2), Tok(70)});
         },
         "p", false, false, false, true},
        {"x + 1", [] { Bin(P_Add_Expr_Op, Id("x"), 35, Lit("1", 2)); }, "p", true, false, false,
         false},
    };
    for (const Case& c : cases) {
        for (int pass : {0, 1, 2}) {
            Restart();
            Set_Pass(static_cast<base::Pass>(pass));
            Declare("b", K().Int_Type);
            Declare("x", K().Int_Type);
            Declare("e", semantic::Mk_Class(Qk_Extern, K().Int_Type));
            Declare("p", semantic::Mk_Ptr(K().Char_Type));
            Declare("f", semantic::Mk_Func_Type(K().Int_Type));
            c.Use();
            const storage::Xother_Rec r = Marks(semantic::Lookup_Var(Name(c.Var)));
            const bool marked = pass == 1;
            EXPECT_EQ(r.Maybe_Bool != 0, marked ? c.Maybe_Bool : true)
                << c.What << " pass " << pass;
            EXPECT_EQ(r.Bool_Used != 0, marked && c.Bool_Used) << c.What << " pass " << pass;
            EXPECT_EQ(r.Address_Taken != 0, marked && c.Address_Taken)
                << c.What << " pass " << pass;
            EXPECT_EQ(r.Ptr_Arith_Used != 0, marked && c.Ptr_Arith_Used)
                << c.What << " pass " << pass;
        }
    }
}

TEST_F(Expr_Actions, IdentifierValuesNameTheirVariableAndItsPointer) {
    Set_Pass(base::Pass::II);
    Declare_All();
    const Val p = Id("p");
    EXPECT_EQ(p.Is_Var, 1);
    EXPECT_EQ(p.Ptr_Var, p.V_Type);
    EXPECT_EQ(storage::Rec_View<storage::Var_Rec>(p.V_Type)->Used, 1);
    const Val x = Id("x");
    EXPECT_EQ(x.Ptr_Var, Nil_Handle);
    // An expression made from them is no variable and designates no pointer, except
    // that pointer arithmetic keeps the pointer.
    const Val neg = Unary(P_Unary_Expr_Op, Tok(37), x);
    EXPECT_EQ(neg.Is_Var, 0);
    const Val sum = Bin(P_Add_Expr_Op, Lit("1", 2), 35, p);
    EXPECT_EQ(sum.Is_Var, 0);
    EXPECT_EQ(sum.Ptr_Var, p.V_Type);
    // An enumeration constant is a number.
    Declare("red", semantic::Mk_Econst(4));
    EXPECT_EQ(semantic::Const_Value(Id("red").Tree_Ptr, -1), 4);
}

} // namespace
