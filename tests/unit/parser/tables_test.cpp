// The generated automaton: its size and the reductions chosen by the lookahead.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "parse_tables.h"
#include "parser/lr_tables.h"
#include "productions.h"

namespace {

using namespace parser;
namespace tb = parser::tables;

// Checks the generated LR tables directly, without running a parse. States are found by following
// a goto from state 1 or by scanning for those whose reduction depends on the lookahead, and the
// productions chosen there are compared with the expected ones. Tokens are written as lexer
// classes and shifted by 259, so class 65 becomes token 324, while end of file stays 0.
// Nonterminals are looked up by name, so the tests don't depend on their numbers.
int16_t Tok(int cls) {
    return static_cast<int16_t>(cls + 259);
}
constexpr int16_t Eof_Token = 0;

// Linear search over the names, numbered from 1. An unknown name is recorded as a failure and
// gives 0, which is no nonterminal's number, so the test goes on and its later checks are likely
// to fail too.
int16_t Nt(const std::string& name) {
    for (int16_t a = 1; a <= tb::Num_Nonterminals; ++a)
        if (name == tb::Nonterminal_Name[a]) return a;
    ADD_FAILURE() << "no nonterminal " << name;
    return 0;
}

std::vector<int16_t> Decision_States() {
    std::vector<int16_t> v;
    // States are numbered from 1 to Num_States inclusive; Decisions_Of and the shift test rely on
    // the same numbering.
    for (int16_t s = 1; s <= tb::Num_States; ++s)
        if (tb::Default_Reduction[s] == tb::Depends_On_Lookahead) v.push_back(s);
    return v;
}

// The explicit decisions of a state as token -> production.
std::map<int16_t, int16_t> Decisions_Of(int16_t s) {
    std::map<int16_t, int16_t> m;
    // The entries of state s end where those of s + 1 begin, so Decision_First needs one more
    // entry after the last state.
    for (int i = tb::Decision_First[s]; i < tb::Decision_First[s + 1]; ++i)
        m[tb::Decisions[i].Token] = tb::Decisions[i].Production;
    return m;
}

TEST(ParseTables, HaveTheSizeOfTheGrammar) {
    EXPECT_EQ(tb::Num_States, 465);
    EXPECT_EQ(tb::Num_Productions, 317);
    EXPECT_EQ(tb::Num_Nonterminals, 137);
    EXPECT_EQ(Decision_States().size(), 12u);
}

TEST(ParseTables, ProductionsKeepTheirSidesAndLengths) {
    struct Case {
        int prod;
        const char* lhs;
        int len;
    };
    const Case cases[] = {
        {2, "Program", 1},          {3, "Ext_Decl_List", 0},    {5, "Block_Item_List", 0},
        {14, "Declaration", 1},     {93, "Member_Decl", 2},     {105, "Enum_Spec", 5},
        {135, "Initializer_Seq", 4}, {159, "Empty_Abstract", 0}, {211, "Do_Stmt", 7},
        {217, "For_Head", 6},       {264, "Cast_Expr", 4},      {314, "Comma_Expr", 1},
        {317, "Expr", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(tb::Prod_Lhs[c.prod], Nt(c.lhs)) << c.prod;
        EXPECT_EQ(tb::Prod_Length[c.prod], c.len) << c.prod;
    }
}

TEST(ParseTables, CompleteProgramAcceptsOnlyAtEndOfFile) {
    const int16_t s = Goto_Target(1, Nt("Program"));
    // The checks below mean something only in a state that consults the lookahead, hence the
    // ASSERT.
    ASSERT_EQ(tb::Default_Reduction[s], tb::Depends_On_Lookahead);
    EXPECT_EQ(Lookahead_Reduction(s, Eof_Token), tb::Accept);
    // 0 means that no reduction is listed for the token: after a whole program a ";" is an error.
    EXPECT_EQ(Lookahead_Reduction(s, Tok(65)), 0);
    EXPECT_EQ(Decisions_Of(s).size(), 1u);
}

TEST(ParseTables, FileLevelItemStartsWithEmptySpecifiersUnlessEndOfFile) {
    const int16_t s = Goto_Target(1, Nt("Ext_Decl_List"));
    ASSERT_EQ(tb::Default_Reduction[s], tb::Depends_On_Lookahead);
    EXPECT_EQ(Lookahead_Reduction(s, Eof_Token), P_Program);
    // Each of these tokens can begin an item, so the empty specifiers are reduced before the token
    // itself is shifted.
    for (int cls : {8, 83, 65, 32, 39, 1})
        EXPECT_EQ(Lookahead_Reduction(s, Tok(cls)), P_Opt_Decl_Specs_Empty) << cls;
    // ")" and "{" are shifted there (a stray ")" and a stray block).
    EXPECT_NE(Shift_Target(s, Tok(59)), -1);
    EXPECT_NE(Shift_Target(s, Tok(67)), -1);
}

TEST(ParseTables, FunctionDeclaratorIsAFunctionHeadUnlessADeclaratorContinues) {
    const int16_t fdd = Nt("Func_Direct_Declarator");
    std::set<int16_t> defaults;
    int found = 0;
    for (int16_t s : Decision_States()) {
        // Accessing_Symbol holds a token as it is and a nonterminal negated, so this keeps the
        // states entered by a goto on Func_Direct_Declarator.
        if (tb::Accessing_Symbol[s] != -fdd) continue;
        ++found;
        std::map<int16_t, int16_t> want;
        for (int cls : {32, 64, 65, 69, 71})
            want[Tok(cls)] = P_Direct_Declarator_Function;
        // The whole map is compared, so an extra or missing token fails as well as a wrong
        // production.
        EXPECT_EQ(Decisions_Of(s), want) << "state " << s;
        defaults.insert(tb::Decision_Default[s]);
    }
    // Two states and two different defaults: one state reduces to the direct form, the other to
    // the pointer form.
    EXPECT_EQ(found, 2);
    EXPECT_EQ(defaults,
              (std::set<int16_t>{P_Function_Declarator_Direct, P_Function_Declarator_Pointer}));
}

// int (*row(int i))[3] { is a function head; int a[3] followed by anything else
// (a declaration that lacks its ";") stays an array declarator.
TEST(ParseTables, ArrayDeclaratorIsAFunctionHeadOnlyBeforeABody) {
    std::map<int16_t, int16_t> heads; // the default reduction -> the one before "{"
    for (int16_t s : Decision_States()) {
        if (tb::Accessing_Symbol[s] != Tok(70)) continue; // "]"
        const std::map<int16_t, int16_t> d = Decisions_Of(s);
        ASSERT_EQ(d.size(), 1u) << "state " << s;
        EXPECT_EQ(d.begin()->first, Tok(67)) << "state " << s; // "{"
        heads[tb::Decision_Default[s]] = d.begin()->second;
    }
    EXPECT_EQ(heads, (std::map<int16_t, int16_t>{
                         {P_Direct_Declarator_Unsized_Array, P_Array_Declarator_Unsized},
                         {P_Direct_Declarator_Array, P_Array_Declarator_Sized}}));
}

TEST(ParseTables, PointerModifierOrEmptyAbstractIsChosenByStarOrBracket) {
    int star_states = 0, bracket_states = 0;
    for (int16_t s : Decision_States()) {
        const std::map<int16_t, int16_t> d = Decisions_Of(s);
        const int16_t def = tb::Decision_Default[s];
        const int16_t ptr = P_Opt_Ptr_Modifier_Empty, empty = P_Empty_Abstract;
        // The two empty reductions compete. Either the star is listed and the empty abstract is
        // the default, or the bracket is listed and the empty modifier is the default; a state
        // with any further entry counts for neither.
        if (d == std::map<int16_t, int16_t>{{Tok(39), ptr}} && def == empty) ++star_states;
        if (d == std::map<int16_t, int16_t>{{Tok(69), empty}} && def == ptr) ++bracket_states;
    }
    EXPECT_EQ(star_states, 4);
    EXPECT_EQ(bracket_states, 2);
}

TEST(ParseTables, EveryShiftEntersAStateByItsToken) {
    for (int16_t s = 1; s <= tb::Num_States; ++s) {
        for (int16_t tok = -1; tok <= Tok(93); ++tok) {
            const int16_t t = Shift_Target(s, tok);
            if (t != -1) {
                EXPECT_EQ(tb::Accessing_Symbol[t], tok);
            }
        }
        if (!Reads_Token(s)) {
            EXPECT_GT(tb::Default_Reduction[s], 0) << s;
        }
    }
}

// Lookups with a state, token or nonterminal outside the tables read nothing outside
// them (the sanitizer build would report it) and give no shift, no reduction.
TEST(ParseTables, LookupsOutsideTheTablesFindNothing) {
    const int16_t states[] = {-1, -32768, tb::Num_States + 1, 32767};
    for (int16_t s : states) {
        EXPECT_EQ(Shift_Target(s, Tok(65)), -1) << s;
        EXPECT_EQ(Goto_Target(s, 1), 0) << s;
        EXPECT_FALSE(Reads_Token(s)) << s;
        EXPECT_EQ(Default_Reduction(s), 0) << s;
        EXPECT_EQ(Lookahead_Reduction(s, Tok(65)), 0) << s;
    }
    const int16_t tokens[] = {-2, -32768, 1, 258, tb::Max_Token + 1, 32767};
    for (int16_t t : tokens)
        EXPECT_EQ(Shift_Target(1, t), -1) << t;
    const int16_t lhs[] = {-1, -32768, tb::Num_Nonterminals + 1, 32767};
    for (int16_t a : lhs)
        EXPECT_EQ(Goto_Target(1, a), 0) << a;
}

} // namespace
