// #if arithmetic: promotions, conversions to a common kind, wrap-around at the
// result's width, shifts, division by zero, and the conditional operator.
#include <gtest/gtest.h>

#include "base/options.h"
#include "frontend/reader.h"
#include "platform/console.h"
#include "semantic/const_eval.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "test_support.h"

using namespace semantic;

namespace {

// These codes go straight to Eval_Binary and Eval_Unary as plain numbers, so they must stay equal
// to the codes the evaluator tests for; a number that drifts would make a row exercise another
// operator.
constexpr uint8_t Shl = 33, Shr = 34, Plus = 35, Add = 36, Neg = 37, Sub = 38, Mul = 40, Mod = 41,
                  Div = 42, Compl = 47, Not = 48, Lt = 49, Eq = 53, Land = 55, Lor = 56;

// Tests change Int_Size and Char_Signed and do not put them back; Set_Defaults in SetUp keeps one
// test's options out of the next. The console is captured for the length of a test because
// warnings and errors are part of the expected result.
struct Const_Eval_Test : ::testing::Test {
    void SetUp() override {
        base::Set_Defaults();
        frontend::Init_Reader();
        platform::Con_Capture_Begin();
    }
    void TearDown() override { platform::Con_Capture_End(); }
    std::string Console() { return zarv_test::Take_Console(); }
};

Const_Leaf L(uint8_t k, int64_t v) {
    return Mk_Const_Leaf(k, v);
}

// One evaluation and its outcome. Value is compared as a signed 32-bit number, so an unsigned long
// above INT32_MAX is written as its negative twin: 0 - 1 as Const_Ulong is 4294967295 and stands
// here as -1. Name becomes part of the gtest name, so it must be unique and hold no spaces or
// punctuation.
struct Binary_Case {
    const char* Name;
    uint8_t Int_Size, Op;
    Const_Leaf Left, Right;
    uint8_t Kind;
    int32_t Value;
    const char* Message; // part of the console text, or "" for none
};

// The result wraps at the width of its kind: 300 * 300 = 90000, less 65536, gives 24464 as a
// two-byte int. For -1 < 0u the left side turns into 65535, so the answer is 0. A shift count of
// Ulong -1 counts as 4294967295, too large rather than negative, while Int -1 leaves the operand
// alone. A right shift of -8 by 40 leaves just sign bits, which is -1.
const Binary_Case Binary_Cases[] = {
    {"IntWraps", 2, Add, L(Const_Int, 32767), L(Const_Int, 1), Const_Int, -32768, ""},
    {"UintWraps", 2, Add, L(Const_Uint, 65535), L(Const_Int, 1), Const_Uint, 0, ""},
    {"IntWithLongIsLong", 2, Add, L(Const_Int, 32767), L(Const_Long, 1), Const_Long, 32768, ""},
    {"UintWithLongZeroExtends", 2, Add, L(Const_Uint, 65535), L(Const_Long, 1), Const_Long, 65536,
     ""},
    {"LongWithUlong", 2, Sub, L(Const_Long, 0), L(Const_Ulong, 1), Const_Ulong, -1, ""},
    {"FourByteIntWidens", 4, Add, L(Const_Int, 32767), L(Const_Int, 1), Const_Long, 32768, ""},
    {"FourByteMixedIsUlong", 4, Add, L(Const_Int, -1), L(Const_Uint, 1), Const_Ulong, 0, ""},
    {"MulWraps", 2, Mul, L(Const_Int, 300), L(Const_Int, 300), Const_Int,
     static_cast<int16_t>(90000), ""},
    {"SignedDivTruncates", 2, Div, L(Const_Int, -7), L(Const_Int, 2), Const_Int, -3, ""},
    {"SignedMod", 2, Mod, L(Const_Int, -7), L(Const_Int, 2), Const_Int, -1, ""},
    {"UnsignedDiv", 2, Div, L(Const_Uint, 65535), L(Const_Int, 2), Const_Uint, 32767, ""},
    {"MinLongByMinusOne", 2, Div, L(Const_Long, INT32_MIN), L(Const_Long, -1), Const_Long,
     INT32_MIN, ""},
    {"DivisionByZero", 2, Div, L(Const_Int, 10), L(Const_Int, 0), Const_Int, 0,
     "ERROR(PP) Division by zero"},
    {"ModByZero", 2, Mod, L(Const_Long, 10), L(Const_Long, 0), Const_Long, 0,
     "ERROR(PP) Division by zero"},
    {"ShiftTooLargeForInt", 2, Shl, L(Const_Int, 1), L(Const_Int, 16), Const_Int, 0,
     "WARNING Shift too large"},
    {"LongShift", 2, Shl, L(Const_Long, 1), L(Const_Int, 16), Const_Long, 65536, ""},
    {"ArithmeticRight", 2, Shr, L(Const_Int, -8), L(Const_Int, 1), Const_Int, -4, ""},
    {"NegativeRightTooFar", 2, Shr, L(Const_Int, -8), L(Const_Int, 40), Const_Int, -1,
     "WARNING Shift too large"},
    {"UnsignedRightFillsZeros", 2, Shr, L(Const_Uint, 0x8000), L(Const_Int, 15), Const_Uint, 1, ""},
    {"NegativeShiftIgnored", 2, Shl, L(Const_Int, 5), L(Const_Int, -1), Const_Int, 5,
     "WARNING Negative shift ignored"},
    {"UlongTopBitIsTooLarge", 2, Shl, L(Const_Long, 5), L(Const_Ulong, -1), Const_Long, 0,
     "WARNING Shift too large"},
    {"ShiftKeepsLeftKind", 2, Shl, L(Const_Uint, 1), L(Const_Long, 15), Const_Uint, 0x8000, ""},
    {"MinusOneBelowZeroU", 2, Lt, L(Const_Int, -1), L(Const_Uint, 0), Const_Int, 0, ""},
    {"SignedLess", 2, Lt, L(Const_Int, -1), L(Const_Int, 0), Const_Int, 1, ""},
    {"CompareIsLongWithFourByteInt", 4, Eq, L(Const_Int, 2), L(Const_Int, 2), Const_Long, 1, ""},
    {"LogicalAnd", 2, Land, L(Const_Long, 65536), L(Const_Int, 1), Const_Int, 1, ""},
    {"LogicalOr", 2, Lor, L(Const_Int, 0), L(Const_Int, 0), Const_Int, 0, ""},
};

// Const_Eval_Test already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class Binary_Table : public Const_Eval_Test, public ::testing::WithParamInterface<Binary_Case> {};

TEST_P(Binary_Table, Results) {
    const Binary_Case& c = GetParam();
    // Must precede Eval_Binary: 32767 + 1 is Const_Int -32768 with a two-byte int and Const_Long
    // 32768 with a four-byte one.
    base::Edit_Opt().Int_Size = c.Int_Size;
    const Const_Leaf r = Eval_Binary(c.Op, c.Left, c.Right);
    EXPECT_EQ(r.Kind, c.Kind);
    EXPECT_EQ(Leaf_Value(r), c.Value);
    const std::string out = Console();
    // A row with an empty message demands silence: any console text fails it.
    if (*c.Message)
        EXPECT_NE(out.find(c.Message), std::string::npos) << out;
    else
        EXPECT_EQ(out, "");
}

INSTANTIATE_TEST_SUITE_P(Const_Eval, Binary_Table, ::testing::ValuesIn(Binary_Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Const_Eval_Test, UnaryOperators) {
    // 32768 does not fit a two-byte int, so the negation wraps back to -32768.
    EXPECT_EQ(Leaf_Value(Eval_Unary(Neg, L(Const_Int, -32768))), -32768);
    EXPECT_EQ(Eval_Unary(Neg, L(Const_Int, 5)).Kind, Const_Int);
    // An unsigned operand stays unsigned: -1u is the largest value.
    EXPECT_EQ(Eval_Unary(Neg, L(Const_Ulong, 1)).Kind, Const_Ulong);
    EXPECT_EQ(static_cast<uint32_t>(Eval_Unary(Neg, L(Const_Ulong, 1)).Value), 0xFFFFFFFFu);
    // Sixteen zero bits complement to 0xFFFF, which reads as 65535 in an unsigned leaf and, on the
    // next line, as -1 in a signed one.
    EXPECT_EQ(Leaf_Value(Eval_Unary(Compl, L(Const_Uint, 0))), 65535);
    EXPECT_EQ(Leaf_Value(Eval_Unary(Compl, L(Const_Int, 0))), -1);
    // The result of ! has the kind of int, not that of its long operand.
    EXPECT_EQ(Eval_Unary(Not, L(Const_Long, 65536)).Kind, Const_Int);
    EXPECT_EQ(Leaf_Value(Eval_Unary(Not, L(Const_Long, 0))), 1);
    EXPECT_EQ(Leaf_Value(Eval_Unary(Plus, L(Const_Int, 7))), 7);
    // From here int has four bytes, and results of type int are expected as Const_Long.
    base::Edit_Opt().Int_Size = 4;
    EXPECT_EQ(Eval_Unary(Not, L(Const_Int, 0)).Kind, Const_Long);
    EXPECT_EQ(Eval_Unary(Neg, L(Const_Int, 1)).Kind, Const_Long);
    EXPECT_EQ(Console(), "");
}

TEST_F(Const_Eval_Test, CharLeavesArePromoted) {
    // A character is a Const_Int leaf with Is_Char set; promotion picks the kind from the
    // signedness option, so the 200 below turns into Const_Uint once Char_Signed is false.
    Const_Leaf c = L(Const_Int, -1);
    c.Is_Char = true;
    Promote(c);
    EXPECT_EQ(c.Kind, Const_Int);
    c = L(Const_Int, 200);
    c.Is_Char = true;
    base::Edit_Opt().Char_Signed = false;
    Promote(c);
    EXPECT_EQ(c.Kind, Const_Uint);
    c = L(Const_Int, 5);
    c.Is_Char = true;
    base::Edit_Opt().Int_Size = 4;
    // Char_Signed is still false from the case above, so with a four-byte int the widened
    // character is expected as Const_Ulong.
    Widen(c);
    EXPECT_EQ(c.Kind, Const_Ulong);
}

TEST_F(Const_Eval_Test, ConditionalTakesItsTestAtTheLeafWidth) {
    EXPECT_EQ(Leaf_Value(Eval_Cond(L(Const_Int, 0), L(Const_Int, 1), L(Const_Int, 2))), 2);
    EXPECT_EQ(Leaf_Value(Eval_Cond(L(Const_Long, 65536), L(Const_Int, 1), L(Const_Int, 2))), 1);
    // 65536 is 0x10000: true as a long, but a two-byte unsigned leaf sees just the low 16 bits,
    // which are 0.
    EXPECT_TRUE(Leaf_True(L(Const_Long, 65536)));
    EXPECT_FALSE(Leaf_True(L(Const_Uint, 65536)));
}

TEST_F(Const_Eval_Test, NodesCarryValueAndTypeOfTheirKind) {
    storage::Init_Expr_Nodes();
    const storage::Expr_H n = storage::Get_Node();
    storage::Node(n).Op = 128;
    storage::Node(n).Set_Const(Const_Int, 32767);
    Const_Leaf l = Node_Leaf(n);
    EXPECT_EQ(l.Kind, Const_Int);
    EXPECT_FALSE(l.Is_Char);
    l = Eval_Binary(Add, l, L(Const_Long, 1));
    Set_Node_Leaf(n, l);
    EXPECT_EQ(storage::Node(n).Const_Size(), Const_Long);
    EXPECT_EQ(storage::Node(n).Const_Value(), 32768);
    EXPECT_EQ(storage::Node(n).N_Type, semantic::Known().Long_Type);
    EXPECT_EQ(Kind_Type(Const_Uint), semantic::Known().Ushort_Type);
}

} // namespace
