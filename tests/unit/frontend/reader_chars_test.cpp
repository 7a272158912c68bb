#include <gtest/gtest.h>

#include "base/options.h"
#include "base/run_end.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "test_support.h"

using zarv_test::Temp_Dir;

namespace {

// Fresh reader, writer and options in a temporary directory, console captured.
struct Reader : zarv_test::Front_End_Test {};

// Shows the control codes: Eol_Char as "\n", Pause_Char as "@", Eof_Char as "#".
std::string Show(char c) {
    switch (c) {
    case frontend::Eol_Char: return "\n";
    case frontend::Pause_Char: return "@";
    case frontend::Eof_Char: return "#";
    default: return std::string(1, c);
    }
}

// Every character Get_0_Char delivers up to the first Eof_Char.
std::string Read0(const std::string& name) {
    EXPECT_TRUE(frontend::Open_Source(name));
    std::string out;
    for (char c; (c = frontend::Get_0_Char()) != frontend::Eof_Char;)
        out += Show(c);
    frontend::Close_Source();
    return out;
}

// Every character Get_Char delivers after the initial lookahead, up to Eof_Char.
std::string Read(const std::string& name) {
    EXPECT_TRUE(frontend::Open_Source(name));
    // Get_Char works one character ahead, so the first call merely fills the lookahead and its
    // result is dropped.
    frontend::Get_Char();
    std::string out;
    for (char c; (c = frontend::Get_Char()) != frontend::Eof_Char;)
        out += Show(c);
    frontend::Close_Source();
    return out;
}

TEST_F(Reader, EmptyLineGivesEolThenPause) {
    Dir.Write("a.c", "\nx\n");
    EXPECT_EQ(Read0("a.c"), "\n@x\n@");
}

TEST_F(Reader, LeadingBlanksAreSkippedAndShownAsSpaces) {
    Dir.Write("a.c", "\t \fab  \n");
    EXPECT_TRUE(frontend::Open_Source("a.c"));
    EXPECT_EQ(frontend::Get_0_Char(), 'a');
    EXPECT_EQ(frontend::Col(), 4);
    EXPECT_EQ(frontend::Line_Buf(), "   ab  ");
    EXPECT_EQ(frontend::Src_Line(), 1);
}

TEST_F(Reader, RawModeDeliversLeadingBlanks) {
    Dir.Write("a.c", "  ab\n");
    EXPECT_TRUE(frontend::Open_Source("a.c"));
    frontend::Set_Raw_Mode(true);
    EXPECT_EQ(frontend::Get_0_Char(), ' ');
    EXPECT_EQ(frontend::Line_Buf(), "  ab");
}

// CR LF, a lone CR and LF each end one line, and the last line gets its end although the file has
// none there.
TEST_F(Reader, EveryLineEndIsAccepted) {
    Dir.Write("a.c", "a\r\nb\rc\nd");
    EXPECT_EQ(Read0("a.c"), "a\n@b\n@c\n@d\n@");
}

TEST_F(Reader, BytesWithTheControlCodesAreReadAsBlanks) {
    // The literals are split because a hex escape would swallow the b or c behind it. The zero
    // byte is appended separately, as a C string would end there.
    Dir.Write("a.c", std::string("a\x01"
                                 "b\x02"
                                 "c",
                                 5) +
                         std::string(1, '\0') + "d\nz\n");
    EXPECT_EQ(Read0("a.c"), "a b c d\n@z\n@");
}

TEST_F(Reader, LineCountWrapsAfterTheLargestLineNumber) {
    Dir.Write("a.c", "a\nb\n");
    ASSERT_TRUE(frontend::Open_Source("a.c"));
    frontend::Set_Line_Count(2147483647);
    EXPECT_EQ(frontend::Get_0_Char(), 'a');
    EXPECT_EQ(frontend::Line_Count(), -2147483647 - 1);
}

// The rest of the file is ignored, not just the rest of the line, yet a line cut by Ctrl-Z still
// gets its normal end.
TEST_F(Reader, CtrlZEndsTheFile) {
    Dir.Write("a.c", "ab\x1a"
                     "cd\nef\n");
    EXPECT_EQ(Read0("a.c"), "ab\n@");
    Dir.Write("b.c", "ab\n\x1a\nef\n");
    EXPECT_EQ(Read0("b.c"), "ab\n@");
}

struct Text_Case {
    const char* Source;
    const char* Delivered;
};

TEST_F(Reader, TrigraphsAreReplaced) {
    // The "\?" escapes keep the C++ compiler from replacing the trigraphs in the test itself. In
    // the last row the first of three question marks stands alone and the other two form the
    // trigraph with "=".
    const Text_Case cases[] = {
        {"\?\?=define X\n", "#define X\n@"},
        {"\?\?(\?\?)\?\?/\?\?'\?\?<\?\?>\?\?!\?\?-\n", "[]\\^{}|~\n@"},
        {"??a ??? ?\n", "??a ??? ?\n@"},
        {"a??\n", "a??\n@"},
        {"?\?\?=\n", "?#\n@"},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = std::string("t").append(std::to_string(i++)) + ".c";
        Dir.Write(name, c.Source);
        EXPECT_EQ(Read0(name), c.Delivered) << c.Source;
    }
}

TEST_F(Reader, BackslashAtTheVeryEndSplicesLines) {
    const Text_Case cases[] = {
        {"ab\\\ncd\n", "abcd\n@"},        // the next line joined directly
        {"ab\\\n   cd\n", "ab cd\n@"},    // its leading blanks delivered as one blank
        {"ab\\\n\t \tcd\n", "ab cd\n@"},  // tabs too
        {"ab\\ \ncd\n", "ab\\ \n@cd\n@"}, // a blank after it: no splice
        {"ab\?\?/\n  cd\n", "ab cd\n@"},  // the trigraph backslash splices too
        {"a\\\n\\\n\\\nb\n", "ab\n@"},    {"a\\b\n", "a\\b\n@"},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = std::string("s").append(std::to_string(i++)) + ".c";
        Dir.Write(name, c.Source);
        EXPECT_EQ(Read0(name), c.Delivered) << c.Source;
    }
}

TEST_F(Reader, SpliceInRawModeKeepsTheLeadingBlanks) {
    Dir.Write("a.c", "\"ab\\\n  cd\"\n");
    EXPECT_TRUE(frontend::Open_Source("a.c"));
    EXPECT_EQ(frontend::Get_0_Char(), '"');
    frontend::Set_Raw_Mode(true);
    std::string lit;
    for (char c; (c = frontend::Get_0_Char()) != '"';)
        lit += c;
    EXPECT_EQ(lit, "ab  cd");
    EXPECT_EQ(frontend::Src_Line(), 2);
}

// A reader that called itself once per splice would need 200000 nested calls here.
TEST_F(Reader, ManySplicedLinesDoNotExhaustTheStack) {
    std::string text = "a";
    for (int i = 0; i < 200000; ++i)
        text += "\\\n";
    text += "b\n";
    Dir.Write("a.c", text);
    EXPECT_EQ(Read0("a.c"), "ab\n@");
}

TEST_F(Reader, LongLinesAreReadWhole) {
    std::string line(1000, 'x');
    line += "yz";
    Dir.Write("a.c", line + "\n");
    std::string got = Read0("a.c");
    EXPECT_EQ(got, line + "\n@");
}

TEST_F(Reader, CommentsBecomeOneBlank) {
    const Text_Case cases[] = {
        {"a/* x */b\n", "a b\n@"},
        {"a/* x\n y */b\n", "a b\n@"},
        {"a/**/b\n", "a b\n@"},
        {"a/***/b\n", "a b\n@"},
        {"a/\n*b\n", "a/\n@*b\n@"}, // a "/" at the end of a line never
                                    // opens a comment
        {"a / *b\n", "a / *b\n@"},
        {"a*/b\n", "a*/b\n@"},
        // "//" runs to the end of the line, on over a splice; "/*" inside it is text.
        {"a// x */\nb\n", "a \n@b\n@"},
        {"a//x\\\ny\nb\n", "a \n@b\n@"},
        {"a//x\\\n\nb\n", "a\n@b\n@"}, // spliced onto an empty line: its end
        {"a//*c*/b\n", "a \n@"},
        {"a/* // */b\n", "a b\n@"},
        {"a/\n/b\n", "a/\n@/b\n@"},
    };
    int i = 0;
    for (const auto& c : cases) {
        std::string name = std::string("c").append(std::to_string(i++)) + ".c";
        Dir.Write(name, c.Source);
        EXPECT_EQ(Read(name), c.Delivered) << c.Source;
    }
    EXPECT_EQ(Console(), "");
}

TEST_F(Reader, NestedCommentWarnsWithoutSlashC) {
    base::Edit_Opt().Quiet_Level = 0;
    Dir.Write("a.c", "a /* b /* c */ d */ e\n");
    EXPECT_EQ(Read("a.c"), "a   d */ e\n@");
    EXPECT_NE(Console().find("\nWARNING Comments do not nest at or near line 1:\n"
                             " a /* b /* c */ d */ e\n"),
              std::string::npos);
}

TEST_F(Reader, NestedCommentStaysOpenWithSlashC) {
    base::Edit_Opt().Nest_Comments = true;
    Dir.Write("a.c", "a /* b /* c */ d */ e\n");
    EXPECT_EQ(Read("a.c"), "a   e\n@");
    EXPECT_EQ(Console(), "");
}

TEST_F(Reader, EndOfTheMainFileInsideACommentStopsTheTranslation) {
    Dir.Write("a.c", "a /* b\nc\n");
    EXPECT_TRUE(frontend::Open_Source("a.c"));
    try {
        while (frontend::Get_Char() != frontend::Eof_Char) {
        }
        ADD_FAILURE() << "the reader went on";
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    // The message shows the last line read, with the caret behind its end.
    EXPECT_NE(Console().find("ERROR(G) End of file inside comment at or near line 3:\n"
                             " c\n"
                             " ^\n"),
              std::string::npos);
}

TEST_F(Reader, SixthEndOfFileIsPremature) {
    Dir.Write("a.c", "a\n");
    EXPECT_TRUE(frontend::Open_Source("a.c"));
    int eofs = 0;
    try {
        for (int i = 0; i < 20; ++i)
            if (frontend::Get_0_Char() == frontend::Eof_Char) ++eofs;
        ADD_FAILURE() << "the reader went on";
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    EXPECT_EQ(eofs, 5);
    EXPECT_NE(Console().find("ERROR(G) Premature end of file at or near line 7:\n"
                             " a\n"
                             " ^\n"),
              std::string::npos);
}

} // namespace
