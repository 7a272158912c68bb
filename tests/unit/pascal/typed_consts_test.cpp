// Typed constants, local initialisation and array bounds: the values written after
// "    = " shaped like their types, the records that initialised declarations make
// and how they print, the assignments of locals in Pass III, and the bound comment.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/constants.h"
#include "pascal/typed_consts.h"
#include "print_fixture.h"
#include "semantic/declarations.h"
#include "semantic/expr_trees.h"
#include "semantic/initializers.h"
#include "semantic/model_hooks.h"
#include "semantic/usage_marks.h"
#include "storage/string_store.h"

using namespace storage::handles;

namespace {

using semantic::Mk_Array;
using semantic::Mk_Init_Tree;
using semantic::Mk_Int_Const;
using storage::Nil_Node;

struct Typed_Consts : Printer {
    void SetUp() override {
        Printer::SetUp();
        semantic::Init_Model_Hooks();
        semantic::Install_Model_Hooks({nullptr, nullptr, nullptr, Scan});
        pascal::Init_Typed_Consts();
        zarv_test::Take_Console();
    }
    static Expr_H Scan(const std::string& text, uint8_t subkind) {
        return frontend::Str_2_Num(text, subkind, false);
    }
    static Expr_H List(std::initializer_list<Expr_H> elems) {
        std::vector<Expr_H> e(elems);
        Expr_H next = Nil_Node;
        for (auto it = e.rbegin(); it != e.rend(); ++it)
            next = Mk_Init_Tree(*it, next);
        return next;
    }
    static Expr_H Ints(std::initializer_list<int32_t> values) {
        std::vector<int32_t> v(values);
        Expr_H next = Nil_Node;
        for (auto it = v.rbegin(); it != v.rend(); ++it)
            next = Mk_Init_Tree(Mk_Int_Const(*it), next);
        return next;
    }
    static Expr_H Str(const std::string& bytes) {
        return semantic::Leaf(storage::Mk_Str_Ptr(bytes.data(), static_cast<uint32_t>(bytes.size())));
    }
    static Expr_H Real(const std::string& text) {
        semantic::Leaf_Source src;
        src.Text = Nm(text);
        return semantic::Mk_Leaf(src, base::Op_Float_Const);
    }
    static Expr_H Named(const std::string& macro, const std::string& body) {
        semantic::Leaf_Source src;
        src.Text = Nm(macro);
        src.Body = body;
        return semantic::Mk_Leaf(src, base::Op_Named_Const);
    }
    static Expr_H Id(Node_H v) {
        semantic::Leaf_Source src;
        src.Var = v;
        return semantic::Mk_Leaf(src, base::Op_Var_Leaf);
    }
    static Node_H Xy() {
        return semantic::Mk_Struct(Nm("xy"), Members({{"x", K().Int_Type}, {"y", K().Int_Type}}));
    }
    // The text written after "    = " for the initializer of a value of type t.
    std::string Value(Expr_H init, Node_H t) {
        Written();
        output::Out_P_Str("    = ");
        pascal::Mk_In_Expr_Str(init, t, 0);
        return Written();
    }
    // Declares name with the declarator skeleton d, the specifier type specifiers and the
    // initializer as the declaration actions do, in the pass reached.
    static Node_H Init_Decl(const std::string& name, Node_H d, Node_H specifiers,
                             Expr_H init) {
        const Node_H v = semantic::New_Var(Nm(name), d);
        semantic::Push_Decl_Spec(specifiers);
        semantic::Init_Declare(v);
        semantic::Finish_Declare(v, init);
        semantic::Pop_Decl_Spec();
        return v;
    }
    static std::string Init_Name(Node_H v) {
        const Node_H k = storage::Node(V(v).Init_Code).Leaf_Var();
        return storage::Str_To_Text(V(k).Name);
    }
};

TEST_F(Typed_Consts, ValuesAreShapedLikeTheirTypes) {
    const Node_H xy = Xy();
    const Node_H i3 = Mk_Array(K().Int_Type, 3, Nil_Str);
    const Node_H c4 = Mk_Array(K().Char_Type, 4, Nil_Str);
    struct Case {
        const char* what;
        Expr_H init;
        Node_H type;
        std::string text;
    };
    const Case cases[] = {
        {"int a[3] = {1, 2}", Ints({1, 2}), i3, "    = (1,2,0)\n"},
        {"int x = 5", Mk_Int_Const(5), K().Int_Type, "    = 5\n"},
        {"int x = {5}", Ints({5}), K().Int_Type, "    = 5\n"},
        {"struct xy = {1}", Ints({1}), xy, "    = (x:1;y:0)\n"},
        {"static struct xy: 0", Mk_Int_Const(0), xy, "    = (x:0;y:0)\n"},
        {"struct xy p[2] = {{1, 2}, {3}}", List({Ints({1, 2}), Ints({3})}), Mk_Array(xy, 2, Nil_Str),
         "    = (\n      (x:1;y:2),\n      (x:3;y:0))\n"},
        {"struct xy p[2] = {1, 2, 3}", Ints({1, 2, 3}), Mk_Array(xy, 2, Nil_Str),
         "    = (\n      (x:1;y:2),\n      (x:3;y:0))\n"},
        {"int m[2][3] = {{1, 2, 3}, {4}}", List({Ints({1, 2, 3}), Ints({4})}), Mk_Array(i3, 2, Nil_Str),
         "    = (\n      (1,2,3),\n      (4,0,0))\n"},
        {"char s[4] = \"abc\"", Str("abc"), c4, "    = ('a','b','c',#0)\n"},
        {"char s[4] = {\"ab\"}", List({Str("ab")}), c4, "    = ('a','b',#0,#0)\n"},
        {"char s[3] = \"abc\"", Str("abc"), Mk_Array(K().Char_Type, 3, Nil_Str), "    = ('a','b','c')\n"},
        {"char names[2][4] = {\"ab\", \"cd\"}", List({Str("ab"), Str("cd")}), Mk_Array(c4, 2, Nil_Str),
         "    = (\n      ('a','b',#0,#0),\n      ('c','d',#0,#0))\n"},
        {"char *names[2] = {\"ab\", \"c'd\"}", List({Str("ab"), Str("c'd")}),
         Mk_Array(K().Char_Ptr_Type, 2, Nil_Str), "    = ('ab','c''d')\n"},
        {"double x = 1", Mk_Int_Const(1), K().Double_Type, "    = 1.0\n"},
        {"double d[3] = {1, -2, 1.5}",
         List({Mk_Int_Const(1), semantic::Mk_Tree(Mk_Int_Const(2), Nil_Node, base::Op_Neg),
               Real("1.5")}),
         Mk_Array(K().Double_Type, 3, Nil_Str), "    = (1.0,-2.0,1.5)\n"},
        {"union { int i; char c; } = {5}", Ints({5}),
         semantic::Mk_Union(Nil_Str, Members({{"i", K().Int_Type}, {"c", K().Char_Type}})),
         "    = (i:5)\n"},
        {"struct { int b; int a[2]; } = {1}", Ints({1}),
         semantic::Mk_Struct(Nil_Str,
                             Members({{"b", K().Int_Type}, {"a", Mk_Array(K().Int_Type, 2, Nil_Str)}})),
         "    = (b:1;a:\n      (0,0))\n"},
        {"int a[] left open: -2..2", Ints({1}), Mk_Array(K().Int_Type, 0, Nil_Str),
         "    = (1,0,0,0,0)\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.init, c.type), c.text) << c.what;
}

TEST_F(Typed_Consts, AVariableUsedOnlyAsAConditionTakesABooleanValue) {
    const Node_H flag = Decl("flag", K().Int_Type);
    semantic::Could_Be_Bool(true, flag);
    storage::Edit_Rec<storage::Var_Rec>(flag,
                                        [](storage::Var_Rec& r) { r.Init_Code = Mk_Int_Const(1); });
    Written();
    pascal::Typed_Const_Value(flag);
    EXPECT_EQ(Written(), "True\n");
}

TEST_F(Typed_Consts, InitialisedGlobalsPrintAsTypedConstantsAndMainBodyAssignments) {
    ASSERT_TRUE(output::Create_Work_File());
    Next_Pass(); // the global declarations are written at the end of Pass II
    const Node_H x = Decl("x", K().Int_Type);
    const Node_H a = Init_Decl("a", Mk_Array(Nil_Handle, 3, Nil_Str), K().Int_Type, Ints({1, 2}));
    const Node_H p = Init_Decl("p", semantic::Mk_Ptr(Nil_Handle), K().Int_Type,
                                semantic::Mk_Tree(Id(x), Nil_Node, base::Op_Addr));
    const Node_H m = Init_Decl("m", semantic::Mk_Ptr(Nil_Handle), K().Char_Type, Str("hi"));
    const Node_H d = Init_Decl("d", Nil_Handle, K().Double_Type, Mk_Int_Const(1));
    const std::string init = Init_Name(a);
    const Node_H k = storage::Node(V(a).Init_Code).Leaf_Var();
    semantic::Block_Ignore(true);
    pascal::Set_Var_Header(true);
    for (Node_H v : {k, a, p, m, d})
        pascal::Print_Var_Decl(v);
    EXPECT_EQ(Written(), "Const\n"
                         "    " +
                             init +
                             " : Array [0..2] Of Integer { Static }\n"
                             "    = (1,2,0);\n"
                             "Var\n"
                             "    a : Array [0..2] Of Integer;\n"
                             "    p : ^ Integer;\n"
                             "    m : ^ Char;\n"
                             "Const\n"
                             "    d : Double\n"
                             "    = 1.0;\n");
    EXPECT_EQ(output::Read_Work_File(),
              (std::vector<std::string>{"a := " + init + ";", "p := @x;", "m := StrAddr('hi');"}));
}

TEST_F(Typed_Consts, LocalsAreAssignedAtTheStartOfTheBody) {
    Next_Pass();
    Next_Pass();
    semantic::Block_Entry();
    const Node_H x = Decl("x", K().Int_Type);
    storage::Edit_Rec<storage::Var_Rec>(x,
                                        [](storage::Var_Rec& r) { r.Init_Code = Mk_Int_Const(5); });
    const Node_H init =
        Decl("Init0007", semantic::Mk_Class(semantic::Qk_Static, Mk_Array(K().Int_Type, 2, Nil_Str)));
    const Node_H a = Decl("a", Mk_Array(K().Int_Type, 2, Nil_Str));
    storage::Edit_Rec<storage::Var_Rec>(
        a, [&](storage::Var_Rec& r) { r.Init_Code = semantic::Varleaf(init); });
    const Node_H k = Decl("k", semantic::Mk_Class(semantic::Qk_Static, K().Int_Type));
    storage::Edit_Rec<storage::Var_Rec>(k,
                                        [](storage::Var_Rec& r) { r.Init_Code = Mk_Int_Const(0); });
    const Node_H n = Decl("n", K().Int_Type);
    const Node_H b = Decl("b", K().Int_Type);
    storage::Edit_Rec<storage::Var_Rec>(b, [](storage::Var_Rec& r) { r.Init_Code = Ints({3}); });
    for (Node_H v : {x, a, k, n, b})
        pascal::Do_Local_Init(v);
    // A static keeps its value from call to call: no assignment.
    EXPECT_EQ(Written(), "x:=5;\na:=Init0007;\nb:=3;\n");
}

TEST_F(Typed_Consts, NothingIsAssignedAtFileLevel) {
    Next_Pass();
    Next_Pass();
    const Node_H x = Decl("x", K().Int_Type);
    storage::Edit_Rec<storage::Var_Rec>(x,
                                        [](storage::Var_Rec& r) { r.Init_Code = Mk_Int_Const(5); });
    pascal::Do_Local_Init(x);
    EXPECT_EQ(Written(), "");
}

TEST_F(Typed_Consts, BoundsWrittenAsExpressionsGetTheirComment) {
    Next_Pass();
    Next_Pass();
    const Node_H x = Decl("x", K().Int_Type);
    struct Case {
        const char* what;
        Expr_H bound;
        std::string out;
        std::string console;
    };
    const Case cases[] = {
        {"10", Mk_Int_Const(10), "", ""},
        {"N", Named("N", "10"), "", ""},
        {"N+1", semantic::Mk_Tree(Named("N", "10"), Mk_Int_Const(1), base::Op_Add),
         " { Array bound is an expression: N+1 }\n", "WARNING Array bound is an expression"},
        {"x+1", semantic::Mk_Tree(Id(x), Mk_Int_Const(1), base::Op_Add),
         " { Array bound is an expression: x+1 }\n", "ERROR(III) Array bound is not constant"},
    };
    for (const Case& c : cases) {
        Written();
        pascal::Array_Bound_Check(c.bound);
        EXPECT_EQ(Written(), c.out) << c.what;
        const std::string console = zarv_test::Take_Console();
        if (c.console.empty())
            EXPECT_EQ(console, "") << c.what;
        else
            EXPECT_NE(console.find(c.console), std::string::npos) << c.what << "\n" << console;
    }
}

} // namespace
