// Macro expansion: arguments, "#" and "##", rescanning, busy macros, and the
// tokens the parser finally sees.
#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/macro_expand.h"
#include "lexer_dump.h"
#include "prep_messages.h"

using zarv_test::Lexer_Test;
using zarv_test::Messages;
using namespace frontend;

namespace {

struct Expand_Case {
    const char* Name;
    const char* Text;
    // Tokens joined by " | ", each a class number, sometimes a point and a second number, then the
    // text. A "w" marks a blank or line break before the token: f(f(2)) on its own line starts
    // with "82.2w 2", while the + and 1 from the body x+1 have no "w".
    const char* Expect;
    // Compared even when empty, so "" demands that the case prints no error or warning. Several
    // messages are joined by " / ".
    const char* Msgs;
};

const Expand_Case Expand_Cases[] = {
    {"Nested", "#define f(x) x+1\nf(f(2))", "82.2w 2 | 35 + | 82.2 1 | 35 + | 82.2 1", ""},
    {"SelfReference", "#define a a b\na", "83w a | 83w b", ""},
    {"IndirectSelfReference", "#define a b\n#define b a\na b", "83w a | 83w b", ""},
    {"Stringize", "#define str(x) #x\nstr( a  \"q\\\\\" )", "82.7w a \"q\\\\\"", ""},
    {"StringizeEmpty", "#define str(x) #x\nstr()", "82.7w ", "W Null macro argument"},
    {"StringizeLoneBackslash", "#define str(x) #x\nstr(\\)", "82.7w \\", ""},
    {"StringizeBackslashBetweenNames", "#define str(x) #x\nstr(a\\b)", "82.7w a\\b", ""},
    {"StringizeQuoteInCharLiteral", "#define str(x) #x\nstr('\"')", "82.7w '\"'", ""},
    {"StringizeEscapedQuoteInString", "#define str(x) #x\nstr(\"\\\"\")", "82.7w \"\\\"\"", ""},
    {"PasteNumbers", "#define cat(a,b) a##b\ncat(12,34)", "82.2w 1234", ""},
    {"PasteIdentNumber", "#define cat(a,b) a##b\ncat(x,1)", "83w x1", ""},
    {"PasteUnderscore", "#define cat(a,b) a##b\ncat(_,x)", "83w _x", ""},
    {"PasteNumberIdent", "#define cat(a,b) a##b\ncat(1,x)", "85w 1x", "E Illegal token"},
    {"PasteOperator", "#define cat(a,b) a##b\ncat(+,=)", "72w +=", ""},
    {"PasteHexDigits", "#define cat(a,b) a##b\ncat(0x,12)", "82.4w 0X12", ""},
    {"PasteFloat", "#define cat(a,b) a##b\ncat(1,.5)", "82.3w 1.5", ""},
    {"PasteEmptyRight", "#define cat(a,b) a##b\ncat(x,)", "83w x", "W Null macro argument"},
    {"PasteEmptyLeft", "#define cat(a,b) a##b\ncat(,x)", "83w x", "W Null macro argument"},
    {"PasteBothEmpty", "#define cat(a,b) a##b\n[cat(,)]", "69w [ | 70 ]",
     "W Null macro argument / W Null macro argument"},
    {"PasteEmptyInDeclaration", "#define cat(a,b) a##b\nint cat(x,) = 1;",
     "8w int | 83w x | 71w = | 82.2w 1 | 65 ;", "W Null macro argument"},
    {"PasteEmptyMiddle", "#define cat3(a,b,c) a##b##c\ncat3(x,,1)", "83w x1",
     "W Null macro argument"},
    {"PasteEmptyAfterBodyToken", "#define v(n) var_##n\nv()", "83w var_", "W Null macro argument"},
    {"PasteEmptyBeforeBodyToken", "#define v(n) n##_t\nv()", "83w _t", "W Null macro argument"},
    {"PasteInBody", "#define v(n) var_##n\nv(2)", "83w var_2", ""},
    {"PasteArgsNotExpanded", "#define X 9\n#define cat(a,b) a##b\ncat(X,X) X", "83w XX | 82.9w X",
     ""},
    {"ArgumentsExpandedFirst", "#define X 9\n#define id(a) a\nid(X)", "82.2w 9", ""},
    {"NoParenStaysIdent", "#define f(x) x\nf\n\n;", "83w f | 65w ;", ""},
    {"ArgsAcrossLines", "#define f(x,y) y x\nf(1,\n2)", "82.2w 2 | 82.2w 1", ""},
    {"NestedParensInArg", "#define f(x) [x]\nf((1,2))",
     "69w [ | 32 ( | 82.2 1 | 64 , | 82.2 2 | 59 ) | 70 ]", ""},
    {"TooFewArgs", "#define f(x,y) x\nf(1)", "83w f | 32 ( | 82.2 1 | 59 )",
     "E Missing arguments in macro call"},
    {"SurplusArgs", "#define f(x) x\nf(1,(2,3))", "82.2w 1",
     "W Ignoring surplus arguments in macro call"},
    {"EmptyParamList", "#define f() 7\nf()", "82.2w 7", ""},
    {"EmptyBody", "#define e\na e b", "83w a | 83w b", ""},
    {"EmptyFunctionBody", "#define e(x)\na e(1) b", "83w a | 83w b", ""},
    {"OneTokenExpansionIsFinal", "#define g(y) y\n#define f g\nf(3)",
     "83w g | 32 ( | 82.2 3 | 59 )", ""},
    {"LastTokenExaminedAgain", "#define g(y) y\n#define f g g\nf(3)", "83w g | 82.2w 3", ""},
    {"HashWithoutParamIsIllegal", "#define h(x) # y\nh(1)", "85w # | 83w y", "E Illegal token"},
    {"MacroInArgOfSameMacro", "#define f(x) (x)\nf(f(1))", "32w ( | 32 ( | 82.2 1 | 59 ) | 59 )",
     ""},
    {"OperatorsTouchAfterExpansion", "#define m -\na m= b", "83w a | 73w -= | 83w b", ""},
    // Variadic macros: "..." takes the rest of the arguments, commas and all.
    {"VaArgsTakeTheRest", "#define f(a, ...) [__VA_ARGS__] a\nf(1, 2, (3, 4))",
     "69w [ | 82.2 2 | 64 , | 32w ( | 82.2 3 | 64 , | 82.2w 4 | 59 ) | 70 ] | 82.2w 1", ""},
    {"VaArgsLeftOut", "#define f(a, ...) a __VA_ARGS__;\nf(1)", "82.2w 1 | 65 ;", ""},
    {"VaArgsEmpty", "#define f(...) [__VA_ARGS__]\nf()", "69w [ | 70 ]", ""},
    {"VaArgsStringized", "#define s(...) #__VA_ARGS__\ns(a,b, c)", "82.7w a,b, c", ""},
    {"VaArgsNamed", "#define f(x, rest...) rest x\nf(1, 2, 3)", "82.2w 2 | 64 , | 82.2w 3 | 82.2w 1",
     ""},
    {"CommaPasteDropsCommaBeforeEmptyVaArgs", "#define f(a, ...) g(a, ## __VA_ARGS__)\nf(1)",
     "83w g | 32 ( | 82.2 1 | 59 )", ""},
    {"CommaPasteKeepsVaArgs", "#define f(a, ...) g(a,##__VA_ARGS__)\nf(1,x y)",
     "83w g | 32 ( | 82.2 1 | 64 , | 83 x | 83w y | 59 )", ""},
    {"VaArgsStillNeedTheNamedOnes", "#define f(a, b, ...) a\nf(1)",
     "83w f | 32 ( | 82.2 1 | 59 )", "E Missing arguments in macro call"},
};

class Expand_Table : public Lexer_Test, public ::testing::WithParamInterface<Expand_Case> {};

TEST_P(Expand_Table, TokensAfterExpansion) {
    const Expand_Case& c = GetParam();
    EXPECT_EQ(Tokens(c.Text), c.Expect);
    EXPECT_EQ(Messages(Console()), c.Msgs);
}

// GoogleTest takes Name as the test's name, so a new row needs a unique one made of letters and
// digits, without blanks.
INSTANTIATE_TEST_SUITE_P(Macro, Expand_Table, ::testing::ValuesIn(Expand_Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// __LINE__ is the line within its file, as C counts it, also after an include.
TEST_F(Lexer_Test, LineAndFileAreMadeAtEachUse) {
    Dir.Write("inc.h", "\n__LINE__ __FILE__\n#line 20\n__LINE__\n");
    EXPECT_EQ(Tokens("a\n#include \"inc.h\"\n__LINE__\n"),
              "83 a | 82.2w 2 | 82.7w inc.h | 82.2w 20 | 82.2w 3");
}

TEST_F(Lexer_Test, FileNameHasBackslashesDoubledAndIsNotCut) {
    const std::string name(100, 'n');
    Dir.Write("t.c", "");
    Start("#line 5 \"a\\\\" + name + "\"\n__FILE__\n");
    const Tok_H t = Get_Token();
    // #line keeps the raw text (two backslashes); __FILE__ doubles them and the
    // parser's literal has its escapes resolved again.
    EXPECT_EQ(zarv_test::Show_Token(t), "82.7w a\\\\" + name);
}

// Expected answers of the five predicates for one pasted text; no row below sets more than one
// flag.
struct Glue_Text_Case {
    const char* Text;
    bool Ident, Decimal, Octal, Hex, Float;
};

// "0x" passes as hex without a digit, "018" is neither octal nor decimal, "12uL" may mix suffix
// letters but "12uu" may not repeat one, and "e5" is an identifier, not an exponent.
const Glue_Text_Case Glue_Text_Cases[] = {
    {"x1", true, false, false, false, false},     {"1x", false, false, false, false, false},
    {"12uL", false, true, false, false, false},   {"12uu", false, false, false, false, false},
    {"017", false, false, true, false, false},    {"018", false, false, false, false, false},
    {"0x", false, false, false, true, false},     {"0x1fUL", false, false, false, true, false},
    {"1.5e+3", false, false, false, false, true}, {"1.5f", false, false, false, false, true},
    {"1.f5", false, false, false, false, false},  {"e5", true, false, false, false, false},
    {"15", false, true, false, false, false},     {"1..5", false, false, false, false, false},
};

TEST(Glue_Text, PastedTextTests) {
    for (const auto& c : Glue_Text_Cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(Glue_Ident_Ok(c.Text), c.Ident);
        EXPECT_EQ(Glue_Decimal_Ok(c.Text), c.Decimal);
        EXPECT_EQ(Glue_Octal_Ok(c.Text), c.Octal);
        EXPECT_EQ(Glue_Hex_Ok(c.Text), c.Hex);
        EXPECT_EQ(Glue_Float_Ok(c.Text), c.Float);
    }
}

// With the option on, va_arg(ap, int) shrinks to ap and offsetof(...) to 0. The second Tokens call
// must find va_arg a plain identifier again, so definitions from the first call may not linger.
TEST_F(Lexer_Test, StandardDefinitionsWithT) {
    base::Edit_Opt().Std_Typedefs = true;
    EXPECT_EQ(Tokens("va_arg(ap, int) offsetof(struct s, m) _$1"), "83 ap | 82.2w 0 | 83w _$1");
    EXPECT_EQ(Messages(Console()), "");
    base::Edit_Opt().Std_Typedefs = false;
    EXPECT_EQ(Tokens("va_arg(ap, int)"), "83 va_arg | 32 ( | 83 ap | 64 , | 8w int | 59 )");
}

} // namespace
