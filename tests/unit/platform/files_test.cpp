#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "test_support.h"

namespace {

TEST(Files, NamesAreFoundIgnoringCaseComponentByComponent) {
    zarv_test::Temp_Dir t;
    t.Write("Src/Sub/Prog.C", "x");
    EXPECT_EQ(platform::Resolve_Path("src/sub/prog.c"), "Src/Sub/Prog.C");
    EXPECT_EQ(platform::Resolve_Path("SRC\\SUB\\PROG.C"), "Src/Sub/Prog.C");
    EXPECT_TRUE(platform::File_Exists("src\\sub\\prog.c"));
    EXPECT_FALSE(platform::File_Exists("src/sub")); // a directory is not a file
    EXPECT_FALSE(platform::File_Exists("src/sub/none.c"));
    EXPECT_EQ(platform::Resolve_For_Create("src/sub/progu.pas"), "Src/Sub/progu.pas");
    EXPECT_EQ(platform::Resolve_Path(t.Path() + "/SRC/sub/prog.c"), t.Path() + "/Src/Sub/Prog.C");
}

TEST(Files, EveryLineEndEndsALine) {
    zarv_test::Temp_Dir t;
    t.Write("a.c", "one\ntwo\r\nthree\rfour");
    platform::Text_Reader r;
    ASSERT_TRUE(r.Open("A.C"));
    std::vector<std::string> lines;
    std::string l;
    while (r.Read_Line(l))
        lines.push_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST(Files, LongLinesAreReadWhole) {
    zarv_test::Temp_Dir t;
    std::string big(100000, 'x');
    t.Write("a.c", big + "\n");
    platform::Text_Reader r;
    ASSERT_TRUE(r.Open("a.c"));
    std::string l;
    ASSERT_TRUE(r.Read_Line(l));
    EXPECT_EQ(l, big);
    EXPECT_FALSE(r.Read_Line(l));
}

// The file is read in blocks: a line end may fall on either side of a block's
// edge, and a CR LF may be cut in two by it.
TEST(Files, LineEndsAtBlockEdges) {
    struct Case {
        std::string Text;
        std::vector<std::string> Lines;
    };
    const std::string a4 = std::string(4095, 'a'), a64 = std::string(65535, 'a');
    const Case cases[] = {
        {a64 + "\r\nb\rc", {a64, "b", "c"}}, // CR last in a block, LF first in the next
        {a64 + "\rx\n", {a64, "x"}},         // a lone CR last in a block
        {a64 + "\n\r\n", {a64, ""}},         // LF last in a block, then an empty line
        {std::string(65536, 'b') + "\r", {std::string(65536, 'b')}}, // CR the last byte of the file
        {a4 + "\r\n" + a64 + "z\r\r\n", {a4, a64 + "z", ""}},
        {std::string("n\0ul\xff\x1a\n\n", 8), {std::string("n\0ul\xff\x1a", 6), ""}},
    };
    zarv_test::Temp_Dir t;
    for (const Case& c : cases) {
        t.Write("b.c", c.Text);
        platform::Text_Reader r;
        ASSERT_TRUE(r.Open("b.c"));
        std::vector<std::string> lines;
        std::string l;
        while (r.Read_Line(l))
            lines.push_back(l);
        EXPECT_EQ(lines, c.Lines) << c.Text.size();
        EXPECT_TRUE(r.At_Eof());
    }
}

TEST(Files, BlockFileReadsBackAtOffsets) {
    zarv_test::Temp_Dir t;
    platform::Block_File f;
    ASSERT_TRUE(f.Create("Zarv_Sw"));
    char a[512], b[512];
    for (int i = 0; i < 512; ++i)
        a[i] = static_cast<char>(i);
    EXPECT_EQ(f.Write_At(512 * 3, a, 512), 512);
    EXPECT_EQ(f.Read_At(512 * 3, b, 512), 512);
    EXPECT_EQ(std::string(a, 512), std::string(b, 512));
    EXPECT_EQ(f.Read_At(512 * 9, b, 512), 0);
    f.Close();
    EXPECT_TRUE(platform::Delete_File("Zarv_Sw"));
}

// A name another claim holds is refused, the run's own variant is taken instead, and
// a file no one holds (left by a run that is gone) is taken over.
TEST(Files, ClaimsKeepNamesApartAndTakeOverLeftFiles) {
    zarv_test::Temp_Dir t;
    const std::string pid = std::to_string(::getpid());
    platform::File_Claim first, second, third;
    ASSERT_EQ(first.Claim("Zarv_Sw"), platform::Claim_Status::Claimed);
    EXPECT_EQ(second.Claim("Zarv_Sw"), platform::Claim_Status::Held);
    EXPECT_FALSE(second.Is_Held());
    ASSERT_EQ(second.Claim_For_Run("Zarv_Sw"), platform::Claim_Status::Claimed);
    EXPECT_EQ(second.Name(), "Zarv_Sw." + pid);
    ASSERT_EQ(third.Claim_For_Run("Zarv_Sw"), platform::Claim_Status::Claimed);
    EXPECT_EQ(third.Name(), "Zarv_Sw." + pid + "-1");
    third.Release(true);
    second.Release(true);
    EXPECT_EQ(t.Files(), std::vector<std::string>{"Zarv_Sw"});

    // Given up without deleting: the file stays, and the next claim takes it over.
    first.Release(false);
    t.Write("Zarv_Sw", "left by a run that ended");
    ASSERT_EQ(second.Claim_For_Run("Zarv_Sw"), platform::Claim_Status::Claimed);
    EXPECT_EQ(second.Name(), "Zarv_Sw");
    second.Release(true);
    EXPECT_TRUE(t.Files().empty());
}

TEST(Files, ClaimFailsWhereTheFileCannotBeMade) {
    zarv_test::Temp_Dir t;
    platform::File_Claim c;
    EXPECT_EQ(c.Claim("no/such/dir/Zarv_Sw"), platform::Claim_Status::Failed);
    EXPECT_EQ(c.Name(), "no/such/dir/Zarv_Sw");
}

// What is under a work file's name and is not a plain file of one link owned by this
// user is never opened, emptied or written: the claim takes the run's own name.
TEST(Files, ClaimLeavesLinksDirectoriesAndOtherUsersFilesAlone) {
    struct Case {
        const char* What;
        bool (*Make)(); // puts the thing in the way under "w"; false when it cannot
    };
    const Case cases[] = {
        {"symbolic link", [] { return ::symlink("victim", "w") == 0; }},
        {"dangling symbolic link", [] { return ::symlink("absent", "w") == 0; }},
        {"hard link", [] { return ::link("victim", "w") == 0; }},
        {"directory", [] { return ::mkdir("w", 0755) == 0; }},
        {"another user's file",
         [] {
             // Only the superuser can give a file away.
             if (::geteuid() != 0) return false;
             std::FILE* f = std::fopen("w", "w");
             if (!f) return false;
             std::fclose(f);
             return ::chown("w", 65534, 65534) == 0;
         }},
    };
    const std::string pid = std::to_string(::getpid());
    for (const Case& c : cases) {
        zarv_test::Temp_Dir t;
        t.Write("victim", "precious");
        if (!c.Make()) {
            std::printf("skipped: %s (cannot be made here)\n", c.What);
            continue;
        }
        platform::File_Claim claim;
        EXPECT_EQ(claim.Claim("w"), platform::Claim_Status::Held) << c.What;
        ASSERT_EQ(claim.Claim_For_Run("w"), platform::Claim_Status::Claimed) << c.What;
        EXPECT_EQ(claim.Name(), "w." + pid) << c.What;
        // The files of the run are opened the same way: never through the link.
        platform::Block_File page;
        EXPECT_FALSE(page.Create("w")) << c.What;
        platform::Text_Writer work;
        EXPECT_FALSE(work.Create_Private("w")) << c.What;
        claim.Release(true);
        EXPECT_EQ(t.Read("victim"), "precious") << c.What;
        EXPECT_FALSE(t.Exists("absent")) << c.What;
        EXPECT_FALSE(t.Exists("w." + pid)) << c.What;
    }
}

// A release that deletes removes only the file the claim holds, never one made
// under the same name after the held file was deleted.
TEST(Files, ReleaseDeletesOnlyTheHeldFile) {
    zarv_test::Temp_Dir t;
    platform::File_Claim c;
    ASSERT_EQ(c.Claim("w"), platform::Claim_Status::Claimed);
    ASSERT_EQ(::unlink("w"), 0);
    t.Write("w", "another run's");
    c.Release(true);
    EXPECT_EQ(t.Read("w"), "another run's");
}

// A replacing writer leaves the older file as it was until the new text is complete;
// discarded, it leaves no trace.
TEST(Files, ReplacingWriterPutsTheFileInPlaceOnlyWhenClosed) {
    zarv_test::Temp_Dir t;
    t.Write("p.pas", "old\n");
    {
        platform::Text_Writer w;
        ASSERT_TRUE(w.Create_Replacing("p.pas"));
        ASSERT_TRUE(w.Write_Line("new"));
        const std::string temp = w.Temp_Name();
        EXPECT_EQ(temp, "p.pas." + std::to_string(::getpid()) + ".tmp");
        EXPECT_EQ(t.Read("p.pas"), "old\n");
        ASSERT_TRUE(w.Close());
        EXPECT_EQ(t.Read("p.pas"), "new\n");
        EXPECT_EQ(t.Files(), std::vector<std::string>{"p.pas"});

        ASSERT_TRUE(w.Create_Replacing("p.pas"));
        ASSERT_TRUE(w.Write_Line("half"));
        w.Discard();
        EXPECT_EQ(t.Read("p.pas"), "new\n");
        EXPECT_EQ(t.Files(), std::vector<std::string>{"p.pas"});

        ASSERT_TRUE(w.Create_Replacing("q.pas"));
        ASSERT_TRUE(w.Write_Line("never closed"));
    } // a writer that goes away unclosed discards its file
    EXPECT_EQ(t.Files(), std::vector<std::string>{"p.pas"});

    ASSERT_EQ(::mkdir("d.pas", 0755), 0);
    platform::Text_Writer w;
    EXPECT_FALSE(w.Create_Replacing("d.pas"));
}

TEST(Clock, SourceDateEpochFixesTheTime) {
    ::setenv("SOURCE_DATE_EPOCH", "1000000000", 1); // 2001-09-09 01:46:40 UTC, a Sunday
    platform::Date_Time d = platform::Now();
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(d.Year, 2001);
    EXPECT_EQ(d.Month, 9);
    EXPECT_EQ(d.Day, 9);
    EXPECT_EQ(d.Hour, 1);
    EXPECT_EQ(d.Minute, 46);
    EXPECT_EQ(d.Second, 40);
    EXPECT_EQ(d.Weekday, 0);
}

TEST(Memory, BudgetTakesAndGives) {
    platform::Init_Memory(1000);
    EXPECT_TRUE(platform::Mem_Take(600));
    EXPECT_FALSE(platform::Mem_Take(500));
    EXPECT_EQ(platform::Mem_Avail(), 400);
    platform::Mem_Give(600);
    EXPECT_EQ(platform::Mem_Avail(), 1000);
    platform::Init_Memory();
}

} // namespace
