// Numbers as the lexer scans them, and literal texts as they convert.
#include <cctype>
#include <string>

#include "base/options.h"
#include "base/run_end.h"
#include "frontend/constants.h"
#include "frontend/tokens.h"
#include "lexer_dump.h"

using zarv_test::Lexer_Test;
using namespace frontend;

namespace {

// Test name suffixes may hold only letters, digits and underscores and must be unique within a
// suite. Other characters become underscores, and the index keeps equal texts apart: the source
// 0.5 at index 5 gives 0_5_5, and 'abc', listed twice in Convert_Cases, still gives two names.
std::string Param_Name(const char* text, size_t index) {
    std::string s;
    for (const char* p = text; *p; ++p)
        s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s + "_" + std::to_string(index);
}

struct Scan_Case {
    const char* Source;
    const char* Expect;  // the token dump
    const char* Message; // "" for none
};

const Scan_Case Scan_Cases[] = {
    {"0", "82.1 0", ""},
    {"017", "82.1 017", ""},
    {"08", "85 08", "WARNING Illegal octal number"},
    {"08.5", "82.3 08.5", ""},
    {"09e1", "82.3 09e1", ""},
    {"0.5", "82.3 0.5", ""},
    {"0x", "85 0X", "ERROR(PP) Illegal token"},
    {"0xFFu", "82.4 0XFFU", ""},
    {"0X1fL", "82.4 0X1fL", ""},
    {"1e", "85 1e", "WARNING Digit expected"},
    {"1e+", "85 1e+", "WARNING Digit expected"},
    {"1.e5", "82.3 1.e5", ""},
    {"1.", "82.3 1.", ""},
    {"1.5E-3f", "82.3 1.5E-3f", ""},
    {".5e2L", "82.3 .5e2L", ""},
    {"12lu", "82.2 12UL", ""},
    {"12uL", "82.2 12UL", ""},
    {"12l", "82.2 12L", ""},
    // long long's suffixes, as C99 writes them.
    {"12ull", "82.2 12ULL", ""},
    {"12LLu", "82.2 12ULL", ""},
    {"0x1fll", "82.4 0X1fLL", ""},
    {"12lll", "82.2 12LL | 83 l", "WARNING Number not followed by whitespace/punctuation"},
    {"12abc", "82.2 12 | 83 abc", "WARNING Number not followed by whitespace/punctuation"},
    {"12_", "82.2 12 | 83 _", "WARNING Number not followed by whitespace/punctuation"},
    {"1.5.", "82.3 1.5 | 60 .", ""},
    // Hexadecimal floating constants become the shortest decimal text of their value.
    {"0x1p-52", "82.3 2.220446049250313e-16", ""},
    {"0x1.8p1", "82.3 3e+00", ""},
    {"0X.8P+0f", "82.3 5e-01f", ""},
    {"0x1.999999999999ap-4", "82.3 1e-01", ""},
    {"0x1.fffffffffffffp1023L", "82.3 1.7976931348623157e+308L", ""},
    {"0x1p-1074", "82.3 5e-324", ""},
    {"0x1p99999", "82.3 1e999", ""},
    {"0x1.8", "85 0X1.8", "WARNING Illegal hexadecimal floating constant"},
    {"0x1p+", "85 0X1p+", "WARNING Digit expected"},
    // Binary constants become hexadecimal ones.
    {"0b1010", "82.4 0XA", ""},
    {"0B11110101u", "82.4 0XF5U", ""},
    {"0b10000000000000000000000000000000001LL", "82.4 0X400000001LL", ""},
    {"0b102", "85 0B102", "WARNING Illegal binary number"},
    {"0b", "85 0B", "WARNING Illegal binary number"},
};

class Scan_Table : public Lexer_Test, public ::testing::WithParamInterface<Scan_Case> {};

TEST_P(Scan_Table, NormalFormAndMessages) {
    const Scan_Case& c = GetParam();
    EXPECT_EQ(Tokens(c.Source), c.Expect);
    std::string out = Console();
    // With no message expected the whole console output must be empty, so a stray warning fails
    // the row too; otherwise finding the text anywhere is enough.
    if (*c.Message == 0) {
        EXPECT_EQ(out, "");
    } else {
        EXPECT_NE(out.find(c.Message), std::string::npos) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Constants, Scan_Table, ::testing::ValuesIn(Scan_Cases),
                         [](const auto& info) {
                             return Param_Name(info.param.Source, info.index);
                         });

struct Convert_Case {
    const char* Text;
    uint8_t Subkind;
    uint8_t Int_Size; // 2, or 4 for /l
    bool Force_Long;
    uint8_t Size;
    int64_t Value;
    const char* Message;
};

const Convert_Case Convert_Cases[] = {
    {"32767", Lit_Decimal, 2, false, Const_Int, 32767, ""},
    {"32768", Lit_Decimal, 2, false, Const_Long, 32768, ""},
    {"65535", Lit_Decimal, 2, false, Const_Long, 65535, ""},
    {"40000", Lit_Decimal, 2, false, Const_Long, 40000, ""},
    {"70000", Lit_Decimal, 2, false, Const_Long, 70000, ""},
    {"3000000000", Lit_Decimal, 2, false, Const_Ulong, -1294967296, ""},
    {"4294967295", Lit_Decimal, 2, false, Const_Ulong, -1, ""},
    // Beyond 32 bits a constant is a long long, as in C99; beyond 64 bits truncated.
    {"4294967296", Lit_Decimal, 2, false, Const_Llong, 4294967296, ""},
    {"9223372036854775807", Lit_Decimal, 2, false, Const_Llong, INT64_MAX, ""},
    {"18446744073709551615", Lit_Decimal, 2, false, Const_Ullong, -1, ""},
    {"18446744073709551616", Lit_Decimal, 2, false, Const_Int, 0,
     "WARNING Constant may be truncated"},
    {"5LL", Lit_Decimal, 2, false, Const_Llong, 5, ""},
    {"5ULL", Lit_Decimal, 4, false, Const_Ullong, 5, ""},
    {"0XFFFF", Lit_Hex, 2, false, Const_Uint, 65535, ""},
    {"0X9C40", Lit_Hex, 2, false, Const_Uint, 40000, ""},
    {"0X11170", Lit_Hex, 2, false, Const_Long, 70000, ""},
    {"0XFFFFFFFF", Lit_Hex, 2, false, Const_Ulong, -1, ""},
    {"0X100000000", Lit_Hex, 2, false, Const_Llong, 4294967296, ""},
    {"0XFFFFFFFFFFFFFFFF", Lit_Hex, 2, false, Const_Ullong, -1, ""},
    {"0Xff", Lit_Hex, 2, false, Const_Int, 255, ""},
    {"0177777", Lit_Octal, 2, false, Const_Uint, 65535, ""},
    {"017", Lit_Octal, 2, false, Const_Int, 15, ""},
    {"0", Lit_Octal, 2, false, Const_Int, 0, ""},
    {"040000000000", Lit_Octal, 2, false, Const_Llong, 4294967296, ""},
    {"10U", Lit_Decimal, 2, false, Const_Uint, 10, ""},
    {"10L", Lit_Decimal, 2, false, Const_Long, 10, ""},
    {"10UL", Lit_Decimal, 2, false, Const_Ulong, 10, ""},
    {"40000U", Lit_Decimal, 2, false, Const_Ulong, 40000, ""},
    {"0XFFFFU", Lit_Hex, 2, false, Const_Uint, 65535, ""},
    {"5", Lit_Decimal, 4, false, Const_Long, 5, ""},
    {"0XFFFF", Lit_Hex, 4, false, Const_Ulong, 65535, ""},
    {"5", Lit_Decimal, 2, true, Const_Long, 5, ""},
    // Character constants.
    {"'ab'", Lit_Char, 2, false, Const_Int, 24930, ""},
    {"'abc'", Lit_Char, 2, false, Const_Int, 32767, "WARNING Too many characters in char constant"},
    {"'abc'", Lit_Char, 4, false, Const_Long, 6382179, ""},
    {"'a'", Lit_Char, 2, true, Const_Long, 97, ""},
    {"'\\0'", Lit_Char, 2, false, Const_Int, 0, ""},
    {"'\\400'", Lit_Char, 2, false, Const_Int, 0, "WARNING Too many bits in octal char constant"},
    {"'\\101'", Lit_Char, 2, false, Const_Int, 65, ""},
    {"'\\1012'", Lit_Char, 2, false, Const_Int, 65 * 256 + '2', ""},
    {"'\\x41'", Lit_Char, 2, false, Const_Int, 65, ""},
    {"'\\x100'", Lit_Char, 2, false, Const_Int, 0, "WARNING Too many bits in hex char constant"},
    {"'\\x'", Lit_Char, 2, false, Const_Int, 0, "WARNING Illegal hex constant"},
    {"'\\n'", Lit_Char, 2, false, Const_Int, 10, ""},
    {"'\\a\\b'", Lit_Char, 2, false, Const_Int, 7 * 256 + 8, ""},
    {"'\\''", Lit_Char, 2, false, Const_Int, '\'', ""},
    {"'\\\\'", Lit_Char, 2, false, Const_Int, '\\', ""},
    {"'\\q'", Lit_Char, 2, false, Const_Int, '\\' * 256 + 'q', "WARNING Unknown escape sequence"},
    {"''", Lit_Char, 2, false, Const_Int, 0, "WARNING Illegal char constant"},
    // A first byte above 127 of a signed char gives the negative char value.
    {"'\\xFF'", Lit_Char, 2, false, Const_Int, -1, ""},
    {"'\\200'", Lit_Char, 2, false, Const_Int, -128, ""},
    {"'\\377'", Lit_Char, 4, false, Const_Long, -1, ""},
    {"'\\377a'", Lit_Char, 4, false, Const_Long, -256 + 'a', ""},
};

class Convert_Table : public Lexer_Test, public ::testing::WithParamInterface<Convert_Case> {};

TEST_P(Convert_Table, TypeAndValue) {
    const Convert_Case& c = GetParam();
    // Set before the conversion, because with a 4-byte int even a plain 5 comes out as Const_Long.
    base::Edit_Opt().Int_Size = c.Int_Size;
    Int_Const r = Convert_Const(c.Text, c.Subkind, c.Force_Long);
    EXPECT_EQ(r.Size, c.Size);
    EXPECT_EQ(r.Value, c.Value);
    std::string out = Console();
    if (*c.Message == 0) {
        EXPECT_EQ(out, "");
    } else {
        EXPECT_NE(out.find(c.Message), std::string::npos) << out;
        EXPECT_EQ(out.find(c.Message), out.rfind(c.Message)) << "reported once";
    }
}

INSTANTIATE_TEST_SUITE_P(Constants, Convert_Table, ::testing::ValuesIn(Convert_Cases),
                         [](const auto& info) { return Param_Name(info.param.Text, info.index); });

// With unsigned char the first byte is not sign-extended: '\200a' is 128 * 256 + 97 = 32865, where
// signed char would make it -128 * 256 + 97. Forced long, it need not fit 16 bits.
TEST_F(Lexer_Test, UnsignedPlainCharKeepsHighBytesPositive) {
    base::Edit_Opt().Char_Signed = false;
    EXPECT_EQ(Convert_Const("'\\xFF'", Lit_Char, false).Value, 255);
    EXPECT_EQ(Convert_Const("'\\200a'", Lit_Char, true).Value, 128 * 256 + 'a');
}

TEST_F(Lexer_Test, DoLetWidens) {
    const uint8_t with_l[4] = {2, 3, 2, 3};
    const uint8_t with_u[4] = {1, 1, 3, 3};
    for (uint8_t t = 0; t < 4; ++t) {
        EXPECT_EQ(Do_Let(t, 'L'), with_l[t]);
        EXPECT_EQ(Do_Let(t, 'U'), with_u[t]);
    }
    EXPECT_THROW(Do_Let(0, 'F'), base::Run_End);
    EXPECT_NE(Console().find("DO_LET"), std::string::npos);
}

struct String_Case {
    const char* Text;
    // A std::string with its own length, since results may hold zero bytes that would end a C
    // string: \0x gives two bytes, zero and x.
    std::string Expect;
    const char* Message;
};

// Unlike in character constants, an unknown escape drops its backslash without a message: \q is q
// here but two bytes, with a warning, in Convert_Cases.
const String_Case String_Cases[] = {
    {"\"abc\"", "abc", ""},
    {"\"\"", "", ""},
    {"\"a\\tb\\n\"", "a\tb\n", ""},
    {"\"\\a\\b\\f\\r\\v\"", "\a\b\f\r\v", ""},
    {"\"\\101B\"", "AB", ""},
    {"\"\\0x\"", std::string("\0x", 2), ""},
    {"\"\\1011\"", "\t", ""}, // every octal digit counts: 01011 is 521, modulo 256 9
    {"\"\\x4142\"", "B", ""}, // every hex digit counts
    {"\"\\x\"", std::string("\0", 1), "WARNING No digits in \\x escape sequence"},
    {"\"\\xg\"", std::string("\0g", 2), "WARNING No digits in \\x escape sequence"},
    {"\"say \\\"hi\\\"\"", "say \"hi\"", ""},
    {"\"\\q\\\\\"", "q\\", ""},
    {"abc", "abc", ""}, // not a string literal: unchanged
};

class String_Table : public Lexer_Test, public ::testing::WithParamInterface<String_Case> {};

TEST_P(String_Table, EscapesResolved) {
    const String_Case& c = GetParam();
    std::string s = c.Text;
    Convert_Str(s);
    EXPECT_EQ(s, c.Expect);
    std::string out = Console();
    if (*c.Message == 0) {
        EXPECT_EQ(out, "");
    } else {
        EXPECT_NE(out.find(c.Message), std::string::npos) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(Constants, String_Table, ::testing::ValuesIn(String_Cases),
                         [](const auto& info) { return Param_Name(info.param.Text, info.index); });

TEST_F(Lexer_Test, StringWithoutClosingQuoteIsAnInternalError) {
    std::string s = "\"abc";
    EXPECT_THROW(Convert_Str(s), base::Run_End);
    EXPECT_NE(Console().find("CONVERT_STR"), std::string::npos);
}

} // namespace
