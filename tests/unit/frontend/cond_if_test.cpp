// Conditional compilation: the #if evaluator, #ifdef/#ifndef, #elif/#else/#endif,
// nested skipped conditionals, and skipped text copied with /a in pass III.
#include "base/options.h"
#include "base/pass.h"
#include "frontend/conditionals.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "lexer_dump.h"
#include "output/writer.h"
#include "test_support.h"
#include "prep_messages.h"

using zarv_test::Lexer_Test;
using zarv_test::Messages;
using namespace frontend;

namespace {

// One row of the condition table: Cond is placed after "#if ", True says whether the yes arm or
// the no arm must then be read, and Msgs holds the expected console messages, "E" for errors and
// "W" for warnings, joined by " / ". A row with a message still has a definite arm: "1.5 || 1"
// reports an error and reads yes.
struct If_Case {
    const char* Cond;
    bool True;
    const char* Msgs;
};

// X is 3 and F(a) is a+1 in these rows, so F(2) == 3 is tested as 2+1 == 3. Arithmetic wraps at 32
// bits (2147483647 + 1 is negative), and 0u makes -1 compare as a large unsigned number. The row
// "1 ? 2 : 3 ? 0 : 4" expects no, the result of grouping from the left: (1 ? 2 : 3) ? 0 : 4 gives
// 2 ? 0 : 4, which is 0. An ignored negative shift leaves 1 and so reads yes, while a shift by 40
// gives 0 and reads no.
const If_Case If_Cases[] = {
    {"1", true, ""},
    {"0", false, ""},
    {"1 ? 2 : 3 ? 0 : 4", false, ""},
    {"0 ? 1 : 2", true, ""},
    {"1 ? 0 : 1", false, ""},
    {"(1 ? 0 : 1) + 1", true, ""},
    {"2 + 3 * 4 == 14", true, ""},
    {"(2 + 3) * 4 == 20", true, ""},
    {"10 - 4 - 3 == 3", true, ""},
    {"1 << 4 == 16 && 256 >> 4 == 16", true, ""},
    {"-1 < 0", true, ""},
    {"-1 < 0u", false, ""},
    {"!0 && ~0 == -1", true, ""},
    {"-(-3) == +3", true, ""},
    {"7 % 3 == 1 && 7 / 2 == 3", true, ""},
    {"6 & 3 ^ 1 | 8", true, ""},
    {"0x10 == 16 && 010 == 8 && 'A' == 65", true, ""},
    {"2147483647 + 1 < 0", true, ""},
    {"undefined_name", false, ""},
    {"undefined_name == 0", true, ""},
    {"defined X", true, ""},
    {"defined(X) && !defined Y", true, ""},
    {"defined(F)", true, ""},
    {"X == 3", true, ""},
    {"F(2) == 3", true, ""},
    {"__STDC__", false, ""},
    {"", false, "E Missing expression in #if"},
    {"(1", false, "E Unmatched () in #if"},
    {"1)", false, "E Mismatched () in #if"},
    {"1 2", false, "E Missing operator in #if"},
    {"(1) (2)", false, "E Missing operator in #if"},
    {"-", false, "E Missing operand if #if"},
    {"1 +", false, "E Missing operand in #if"},
    {"1 + )", false, "E Missing operand in #if"},
    {"* 1", false, "E Illegal operator in #if"},
    {"1 ~ 2", false, "E Illegal operator in #if"},
    {"1 = 1", false, "E Illegal operator in #if"},
    {"1 : 2", false, "E Mismatched () in #if"},
    {"1 ? 2", false, "E Unmatched () in #if"},
    {"defined(", false, "E Missing identifier"},
    {"defined(X", false, "E Missing )"},
    {"defined 3", false, "E Missing identifier / E Missing operator in #if"},
    {"sizeof(int)", false, "E sizeof illegal in #if"},
    {"1.5", false, "E Float operations illegal in #if"},
    {"1.5 || 1", true, "E Float operations illegal in #if"},
    {"\"s\"", false, "E Illegal literal in #if"},
    {"1 / 0", false, "E Division by zero"},
    // Operands whose value the result does not depend on are not evaluated.
    {"0 && (1/0)", false, ""},
    {"1 || (1/0)", true, ""},
    {"1 ? 2 : 1/0", true, ""},
    {"0 ? 1/0 : 2", true, ""},
    {"0 && 1 % 0", false, ""},
    {"0 && 1 << 40", false, ""},
    {"0 && (1 || 1/0)", false, ""},
    {"1 ? 0 ? 1/0 : 2 : 3", true, ""},
    {"1 && 1/0", false, "E Division by zero"},
    {"0 || 1 % 0", false, "E Division by zero"},
    {"1 ? 1/0 : 2", false, "E Division by zero"},
    {"0 ? 2 : 1/0", false, "E Division by zero"},
    {"(0 && 1/0) || 1/0", false, "E Division by zero"},
    {"1 && (0 || 1/0)", false, "E Division by zero"},
    {"1 << -1", true, "W Negative shift ignored"},
    {"1 << 40", false, "W Shift too large"},
};

class If_Table : public Lexer_Test, public ::testing::WithParamInterface<If_Case> {};

TEST_P(If_Table, Conditions) {
    const If_Case& c = GetParam();
    // The word "end" after #endif shows that normal reading resumes once the conditional is
    // closed, even when the condition itself was in error.
    const std::string text = std::string("#define X 3\n#define F(a) a+1\n#if ") + c.Cond +
                             "\nyes\n#else\nno\n#endif\nend";
    EXPECT_EQ(Tokens(text), c.True ? "83w yes | 83w end" : "83w no | 83w end") << c.Cond;
    // Messages arise while the tokens are read, so the console is checked after Tokens has run.
    EXPECT_EQ(Messages(Console()), c.Msgs) << c.Cond;
    // A condition that fails to evaluate must still open and close its level, or later
    // conditionals would be matched wrongly.
    EXPECT_EQ(Lex().If_Depth, 0);
}

// No name generator is given, so the tests are numbered by row and a row put in the middle
// renumbers those after it. The failure text shows Cond to identify the row.
INSTANTIATE_TEST_SUITE_P(Cond, If_Table, ::testing::ValuesIn(If_Cases));

// Name becomes part of the test name, so it must be unique and hold no spaces or punctuation. Text
// is a whole source, unlike Cond in If_Case.
struct Branch_Case {
    const char* Name;
    const char* Text;
    const char* Expect;
    const char* Msgs;
};

// Some rows show a rule by what is missing. In CallDoesNotLeaveTheDirectiveLine the "(1)" on the
// next line is not taken as arguments of f, so the condition is 0 and only z is read. In
// UnknownWhileSkipping the skipped #define is not carried out, so X stays a name. StdcDefined
// gives a but not b, because __STDC__ is defined with the value 0 there.
const Branch_Case Branch_Cases[] = {
    {"IfZeroElifOne", "#if 0\na\n#elif 1\nb\n#else\nc\n#endif\nd", "83w b | 83w d", ""},
    {"ElifChain", "#if 0\na\n#elif 0\nb\n#elif 2\nc\n#endif\nd", "83w c | 83w d", ""},
    {"TakenThenElif", "#if 1\na\n#elif 1\nb\n#else\nc\n#endif\nd", "83w a | 83w d", ""},
    {"NestedSkipped", "#if 0\n#if 1\na\n#else\nb\n#endif\nc\n#endif\nd", "83w d", ""},
    {"NestedTaken", "#if 1\n#if 0\na\n#endif\nb\n#endif\nc", "83w b | 83w c", ""},
    {"IfdefFunctionLike", "#define f(x) x\n#ifdef f\na\n#endif\n#ifndef f\nb\n#endif\nc",
     "83w a | 83w c", ""},
    {"IfndefGuard", "#ifndef G\n#define G\nonce\n#endif\n#ifndef G\ntwice\n#endif\n", "83w once",
     ""},
    {"ElseWithoutIf", "#else\na\n#endif\nb", "83w a | 83w b",
     "W #else/#elif not matched by #if / W #endif not matched by #if"},
    {"SecondElse", "#if 1\na\n#else\nb\n#else\nc\n#endif\nd", "83w a | 83w d",
     "W #elif found in #else arm"},
    {"ElifAfterElse", "#if 1\na\n#else\nb\n#elif 1\nc\n#endif\nd", "83w a | 83w d",
     "W #elif found in #else arm"},
    {"UnknownWhileSkipping", "#if 0\n#foo\n#\n#define X 1\n#endif\nX", "83w X",
     "W Unknown preprocessor directive found while skipping"},
    {"SkippedTextNotExpanded", "#define M(x) x\n#if 0\nM(\n#endif\nok", "83w ok", ""},
    {"CallDoesNotLeaveTheDirectiveLine", "#define f(x) x\n#if f\n(1)\n#endif\nz", "83w z", ""},
    {"ArgumentsEndAtTheDirectiveLine", "#define f(x) x\n#if f(1,\n2)\n#endif\nz", "83w z",
     "E Missing arguments in macro call / E Missing operator in #if"},
    {"EmptyMacroInCondition", "#define E\n#if E 1 E\na\n#endif\n", "83w a", ""},
    {"StdcDefined", "#ifdef __STDC__\na\n#endif\n#if __STDC__\nb\n#endif", "83w a", ""},
    {"PlatformBlock",
     "#if defined(__TURBOC__) || defined(_MSC_VER)\ndos\n#elif "
     "defined(unix)\nposix\n#else\nother\n#endif\n",
     "83w other", ""},
};

class Branch_Table : public Lexer_Test, public ::testing::WithParamInterface<Branch_Case> {};

TEST_P(Branch_Table, BranchesRead) {
    const Branch_Case& c = GetParam();
    EXPECT_EQ(Tokens(c.Text), c.Expect);
    EXPECT_EQ(Messages(Console()), c.Msgs);
}

INSTANTIATE_TEST_SUITE_P(Cond, Branch_Table, ::testing::ValuesIn(Branch_Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Lexer_Test, IfDepthIsBackAfterEndif) {
    // Get_Token stops after one token, so the depth can be looked at in mid-source. At a both
    // conditionals are open; b lies after the inner #endif, with the outer #if still open, hence 2
    // and then 1.
    Start("#if 1\n#if 0\n#elif 1\na\n#endif\nb\n");
    EXPECT_EQ(zarv_test::Show_Token(Get_Token()), "83w a");
    EXPECT_EQ(Lex().If_Depth, 2);
    EXPECT_EQ(zarv_test::Show_Token(Get_Token()), "83w b");
    EXPECT_EQ(Lex().If_Depth, 1);
    Close_Source();
}

TEST_F(Lexer_Test, ConditionalsNestedBeyondSixteenBitsAllMatch) {
    // 70000 taken #if and, in the middle, an #if 0 holding as many again skipped.
    const int n = 70000;
    // 70000 is above 65535, so a 16-bit count would wrap to 4464. The taken levels and the levels
    // nested in skipped text are both driven past that limit.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "#if 1\n";
    text += "a\n#if 0\n";
    for (int i = 0; i < n; ++i)
        text += "#if 1\n";
    text += "b\n";
    // These match the #if lines inside the skipped block, so b stays skipped until the single
    // #endif that follows ends the #if 0.
    for (int i = 0; i < n; ++i)
        text += "#endif\n";
    text += "#endif\n";
    for (int i = 0; i < n; ++i)
        text += "#endif\n";
    // The 140001 opened levels are all closed before c, so the added #endif is the one without a
    // partner. Exactly one warning shows that no level was lost or counted twice.
    EXPECT_EQ(Tokens(text + "c\n#endif\n"), "83w a | 83w c");
    EXPECT_EQ(Messages(Console()), "W #endif not matched by #if");
    EXPECT_EQ(Lex().If_Depth, 0);
}

TEST_F(Lexer_Test, ConstantMacroNamesInLaterPassConditions) {
    zarv_test::Next_Pass(); // pass II: constant macro names stand for their value
    // The condition sees 16 and 8 for 0x10 and 010, while N in ordinary text is still delivered
    // under its own name and not replaced by 0x10.
    EXPECT_EQ(Tokens("#define N 0x10\n#define O 010\n#if N == 16 && O == 8\nyes\n#endif\nN"),
              "83w yes | 82.9w N");
    EXPECT_EQ(Messages(Console()), "");
}

TEST_F(Lexer_Test, StdcWithS) {
    // This is the counterpart of the "__STDC__" row in If_Cases, which expects 0 when the option
    // is left alone.
    base::Edit_Opt().Ansi_Mode = true;
    EXPECT_EQ(Tokens("#if __STDC__\na\n#endif\n"), "83w a");
}

struct Vendor_Case {
    uint8_t Vendor;
    bool Ansi, Unsigned_Char;
    const char* Expect;
};

TEST_F(Lexer_Test, VendorMacros) {
    // One text probes all the vendors, each block yielding its own word, so a macro defined for
    // the wrong vendor shows up as an extra token. V_Zorland, for example, must define ZC and
    // MSDOS but not M_I86, or "ms" would appear beside "zc".
    const char* text = "#if __TURBOC__ >= 0x0150 && __MSDOS__ == 1\nturbo\n#endif\n"
                       "#if defined(MSDOS) && defined(M_I86)\nms\n#endif\n"
                       "#ifdef _CHAR_UNSIGNED\nuc\n#endif\n#ifdef ANSI\nansi\n#endif\n"
                       "#if __ZTC__ == 0x106 && I8086\nztc\n#endif\n#if ZC && MSDOS\nzc\n#endif\n"
                       "#if unix && UNIX\nunix_\n#endif\n";
    const Vendor_Case cases[] = {
        {base::V_Turbo, false, false, "83w turbo"},
        {base::V_Borland, false, false, "83w turbo"},
        {base::V_Microsoft, false, false, "83w ms"},
        {base::V_Microsoft, false, true, "83w ms | 83w uc"},
        {base::V_Mix, true, false, "83w ansi"},
        {base::V_Mix, false, false, ""},
        {base::V_Ansi, true, false, ""},
        {base::V_Zortech, false, false, "83w ztc"},
        {base::V_Zorland, false, false, "83w zc"},
        {base::V_Unix, false, false, "83w unix_"},
        {base::V_None, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Vendor));
        // All three options are set in each round, before the source is read, so that nothing
        // carries over from the row before. The predefined macros must follow them too: the
        // V_Microsoft row after V_Borland no longer gives "turbo".
        base::Edit_Opt().Vendor = c.Vendor;
        base::Edit_Opt().Ansi_Mode = c.Ansi;
        base::Edit_Opt().Char_Signed = !c.Unsigned_Char;
        EXPECT_EQ(Tokens(text), c.Expect);
        EXPECT_EQ(Messages(Console()), "");
    }
}

TEST_F(Lexer_Test, SkippedInputCopiedWithAInPassThree) {
    base::Edit_Opt().Skip_Echo = true;
    zarv_test::Next_Pass();
    zarv_test::Next_Pass();
    ASSERT_TRUE(base::In_Pass(base::Pass::III));
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    EXPECT_EQ(Tokens("a\n#if 0\n  skipped {x} }\n#else\nb\n#endif\nc\n"), "83 a | 83w b | 83w c");
    output::Close_P_File();
    // A "}" in the copied text would end the Pascal comment early.
    EXPECT_EQ(
        Dir.Read("out.pas"),
        "{ ** Start of skipped input **\n  skipped {x| |\n#else\n** End of skipped input ** }\n");
}

TEST_F(Lexer_Test, SkippedCommentStaysInsideTheCopy) {
    base::Edit_Opt().Skip_Echo = true;
    zarv_test::Next_Pass();
    zarv_test::Next_Pass();
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    // The "}" within the C comment is replaced as well, while the C comment marks are kept. With
    // no #else, the #endif line is the last one copied.
    EXPECT_EQ(Tokens("#if 0\nx /* c } */ y\n#endif\nz\n"), "83w z");
    output::Close_P_File();
    EXPECT_EQ(
        Dir.Read("out.pas"),
        "{ ** Start of skipped input **\nx /* c | */ y\n#endif\n** End of skipped input ** }\n");
}

TEST_F(Lexer_Test, SkippedInputNotCopiedBeforePassThree) {
    base::Edit_Opt().Skip_Echo = true;
    // The output file is open and the option is on, so the pass alone accounts for the empty
    // result.
    ASSERT_TRUE(output::Open_P_File("out.pas"));
    EXPECT_EQ(Tokens("#if 0\nx\n#endif\n"), "");
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("out.pas"), "");
}

} // namespace
