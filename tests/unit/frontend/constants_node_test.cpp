// The constant node: the integer-constant leaf typed by the well-known types.
#include "base/options.h"
#include "frontend/constants.h"
#include "frontend/tokens.h"
#include "lexer_dump.h"
#include "platform/console.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/node_store.h"

using zarv_test::Lexer_Test;
using namespace frontend;

namespace {

struct Constant_Node : Lexer_Test {
    void SetUp() override {
        Lexer_Test::SetUp();
        storage::Init_Memman();
        platform::Con_Set_Input("");
    }
    void TearDown() override {
        storage::Stop_Memman(false);
        platform::Con_Reset_Hooks();
        Lexer_Test::TearDown();
    }
    // Returns void because ASSERT_TRUE can be used in no other kind of function. Tests call it
    // before they read semantic::Known(), whose type numbers they compare with the nodes.
    void Start_Types() {
        ASSERT_TRUE(storage::Start_Memman("Zarv_Sw", 4500, 32000));
        semantic::Init_Types();
    semantic::Init_Types_Late();
    }
};

TEST_F(Constant_Node, TypedByTheSixteenAndThirtyTwoBitTypes) {
    Start_Types();
    const semantic::Known_Types& k = semantic::Known();
    struct Case {
        const char* Text;
        uint8_t Subkind;
        uint8_t Size;
        int64_t Value;
        Node_H Type;
    } cases[] = {
        {"32767", Lit_Decimal, 0, 32767, k.Short_Type},
        {"0XFFFF", Lit_Hex, 1, 65535, k.Ushort_Type},
        {"32768", Lit_Decimal, 2, 32768, k.Long_Type},
        {"0XFFFFFFFF", Lit_Hex, 3, 0xFFFFFFFF, k.Ulong_Type},
        {"'a'", Lit_Char, 0, 97, k.Short_Type},
    };
    for (const Case& c : cases) {
        Expr_H n = Str_2_Num(c.Text, c.Subkind, false);
        const storage::Expr_Node& e = storage::Node(n);
        EXPECT_EQ(e.Op, base::Op_Int_Const) << c.Text;
        EXPECT_EQ(e.Const_Size(), c.Size) << c.Text;
        EXPECT_EQ(e.Const_Value(), c.Value) << c.Text;
        EXPECT_EQ(e.N_Type, c.Type) << c.Text;
    }
}

TEST_F(Constant_Node, IfArithmeticForcesLong) {
    Start_Types();
    Expr_H n = Str_2_Num("1", Lit_Decimal, true);
    EXPECT_EQ(storage::Node(n).Const_Size(), Const_Long);
    EXPECT_EQ(storage::Node(n).N_Type, semantic::Known().Long_Type);
}

} // namespace
