#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/run_end.h"
#include "frontend/lexer.h"
#include "frontend/macro_expand.h"
#include "frontend/macros.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/index_store.h"
#include "storage/string_store.h"
#include "test_support.h"

namespace {

using namespace storage;

TEST(Index_Store, HandsOutTheLastFreedSlotFirstAndFreesOnlyOnce) {
    Index_Store<int> s{"Test"};
    const uint32_t a = s.Make(), b = s.Make(), c = s.Make();
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(c, 3u);
    s.At(b) = 42;
    s.Drop(a);
    s.Drop(b);
    s.Drop(b); // already free: not listed twice
    s.Drop(0);
    EXPECT_FALSE(s.Live(b));
    EXPECT_EQ(s.At(b), 42); // a freed slot keeps its record until it is made again
    EXPECT_EQ(s.In_Use(), 1u);
    EXPECT_EQ(s.Make(), b);
    EXPECT_EQ(s.At(b), 0); // made again: reset
    EXPECT_EQ(s.Make(), a);
    EXPECT_EQ(s.Make(), 4u);
    EXPECT_EQ(s.Slots(), 4u);
    EXPECT_FALSE(s.Live(0));
    EXPECT_FALSE(s.Live(99)); // a question about a slot never made is no fault
}

// One accessor of each index store: its name in the report, a write through nil,
// whether nil then reads as a fresh record, and a read of a slot index.
struct Store_Case {
    const char* Name;
    std::function<void()> Dirty_Nil;
    std::function<bool()> Nil_Is_Fresh;
    std::function<void(uint32_t)> Read;
};

std::vector<Store_Case> Store_Cases() {
    using namespace frontend;
    return {
        {"Node", [] { Node(Nil_Node).Op = 7; Node(Nil_Node).N_Type = Node_H{3}; },
         [] { return Node(Nil_Node).Op == 0 && Node(Nil_Node).N_Type == Nil_Handle; },
         [](uint32_t i) { (void)Node(Expr_H{i}).Op; }},
        {"Str", [] {}, [] { return Str_Len(Nil_Str) == 0 && Str_To_Text(Nil_Str).empty(); },
         [](uint32_t i) { (void)Str_Len(Str_H{i}); }},
        {"Ident", [] { Ident(Nil_Ident).Kind = Kind_Macro; Ident(Nil_Ident).Macro = 5; },
         [] { return Ident(Nil_Ident).Kind == Kind_New && Ident(Nil_Ident).Macro == 0; },
         [](uint32_t i) { (void)Ident(Ident_H{i}).Kind; }},
        {"Tok", [] { Tok(Nil_Tok).Class = 9; Tok(Nil_Tok).Next = Tok_H{4}; },
         [] { return Tok(Nil_Tok).Class == 0 && Tok(Nil_Tok).Next == Nil_Tok; },
         [](uint32_t i) { (void)Tok(Tok_H{i}).Class; }},
        {"Macro", [] { Macro(0).Body = Tok_H{3}; Macro(0).Busy = true; },
         [] { return Macro(0).Body == Nil_Tok && !Macro(0).Busy; }, [](uint32_t i) { (void)Macro(i).Body; }},
        {"Param", [] { Param(0).Next = 2; }, [] { return Param(0).Next == 0; },
         [](uint32_t i) { (void)Param(i).Next; }},
        {"Pushed", [] { Pushed(0).Next = 2; }, [] { return Pushed(0).Next == 0; },
         [](uint32_t i) { (void)Pushed(i).Next; }},
        {"Arg", [] { Arg(0).First = Tok_H{6}; }, [] { return Arg(0).First == Nil_Tok; },
         [](uint32_t i) { (void)Arg(i).First; }},
    };
}

struct Index_Stores : zarv_test::Front_End_Test {
    void SetUp() override {
        Front_End_Test::SetUp();
        frontend::Init_Lexer(); // strings, identifiers, token cells, macro arguments
        frontend::Init_Macros();
    }
};

TEST_F(Index_Stores, NilReadsAsAFreshRecordEvenAfterAWriteThroughIt) {
    for (const Store_Case& c : Store_Cases()) {
        c.Dirty_Nil();
        EXPECT_TRUE(c.Nil_Is_Fresh()) << c.Name;
        c.Read(0);
    }
    EXPECT_EQ(Console(), "");
}

// A stale or corrupt index ends the run as an internal-logic error (exit code 2);
// debug builds stop at an assertion first.
TEST_F(Index_Stores, AnIndexNeverHandedOutEndsTheRun) {
    constexpr uint32_t bad = 40000;
    for (const Store_Case& c : Store_Cases()) {
#ifdef NDEBUG
        try {
            c.Read(bad);
            ADD_FAILURE() << c.Name << " read index " << bad << " without a fault";
        } catch (const base::Run_End& e) {
            EXPECT_EQ(e.Code, base::Exit_Failed) << c.Name;
        }
        const std::string out = Console();
        EXPECT_NE(out.find("ERROR(in internal logic - Please report to "), std::string::npos) << out;
        EXPECT_NE(out.find(std::string(") ") + c.Name + ": index 40000 out of range at or near line "),
                  std::string::npos)
            << out;
#else
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(c.Read(bad), "index past the end of its store") << c.Name;
#endif
    }
}

TEST_F(Index_Stores, FreedSlotsStillReadQuietly) {
    Tok_H t = Mk_Tok(5, 0, Nil_Str, false);
    Str_H s = Mk_Str_Ptr("abc", 3);
    const Tok_H kept_t = t;
    const Str_H kept_s = s;
    Zap_Tok(t);
    Zap_Str(s);
    EXPECT_FALSE(Tok_Live(kept_t));
    EXPECT_EQ(Str_Len(kept_s), 0u); // a freed string reads as the empty string
    (void)Tok(kept_t).Class;
    Zap_Tok(t); // nil now: nothing
    EXPECT_EQ(Console(), "");
}

} // namespace
