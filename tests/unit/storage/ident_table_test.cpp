#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace {

using namespace storage;

struct Idents : ::testing::Test {
    void SetUp() override {
        Str_Init();
        Hash_Init();
    }
};

TEST_F(Idents, InterningTwiceGivesTheSameEntryAndKeepsTheFirstString) {
    Str_H s1, s2;
    Text_To_Str(s1, "x");
    Text_To_Str(s2, "x");
    Ident_H e1 = Intern_Str(s1);
    EXPECT_EQ(Ident(e1).Name, s1); // the caller's string, not a copy
    EXPECT_EQ(Ident(e1).Kind, Kind_New);
    Ident_H e2 = Intern_Str(s2);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(Ident(e2).Name, s1);
}

TEST_F(Idents, CharsAndStringsFindTheSameEntry) {
    Ident_H e = Intern_Chars("counter", 7);
    Str_H s;
    Text_To_Str(s, "counter");
    EXPECT_EQ(Find_Name(s), e);
    EXPECT_EQ(Intern_Str(s), e);
    EXPECT_EQ(Intern_Text("counter"), e);
    EXPECT_EQ(Str_To_Text(Ident(e).Name), "counter");
    Str_H never;
    Text_To_Str(never, "never");
    EXPECT_EQ(Find_Name(never), Nil_Ident);
    EXPECT_EQ(Find_Text("never"), Nil_Ident);
}

TEST_F(Idents, BucketsHoldTheNewestFirst) {
    // "ab" and "ba" share a bucket: same length, same product of first and last.
    Ident_H ab = Intern_Text("ab");
    Ident_H ba = Intern_Text("ba");
    ASSERT_EQ(Text_Hash("ab"), Text_Hash("ba"));
    const int b = Text_Hash("ab");
    EXPECT_EQ(Bucket_Head(b), ba);
    EXPECT_EQ(Ident(ba).Hash_Next, ab);
    EXPECT_EQ(Ident(ab).Hash_Next, Nil_Ident);
    EXPECT_EQ(Intern_Text("ab"), ab);
    EXPECT_EQ(Bucket_Head(0), Nil_Ident);
    EXPECT_EQ(Bucket_Head(522), Nil_Ident);
}

TEST_F(Idents, ManyNamesOfOneBucketAreEachFoundAndWalkedNewestFirst) {
    // Same length, first and eighth character: one bucket for all of them.
    std::vector<Ident_H> made;
    for (int i = 0; i < 600; ++i) {
        std::string n = "q" + std::to_string(100000 + i) + "zz";
        n[7] = 'k';
        made.push_back(Intern_Text(n));
    }
    const int b = Text_Hash("q100000kz");
    ASSERT_EQ(Text_Hash(Str_To_Text(Ident(made[599]).Name)), b);
    for (int i = 0; i < 600; ++i) {
        const std::string n = Str_To_Text(Ident(made[i]).Name);
        Str_H s;
        Text_To_Str(s, n);
        EXPECT_EQ(Find_Name(s), made[i]) << n;
        EXPECT_EQ(Intern_Str(s), made[i]) << n;
        EXPECT_EQ(Find_Text(n), made[i]) << n;
    }
    std::vector<Ident_H> walked;
    for (Ident_H e = Bucket_Head(b); e != Nil_Ident; e = Ident(e).Hash_Next)
        walked.push_back(e);
    EXPECT_EQ(walked, std::vector<Ident_H>(made.rbegin(), made.rend()));
    EXPECT_EQ(Find_Text("q100000kzy"), Nil_Ident);
    EXPECT_EQ(Find_Text("q100000k"), Nil_Ident);
}

TEST_F(Idents, AnEntryIsFoundByTheTextItWasInternedWithAfterItsStringChanges) {
    Str_H s;
    Text_To_Str(s, "alpha");
    const Ident_H e = Intern_Str(s); // the entry keeps s itself as its name
    Cat_Char(s, 'x');
    EXPECT_EQ(Find_Text("alpha"), e);
    EXPECT_EQ(Find_Text("alphax"), Nil_Ident);
}

TEST_F(Idents, TheEmptyTextIsOneEntryWhateverItsString) {
    Str_H empty;
    Init_Str(empty);
    const Ident_H e = Intern_Str(empty);
    EXPECT_EQ(Intern_Str(Nil_Str), e); // nil counts as the empty string
    EXPECT_EQ(Intern_Chars("", 0), e);
    EXPECT_EQ(Bucket_Head(1), e);
}

TEST_F(Idents, EntriesStayPutWhileTheTableGrows) {
    Ident_H first = Intern_Text("first");
    Ident_Entry& ref = Ident(first);
    ref.Tok_Class = 83;
    for (int i = 0; i < 5000; ++i)
        Intern_Text(std::string("n").append(std::to_string(i)));
    EXPECT_EQ(&ref, &Ident(first));
    EXPECT_EQ(Ident(first).Tok_Class, 83);
}

TEST_F(Idents, FreedTokenCellIsTheNextHandedOut) {
    Tok_H a, b, c;
    New_Tok(a);
    New_Tok(b);
    EXPECT_NE(a, b);
    Tok(a).Class = 82;
    Tok(a).Ready = true;
    Tok(a).Next = b;
    Tok_H freed = a;
    Zap_Tok(a);
    EXPECT_EQ(a, Nil_Tok);
    New_Tok(c);
    EXPECT_EQ(c, freed);
    EXPECT_EQ(Tok(c).Next, Nil_Tok);
    EXPECT_FALSE(Tok(c).Ready);
}

TEST_F(Idents, ZapTokListFreesEveryCellOnceEvenInACircle) {
    std::vector<Tok_H> cells(4);
    for (auto& t : cells)
        New_Tok(t);
    for (size_t i = 0; i + 1 < cells.size(); ++i)
        Tok(cells[i]).Next = cells[i + 1];
    Tok(cells.back()).Next = cells.front(); // a faulty list that loops
    Tok_H list = cells.front();
    Zap_Tok_List(list);
    EXPECT_EQ(list, Nil_Tok);
    for (Tok_H t : cells)
        EXPECT_FALSE(Tok_Live(t));
    // The four are reused, newest freed first, and no cell comes out twice.
    std::vector<Tok_H> again(5);
    for (auto& t : again)
        New_Tok(t);
    EXPECT_EQ(again[0], cells[3]);
    EXPECT_EQ(again[3], cells[0]);
    EXPECT_EQ(std::set<Tok_H>(again.begin(), again.end()).size(), 5u);
    Tok_H dup = again[0], dup2 = again[0];
    Zap_Tok(dup);
    Zap_Tok(dup2); // already free: ignored
    Tok_H x, y;
    New_Tok(x);
    New_Tok(y);
    EXPECT_NE(x, y);
}

TEST_F(Idents, NilHandlesReadScratchRecords) {
    // The write lands in a scratch record that is reset on the next access through nil, so it
    // cannot leak into a later read.
    Ident(Nil_Ident).Kind = Kind_Macro;
    EXPECT_EQ(Ident(Nil_Ident).Kind, Kind_New);
    Tok(Nil_Tok).Class = 7;
    EXPECT_EQ(Tok(Nil_Tok).Class, 0);
}

TEST_F(Idents, UndefineAllMacrosRestoresUserNamesAndKeepsPredefined) {
    // A small stand-in for the preprocessor's macro store: record -> orig kind.
    std::map<uint32_t, uint8_t> orig = {{1, Kind_Ordinary}, {2, Kind_Predefined}, {3, Kind_New}};
    std::vector<uint32_t> freed;
    Ident_H user = Intern_Text("MAX");
    Ident_H line = Intern_Text("__LINE__");
    Ident_H fresh = Intern_Text("NEWNAME");
    Ident_H plain = Intern_Text("plain");
    Ident(user).Kind = Kind_Macro;
    Ident(user).Macro = 1;
    Ident(line).Kind = Kind_Macro;
    Ident(line).Macro = 2;
    Ident(fresh).Kind = Kind_Macro;
    Ident(fresh).Macro = 3;
    Ident(plain).Kind = Kind_Ordinary;
    Macro_Store_Hooks hooks{[&](uint32_t m) { return orig.at(m); },
                            [&](uint32_t m) { freed.push_back(m); }};
    Undefine_All_Macros(hooks);
    EXPECT_EQ(Ident(user).Kind, Kind_Ordinary);
    EXPECT_EQ(Ident(user).Macro, 0u);
    EXPECT_EQ(Ident(fresh).Kind, Kind_New);
    EXPECT_EQ(Ident(line).Kind, Kind_Macro);
    EXPECT_EQ(Ident(line).Macro, 2u);
    EXPECT_EQ(Ident(plain).Kind, Kind_Ordinary);
    std::sort(freed.begin(), freed.end());
    EXPECT_EQ(freed, (std::vector<uint32_t>{1, 3}));
    freed.clear();
    Undefine_All_Macros(hooks); // nothing left to undefine
    EXPECT_TRUE(freed.empty());
}

} // namespace
