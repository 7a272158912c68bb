#include <gtest/gtest.h>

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
