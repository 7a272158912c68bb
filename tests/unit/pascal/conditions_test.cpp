// Conditions: the Boolean text of an expression used as a condition and the negated
// form of a do-while loop's Until.
#include <gtest/gtest.h>

#include "output/writer.h"
#include "xlate_fixture.h"

namespace {

using namespace base;
using X = Xlate_Test;

// Translates hand-built trees as conditions, once as they stand and once negated, and compares the
// Pascal text with golden rows. A row holds the C source for messages, a function that builds the
// tree and the expected text; the tree is built inside the running test because it needs that
// fixture's variables. The last test sends the negated form through the output writer instead of a
// string.
class Condition_Text : public Xlate_Test, public ::testing::WithParamInterface<Golden> {};

TEST_P(Condition_Text, GivesTheGoldenBoolean) {
    const Golden& g = GetParam();
    std::string s;
    pascal::Expr_Type e;
    pascal::Mk_Bool_Expr_Str(g.Tree(*this), s, e);
    EXPECT_EQ(s, g.Pascal) << g.C;
    // Whatever type the operand had, the record must come out as Boolean, or an enclosing
    // expression would convert it again.
    EXPECT_EQ(e.E_Type, pascal::E_Boolean) << g.C;
    EXPECT_TRUE(e.Is_Bool_Like) << g.C;
}

// A value that is not Boolean is compared with the zero of its own type: 0, Nil, #0 or 0.0.
// Comparisons and Boolean variables pass unchanged. The constants 1 and 0 become True and False,
// but 2 is compared as (2<>0).
const Golden Conditions[] = {
    {"i", [](X& x) { return X::Id(x.I); }, "(i<>0)"},
    {"i < j", [](X& x) { return X::T(X::Id(x.I), Op_Lt, X::Id(x.J)); }, "(i<j)"},
    {"b", [](X& x) { return X::Id(x.B); }, "b"},
    {"i + 1", [](X& x) { return X::T(X::Id(x.I), Op_Add, X::Num(1)); }, "(i+1)<>0"},
    {"i - 1", [](X& x) { return X::T(X::Id(x.I), Op_Sub, X::Num(1)); }, "(i-1)<>0"},
    {"p", [](X& x) { return X::Id(x.P); }, "(p<>Nil)"},
    {"c", [](X& x) { return X::Id(x.C); }, "(c<>#0)"},
    {"1", [](X&) { return X::Num(1); }, "(True)"},
    {"0", [](X&) { return X::Num(0); }, "(False)"},
    {"2", [](X&) { return X::Num(2); }, "(2<>0)"},
    {"d", [](X& x) { return X::Id(x.D); }, "(d<>0.0)"},
    {"f(i)", [](X& x) { return X::Call(x.F, {X::Id(x.I)}); }, "(f(i)<>0)"},
    {"v", [](X& x) { return X::Id(x.V); }, "Boolean(v)"},
    {"!p", [](X& x) { return X::T(X::Id(x.P), Op_Not); }, "(p=Nil)"},
    {"(i < j)", [](X& x) { return X::Paren(X::T(X::Id(x.I), Op_Lt, X::Id(x.J))); }, "(i<j)"},
    {"i && j", [](X& x) { return X::T(X::Id(x.I), Op_Land, X::Id(x.J)); }, "((i<>0) And (j<>0))"},
    {"b = 1", [](X& x) { return X::T(X::Id(x.B), Op_Assign, X::Num(1)); },
     "(SEq_Boolean(b, True))<>False"},
    {"i = f(1)", [](X& x) { return X::T(X::Id(x.I), Op_Assign, X::Call(x.F, {X::Num(1)})); },
     "(SEq_Integer(i, f(1)))<>0"},
    {"i ? j : 0", [](X& x) { return X::Cond(X::Id(x.I), X::Id(x.J), X::Num(0)); },
     "(If_Then_Else((i<>0), j, 0)<>0)"},
};
INSTANTIATE_TEST_SUITE_P(Part, Condition_Text, ::testing::ValuesIn(Conditions));

class Negated_Text : public Xlate_Test, public ::testing::WithParamInterface<Golden> {};

TEST_P(Negated_Text, GivesTheUntilCondition) {
    const Golden& g = GetParam();
    EXPECT_EQ(pascal::Not_Expr_Text(g.Tree(*this)), g.Pascal) << g.C;
}

// A comparison is negated by swapping its operator, so < becomes >= and = becomes <>, and a
// leading "!" is simply dropped. Anything else is first made a condition and then wrapped: f(i)
// gives (f(i)<>0) and then " Not ((f(i)<>0))", with a leading space.
const Golden Negations[] = {
    {"i < j", [](X& x) { return X::T(X::Id(x.I), Op_Lt, X::Id(x.J)); }, "(i>=j)"},
    {"i <= j", [](X& x) { return X::T(X::Id(x.I), Op_Le, X::Id(x.J)); }, "(i>j)"},
    {"i >= j", [](X& x) { return X::T(X::Id(x.I), Op_Ge, X::Id(x.J)); }, "(i<j)"},
    {"i > j", [](X& x) { return X::T(X::Id(x.I), Op_Gt, X::Id(x.J)); }, "(i<=j)"},
    {"p == 0", [](X& x) { return X::T(X::Id(x.P), Op_Eq, X::Num(0)); }, "(p<>Nil)"},
    {"i != j", [](X& x) { return X::T(X::Id(x.I), Op_Ne, X::Id(x.J)); }, "(i=j)"},
    {"!i", [](X& x) { return X::T(X::Id(x.I), Op_Not); }, "(i<>0)"},
    {"f(i)", [](X& x) { return X::Call(x.F, {X::Id(x.I)}); }, " Not ((f(i)<>0))"},
    // ~i is not the negation of i: the loop runs while ~i is non-zero.
    {"~i", [](X& x) { return X::T(X::Id(x.I), Op_Compl); }, " Not ((Not i<>0))"},
    {"b", [](X& x) { return X::Id(x.B); }, " Not (b)"},
};
INSTANTIATE_TEST_SUITE_P(Part, Negated_Text, ::testing::ValuesIn(Negations));

TEST_F(Xlate_Test, TheNegatedConditionIsWrittenAndTheTreeKeptAsItWas) {
    ASSERT_TRUE(output::Open_P_File("neg.pas"));
    const Expr_H n = T(Id(I), Op_Lt, Id(J));
    pascal::Mk_Not_Expr_Str(n);
    EXPECT_EQ(output::Out_Line(), "(i>=j)");
    EXPECT_EQ(storage::Node(n).Op, Op_Lt);
    output::Close_P_File();
}

} // namespace
