// #include in its three forms, #line, #error, #pragma, #message and #exit, and
// whole-file idioms: include guards, nested function-like macros, platform blocks.
#include "base/options.h"
#include "base/run_end.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "lexer_dump.h"
#include "prep_messages.h"
#include "storage/ident_table.h"

using zarv_test::Lexer_Test;
using zarv_test::Messages;
using namespace frontend;

namespace {

// The angle form finds a.h through Include_Path. The word junk after the quoted name is dropped
// without a message.
TEST_F(Lexer_Test, IncludeQuotedAndAngle) {
    Dir.Write("q.h", "q\n");
    Dir.Write("sys/a.h", "a\n");
    base::Edit_Opt().Include_Path = Dir.Path() + "/sys";
    EXPECT_EQ(Tokens("#include \"q.h\" junk\n#include <a.h>\nend\n"), "83w q | 83w a | 83w end");
    const std::string out = Console();
    EXPECT_EQ(Messages(out), "");
    EXPECT_EQ(out.find("#include <"), std::string::npos) << out;
}

TEST_F(Lexer_Test, IncludeThroughMacros) {
    Dir.Write("m.h", "m\n");
    Dir.Write("sys/b.h", "b\n");
    base::Edit_Opt().Include_Path = Dir.Path() + "/sys";
    EXPECT_EQ(Tokens("#define H \"m.h\"\n#define S <b.h>\n#include H\n#include S\nend\n"),
              "83w m | 83w b | 83w end");
    const std::string out = Console();
    EXPECT_EQ(Messages(out), "");
    EXPECT_NE(out.find("    5  ===    4  ===    0 #include <b.h>"), std::string::npos) << out;
}

// The quoted b.h comes from sub, beside a.h, and gives inner; the angle form passes over that
// directory and gives top.
TEST_F(Lexer_Test, QuotedIncludeLooksBesideTheIncludingFileFirst) {
    Dir.Write("b.h", "top\n");
    Dir.Write("sub/b.h", "inner\n");
    Dir.Write("sub/a.h", "#include \"b.h\"\n#include <b.h>\n");
    // The angle form still searches the include path and then the current directory.
    EXPECT_EQ(Tokens("#include \"sub/a.h\"\nend\n"), "83w inner | 83w top | 83w end");
    const std::string out = Console();
    EXPECT_EQ(Messages(out), "");
    EXPECT_NE(out.find("] Processing \"sub/b.h\""), std::string::npos) << out;
}

// Comparing the names as text would never find a match here. Four copies are opened before the
// warning ends the recursion, and each delivers its x once the copy inside it is finished.
TEST_F(Lexer_Test, IncludeNamesGrowingByRelativeStepsAreStillRecursive) {
    // Each nested open is named "sub/../sub/r.h", "sub/../sub/../sub/r.h", ...: the
    // same file.
    Dir.Write("sub/r.h", "#include \"../sub/r.h\"\nx\n");
    EXPECT_EQ(Tokens("#include \"sub/r.h\"\nend\n"), "83w x | 83w x | 83w x | 83w x | 83w end");
    EXPECT_EQ(Messages(Console()), "W Probable recursive include");
}

// Five directives give six messages: the unclosed "open is reported for its missing quote and
// again because no such file is found. The errors do not stop the run, so end is still delivered.
TEST_F(Lexer_Test, IncludeErrors) {
    EXPECT_EQ(
        Tokens(
            "#include\n#include 3\n#include < >\n#include \"nofile.h\" x\n#include \"open\nend\n"),
        "83w end");
    EXPECT_EQ(Messages(Console()),
              "E #include not followed by a filename / E #include not followed by filename / "
              "E Cannot find include file / E Cannot find include file / "
              "E Filename exceeds source line / E Cannot find include file");
}

TEST_F(Lexer_Test, LineNameDoesNotHideARecursiveInclude) {
    // Each copy renames itself before including itself again; the recursion check
    // still goes by the name the file was opened under.
    Dir.Write("self.h", "#line 1 \"other.h\"\n#include \"self.h\"\nx\n");
    // The last token also checks that the including file's name is back in force after the renamed
    // copies are closed.
    EXPECT_EQ(Tokens("#include \"self.h\"\n__FILE__\n"),
              "83w x | 83w x | 83w x | 83w x | 82.7w t.c");
    EXPECT_EQ(Messages(Console()), "W Probable recursive include");
}

// Without the ">" the name runs to the end of the macro's text, and the file is still opened.
TEST_F(Lexer_Test, IncludeMissingCloseAngleWarns) {
    Dir.Write("c.h", "c\n");
    base::Edit_Opt().Include_Path = Dir.Path();
    EXPECT_EQ(Tokens("#define S <c.h\n#include S\nend\n"), "83w c | 83w end");
    EXPECT_EQ(Messages(Console()), "W Missing > in #include");
}

TEST_F(Lexer_Test, LineSetsCounterAndFileName) {
    EXPECT_EQ(Tokens("#line 100 \"x.c\"\n__LINE__ __FILE__\n#line 7\n__LINE__\n"),
              "82.2w 100 | 82.7w x.c | 82.2w 7");
    const std::string out = Console();
    EXPECT_NE(out.find("    1  ===    1  ===      #line 100 \"x.c\""), std::string::npos) << out;
    EXPECT_NE(out.find("  101  ===    3  ===      #line 7\n"), std::string::npos) << out;
}

TEST_F(Lexer_Test, LineErrors) {
    EXPECT_EQ(Tokens("#line x\n#line 5L\n#line 0x5\n#line 9 z\n__LINE__\n"), "82.2w 9");
    EXPECT_EQ(Messages(Console()),
              "E #line not followed by number / E #line not followed by number / "
              "E #line not followed by number / E #line number not followed by filename");
}

// WHY takes no parameters, so the (x) stays behind its expansion. The double blank in its body
// comes out as one, and E vanishes.
TEST_F(Lexer_Test, ErrorDirectiveShowsExpansionAndStops) {
    Start("#define WHY bad  thing\n#define E\n#error stop: WHY(x) E\nnever\n");
    try {
        Get_Token();
        // FAIL returns from the test at once. The expected way out is the exception, after which
        // the source is still open and has to be closed below.
        FAIL() << "the error directive did not stop the translation";
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    EXPECT_EQ(Messages(Console()), "E  stop: bad thing(x)");
    Close_Source();
}

// The exit directive ends the run through the same exception and code as an error does, but prints
// no message of its own.
TEST_F(Lexer_Test, ExitStopsPragmaIsIgnoredMessageIsShown) {
    Start("#pragma anything at all\n#message hello there\n#exit\nnever\n");
    try {
        Get_Token();
        FAIL() << "exit did not stop the translation";
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    EXPECT_EQ(Console(), "\n#message hello there\n");
    Close_Source();
}

TEST_F(Lexer_Test, IncludeGuardsReadTheHeaderOnce) {
    Dir.Write("g.h",
              "#ifndef G_H\n#define G_H\n#define SQ(x) ((x)*(x))\nint g;\n#endif /* G_H */\n");
    // The second #include adds no tokens because G_H is defined by then, while SQ stays usable
    // after the header is closed.
    EXPECT_EQ(Tokens("#include \"g.h\"\n#include \"g.h\"\nSQ(2)\n"),
              "8w int | 83w g | 65 ; | 32w ( | 32 ( | 82.2 2 | 59 ) | 39 * | 32 ( | 82.2 2 | 59 ) "
              "| 59 )");
    EXPECT_EQ(Messages(Console()), "");
}

// ABS is passed as a bare name with no parenthesis behind it, so it survives as an argument. It is
// expanded when the rescan of CALL's body meets ABS(y), which in turn yields MAX(y, -(y)).
TEST_F(Lexer_Test, NestedFunctionLikeMacros) {
    EXPECT_EQ(Tokens("#define MAX(a,b) ((a) > (b) ? (a) : (b))\n#define ABS(x) MAX(x, -(x))\n"
                     "#define CALL(f, v) f(v)\nCALL(ABS, y)\n"),
              "32w ( | 32 ( | 83 y | 59 ) | 52w > | 32w ( | 37 - | 32 ( | 83 y | 59 ) | 59 ) | 57w "
              "? | 32w ( | "
              "83 y | 59 ) | 58w : | 32w ( | 37 - | 32 ( | 83 y | 59 ) | 59 ) | 59 )");
    EXPECT_EQ(Messages(Console()), "");
}

// The vendor setting has to select the first branch. The #else branch would define FAR as empty,
// and the far token would be missing from the result.
TEST_F(Lexer_Test, PlatformBlockWithVendor) {
    base::Edit_Opt().Vendor = base::V_Turbo;
    EXPECT_EQ(Tokens("#if defined(__TURBOC__) && !defined(unix)\n#  define FAR far\n#else\n#  "
                     "define FAR\n#endif\n"
                     "char FAR *p;\n"),
              "5w char | 88w far | 39w * | 83 p | 65 ;");
    EXPECT_EQ(Messages(Console()), "");
}

TEST_F(Lexer_Test, EveryPassSeesTheSameTokens) {
    Dir.Write("h.h", "#ifndef H\n#define H\n#define V 2\n#endif\n");
    const std::string text = "#include \"h.h\"\n#define F(x) x+V\n#if V == 2\nF(1)\n#endif\n";
    Start(text);
    std::string first;
    for (Tok_H t = Get_Token(); storage::Tok(t).Class != Cls_Eof; t = Get_Token())
        first += zarv_test::Show_Token(t) + " | ";
    Close_Source();
    Reset_Preprocessor();
    ASSERT_TRUE(Open_Source("t.c"));
    std::string second;
    for (Tok_H t = Get_Token(); storage::Tok(t).Class != Cls_Eof; t = Get_Token())
        second += zarv_test::Show_Token(t) + " | ";
    Close_Source();
    EXPECT_EQ(first, "82.2w 1 | 35 + | 82.2 2 | ");
    EXPECT_EQ(second, first);
    EXPECT_EQ(Messages(Console()), "");
}

} // namespace
