// Constant folding of array bounds: the C value of constants, named constants and
// operators, sizeof of types whose size is known, and the trees that do not fold.
#include <gtest/gtest.h>

#include <string>

#include "expr_fixture.h"
#include "semantic/const_fold.h"

namespace {

using namespace semantic;
using storage::Nil_Node;

struct Fold : Expr_Model {
    static Expr_H Num(int32_t v) { return Mk_Int_Const(v); }
    static Expr_H Named(const std::string& macro, const std::string& body) {
        Leaf_Source src;
        src.Text = Name(macro);
        src.Body = body;
        return Mk_Leaf(src, base::Op_Named_Const);
    }
    // sizeof of a type through its Pascal name, as the leaf of a named type is made.
    static Expr_H Sizeof(Node_H t) {
        const Node_H name = New_Var(Name("T"), Mk_Class(Qk_Typedef, t));
        return Mk_Tree(Varleaf(name), Nil_Node, base::Op_Sizeof);
    }
    static Expr_H Bin(Expr_H l, uint8_t op, Expr_H r) { return Mk_Tree(l, r, op); }
    // A struct (or union) of the tag with members m0, m1 ... of the types.
    static Node_H Record_Of(std::string_view tag, std::initializer_list<Node_H> types,
                             bool is_union = false) {
        std::vector<zarv_test::Member_Item> items;
        for (Node_H t : types)
            items.push_back({Name("m" + std::to_string(items.size())), t});
        const Node_H head = zarv_test::Chain_Members(items);
        return is_union ? Mk_Union(Name(tag), head) : Mk_Struct(Name(tag), head);
    }
};

TEST_F(Fold, BoundsTakeTheirCValue) {
    struct Case {
        const char* what;
        Expr_H tree;
        int32_t value;
    };
    const Case cases[] = {
        {"7", Num(7), 7},
        {"N+1", Bin(Named("N", "4"), base::Op_Add, Num(1)), 5},
        {"(N-1)*2",
         Bin(Mk_Tree(Bin(Named("N", "0x10"), base::Op_Sub, Num(1)), Nil_Node, base::Op_Paren),
             base::Op_Mul, Num(2)),
         30},
        {"1<<4|1", Bin(Bin(Num(1), base::Op_Shl, Num(4)), base::Op_Or, Num(1)), 17},
        {"-2+10/3%2",
         Bin(Mk_Tree(Num(2), Nil_Node, base::Op_Neg), base::Op_Add,
             Bin(Bin(Num(10), base::Op_Div, Num(3)), base::Op_Mod, Num(2))),
         -1},
        {"~0&7^2",
         Bin(Bin(Mk_Tree(Num(0), Nil_Node, base::Op_Compl), base::Op_And, Num(7)), base::Op_Xor,
             Num(2)),
         5},
        {"3>2&&!0",
         Bin(Bin(Num(3), base::Op_Gt, Num(2)), base::Op_Land,
             Mk_Tree(Num(0), Nil_Node, base::Op_Not)),
         1},
        {"1?4:5", Mk_Tree(Num(1), Mk_Tree(Num(4), Num(5), base::Op_Branches), base::Op_Cond), 4},
        {"enumeration constant 6", Mk_Long_Const(6), 6},
        {"sizeof(int)*2", Bin(Sizeof(K().Int_Type), base::Op_Mul, Num(2)), 4},
        {"sizeof(long)", Sizeof(K().Long_Type), 4},
        // Sizes as Free Pascal gives them on x86_64: 8-byte pointers, and records
        // with their members aligned as in C.
        {"sizeof(char *)", Sizeof(K().Char_Ptr_Type), 8},
        {"sizeof(double)", Sizeof(K().Double_Type), 8},
        {"sizeof(struct {int x, y;})", Sizeof(Struct_Of("pt", {"x", "y"})), 4},
        {"sizeof(char[10])", Sizeof(Mk_Array(K().Char_Type, 10, Nil_Str)), 10},
        {"sizeof(struct {char; int;})",
         Sizeof(Record_Of("ci", {K().Char_Type, K().Int_Type})), 4},
        {"sizeof(struct {char; double;})",
         Sizeof(Record_Of("cd", {K().Char_Type, K().Double_Type})), 16},
        {"sizeof(struct {char; char *; char;})",
         Sizeof(Record_Of("cpc", {K().Char_Type, K().Char_Ptr_Type, K().Char_Type})), 24},
        {"sizeof(struct {char[3];})", Sizeof(Record_Of("c3", {Mk_Array(K().Char_Type, 3, Nil_Str)})),
         3},
        {"sizeof(union {char; double;})",
         Sizeof(Record_Of("u", {K().Char_Type, K().Double_Type}, true)), 8},
    };
    for (const Case& c : cases) {
        int32_t v = -999;
        EXPECT_TRUE(Fold_Const_Tree(c.tree, v)) << c.what;
        EXPECT_EQ(v, c.value) << c.what;
    }
}

TEST_F(Fold, OnlyConstantTreesFold) {
    const Node_H x = Declare("x", K().Int_Type);
    const Expr_H trees[] = {
        Varleaf(x),
        Bin(Varleaf(x), base::Op_Add, Num(1)),
        Sizeof(Mk_Struct(Name("later"), Nil_Handle)), // not yet defined
        Sizeof(Mk_Array(K().Int_Type, 0, Nil_Str)), // no bound
        Mk_Tree(Varleaf(x), Num(1), base::Op_Assign),
        Nil_Node,
    };
    for (Expr_H t : trees) {
        int32_t v = 0;
        EXPECT_FALSE(Fold_Const_Tree(t, v));
    }
}

TEST_F(Fold, SizesFollowTheIntSize) {
    int32_t s = 0;
    ASSERT_TRUE(Known_Size(K().Int_Type, s));
    EXPECT_EQ(s, 2);
    base::Edit_Opt().Int_Size = 4;
    // Restart comes after the option is changed, and K() is asked again afterwards, so that the
    // int type measured belongs to the new size.
    Restart();
    ASSERT_TRUE(Known_Size(K().Int_Type, s));
    EXPECT_EQ(s, 4);
    // The option outlives the fixture object, so it goes back to 2, the size the table of bounds
    // assumes.
    base::Edit_Opt().Int_Size = 2;
}

} // namespace
