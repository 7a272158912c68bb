#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "test_support.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "test_support.h"

using zarv_test::Temp_Dir;

namespace {

struct Reader_Files : zarv_test::Front_End_Test {
    void SetUp() override {
        Front_End_Test::SetUp();
        // With an empty search path, only tests that set Include_Path themselves find files along
        // one.
        base::Edit_Opt().Include_Path.clear();
    }
};

// Reads name with Get_0_Char up to its end and traces it: each character with its
// (Src_Line,Line_Count), "|" for Eol_Char. A line "#include <f>" or "#include "f""
// opens f at its "#", as the directive does once it has read the file name.
std::string Trace(const std::string& name) {
    EXPECT_TRUE(frontend::Open_Source(name));
    std::string out;
    for (int guard = 0; guard < 100000; ++guard) {
        char c = frontend::Get_0_Char();
        if (c == frontend::Eof_Char) break;
        if (c == frontend::Pause_Char) continue;
        if (c == frontend::Eol_Char) {
            out += "|";
            continue;
        }
        out += c;
        out += '(';
        out += std::to_string(frontend::Src_Line()) + "," + std::to_string(frontend::Line_Count()) +
               ")";
        const std::string& l = frontend::Line_Buf();
        if (c == '#' && l.find("include ") != std::string::npos) {
            std::string f = l.substr(l.find("include ") + 8);
            bool quoted = f[0] == '"';
            f = f.substr(1, f.size() - 2);
            frontend::Set_Col(frontend::Line_Len());
            frontend::Include_File(f, quoted);
        }
    }
    frontend::Close_Source();
    return out;
}

std::string Processing(int32_t free_bytes, const std::string& name) {
    char mem[16];
    // The free memory is right-aligned in 7 places; 16 bytes hold even the longest int32_t, which
    // has 11 characters.
    std::snprintf(mem, sizeof mem, "%7d", free_bytes);
    return std::string("[") + mem + "] Processing \"" + name + "\"\n";
}

// Each open file lowers the free memory by 4448 bytes, so with the main file and one include open
// it stands 8896 below the budget.
constexpr int32_t File_Cost = 352 + 4096;

TEST_F(Reader_Files, LineNumbersRestartInAnIncludeAndContinueAfterIt) {
    Dir.Write("m.c", "a\n#include \"b.h\"\nc\n");
    Dir.Write("b.h", "x\ny\n");
    EXPECT_EQ(Trace("m.c"), "a(1,1)|#(2,2)x(1,3)|y(2,4)||c(3,5)|");
    EXPECT_EQ(Console(), Processing(platform::Default_Budget_Bytes - 2 * File_Cost, "b.h"));
    EXPECT_EQ(frontend::Nest(), 0);
    // Closing both files must give back their whole cost; anything less would be a leak.
    EXPECT_EQ(platform::Mem_Avail(), platform::Default_Budget_Bytes);
}

TEST_F(Reader_Files, DiagnosticsShowThePositionInTheIncludedFile) {
    Dir.Write("m.c", "#include \"b.h\"\nafter\n");
    Dir.Write("b.h", "one\n  two\n");
    ASSERT_TRUE(frontend::Open_Source("m.c"));
    EXPECT_EQ(frontend::Get_0_Char(), '#');
    frontend::Set_Col(frontend::Line_Len());
    ASSERT_TRUE(frontend::Include_File("b.h", true));
    EXPECT_EQ(frontend::Nest(), 2);
    EXPECT_EQ(frontend::Cur_File_Name(), "b.h");
    Console();
    while (frontend::Get_0_Char() != 't') {
    }
    base::Report_Warning("w");
    EXPECT_EQ(Console(), "\nWARNING w at or near line 2:\n   two\n  ^\n");
    while (frontend::Get_0_Char() != 'a') {
    }
    base::Report_Error(base::Err::G, "e");
    EXPECT_EQ(Console(), "\nERROR(G) e at or near line 2:\n after\n^\n");
    EXPECT_EQ(frontend::Line_Count(), 4);
    EXPECT_EQ(frontend::Nest(), 1);
}

TEST_F(Reader_Files, SelfIncludeIsOpenedFourTimes) {
    Dir.Write("m.c", "#include \"self.h\"\n");
    Dir.Write("self.h", "#include \"self.h\"\n");
    Trace("m.c");
    std::string out = Console();
    size_t n = 0;
    // Stepping p one past each hit keeps the search from finding the same place again.
    for (size_t p = 0; (p = out.find("Processing \"self.h\"", p)) != std::string::npos; ++p)
        ++n;
    EXPECT_EQ(n, 4u);
    EXPECT_NE(out.find("\nWARNING Probable recursive include at or near line 1:\n"),
              std::string::npos);
    EXPECT_EQ(out.find("ERROR"), std::string::npos); // refused without a further message
    EXPECT_TRUE(frontend::Recursion_Refused());
}

// Five includes of itself in each copy: the copies at depths 1 to 4 are opened
// (1 + 5 + 25 + 125), and each of the 125 deepest refuses its five includes. A
// refused name is open again at once after its siblings close, so the count of
// open names must fall as the chain unwinds. The refusals of one file are shown three
// times and the rest counted; so is the "Processing" line of each #include line of
// the copies (1 of m.c, 3 for each of the five lines of self.h).
TEST_F(Reader_Files, EveryRecursiveIncludeOfAWideSelfIncludeIsRefused) {
    Dir.Write("m.c", "#include \"self.h\"\n");
    std::string self;
    for (int i = 0; i < 5; ++i)
        self += "#include \"self.h\"\n";
    Dir.Write("self.h", self);
    const std::string trace = Trace("m.c");
    base::End_Pass_Messages();
    const std::string out = Console();
    auto count = [](const std::string& in, const std::string& what) {
        size_t n = 0;
        for (size_t p = 0; (p = in.find(what, p)) != std::string::npos; ++p)
            ++n;
        return n;
    };
    // Every #include line read: the one of m.c and five of each copy opened.
    EXPECT_EQ(count(trace, "#("), 1u + 5u * 156u);
    EXPECT_EQ(count(out, "Processing \"self.h\""), 16u);
    EXPECT_EQ(count(out, "WARNING Probable recursive include"), 3u);
    EXPECT_EQ(count(out, "\n... 622 more like this for \"self.h\"\n"), 1u);
    EXPECT_EQ(count(out, "ERROR"), 0u);
    EXPECT_EQ(frontend::Nest(), 0);
    EXPECT_EQ(platform::Mem_Avail(), platform::Default_Budget_Bytes);
}

TEST_F(Reader_Files, IncludeSearch) {
    Dir.Write("inc1/one.h", "1\n");
    Dir.Write("Inc2/two.h", "2\n");
    Dir.Write("here.h", "h\n");
    const std::string long_dir = std::string(100, 'd');
    Dir.Write(long_dir + "/far.h", "f\n");
    // The path holds an empty element, an element ending in a backslash and one of 100 characters.
    // The folder on disk is Inc2, so two.h is found only if case is ignored, and the result keeps
    // the spelling of the path.
    base::Edit_Opt().Include_Path = "inc1;;inc2\\;" + long_dir;
    struct Case {
        const char* Name;
        // An empty string stands for a file that is not found.
        std::string Found;
    };
    const Case cases[] = {
        {"one.h", "inc1/one.h"},
        {"two.h", "inc2\\two.h"},       // an element ending in "\" gets nothing appended
        {"far.h", long_dir + "/far.h"}, // the path is searched past 79 characters
        {"here.h", "here.h"},           // the current directory comes last
        {"none.h", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frontend::Findfile(c.Name), c.Found) << c.Name;
}

TEST_F(Reader_Files, QuotedFormIsTriedAsWrittenThenAlongThePath) {
    Dir.Write("inc/q.h", "q\n");
    Dir.Write("q2.h", "r\n");
    Dir.Write("inc/q2.h", "s\n");
    base::Edit_Opt().Include_Path = "inc";
    Dir.Write("m.c", "#include \"q.h\"\n#include \"q2.h\"\n#include <q2.h>\n");
    // q.h exists only in inc, so the quoted form falls back to the path. q2.h exists in both
    // places: quotes take the one in the current directory (r), angle brackets the one in inc (s).
    EXPECT_EQ(Trace("m.c"), "#(1,1)q(1,2)||#(2,3)r(1,4)||#(3,5)s(1,6)||");
    // Each include is closed before the next one opens, so the three lines show the same free
    // memory, that with two files open.
    EXPECT_EQ(Console(),
              Processing(platform::Default_Budget_Bytes - 2 * File_Cost, "inc/q.h") +
                  Processing(platform::Default_Budget_Bytes - 2 * File_Cost, "q2.h") +
                  Processing(platform::Default_Budget_Bytes - 2 * File_Cost, "inc/q2.h"));
}

TEST_F(Reader_Files, MissingIncludeIsReportedAndReadingGoesOn) {
    Dir.Write("m.c", "#include <gone.h>\n#include \"gone.h\"\nz\n");
    EXPECT_EQ(Trace("m.c"), "#(1,1)|#(2,2)|z(3,3)|");
    const std::string line1 = " #include <gone.h>\n";
    const std::string line2 = " #include \"gone.h\"\n";
    // Trace has set the column to the line length, 17 for both lines, hence 16 blanks before the
    // caret.
    EXPECT_EQ(Console(), "\nERROR(PP) Cannot find include file at or near line 1:\n" + line1 +
                             std::string(16, ' ') + "^\n" +
                             "\nERROR(PP) Cannot find include file at or near line 2:\n" + line2 +
                             std::string(16, ' ') + "^\n");
}

TEST_F(Reader_Files, UnreadableIncludeCannotBeOpened) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    // The file exists but has no permissions, so the search succeeds and the open fails, which has
    // a message of its own.
    Dir.Write("locked.h", "x\n");
    ::chmod((Dir.Path() + "/locked.h").c_str(), 0);
    Dir.Write("m.c", "#include <locked.h>\n");
    Trace("m.c");
    EXPECT_NE(Console().find("ERROR(PP) Cannot open include file at or near line 1:"),
              std::string::npos);
}

TEST_F(Reader_Files, CommentRunningToTheEndOfAnIncludeIsClosedThere) {
    Dir.Write("m.c", "#include \"b.h\"\nc\n");
    Dir.Write("b.h", "x /* open\nstill\n");
    ASSERT_TRUE(frontend::Open_Source("m.c"));
    // The first call does not yet deliver the #, so its result is dropped.
    frontend::Get_Char();
    EXPECT_EQ(frontend::Get_Char(), '#');
    // Get_Char holds one character ahead, so leaving the rest of the line takes two steps: the
    // column for what is still unread, and the lookahead for the character already taken.
    frontend::Set_Col(frontend::Line_Len());
    frontend::Set_Next_Char(frontend::Eol_Char);
    ASSERT_TRUE(frontend::Include_File("b.h", true));
    std::string got;
    for (char c; (c = frontend::Get_Char()) != frontend::Eof_Char;)
        got += c == frontend::Eol_Char ? '|' : c == frontend::Pause_Char ? '@' : c;
    EXPECT_EQ(got, "@x  c|@"); // opening the include resets the lookahead to a pause
    std::string out = Console();
    EXPECT_NE(out.find("\nWARNING End of file inside comment at or near line 3:\n"),
              std::string::npos);
    EXPECT_EQ(out.find("ERROR"), std::string::npos);
}

TEST_F(Reader_Files, ProgressDotsFiftyToALine) {
    base::Edit_Opt().Quiet_Level = 0;
    std::string text;
    for (int i = 0; i < 120; ++i)
        text += "x\n";
    Dir.Write("m.c", text);
    Trace("m.c");
    const std::string row(50, '.');
    // One dot is printed per line read, and each full row of 50 ends in a blank and a newline: 120
    // lines give two rows and 20 dots left open.
    EXPECT_EQ(Console(), row + " \n" + row + " \n" + std::string(20, '.'));
}

TEST_F(Reader_Files, ProcessingLineBreaksTheDotsAndFollowsTheQuietLevel) {
    Dir.Write("m.c", "a\n#include \"b.h\"\n");
    Dir.Write("b.h", "x\n");
    base::Edit_Opt().Quiet_Level = 0;
    Trace("m.c");
    // The two lines of m.c give two dots, the row is broken off for the message, and the one line
    // of b.h starts a new row.
    EXPECT_EQ(Console(),
              ".. \n" + Processing(platform::Default_Budget_Bytes - 2 * File_Cost, "b.h") + ".");
    // At this level both the dots and the "Processing" line are silent.
    base::Edit_Opt().Quiet_Level = 3;
    Trace("m.c");
    EXPECT_EQ(Console(), "");
}

TEST_F(Reader_Files, SkippedLinesAreCopiedWhole) {
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    Dir.Write("m.c", "#if 0\n  keep  this \n#endif\n");
    ASSERT_TRUE(frontend::Open_Source("m.c"));
    EXPECT_EQ(frontend::Get_0_Char(), '#');
    frontend::Set_Copy_Skipped(true);
    while (frontend::Get_0_Char() != 'k') {
    }
    while (frontend::Get_0_Char() != '#') {
    }
    frontend::Set_Copy_Skipped(false);
    frontend::Close_Source();
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("out.pas"), "  keep  this \n#endif\n");
}

// Reads the main file to its end through Get_Char.
void Read_Through(const std::string& name) {
    ASSERT_TRUE(frontend::Open_Source(name));
    while (frontend::Get_Char() != frontend::Eof_Char) {
    }
    frontend::Close_Source();
}

TEST_F(Reader_Files, CommentsOfTheMainFileAreCopiedInPassThree) {
    Dir.Write("m.c", "a /* x { y } */ b\n/* one\n   two **/\n/**/\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    Read_Through("m.c"); // pass I: nothing copied
    zarv_test::Next_Pass();
    zarv_test::Next_Pass();
    ASSERT_TRUE(base::In_Pass(base::Pass::III));
    output::Set_Delayed_Line(": Begin");
    Read_Through("m.c");
    EXPECT_EQ(output::Out_Line(), "");
    output::Out_P_Str("x"); // the delayed line waited for the end of the line before
    output::Out_P_Newline();
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("out.pas"), "{ x | y | }\n{ one }\n{ two }\n{}\n\n: Begin\nx\n");
}

TEST_F(Reader_Files, CopiedCommentNeverOpensACompilerDirective) {
    // "{$" would be a directive to the Pascal compiler; "$" elsewhere stays as it is.
    Dir.Write("m.c", "/*$I evil*/\n/*\n$I x */\n/*\\\n$I y*/\n/*a$*/\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    zarv_test::Next_Pass();
    zarv_test::Next_Pass();
    Read_Through("m.c");
    output::Close_P_File();
    // A blank is put in wherever "$" would directly follow the opening brace, also on a later line
    // of a comment, because each line gets a brace of its own, and after a joined line.
    EXPECT_EQ(Dir.Read("out.pas"), "{ $I evil}\n{ }\n{ $I x }\n{ $I y}\n{a$}\n");
}

TEST_F(Reader_Files, LineCommentsAreCopiedOneToALine) {
    Dir.Write("m.c", "a // x { y }\n//$I z\nb //\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    zarv_test::Next_Pass();
    zarv_test::Next_Pass();
    Read_Through("m.c");
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("out.pas"), "{ x | y |}\n{ $I z}\n{}\n");
}

TEST_F(Reader_Files, CommentsOfIncludedFilesAreNotCopied) {
    Dir.Write("m.c", "#include \"b.h\"\n/* m */\n");
    Dir.Write("b.h", "/* in b */\n");
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    zarv_test::Next_Pass();
    zarv_test::Next_Pass();
    ASSERT_TRUE(frontend::Open_Source("m.c"));
    for (char c; (c = frontend::Get_Char()) != frontend::Eof_Char;) {
        if (c == '#') {
            frontend::Set_Col(frontend::Line_Len());
            frontend::Set_Next_Char(frontend::Eol_Char);
            ASSERT_TRUE(frontend::Include_File("b.h", true));
        }
    }
    frontend::Close_Source();
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("out.pas"), "{ m }\n");
}

// The reader tells whether the current file lies in the folder of the bundled
// headers, however either name is spelt; the answer follows the file stack.
TEST_F(Reader_Files, KnowsWhenTheCurrentFileIsABundledHeader) {
    Dir.Write("m.c", "m\n");
    Dir.Write("lib/a.h", "a\n");
    Dir.Write("other/b.h", "b\n");
    // The folder is spelt with a detour and a closing slash, the files by relative and by full
    // names, so a plain comparison of the strings would not match them.
    base::Edit_Opt().Bundled_Include = Dir.Path() + "/other/../lib/";
    ASSERT_TRUE(frontend::Open_Source("m.c"));
    EXPECT_FALSE(frontend::In_Library_File());
    // Opening a source while another is open stacks it on top; each Close_Source returns to the
    // one below.
    ASSERT_TRUE(frontend::Open_Source("lib/a.h"));
    EXPECT_TRUE(frontend::In_Library_File());
    ASSERT_TRUE(frontend::Open_Source("other/b.h"));
    EXPECT_FALSE(frontend::In_Library_File());
    frontend::Close_Source();
    EXPECT_TRUE(frontend::In_Library_File());
    frontend::Close_Source();
    EXPECT_FALSE(frontend::In_Library_File());
    ASSERT_TRUE(frontend::Open_Source(Dir.Path() + "/lib/a.h"));
    EXPECT_TRUE(frontend::In_Library_File());
    frontend::Close_Source();
    // Without a bundled folder no file is one of its headers.
    base::Edit_Opt().Bundled_Include.clear();
    ASSERT_TRUE(frontend::Open_Source("lib/a.h"));
    EXPECT_FALSE(frontend::In_Library_File());
    frontend::Close_Source();
    frontend::Close_Source();
    Console();
}

} // namespace
