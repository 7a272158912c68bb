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
    zarv_test::Temp_Dir dir;
    output::Init_Writer();
    EXPECT_TRUE(output::Open_P_File("out.pas"));
    pascal::Translate_Printf(call, out, classes);
    output::Out_P_Str(";");
    output::Out_P_Newline();
    output::Close_P_File();
    return dir.Read("out.pas");
}

struct Printf_Case {
    const char* C;    // the C call, for the failure message
    const char* Call; // its translated text
    bool Output;
    std::vector<uint8_t> Classes;
    const char* Lines;
};

constexpr uint8_t Int = 2, Chr = 1, Real = 3;

TEST(Translate_Printf, WritesTheCommentAndTheStatement) {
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
    for (const Printf_Case& c : cases)
        EXPECT_EQ(Written(c.Call, c.Output, c.Classes), c.Lines) << c.C;
}

// Conversions whose Pascal item would print other text than C without a change.
TEST(Translate_Printf, ConversionsPrintWhatCPrints) {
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

TEST(Translate_Printf, BracesInTheFormatDoNotCloseTheComment) {
    EXPECT_EQ(Written("printf(StrAddr('{x}'^J''))", true),
              "{ printf(StrAddr('(x)'^J'')) }\nWriteln('{x}');\n");
    EXPECT_EQ(Written("printf(StrAddr('%d'^J''), f{})", true, {Int}),
              "{ printf(StrAddr('%d'^J''), f()) }\nWriteln(f{}, '');\n");
}

TEST(Translate_Printf, ACharacterLiteralArgumentIsOneArgument) {
    EXPECT_EQ(Written("printf(StrAddr('%c%c'), ',', ')')", true, {Chr, Chr}),
              "{ printf(StrAddr('%c%c'), ',', ')') }\nWrite(',', ')');\n");
}

// The comment that holds the arguments of a call through a pointer to function
// belongs to that argument; its commas separate nothing.
TEST(Translate_Printf, ACommentInAnArgumentIsPartOfIt) {
    EXPECT_EQ(Written("printf(StrAddr('%d %d'), fp{ 2, 3 **W001** }, i)", true, {Int, Int}),
              "{ printf(StrAddr('%d %d'), fp( 2, 3 **W001** ), i) }\n"
              "Write(fp{ 2, 3 **W001** }, ' ', i);\n");
}

TEST(Translate_Printf, AFormatThatIsNoStringConstantLeavesTheCallAsItIs) {
    platform::Con_Capture_Begin();
    EXPECT_EQ(Written("printf(fmt, x)", true, {Int}),
              "printf(fmt, x) { printf format is not a string constant };\n");
    const std::string console = platform::Con_Capture_End();
    EXPECT_NE(console.find("WARNING printf format is not a string constant"), std::string::npos)
        << console;
}

} // namespace
