#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "base/options.h"
#include "base/run_end.h"
#include "output/writer.h"
#include "platform/console.h"
#include "test_support.h"

using zarv_test::Temp_Dir;

namespace {

// A fresh writer with "out.pas" open in a temporary directory, console captured.
struct Writer : ::testing::Test {
    Temp_Dir Dir;
    void SetUp() override {
        base::Set_Defaults();
        output::Init_Writer();
        ASSERT_TRUE(output::Open_P_File("out.pas"));
        platform::Con_Capture_Begin();
    }
    void TearDown() override {
        platform::Con_Capture_End();
        output::Init_Writer();
    }
    // Closes the output and returns what was written.
    std::string Written() {
        output::Close_P_File();
        return Dir.Read("out.pas");
    }
};

// n copies of word, each followed by a blank.
std::string Words(const std::string& word, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += word + " ";
    return s;
}

TEST_F(Writer, LinesCarryTheIndentation) {
    output::Indent();
    output::Indent();
    output::Out_P_Str("Begin");
    output::Out_P_Newline();
    output::Outdent();
    output::Out_P_Str("x");
    output::Out_P_Char(';');
    output::Out_P_Newline();
    EXPECT_EQ(output::Cur_P_Line(), 3);
    EXPECT_EQ(Written(), "      Begin\n   x;\n");
}

TEST_F(Writer, OutdentBelowZeroWarnsAndStaysAtZero) {
    output::Outdent();
    EXPECT_EQ(output::Cur_Indent(), 0);
    EXPECT_EQ(platform::Con_Capture_End(), "**** Warning : Indent < 0\n");
    platform::Con_Capture_Begin();
}

TEST_F(Writer, NumbersAreWrittenWhole) {
    output::Out_P_Int(-32768);
    output::Out_P_Str(" ");
    output::Out_P_Long(-2147483647 - 1);
    output::Out_P_Str(" ");
    output::Out_P_Long(2147483647);
    output::Out_P_Newline();
    EXPECT_EQ(Written(), "-32768 -2147483648 2147483647\n");
}

struct Fold_Case {
    const char* Name;
    std::string Line;
    std::string Written;
};

TEST_F(Writer, LongLinesAreFoldedAtColumn76) {
    const std::string w8 = "abcdefgh";
    const std::string lit = std::string("'").append(30, 'a') + " b c " + std::string(45, 'd') + "'";
    const Fold_Case cases[] = {
        {"words: head ends in the last blank, rest indented by 3", Words(w8, 9) + "abcdefghx",
         Words(w8, 8) + "\n   abcdefgh abcdefghx\n"},
        {"a literal is not broken inside; a comma outside is used", "Writeln(x," + lit + ")",
         "Writeln(x,\n   " + lit + ")\n \n"},
        {"a literal with doubled quotes",
         "Writeln(x," + lit.substr(0, 20) + "'' ''" + lit.substr(20) + ")",
         "Writeln(x,\n   " + lit.substr(0, 20) + "'' ''" + lit.substr(20) + ")\n \n"},
        {"unbreakable: whole, then a line holding one blank", std::string(80, 'x'),
         std::string(80, 'x') + "\n \n"},
        {"third search: operators", std::string(40, 'a') + "*" + std::string(40, 'b'),
         std::string(40, 'a') + "*\n   " + std::string(40, 'b') + "\n"},
        {"exactly 76 columns stay on one line", std::string(76, 'y'), std::string(76, 'y') + "\n"},
    };
    for (const auto& c : cases) {
        output::Init_Writer();
        ASSERT_TRUE(output::Open_P_File("out.pas"));
        output::Out_P_Str(c.Line);
        output::Out_P_Newline();
        EXPECT_EQ(Written(), c.Written) << c.Name;
    }
}

TEST_F(Writer, FoldCountsTheIndentation) {
    for (int i = 0; i < 10; ++i)
        output::Indent();
    // 30 blanks and 49 characters pass column 76: broken at the last blank of the
    // text, the rest 3 further in.
    output::Out_P_Str(Words("abcd", 9) + "abcd");
    output::Out_P_Newline();
    EXPECT_EQ(Written(),
              std::string(30, ' ') + Words("abcd", 9) + "\n" + std::string(33, ' ') + "abcd\n");
}

TEST(Writer_Break, SearchesInTurn) {
    struct Case {
        std::string Line;
        size_t Head;
    };
    const std::string a70(70, 'a');
    const Case cases[] = {
        {a70 + " " + std::string(10, 'b'), 71},
        {a70 + "=" + std::string(10, 'b'), 71},
        {a70 + "[" + std::string(10, 'b'), 71},
        {a70 + "," + std::string(10, 'b'), 71},             // second search below 114
        {std::string(20, 'a') + "(" + a70 + " " + "c", 21}, // blank beyond 76 is not seen
        {a70 + "^" + std::string(10, 'b'), 71},
        {std::string(100, 'a') + "," + std::string(20, 'b'), 0}, // nothing at or before 76
        // A caret that starts a control character belongs to its constant.
        {"(" + a70 + "=^J" + std::string(10, 'b'), 72},
        {"p^^.f'" + a70 + "'", 3}, // a caret after an operand dereferences it
    };
    for (const auto& c : cases) {
        output::Break_Split s = output::Find_Break(c.Line);
        if (c.Head == 0) {
            EXPECT_EQ(s.Head, c.Line);
            EXPECT_EQ(s.Rest, "");
        } else {
            EXPECT_EQ(s.Head, c.Line.substr(0, c.Head)) << c.Line;
            EXPECT_EQ(s.Rest, c.Line.substr(c.Head)) << c.Line;
        }
    }
    // A chain of literal pieces with no other break is split between two pieces,
    // which "+" joins again; a doubled quote is inside its piece.
    struct Chain_Case {
        std::string Line, Head, Rest;
    };
    const std::string q72(72, 'q');
    const Chain_Case chains[] = {
        {"'" + a70 + "'^J'b'", "'" + a70 + "'^J+", "'b'"},
        {"'" + a70 + "'^I^J#$1b'b'", "'" + a70 + "'^I+", "^J#$1b'b'"},
        {"'" + q72 + "''x'^J", "'" + q72 + "''x'^J", ""},
        {"'" + q72 + "qq'^J'b'", "'" + q72 + "qq'^J'b'", ""}, // "+" would pass column 76
    };
    for (const auto& c : chains) {
        output::Break_Split s = output::Find_Break(c.Line);
        EXPECT_EQ(s.Head, c.Head) << c.Line;
        EXPECT_EQ(s.Rest, c.Rest) << c.Line;
    }
    // From 114 characters on, "," and ";" join the first search.
    std::string l = std::string(40, 'a') + " " + std::string(20, 'b') + "," + std::string(60, 'c');
    EXPECT_EQ(output::Find_Break(l).Head.size(), 62u);
    l = std::string(40, 'a') + " " + std::string(20, 'b') + "," + std::string(20, 'c');
    EXPECT_EQ(output::Find_Break(l).Head.size(), 41u);
}

TEST_F(Writer, TextOver200StartsAContinuationLine) {
    const std::string w9 = "abcdefghi";
    output::Out_P_Str(Words(w9, 15)); // 150 characters
    output::Out_P_Str(Words(w9, 10)); // 100 more: over 200, so the first is written
    EXPECT_EQ(output::Out_Line(), Words(w9, 10));
    output::Out_P_Newline();
    // The continuation has the width 0 + 80 - 100 = -20: one blank, broken at its
    // rightmost blank at or before column 76.
    EXPECT_EQ(Written(), Words(w9, 7) + "\n   " + Words(w9, 7) + "\n      " + Words(w9, 1) + "\n " +
                             Words(w9, 7) + "\n " + Words(w9, 3) + "\n");
}

// Text with no place to cut it, a name or a string literal, is never split over
// lines, which would end the name or leave the literal open at the line's end.
TEST_F(Writer, APieceLongerThan200IsKeptWhole) {
    output::Out_P_Str(std::string(450, 'x'));
    output::Out_P_Newline();
    EXPECT_EQ(Written(), std::string(450, 'x') + "\n \n");
}

TEST_F(Writer, AStringLiteralLongerThan200StaysOnOneLine) {
    const std::string lit = "'" + std::string(250, 'x') + "'";
    output::Out_P_Str("Write(" + lit + ", 5)");
    output::Out_P_Newline();
    const std::string written = Written();
    EXPECT_NE(written.find(lit + ","), std::string::npos) << written;
}

// A long piece goes on after its last blank, comma, semicolon or parenthesis within
// 200 characters, never inside a name or a literal.
TEST_F(Writer, APieceLongerThan200IsCutBetweenNames) {
    const std::string head = std::string(150, 'a') + "(" + std::string(30, 'b') + ", ";
    const std::string rest = "'x, y" + std::string(20, 'c') + "'StrAddr";
    output::Out_P_Str(head + rest);
    EXPECT_EQ(output::Out_Line(), rest);
}

TEST_F(Writer, DelayedLineFollowsTheLinePending) {
    output::Set_Delayed_Line(": Begin");
    output::Delay("1");
    output::Delay(", ");
    output::Delay('2');
    output::Out_P_Str("x := 1");
    EXPECT_EQ(output::Out_Line(), "x := 1");
    output::Out_P_Newline();
    EXPECT_EQ(Written(), "1, 2\n: Begin\nx := 1\n");
}

TEST_F(Writer, NewlineKeepDelayedLeavesTheDelayedLinePending) {
    output::Set_Delayed_Line("Then");
    output::Delay("{ a }");
    output::Newline_Keep_Delayed();
    output::Delay("b");
    output::Out_P_Newline();
    output::Out_P_Str("c");
    output::Out_P_Newline();
    EXPECT_EQ(Written(), "{ a }\nb\nThen\nc\n");
}

TEST_F(Writer, BannerWithTheFixedClock) {
    {
        // 1992-03-03 09:05:07 UTC
        const zarv_test::Env_Setting epoch("SOURCE_DATE_EPOCH", "699613507");
        output::Print_Banner("prog.pas");
    }
    EXPECT_EQ(Written(),
              "{\nTranslated by:\tZarv version 1.2b\n\nprog.pas\t 9:05:07  3 Mar 1992\n}\n");
}

TEST_F(Writer, OpeningAnotherFileClosesTheFirstAndRestartsTheLineCount) {
    output::Out_P_Str("a");
    output::Out_P_Newline();
    EXPECT_EQ(output::Cur_P_Line(), 2);
    ASSERT_TRUE(output::Open_P_File("two.pas"));
    EXPECT_EQ(output::Cur_P_Line(), 1);
    EXPECT_EQ(Dir.Read("out.pas"), "a\n");
    output::Close_P_File();
    EXPECT_FALSE(output::Output_Open());
    // Text written while no file is open is lost, and nothing fails.
    output::Out_P_Str("lost");
    output::Out_P_Newline();
    EXPECT_EQ(Dir.Read("two.pas"), "");
}

TEST_F(Writer, OutputDirectoryIsFoundIgnoringCase) {
    Dir.Write("Sub/keep.c", "");
    ASSERT_TRUE(output::Open_P_File("sub/prog.pas"));
    output::Out_P_Str("x");
    output::Out_P_Newline();
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("Sub/prog.pas"), "x\n");
}

TEST_F(Writer, WorkFileCollectsLinesAndIsRemoved) {
    ASSERT_TRUE(output::Create_Work_File());
    EXPECT_TRUE(Dir.Exists("Zarv$$Ia.Pas"));
    const std::string long_line = "v := " + std::string(300, '1') + ";";
    output::Out_Work_Line("a := 1;");
    output::Out_Work_Line(long_line);
    EXPECT_EQ(output::Read_Work_File(), (std::vector<std::string>{"a := 1;", long_line}));
    ASSERT_TRUE(output::Open_Work_File());
    EXPECT_EQ(output::Read_Work_File(), std::vector<std::string>{});
    output::Remove_Work_File();
    EXPECT_FALSE(Dir.Exists("Zarv$$Ia.Pas"));
}

// Far more text than is handed to a file at once: every line arrives, in order,
// in the output file and in the work file.
TEST_F(Writer, ManyLinesAllReachTheFiles) {
    ASSERT_TRUE(output::Create_Work_File());
    std::string expected;
    std::vector<std::string> work;
    for (int i = 0; i < 5000; ++i) {
        const std::string line = "x" + std::to_string(i) + ":=" + std::string(20, 'y') + ";";
        output::Out_P_Str(line);
        output::Out_P_Newline();
        output::Out_Work_Line(line);
        expected += line + "\n";
        work.push_back(line);
    }
    EXPECT_EQ(output::Read_Work_File(), work);
    EXPECT_EQ(Written(), expected);
    // Lines collected but not yet used are gone once the work file is made anew.
    ASSERT_TRUE(output::Open_Work_File());
    output::Out_Work_Line("lost := 1;");
    ASSERT_TRUE(output::Open_Work_File());
    output::Out_Work_Line("kept := 1;");
    EXPECT_EQ(output::Read_Work_File(), std::vector<std::string>{"kept := 1;"});
    output::Remove_Work_File();
}

// An output file appears under its name only when it is closed complete; one
// abandoned by a failed run leaves the older file of that name as it was.
TEST_F(Writer, OutputTakesItsNameOnlyWhenComplete) {
    Dir.Write("prog.pas", "older\n");
    ASSERT_TRUE(output::Open_P_File("prog.pas"));
    output::Out_P_Str("Begin");
    output::Out_P_Newline();
    EXPECT_EQ(Dir.Read("prog.pas"), "older\n");
    output::Abandon_P_File();
    EXPECT_FALSE(output::Output_Open());
    EXPECT_EQ(Dir.Read("prog.pas"), "older\n");
    // The fixture's own file was completed when prog.pas was opened.
    EXPECT_EQ(Dir.Files(), (std::vector<std::string>{"out.pas", "prog.pas"}));

    ASSERT_TRUE(output::Open_P_File("prog.pas"));
    output::Out_P_Str("End.");
    output::Out_P_Newline();
    // Opening the next file completes the one before.
    ASSERT_TRUE(output::Open_P_File("progu.pas"));
    EXPECT_EQ(Dir.Read("prog.pas"), "End.\n");
    output::Close_P_File();
    EXPECT_EQ(Dir.Files(), (std::vector<std::string>{"out.pas", "prog.pas", "progu.pas"}));
}

// A write that fails (here on a full device) ends the translation as failed, naming
// the file and the reason.
TEST_F(Writer, AFailedWriteFailsTheTranslationWithTheReason) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(output::Open_P_File("/dev/full"));
    output::Out_P_Str("x");
    output::Out_P_Newline();
    int code = 0;
    try {
        output::Close_P_File();
        ADD_FAILURE() << "the failed write went unnoticed";
    } catch (const base::Run_End& e) {
        code = e.Code;
    }
    EXPECT_EQ(code, base::Exit_Failed);
    const std::string out = platform::Con_Capture_End();
    platform::Con_Capture_Begin();
    EXPECT_EQ(out, "\nUnable to write /dev/full: No space left on device\n");
    EXPECT_FALSE(output::Output_Open());
}

} // namespace
