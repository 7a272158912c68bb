// #define and #undef: parameters, bodies, redefinitions with and without /p,
// constant macros and their comments, predefined macros, and the /d macros.
#include <cstdlib>

#include "base/options.h"
#include "frontend/directives.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/predefined.h"
#include "frontend/reader.h"
#include "lexer_dump.h"
#include "prep_messages.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

using zarv_test::Lexer_Test;
using zarv_test::Messages;
using namespace frontend;

namespace {

struct Define_Case {
    const char* Name;
    // Value for Push_Macros. When false, a differing second #define draws a warning and the first
    // definition stays. When true, the new definition covers the old one until an #undef uncovers
    // it.
    bool Push;
    const char* Text;
    const char* Expect;
    const char* Msgs;
};

const Define_Case Define_Cases[] = {
    {"BlankBeforeParen", false, "#define f (x)\nf", "32w ( | 83 x | 59 )", ""},
    {"SameTwiceIsSilent", false, "#define A 1 + 2\n#define A 1 + 2\nA", "82.2w 1 | 35w + | 82.2w 2",
     ""},
    {"LongerBodyDiffers", false, "#define A 1\n#define A 1 2\nA", "82.9w A",
     "W Attempt to redefine macro with different body"},
    {"OtherParams", false, "#define f(a) a\n#define f(b) b\nf(1)", "82.2w 1",
     "W Attempt to redefine macro with different arguments"},
    {"ObjectThenFunction", false, "#define f 1\n#define f() 1\nf", "82.9w f",
     "W Attempt to redefine macro with different arguments"},
    {"DuplicateParam", false, "#define f(a,a) a\nf(1,2)", "82.2w 2", "W Duplicate macro parameter"},
    {"MissingComma", false, "#define f(a b) a\nf", "83w f", "E Missing , in macro argument list"},
    {"MissingParamName", false, "#define f(a,1) a\nf", "83w f",
     "E Missing identifier in macro argument list"},
    {"TrailingComma", false, "#define f(a,) a\nf", "83w f",
     "E Missing identifier in macro argument list"},
    {"EllipsisNotLast", false, "#define f(..., a) a\nf", "83w f",
     "E Missing ) after ... in macro argument list"},
    {"VariadicDiffersFromPlain", false, "#define f(a) a\n#define f(a...) a\nf(1)", "82.2w 1",
     "W Attempt to redefine macro with different arguments"},
    {"NoName", false, "#define 1 2\nx", "83w x", "E Missing identifier in #define"},
    {"DefinedIsProtected", false, "#define defined 1\ndefined", "83w defined",
     "E Attempt to redefine preprocessor keyword"},
    {"KeywordRedefinedAndUndefined", false, "#define int long\nint\n#undef int\nint",
     "10w long | 8w int", ""},
    {"UndefOfNoMacroIsSilent", false, "#undef nothing\nx", "83w x", ""},
    {"UndefNeedsName", false, "#undef 3\nx", "83w x", "E Missing identifier in #undef"},
    {"UndefFile", false, "#undef __FILE__\nx", "83w x", "E Attempt to undefine predefined macro"},
    {"RedefineLine", false, "\n#define __LINE__ 5\n__LINE__", "82.2w 3",
     "W Attempt to redefine a predefined macro"},
    {"CommentOpenerInString", false, "#define URL \"http://host/*path\"\nURL",
     "82.7w http://host/*path", ""},
    {"CommentLookalikeInString", false, "#define S \"/* not a comment */\"\nS",
     "82.7w /* not a comment */", ""},
    {"QuoteInCharBeforeString", false, "#define P '\"' \"/*\"\nP", "82.6w '\"' | 82.7 /*", ""},
    {"EscapedQuoteInString", false, "#define E \"\\\"/*\" 1\nE", "82.7w \"/* | 82.2 1", ""},
    {"CommentAfterString", false, "#define T \"a\" /* c */ 1\nT", "82.7w a | 82.2 1", ""},
    {"LineCommentOpenerInString", false, "#define U \"a//b\" // c\nU", "82.7w a//b", ""},
    {"LineCommentEndsTheBody", false, "#define L 1 // /* c\nL 2", "82.9w L | 82.2w 2", ""},
    {"SplicedLineCommentEndsTheBody", false, "#define L 1 // c \\\n 3\nL 2", "82.9w L | 82.2w 2",
     ""},
    {"PushThreeDeep", true,
     "#define A 1\n#define A 2\n#define A 3\nA\n#undef A\nA\n#undef A\nA\n#undef A\nA",
     "82.2w 3 | 82.2w 2 | 82.2w 1 | 83w A", ""},
    {"PushKeepsNoWarning", true, "#define f(a) a\n#define f 7\nf\n#undef f\nf(2)",
     "82.2w 7 | 82.2w 2", ""},
    {"PushOverPredefined", true, "#define __STDC__ 9\n__STDC__\n#undef __STDC__\n__STDC__",
     "82.2w 9 | 82.2w 9", "E Attempt to undefine predefined macro"},
    {"PushOverLineAndFile", true, "#define __LINE__ 9\n__LINE__\n#define __FILE__ f(x)\n__FILE__",
     "82.2w 9 | 83w f | 32 ( | 83 x | 59 )", ""},
};

class Define_Table : public Lexer_Test, public ::testing::WithParamInterface<Define_Case> {};

TEST_P(Define_Table, Definitions) {
    const Define_Case& c = GetParam();
    // Must be set before Tokens, because the directives are carried out while the text is read.
    base::Edit_Opt().Push_Macros = c.Push;
    EXPECT_EQ(Tokens(c.Text), c.Expect);
    EXPECT_EQ(Messages(Console()), c.Msgs);
}

INSTANTIATE_TEST_SUITE_P(Prep, Define_Table, ::testing::ValuesIn(Define_Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Goes from the spelling to its identifier entry and from there to the macro's index. The result
// is 0 when the name has no macro, so test for that before passing it to Macro().
uint32_t Macro_Of(const std::string& name) {
    return Entry_Macro(storage::Find_Text(name));
}

TEST_F(Lexer_Test, ConstantMacroKeepsItsCommentInPascalForm) {
    EXPECT_EQ(Tokens("#define N 10 /* size {max} */\n#define M 0x1f\n#define F 1.5 /* no */\n"
                     "#define G(x) 1 /* no */\nN M F"),
              "82.9w N | 82.9w M | 82.3w 1.5");
    const uint32_t n = Macro_Of("N");
    ASSERT_NE(n, 0u);
    EXPECT_TRUE(Macro(n).Is_Const);
    EXPECT_EQ(storage::Str_To_Text(Macro(n).Comment), "{ size {max| }");
    EXPECT_TRUE(Macro(Macro_Of("M")).Is_Const);
    EXPECT_FALSE(Macro(Macro_Of("F")).Is_Const);
    EXPECT_EQ(Macro(Macro_Of("F")).Comment, Nil_Str);
    EXPECT_FALSE(Macro(Macro_Of("G")).Is_Const);
}

TEST_F(Lexer_Test, ConstantMacroKeepsItsLineComment) {
    EXPECT_EQ(Tokens("#define N 10 // size }\n#define M 2 //\nN M"), "82.9w N | 82.9w M");
    EXPECT_EQ(storage::Str_To_Text(Macro(Macro_Of("N")).Comment), "{ size |}");
    EXPECT_EQ(storage::Str_To_Text(Macro(Macro_Of("M")).Comment), "{}");
}

TEST_F(Lexer_Test, DefineCommentRunningOnKeepsTheReaderInTheComment) {
    // The comment is one blank, so the definition goes on after it: N is "3 x".
    EXPECT_EQ(Tokens("#define N 3 /* one\n two */ x\nN"), "82.2w 3 | 83w x");
    // The body has two tokens, 3 and x, so N does not count as a constant.
    EXPECT_FALSE(Macro(Macro_Of("N")).Is_Const);
    EXPECT_EQ(Messages(Console()), "");
}

// The sizes in force are predefined, for <limits.h> and for programs that ask.
TEST_F(Lexer_Test, IntSizeAndCharSignednessArePredefined) {
    EXPECT_EQ(Tokens("__SIZEOF_INT__ __CHAR_UNSIGNED__"), "82.2 2 | 83w __CHAR_UNSIGNED__");
    EXPECT_EQ(Tokens("__INT_MAX__ __LONG_MAX__ __SIZEOF_LONG__ __SIZE_MAX__"),
              "82.2 32767 | 82.2w 2147483647L | 82.2w 4 | 82.2w 65535U");
}

TEST_F(Lexer_Test, IntSizeOfSlashLAndUnsignedCharOfSlashJ) {
    base::Edit_Opt().Int_Size = 4;
    base::Edit_Opt().Char_Signed = false;
    EXPECT_EQ(Tokens("__SIZEOF_INT__ __CHAR_UNSIGNED__"), "82.2 4 | 82.2w 1");
    EXPECT_EQ(Tokens("__INT_MAX__ __SIZE_MAX__"), "82.2 2147483647 | 82.2w 4294967295U");
}

TEST_F(Lexer_Test, PassEndUndefinesAConstantMacro) {
    Start("#define N 10\nN\n");
    EXPECT_EQ(zarv_test::Show_Token(Get_Token()), "82.9w N");
    Close_Source();
    Reset_Preprocessor();
    EXPECT_EQ(Macro_Of("N"), 0u);
    EXPECT_NE(Macro_Of("__LINE__"), 0u);
}

TEST_F(Lexer_Test, PassEndUndefinesUserMacrosAndFreesPushedOnes) {
    base::Edit_Opt().Push_Macros = true;
    Start("#define A 1\n#define A 2\n#define int long\n#define __FILE__ 4\nx\n");
    // Reading up to x carries out the four #define lines, so the count taken next includes them.
    Get_Token();
    const uint32_t before = Live_Macros();
    Close_Source();
    Reset_Preprocessor();
    EXPECT_EQ(Live_Macros(), before - 2);
    // Undefining has to restore what the name was before: int becomes a reserved word again, while
    // A falls back to an ordinary identifier.
    EXPECT_EQ(storage::Ident(storage::Find_Text("int")).Kind, storage::Kind_Reserved);
    EXPECT_EQ(storage::Ident(storage::Find_Text("A")).Kind, storage::Kind_Ordinary);
    // The /p definition over a predefined macro stays in force.
    EXPECT_NE(Macro(Macro_Of("__FILE__")).Pushed, 0u);
    EXPECT_EQ(Lex().If_Depth, 0);
    EXPECT_TRUE(Lex().At_Line_Start);
}

// The quotes are part of the result, which is the spelling of a string literal. A one-digit day is
// padded with a blank ("Mar  5") but hours, minutes and seconds with a zero ("09:05:03"). Months
// count from 1, so 3 is Mar and 12 is Dec.
TEST(Predefined_Texts, DateAndTime) {
    platform::Date_Time t;
    t.Year = 2026;
    t.Month = 3;
    t.Day = 5;
    t.Hour = 9;
    t.Minute = 5;
    t.Second = 3;
    EXPECT_EQ(Date_Text(t), "\"Mar  5 2026\"");
    EXPECT_EQ(Time_Text(t), "\"09:05:03\"");
    t.Month = 12;
    t.Day = 15;
    t.Hour = 23;
    EXPECT_EQ(Date_Text(t), "\"Dec 15 2026\"");
    EXPECT_EQ(Time_Text(t), "\"23:05:03\"");
}

TEST_F(Lexer_Test, DateAndTimeFromSourceDateEpoch) {
    // 2026-03-05 09:05:03 UTC
    setenv("SOURCE_DATE_EPOCH", "1772701503", 1);
    EXPECT_EQ(Tokens("__DATE__ x __TIME__"), "82.7 Mar  5 2026 | 83w x | 82.7w 09:05:03");
    // The environment belongs to the whole test process, so the variable is removed before other
    // tests read the date.
    unsetenv("SOURCE_DATE_EPOCH");
}

struct Cmdline_Case {
    const char* Value;
    uint8_t Class, Subkind;
};

// Only the start of the value decides. A lone "0" is decimal, a 0 followed by a digit is octal,
// and 0x or 0X is hex. "-1" begins with no digit or quote and is classed as an identifier.
TEST(Cmdline_Value, ClassifiedByFirstCharacters) {
    const Cmdline_Case cases[] = {
        {"0", Cls_Literal, Lit_Decimal},  {"0x1F", Cls_Literal, Lit_Hex},
        {"0X1", Cls_Literal, Lit_Hex},    {"017", Cls_Literal, Lit_Octal},
        {"42", Cls_Literal, Lit_Decimal}, {"\"s\"", Cls_Literal, Lit_String},
        {"abc", Cls_Ident, Sub_None},     {"-1", Cls_Ident, Sub_None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        const Token_Kind k = Cmdline_Value_Kind(c.Value);
        EXPECT_EQ(k.Class, c.Class);
        EXPECT_EQ(k.Subkind, c.Subkind);
    }
}

TEST_F(Lexer_Test, CmdlineMacros) {
    // Newest first, as the command line reader keeps them: /dA=1 /dB /dA=2 /dE= /d__LINE__=7
    base::Edit_Opt().Cmd_Defines = {
        {"__LINE__", "7"}, {"E", ""}, {"A", "2"}, {"B", std::nullopt}, {"A", "1"}};
    EXPECT_EQ(Tokens("A B E __LINE__\n#undef A\n#define B 3\nB"),
              "82.2 1 | 82.2w 1 | 82.2w 7 | 82.2w 1");
    // Command line macros count as predefined: #undef A is an error, and "#define B 3" draws a
    // warning and leaves B at 1.
    EXPECT_EQ(Messages(Console()),
              "E Attempt to undefine predefined macro / W Attempt to redefine a predefined macro");
}

} // namespace
