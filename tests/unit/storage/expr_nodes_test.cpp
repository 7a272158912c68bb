#include <gtest/gtest.h>

#include <new>
#include <set>

#include "platform/memory.h"
#include "storage/expr_nodes.h"

namespace {

using namespace storage;

// The budget is reset along with the pool, so a test starts with no nodes made and can assert
// exact counts.
struct Exprs : ::testing::Test {
    void SetUp() override {
        platform::Init_Memory();
        Init_Expr_Nodes();
    }
};

TEST_F(Exprs, GetNodeInitialisesAndChains) {
    Expr_H a = Get_Node();
    Node(a).Op = 35;
    Node(a).N_Type = Node_H{7};
    Node(a).Side_Effect = true;
    Expr_H b = Get_Node();
    const Expr_Node& n = Node(b);
    EXPECT_EQ(n.N_Type, Nil_Handle);
    EXPECT_FALSE(n.Side_Effect);
    EXPECT_EQ(n.Op, 0);
    EXPECT_EQ(n.Left, Nil_Node);
    EXPECT_EQ(n.Right, Nil_Node);
    EXPECT_EQ(n.Alloc_Link, a);
    EXPECT_EQ(Node(a).Alloc_Link, Nil_Node);
    EXPECT_EQ(Alloc_Head(), b);
}

TEST_F(Exprs, FreeWithNothingNewChangesNothing) {
    Expr_H a = Get_Node();
    Set_Release_Mark();
    Free_Nodes();
    EXPECT_TRUE(Node_Live(a));
    EXPECT_EQ(Alloc_Head(), a);
    Clear_Release_Mark();
    Free_Nodes();
    Free_Nodes();
    EXPECT_FALSE(Node_Live(a));
    EXPECT_EQ(Alloc_Head(), Nil_Node);
    EXPECT_EQ(Nodes_In_Use(), 0u);
}

TEST_F(Exprs, ReleaseMarkKeepsOlderNodes) {
    Expr_H kept1 = Get_Node(), kept2 = Get_Node();
    Set_Release_Mark();
    Expr_H gone1 = Get_Node(), gone2 = Get_Node();
    Free_Nodes();
    EXPECT_TRUE(Node_Live(kept1));
    EXPECT_TRUE(Node_Live(kept2));
    EXPECT_FALSE(Node_Live(gone1));
    EXPECT_FALSE(Node_Live(gone2));
    EXPECT_EQ(Alloc_Head(), kept2);
    // The next nodes reuse the freed ones and chain onto the kept ones.
    Expr_H again = Get_Node();
    EXPECT_TRUE(again == gone1 || again == gone2);
    EXPECT_EQ(Node(again).Alloc_Link, kept2);
    EXPECT_EQ(Nodes_Made(), 4u);
}

TEST_F(Exprs, NothingIsFreedInsideALoopContext) {
    Enter_Context();
    Expr_H inc = Get_Node(); // a for loop's increment
    Free_Nodes();
    EXPECT_TRUE(Node_Live(inc));
    Enter_Context();
    Leave_Context();
    Free_Nodes();
    EXPECT_TRUE(Node_Live(inc));
    EXPECT_EQ(Context_Depth(), 1);
    Leave_Context();
    Leave_Context(); // not below 0
    EXPECT_EQ(Context_Depth(), 0);
    Free_Nodes();
    EXPECT_FALSE(Node_Live(inc));
}

TEST_F(Exprs, FreedNodesAreReusedBeforeNewMemory) {
    std::set<Expr_H> first;
    for (int i = 0; i < 100; ++i)
        first.insert(Get_Node());
    Free_Nodes();
    const int32_t avail = platform::Mem_Avail();
    std::set<Expr_H> second;
    for (int i = 0; i < 100; ++i)
        second.insert(Get_Node());
    EXPECT_EQ(first, second);
    EXPECT_EQ(platform::Mem_Avail(), avail);
    EXPECT_EQ(Nodes_Made(), 100u);
}

// The budget only gives the figures: past it nodes are still made, and the free
// memory reads 0 until enough is given back.
TEST_F(Exprs, NodesPastTheBudgetAreMadeAndTheFigureStaysAtZero) {
    platform::Init_Memory(16 * 3 + 10);
    for (int i = 0; i < 3; ++i)
        Get_Node();
    EXPECT_EQ(platform::Mem_Avail(), 10);
    Expr_H last = Nil_Node;
    EXPECT_NO_THROW(last = Get_Node());
    EXPECT_TRUE(Node_Live(last));
    EXPECT_EQ(platform::Mem_Avail(), 0);
    platform::Mem_Give(16);
    EXPECT_EQ(platform::Mem_Avail(), 10);
}

TEST(ExprLeaves, PayloadsReadBackAtTheirWidth) {
    Expr_Node n;
    n.Set_Leaf_Var(Nil_Handle);
    EXPECT_EQ(n.Leaf_Var(), Nil_Handle);
    n.Set_Leaf_Field(Node_H{1234});
    EXPECT_EQ(n.Leaf_Field(), Node_H{1234});
    n.Set_Leaf_Str(Str_H{0xDEADBEEFu});
    EXPECT_EQ(n.Leaf_Str(), Str_H{0xDEADBEEFu});
    struct Case {
        uint8_t Size;
        int64_t In, Out;
    };
    const Case cases[] = {
        {Const_Int, -1, -1},
        {Const_Int, 32768, -32768},
        {Const_Uint, 65535, 65535},
        {Const_Uint, 65536, 0},
        {Const_Long, -2147483648LL, -2147483648LL},
        {Const_Long, 2147483648LL, -2147483648LL},
        {Const_Ulong, 4294967295LL, 4294967295LL},
        {Const_Ulong, -1, 4294967295LL},
    };
    for (const Case& c : cases) {
        n.Set_Const(c.Size, c.In);
        EXPECT_EQ(n.Const_Size(), c.Size);
        EXPECT_EQ(n.Const_Value(), c.Out) << int(c.Size) << " " << c.In;
    }
}

} // namespace
