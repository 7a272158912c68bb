// printf and scanf calls rewritten into Write, Writeln and Read from their translated
// call text, with the call kept as a comment line.
#include <gtest/gtest.h>

#include "output/writer.h"
#include "pascal/printf_scanf.h"
#include "platform/console.h"
#include "test_support.h"

namespace {

// The lines Translate_Printf writes for a call text, the statement ended by ";" as
// its caller does.
std::string Written(const std::string& call, bool out, const std::vector<uint8_t>& classes = {}) {
    // The file is opened by its bare name and read back through dir, so the directory object has
    // to be made before the open and live until the read.
    zarv_test::Temp_Dir dir;
    // One test calls this once for each row of its table, so the writer is set up anew on every
    // call.
    output::Init_Writer();
    // EXPECT_TRUE and not ASSERT_TRUE, because the ASSERT macros return without a value and so
    // cannot stand in a function that returns a string.
    EXPECT_TRUE(output::Open_P_File("out.pas"));
    pascal::Translate_Printf(call, out, classes);
    // The semicolon follows whatever the translation wrote. With an empty format no statement
    // comes before it, and it stands alone on the line after the comment.
    output::Out_P_Str(";");
    output::Out_P_Newline();
    output::Close_P_File();
    return dir.Read("out.pas");
}

// One row of a table: the call in two spellings, what goes in with it, and the exact lines
// expected in the output file.
struct Printf_Case {
    const char* C;    // the C call, for the failure message
    const char* Call; // its translated text
    // True for printf, which becomes Write or Writeln, and false for scanf, which becomes Read.
    bool Output;
    // One class for each argument after the format, in order. The format itself has no entry, so
    // "a %d b %d" with i and j takes two.
    std::vector<uint8_t> Classes;
    const char* Lines;
};

// Classes of the argument types. The bare 4 in the tables goes with string and pointer arguments.
constexpr uint8_t Int = 2, Chr = 1, Real = 3;

TEST(Translate_Printf, WritesTheCommentAndTheStatement) {
    // A newline at the end of the format turns Write into Writeln, and the empty literal left
    // behind a last conversion stays as an item: 'x=%d'^J'' gives 'x=', x and ''. Without the
    // newline no such item appears, as in Write(n:5), where the width 5 has moved behind the
    // argument. For scanf the @ is dropped, because Read takes the variables themselves, and the
    // blank between the two conversions yields no item.
    const Printf_Case cases[] = {
        {"printf(\"x=%d\\n\", x)",
         "printf(StrAddr('x=%d'^J''), x)",
         true,
         {Int},
         "{ printf(StrAddr('x=%d'^J''), x) }\nWriteln('x=', x, '');\n"},
        {"printf(\"%5d\", n)",
         "printf(StrAddr('%5d'), n)",
         true,
         {Int},
         "{ printf(StrAddr('%5d'), n) }\nWrite(n:5);\n"},
        {"printf(\"hello\\n\")",
         "printf(StrAddr('hello'^J''))",
         true,
         {},
         "{ printf(StrAddr('hello'^J'')) }\nWriteln('hello');\n"},
        {"printf(\"\\n\")",
         "printf(StrAddr(''^J''))",
         true,
         {},
         "{ printf(StrAddr(''^J'')) }\nWriteln('');\n"},
        {"scanf(\"%d %d\", &a, &b)",
         "scanf(StrAddr('%d %d'), @a, @b)",
         false,
         {Int, Int},
         "{ scanf(StrAddr('%d %d'), @a, @b) }\nRead(a, b);\n"},
        // An empty format leaves only the comment line (and the caller's ";").
        {"printf(\"\")", "printf(StrAddr(''))", true, {}, "{ printf(StrAddr('')) }\n;\n"},
        {"printf(\"%s\\n\", \"hi\")",
         "printf(StrAddr('%s'^J''), StrAddr('hi'))",
         true,
         {4},
         "{ printf(StrAddr('%s'^J''), StrAddr('hi')) }\nWriteln('hi', '');\n"},
        {"printf(\"a %d b %d\\n\", i, j)",
         "printf(StrAddr('a %d b %d'^J''), i, j)",
         true,
         {Int, Int},
         "{ printf(StrAddr('a %d b %d'^J''), i, j) }\nWriteln('a ', i, ' b ', j, '');\n"},
        // The argument scan keeps nested parentheses together.
        {"printf(\"%d\", f(a, b))",
         "printf(StrAddr('%d'), f(a, b))",
         true,
         {Int},
         "{ printf(StrAddr('%d'), f(a, b)) }\nWrite(f(a, b));\n"},
        // A precision is no conversion character: ".2f" stays literal after the width.
        {"printf(\"%5.2f\", d)",
         "printf(StrAddr('%5.2f'), d)",
         true,
         {Real},
         "{ printf(StrAddr('%5.2f'), d) }\nWrite(d:5, '.2f');\n"},
    };
    // The C spelling is printed on failure, since the loop runs on after a mismatch and the row
    // could not be told otherwise.
    for (const Printf_Case& c : cases)
        EXPECT_EQ(Written(c.Call, c.Output, c.Classes), c.Lines) << c.C;
}

// Conversions whose Pascal item would print other text than C without a change.
TEST(Translate_Printf, ConversionsPrintWhatCPrints) {
    // The class decides along with the conversion. An integer under %c needs Char(i), or Write
    // would print its digits; a character under %d needs Ord(c), or Write would print the
    // character. A real gets six decimals, C's default for %f, because a bare Write uses exponent
    // notation: %f gives d:0:6 and %8f gives d:8:6. Hexadecimal goes through a function returning
    // text, and a width is then applied to that text, as in Hex_Str_Upper(n):4.
    const Printf_Case cases[] = {
        {"printf(\"%c\", i)",
         "printf(StrAddr('%c'), i)",
         true,
         {Int},
         "{ printf(StrAddr('%c'), i) }\nWrite(Char(i));\n"},
        {"printf(\"%c\", c)",
         "printf(StrAddr('%c'), c)",
         true,
         {Chr},
         "{ printf(StrAddr('%c'), c) }\nWrite(c);\n"},
        {"printf(\"%d\", c)",
         "printf(StrAddr('%d'), c)",
         true,
         {Chr},
         "{ printf(StrAddr('%d'), c) }\nWrite(Ord(c));\n"},
        {"printf(\"%f\", d)",
         "printf(StrAddr('%f'), d)",
         true,
         {Real},
         "{ printf(StrAddr('%f'), d) }\nWrite(d:0:6);\n"},
        {"printf(\"%8f\", d)",
         "printf(StrAddr('%8f'), d)",
         true,
         {Real},
         "{ printf(StrAddr('%8f'), d) }\nWrite(d:8:6);\n"},
        {"printf(\"%x\", n)",
         "printf(StrAddr('%x'), n)",
         true,
         {Int},
         "{ printf(StrAddr('%x'), n) }\nWrite(Hex_Str(n));\n"},
        {"printf(\"%4X\", n)",
         "printf(StrAddr('%4X'), n)",
         true,
         {Int},
         "{ printf(StrAddr('%4X'), n) }\nWrite(Hex_Str_Upper(n):4);\n"},
        {"printf(\"%ld\", l)",
         "printf(StrAddr('%ld'), l)",
         true,
         {Int},
         "{ printf(StrAddr('%ld'), l) }\nWrite(l);\n"},
    };
    for (const Printf_Case& c : cases)
        EXPECT_EQ(Written(c.Call, c.Output, c.Classes), c.Lines) << c.C;
}

// A closing brace ends a Pascal comment, so braces in the call text become parentheses inside the
// comment line. The statement below it must keep them, or the program would print other text.
TEST(Translate_Printf, BracesInTheFormatDoNotCloseTheComment) {
    EXPECT_EQ(Written("printf(StrAddr('{x}'^J''))", true),
              "{ printf(StrAddr('(x)'^J'')) }\nWriteln('{x}');\n");
    // Here the braces stand in an argument and not in the format; the comment changes them just
    // the same.
    EXPECT_EQ(Written("printf(StrAddr('%d'^J''), f{})", true, {Int}),
              "{ printf(StrAddr('%d'^J''), f()) }\nWriteln(f{}, '');\n");
}

TEST(Translate_Printf, ACharacterLiteralArgumentIsOneArgument) {
    // Both arguments hold a character that would otherwise steer the scan: a comma that separates
    // and a parenthesis that closes. Inside quotes they count as text, so two arguments are found
    // for the two %c.
    EXPECT_EQ(Written("printf(StrAddr('%c%c'), ',', ')')", true, {Chr, Chr}),
              "{ printf(StrAddr('%c%c'), ',', ')') }\nWrite(',', ')');\n");
}

// The comment that holds the arguments of a call through a pointer to function
// belongs to that argument; its commas separate nothing.
TEST(Translate_Printf, ACommentInAnArgumentIsPartOfIt) {
    // Two conversions need two arguments. If the comma inside the braces split the first, the
    // second %d would print the rest of the comment in place of i. The blank between the
    // conversions becomes the item ' '.
    EXPECT_EQ(Written("printf(StrAddr('%d %d'), fp{ 2, 3 **W001** }, i)", true, {Int, Int}),
              "{ printf(StrAddr('%d %d'), fp( 2, 3 **W001** ), i) }\n"
              "Write(fp{ 2, 3 **W001** }, ' ', i);\n");
}

// Without a constant there are no conversions to read, so the call is written unchanged, with the
// reason behind it as a Pascal comment and again as a warning on the console.
TEST(Translate_Printf, AFormatThatIsNoStringConstantLeavesTheCallAsItIs) {
    platform::Con_Capture_Begin();
    EXPECT_EQ(Written("printf(fmt, x)", true, {Int}),
              "printf(fmt, x) { printf format is not a string constant };\n");
    const std::string console = platform::Con_Capture_End();
    EXPECT_NE(console.find("WARNING printf format is not a string constant"), std::string::npos)
        << console;
}

TEST(Translate_Printf, FprintfToStdoutOrStderrIsWrittenAsPrintfIs) {
    // Neither the file nor the format has a class, so the one entry belongs to e. For stderr the
    // file ErrOutput comes first in Writeln.
    EXPECT_EQ(Written("fprintf(stderr, StrAddr('e=%d'^J''), e)", true, {Int}),
              "{ fprintf(stderr, StrAddr('e=%d'^J''), e) }\nWriteln(ErrOutput, 'e=', e, '');\n");
    // Standard output is where Write goes by default, so no file is named and the result equals
    // that of printf.
    EXPECT_EQ(Written("fprintf(stdout, StrAddr('%3d'), n)", true, {Int}),
              "{ fprintf(stdout, StrAddr('%3d'), n) }\nWrite(n:3);\n");
    // An empty format writes only the comment line, as for printf.
    EXPECT_EQ(Written("fprintf(stderr, StrAddr(''))", true),
              "{ fprintf(stderr, StrAddr('')) }\n;\n");
}

TEST(Translate_Printf, FprintfToAnotherFileIsReportedAsNotTranslated) {
    platform::Con_Capture_Begin();
    EXPECT_EQ(Written("fprintf(log, StrAddr('%d'), n)", true, {Int}),
              // folded at column 76 by the writer
              "fprintf(log, StrAddr('%d'), n) { fprintf to a file other than stdout or \n"
              "   stderr is not translated };\n");
    const std::string console = platform::Con_Capture_End();
    // On the console the message stands on one line, so it can be searched for whole, unlike the
    // folded text in the file.
    EXPECT_NE(console.find("WARNING fprintf to a file other than stdout or stderr is not translated"),
              std::string::npos)
        << console;
}

// Like Printf_Case, but the expected text is the returned string itself, with no comment line and
// no semicolon.
struct Value_Case {
    const char* C;    // the C call, for the failure message
    const char* Call; // its translated text
    // May hold fewer entries than the call has arguments: the row with two %s passes none and
    // still gets its items.
    std::vector<pascal::Io_Arg> Args;
    const char* Text;
};

// When the value of the call is needed, Write will not do, as it returns nothing. The items become
// function calls joined by And in the order of the format, and the outer call gives the count.
TEST(Printf_Value, GivesTheChainThatReturnsTheCResult) {
    // The second field names the type a pointer argument points to. It picks the reading function:
    // Longint leads to Scan_Longint, Double to Scan_Double.
    const pascal::Io_Arg i{Int, ""}, c{Chr, ""}, r{Real, ""};
    const pascal::Io_Arg pi{4, "Integer"}, pl{4, "Longint"}, pd{4, "Double"}, pc{4, "Char"};
    // The last argument of a printing call is the width: 0 for none, 5 for %5d and -4 for the
    // left-justified %-4d. A newline is ordinary text here, and %% becomes the text '%'. In a
    // scanf format white space becomes Scan_Blanks and another character Scan_Match; the doubled
    // quote of a Pascal literal counts as one character, hence Scan_Match('''').
    const Value_Case cases[] = {
        {"printf(\"x=%d\\n\", x)", "printf(StrAddr('x=%d'^J''), x)", {i},
         "Print_Count(Print_Start(stdout) And Print_Text('x=', 0) And Print_Int(x, 0) And "
         "Print_Text(''^J'', 0))"},
        {"printf(\"%5d|%-4d|\", a, b)", "printf(StrAddr('%5d|%-4d|'), a, b)", {i, i},
         "Print_Count(Print_Start(stdout) And Print_Int(a, 5) And Print_Text('|', 0) And "
         "Print_Int(b, -4) And Print_Text('|', 0))"},
        {"printf(\"%c%d\", n, ch)", "printf(StrAddr('%c%d'), n, ch)", {i, c},
         "Print_Count(Print_Start(stdout) And Print_Char(Char(n), 0) And Print_Int(Ord(ch), 0))"},
        {"printf(\"%s %s\", \"ab\", buf)", "printf(StrAddr('%s %s'), StrAddr('ab'), @buf)", {},
         "Print_Count(Print_Start(stdout) And Print_Text('ab', 0) And Print_Text(' ', 0) And "
         "Print_Str(buf, 0))"},
        {"printf(\"%f %x %X %u%%\", d, h, h, u)", "printf(StrAddr('%f %x %X %u%%'), d, h, h, u)",
         {r, i, i, i},
         "Print_Count(Print_Start(stdout) And Print_Real(d, 0) And Print_Text(' ', 0) And "
         "Print_Hex(h, 0) And Print_Text(' ', 0) And Print_Hex_Upper(h, 0) And "
         "Print_Text(' ', 0) And Print_Int(u, 0) And Print_Text('%', 0))"},
        {"printf(\"\")", "printf(StrAddr(''))", {}, "Print_Count(Print_Start(stdout))"},
        {"fprintf(stderr, \"%d\\n\", n)", "fprintf(stderr, StrAddr('%d'^J''), n)", {i},
         "Print_Count(Print_Start(stderr) And Print_Int(n, 0) And Print_Text(''^J'', 0))"},
        {"scanf(\"%d\", &n)", "scanf(StrAddr('%d'), @n)", {pi},
         "Scan_Count(Scan_Start And Scan_Integer(n))"},
        {"scanf(\"%ld,%lf\", &l, &d)", "scanf(StrAddr('%ld,%lf'), @l, @d)", {pl, pd},
         "Scan_Count(Scan_Start And Scan_Longint(l) And Scan_Match(',') And Scan_Double(d))"},
        {"scanf(\" %c\\n%s\", &ch, buf)", "scanf(StrAddr(' %c'^J'%s'), @ch, @buf)", {pc, {}},
         "Scan_Count(Scan_Start And Scan_Blanks And Scan_Char(ch) And Scan_Blanks And "
         "Scan_Str(@buf))"},
        // Through a pointer the variable is its target; without a known type the
        // conversion decides.
        {"scanf(\"%d%f\", p, q)", "scanf(StrAddr('%d%f'), p, q)", {pi, {}},
         "Scan_Count(Scan_Start And Scan_Integer(p^) And Scan_Single(q^))"},
        {"scanf(\"'%%\")", "scanf(StrAddr('''%%'))", {},
         "Scan_Count(Scan_Start And Scan_Match('''') And Scan_Match('%'))"},
    };
    for (const Value_Case& k : cases)
        EXPECT_EQ(pascal::Printf_Value(k.Call, k.Args), k.Text) << k.C;
}

TEST(Printf_Value, CallsWithoutAFormatOrToAnotherFileStayAsTheyAre) {
    platform::Con_Capture_Begin();
    // The message is part of the returned string, which has not passed through the writer and so
    // is not folded.
    EXPECT_EQ(pascal::Printf_Value("printf(fmt, x)", {}),
              "printf(fmt, x) { printf format is not a string constant }");
    // The message names the function called, so scanf has its own wording.
    EXPECT_EQ(pascal::Printf_Value("scanf(fmt, @x)", {}),
              "scanf(fmt, @x) { scanf format is not a string constant }");
    EXPECT_EQ(pascal::Printf_Value("fprintf(f, StrAddr('x'))", {}),
              "fprintf(f, StrAddr('x')) { fprintf to a file other than stdout or stderr is not "
              "translated }");
    const std::string console = platform::Con_Capture_End();
    EXPECT_NE(console.find("WARNING scanf format is not a string constant"), std::string::npos)
        << console;
}

} // namespace
