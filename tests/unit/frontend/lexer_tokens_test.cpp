#include <cctype>
#include <string>
#include <vector>

#include "base/options.h"
#include "frontend/lexer.h"
#include "lexer_dump.h"
#include "storage/ident_table.h"

using zarv_test::Lexer_Test;

namespace {

struct Options_Case {
    const char* Name;
    bool Ansi, Merge;
    uint8_t Vendor;
    const char* Source;
    const char* Expect;
};

const Options_Case Cases[] = {
    {"touching", false, false, base::V_None, "a+=b", "83 a | 72 += | 83 b"},
    {"blanks between", false, false, base::V_None, "a + = b", "83 a | 35w + | 71w = | 83w b"},
    {"blanks between /o", false, true, base::V_None, "a + = b", "83 a | 72w += | 83w b"},
    {"blanks between /s", true, false, base::V_None, "a + = b", "83 a | 35w + | 71w = | 83w b"},
    {"shift assign /o", false, true, base::V_None, "x < < = 1", "83 x | 75w <<= | 82.2w 1"},
    {"dollar", false, false, base::V_None, "$x x$", "83 $x | 83w x$"},
    {"ellipsis", false, false, base::V_None, "f(...)", "83 f | 32 ( | 66 ... | 59 )"},
    {"dot digit", false, false, base::V_None, "a.b .5", "83 a | 60 . | 83 b | 82.3w .5"},
    {"near default", false, false, base::V_None, "near far huge pascal cdecl",
     "86 near | 88w far | 87w huge | 83w pascal | 83w cdecl"},
    {"near unix", false, false, base::V_Unix, "near", "83 near"},
    {"near /s", true, false, base::V_Turbo, "near pascal", "83 near | 83w pascal"},
    {"turbo", false, false, base::V_Turbo, "near pascal cdecl interrupt fortran",
     "86 near | 90w pascal | 89w cdecl | 92w interrupt | 83w fortran"},
    {"prospero", false, false, base::V_Prospero, "near fortran", "83 near | 91w fortran"},
    {"specifiers dropped", false, false, base::V_None,
     "static inline int *restrict p; _Noreturn __inline__ void f",
     "1 static | 8w int | 39w * | 83w p | 65 ; | 13w void | 83w f"},
    {"specifiers dropped /s", true, false, base::V_None, "inline int", "8w int"},
    // Two "long" keywords in a row are one token; _Bool is a keyword in every dialect.
    {"long long", false, false, base::V_None, "unsigned long long x; long int long",
     "11 unsigned | 142w long long | 83w x | 65 ; | 10w long | 8w int | 10w long"},
    {"long long across a line end", true, false, base::V_Turbo, "long\nlong _Bool",
     "142 long long | 143w _Bool"},
    {"inline is a name for turbo", false, false, base::V_Turbo, "inline restrict __restrict x",
     "83 inline | 83w restrict | 83w x"},
    {"directive names", false, false, base::V_None, "define defined include exit",
     "83 define | 83w defined | 83w include | 83w exit"},
    {"keywords", false, false, base::V_None, "while sizeof volatile if else",
     "21 while | 31w sizeof | 15w volatile | 19w if | 20w else"},
    {"all operators", false, false, base::V_None,
     "->++--<<>>%^|~!<=>===!=&&||*=<<=>>=&=/=%=|=^=-=?:;[]{},",
     "61 -> | 62 ++ | 63 -- | 33 << | 34 >> | 41 % | 43 ^ | 46 | | 47 ~ | 48 ! | 50 <= | 51 >= | "
     "53 == | 54 != | 55 && | 56 || | 74 *= | 75 <<= | 76 >>= | 77 &= | 78 /= | 79 %= | 80 |= | "
     "81 ^= | 73 -= | 57 ? | 58 : | 65 ; | 69 [ | 70 ] | 67 { | 68 } | 64 ,"},
    {"line starts are white", false, false, base::V_None, "a\nb\n\n  c", "83 a | 83w b | 83w c"},
    {"no white after a literal", false, false, base::V_None, "\"s\" x 'c' y 1 z",
     "82.7 s | 83 x | 82.6w 'c' | 83 y | 82.2w 1 | 83w z"},
    {"adjacent strings", false, false, base::V_None, "\"a\\n\"  \"b\"\n  \"\\x41\\101\" ;",
     "82.7 a\\012bAA | 65 ;"},
    {"escaped quote", false, false, base::V_None, "\"say \\\"hi\\\"\"", "82.7 say \"hi\""},
    {"comment marks inside a literal", false, false, base::V_None, "\"a/*b*/\" '/*'",
     "82.7 a/*b*/ | 82.6 '/*'"},
    {"char literal escapes", false, false, base::V_None, "'\\'' '\\\\'",
     "82.6 '\\'' | 82.6 '\\\\'"},
    {"splice joins a word", false, false, base::V_None, "uns\\\nigned", "11 unsigned"},
    {"splice before blanks separates", false, false, base::V_None, "unsigned\\\n    int b;",
     "11 unsigned | 8w int | 83w b | 65 ;"},
    {"splice before a tab separates numbers", false, false, base::V_None, "1\\\n\t2",
     "82.2 1 | 82.2w 2"},
    {"word up to a comment", false, false, base::V_None, "ab/**/cd", "83 ab | 83w cd"},
    {"word up to a trigraph", false, false, base::V_None, "ab?\?(1?\?)",
     "83 ab | 69 [ | 82.2 1 | 70 ]"},
    {"splices inside a word", false, false, base::V_None, "abc\\\ndef\\\ngh x",
     "83 abcdefgh | 83w x"},
    {"long identifier", false, false, base::V_None,
     "an_identifier_of_more_than_sixty_three_characters_is_kept_whole_by_the_lexer_x1",
     "83 an_identifier_of_more_than_sixty_three_characters_is_kept_whole_by_the_lexer_x1"},
};

class Options_Table : public Lexer_Test, public ::testing::WithParamInterface<Options_Case> {};

TEST_P(Options_Table, TokenStream) {
    const Options_Case& c = GetParam();
    base::Edit_Opt().Ansi_Mode = c.Ansi;
    base::Edit_Opt().Merge_Ops = c.Merge;
    base::Edit_Opt().Vendor = c.Vendor;
    EXPECT_EQ(Tokens(c.Source), c.Expect);
    // No row here expects a message, so output of any kind fails it.
    EXPECT_EQ(Console(), "");
}

// No index is added here, so two rows whose names differ only in punctuation would collide, and
// GoogleTest rejects duplicate names. For example, near /s becomes near__s.
std::string Case_Name(const ::testing::TestParamInfo<Options_Case>& info) {
    std::string s;
    for (const char* p = info.param.Name; *p; ++p)
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Lexer, Options_Table, ::testing::ValuesIn(Cases), Case_Name);

// Sources whose tokens come with messages.
struct Message_Case {
    const char* Name;
    const char* Source;
    const char* Expect;
    // In the order they must appear; empty means that nothing may be printed.
    std::vector<std::string> Messages;
    bool Ansi = false;
};

const Message_Case Message_Cases[] = {
    {"dot dot", "a..b", "83 a | 60 . | 83 b", {"WARNING .. illegal . assumed"}},
    {"illegal character", "a @ b", "83 a | 85w @ | 83w b", {"ERROR(PP) Illegal token"}},
    {"stray hash",
     "a # b\nx",
     "83 a | 83w x",
     {"ERROR(PP) Preprocessor directive not first token"}},
    {"stray hash hash", "a ## b", "83 a | 85w ## | 83w b", {"ERROR(PP) Illegal token"}},
    {"dollar under /s", "$x", "85 $ | 83 x", {"ERROR(PP) Illegal token"}, true},
    {"unknown directive", "# foo bar\nx", "83w x", {"ERROR(PP) Unknown preprocessor directive"}},
    {"defined is no directive",
     "#defined\nx",
     "83w x",
     {"ERROR(PP) Unknown preprocessor directive"}},
    {"null directive", "#\n  #  \nx", "83w x", {}},
    {"unterminated string",
     "s = \"abc\nx",
     "83 s | 71w = | 82.7w abc | 83w x",
     {"ERROR(G) String constant exceeds source line"}},
    {"unterminated char",
     "'a\n#\nx",
     "82.6 'a' | 83w x",
     {"ERROR(G) char constant exceeds source line"}},
    // Looking for the "(" of a call drops line ends; the line after them still starts
    // a line, the line of the call's ")" does not.
    {"directive after a macro name ending a line",
     "#define f(x) x\nint f\n#define A 1\nA",
     "8w int | 83w f | 82.9w A",
     {}},
    {"conditional after a macro name and a blank line",
     "#define f(x) x\nf\n\n#if 0\nq\n#endif\nr",
     "83w f | 83w r",
     {}},
    {"hash after a call spanning lines",
     "#define f(x) x\nf(\n1) # 3\nr",
     "82.2w 1 | 83w r",
     {"ERROR(PP) Preprocessor directive not first token"}},
    // A directive name is never expanded, also when a macro of that name exists.
    {"directive name that is also a macro",
     "#define undef 1\n#define X 2\n#undef X\nX undef",
     "83w X | 82.9w undef",
     {}},
    // A keyword that its macro leaves in place (not expanded again, or a
    // function-like name without "(") is still the keyword.
    {"keyword left in place by its own macro",
     "#define const const\n#define sizeof(x) 4\nconst sizeof y",
     "14w const | 31w sizeof | 83w y",
     {}},
};

class Message_Table : public Lexer_Test, public ::testing::WithParamInterface<Message_Case> {};

TEST_P(Message_Table, TokensAndMessages) {
    const Message_Case& c = GetParam();
    base::Edit_Opt().Ansi_Mode = c.Ansi;
    EXPECT_EQ(Tokens(c.Source), c.Expect);
    std::string out = Console();
    size_t at = 0;
    for (const std::string& m : c.Messages) {
        size_t p = out.find(m, at);
        EXPECT_NE(p, std::string::npos) << m << " in:\n" << out;
        // The search resumes behind the last match, so messages have to come in the listed order
        // and a message listed twice must be printed twice. After a miss the position stays, and
        // the later messages are still looked for from there.
        if (p != std::string::npos) at = p + m.size();
    }
    // Rows with messages accept further output; rows without any do not.
    if (c.Messages.empty()) {
        EXPECT_EQ(out, "");
    }
}

std::string Message_Name(const ::testing::TestParamInfo<Message_Case>& info) {
    std::string s;
    for (const char* p = info.param.Name; *p; ++p)
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Lexer, Message_Table, ::testing::ValuesIn(Message_Cases), Message_Name);

} // namespace
