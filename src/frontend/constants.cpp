#include "frontend/constants.h"

#include <charconv>

#include "base/chars.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "frontend/reader.h"
#include "frontend/tokens.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"

namespace frontend {
namespace {

using base::Is_Digit;
using base::Is_Hex;
using base::Is_Letter;
using base::Is_Octal;

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// The caller has to check Is_Hex first, as other characters give a meaningless number. Both cases
// work: 'b' becomes 'B' - 'A' + 10 = 11.
int Hex_Value(char c) {
    if (Is_Digit(c)) return c - '0';
    return Upper(c) - 'A' + 10;
}

// The number scanner's reading state: the text so far and the token's class.
struct Number_Scan {
    // Text and Cls refer to the variables of Scan_Number's caller, so a helper that finds an error
    // marks the token directly.
    std::string& Text;
    uint8_t& Cls;
    // Overwritten as soon as a prefix, point or exponent shows another form than decimal;
    // Scan_Number returns it.
    uint8_t Sub;

    // Callers look at Next_Char first, so a character that does not belong to the number stays in
    // the reader.
    void Take_Append() { Text += Get_Char(); }

    // At least one digit has to follow. For "1e+" the text stays "1e+", the token becomes illegal
    // and the character after it is not consumed.
    void Digits_Required() {
        if (!Is_Digit(Next_Char())) {
            base::Report_Warning("Digit expected");
            Cls = Cls_Illegal;
            return;
        }
        while (Is_Digit(Next_Char()))
            Take_Append();
    }

    void Float_Suffix() {
        char c = Next_Char();
        if (c == 'F' || c == 'L' || c == 'f' || c == 'l') Take_Append();
    }

    // Entered with the "E" still unread. Digits are required after the optional sign, so "1e-5f"
    // is taken whole but "1e-" is illegal.
    void Exponent() {
        Take_Append();
        if (Next_Char() == '+' || Next_Char() == '-') Take_Append();
        Digits_Required();
        Float_Suffix();
    }

    // A fraction or exponent after the integer digits; false when none follows.
    bool Floating_Tail() {
        if (Next_Char() == '.') {
            Sub = Lit_Float;
            Take_Append();
            // Digits after the point may be missing here, because "1." is a complete number.
            while (Is_Digit(Next_Char()))
                Take_Append();
            if (Next_Char() == 'E' || Next_Char() == 'e')
                Exponent();
            else
                Float_Suffix();
            return true;
        }
        if (Next_Char() == 'E' || Next_Char() == 'e') {
            Sub = Lit_Float;
            Exponent();
            return true;
        }
        return false;
    }

    // A hexadecimal floating constant after "0X" and its integer digits (C99): the
    // text becomes the shortest decimal form of its value, which gives back the same
    // double (or float, with the suffix f), so the rest of the translation takes it
    // as any floating literal.
    void Hex_Float() {
        Sub = Lit_Float;
        std::string digits = Text.substr(2);
        if (Next_Char() == '.') {
            digits += Get_Char();
            while (Is_Hex(Next_Char()))
                digits += Get_Char();
        }
        if (digits == "." || digits.empty() || (Next_Char() != 'P' && Next_Char() != 'p')) {
            base::Report_Warning("Illegal hexadecimal floating constant");
            Text = "0X" + digits;
            Cls = Cls_Illegal;
            return;
        }
        digits += Get_Char();
        if (Next_Char() == '+' || Next_Char() == '-') digits += Get_Char();
        const size_t exp_digits = digits.size();
        while (Is_Digit(Next_Char()))
            digits += Get_Char();
        if (digits.size() == exp_digits) {
            base::Report_Warning("Digit expected");
            Text = "0X" + digits;
            Cls = Cls_Illegal;
            return;
        }
        char suffix = 0;
        const char c = Next_Char();
        if (c == 'F' || c == 'L' || c == 'f' || c == 'l') suffix = Get_Char();
        const bool single = suffix == 'F' || suffix == 'f';
        const char* first = digits.data();
        const char* last = first + digits.size();
        char out[64];
        std::to_chars_result r{};
        double d = 0;
        float f = 0;
        const auto got = single ? std::from_chars(first, last, f, std::chars_format::hex)
                                : std::from_chars(first, last, d, std::chars_format::hex);
        if (got.ec == std::errc::result_out_of_range) {
            // Beyond the type's range: as a decimal constant beyond it would be.
            const bool tiny =
                digits.find("p-") != std::string::npos || digits.find("P-") != std::string::npos;
            Text = tiny ? "0.0" : "1e999";
        } else {
            r = single ? std::to_chars(out, out + sizeof out, f, std::chars_format::scientific)
                       : std::to_chars(out, out + sizeof out, d, std::chars_format::scientific);
            Text.assign(out, r.ptr);
        }
        if (suffix) Text += suffix;
    }

    // The binary digits of a constant after "0B" (a GNU extension, and C23): the text
    // becomes the same value in hexadecimal, so it is taken as a hexadecimal constant.
    void Binary() {
        Sub = Lit_Hex;
        std::string bits;
        while (Next_Char() == '0' || Next_Char() == '1')
            bits += Get_Char();
        if (bits.empty() || Is_Digit(Next_Char())) {
            base::Report_Warning("Illegal binary number");
            Cls = Cls_Illegal;
            while (Is_Digit(Next_Char()))
                bits += Get_Char();
            Text = "0B" + bits;
            return;
        }
        static const char Hex_Digits[] = "0123456789ABCDEF";
        std::string hex;
        for (size_t end = bits.size(); end > 0;) {
            const size_t start = end >= 4 ? end - 4 : 0;
            int v = 0;
            for (size_t i = start; i < end; ++i)
                v = v * 2 + (bits[i] - '0');
            hex.insert(hex.begin(), Hex_Digits[v]);
            end = start;
        }
        Text = "0X" + hex;
        Int_Suffix();
    }

    // "u", "l", "ul", "lu" in any case are written "U", "L", "UL", "UL"; long long's
    // "ll", "ull", "llu" are written "LL", "ULL", "ULL".
    void Int_Suffix() {
        bool had_u = false;
        if (Next_Char() == 'U' || Next_Char() == 'u') {
            Get_Char();
            Text += 'U';
            had_u = true;
        }
        if (Next_Char() == 'L' || Next_Char() == 'l') {
            const char l = Get_Char();
            const bool twice = Next_Char() == l;
            if (twice) Get_Char();
            if (!had_u && (Next_Char() == 'U' || Next_Char() == 'u')) {
                Text += 'U';
                Get_Char();
            }
            Text += twice ? "LL" : "L";
        }
    }
};

} // namespace

uint8_t Scan_Number(char first, std::string& text, uint8_t& cls) {
    text.clear();
    Number_Scan n{text, cls, Lit_Decimal};
    if (first == '.') {
        n.Sub = Lit_Float;
        text += '.';
        n.Digits_Required();
        if (Next_Char() == 'E' || Next_Char() == 'e')
            n.Exponent();
        else
            n.Float_Suffix();
    } else if (first == '0') {
        text += '0';
        if (Next_Char() == 'X' || Next_Char() == 'x') {
            n.Sub = Lit_Hex;
            Get_Char();
            text += 'X';
            bool any = false;
            while (Is_Hex(Next_Char())) {
                n.Take_Append();
                any = true;
            }
            if (Next_Char() == '.' || Next_Char() == 'P' || Next_Char() == 'p')
                n.Hex_Float();
            else if (!any)
                cls = Cls_Illegal;
            else
                n.Int_Suffix();
        } else if (Next_Char() == 'B' || Next_Char() == 'b') {
            Get_Char();
            n.Binary();
        } else {
            n.Sub = Lit_Octal;
            while (Is_Octal(Next_Char()))
                n.Take_Append();
            if (Next_Char() == '8' || Next_Char() == '9') {
                n.Sub = Lit_Float;
                while (Is_Digit(Next_Char()))
                    n.Take_Append();
            }
            if (!n.Floating_Tail()) {
                if (n.Sub == Lit_Float) {
                    base::Report_Warning("Illegal octal number");
                    cls = Cls_Illegal;
                } else {
                    n.Int_Suffix();
                }
            }
        }
    } else {
        text += first;
        while (Is_Digit(Next_Char()))
            n.Take_Append();
        if (!n.Floating_Tail()) n.Int_Suffix();
    }
    char c = Next_Char();
    if (Is_Letter(c) || c == '_' || c == '$')
        base::Report_Warning("Number not followed by whitespace/punctuation");
    return n.Sub;
}

uint8_t Do_Let(uint8_t t, char letter) {
    static const uint8_t With_L[4] = {Const_Long, Const_Ulong, Const_Long, Const_Ulong};
    static const uint8_t With_U[4] = {Const_Uint, Const_Uint, Const_Ulong, Const_Ulong};
    if (t > 3) t = Const_Int;
    if (letter == 'L') return With_L[t];
    if (letter == 'U') return With_U[t];
    base::Report_Error(base::Err::Internal, "DO_LET");
    return t;
}

namespace {

// The value of a character constant's text: quote, characters and escapes, quote.
Int_Const Char_Const(const std::string& text, bool force_long) {
    size_t i = (!text.empty() && text[0] == '\'') ? 1 : 0;
    const size_t n = text.size();
    int count = 0;
    uint32_t acc = 0;
    auto shift = [&](uint32_t v) {
        // A first byte above 127 of a signed plain char starts the accumulator
        // all ones above it, so the constant comes out negative as a signed char.
        if (count == 0 && v > 127 && base::Opt().Char_Signed) acc = 2147483647u;
        acc = acc * 256u + v;
        ++count;
    };
    while (i < n && text[i] != '\'') {
        char c = text[i++];
        if (c != '\\' || i >= n) {
            shift(static_cast<uint8_t>(c));
            continue;
        }
        char e = text[i++];
        uint32_t v = 0;
        switch (e) {
        case '\'':
        case '"':
        case '?':
        case '\\': v = static_cast<uint8_t>(e); break;
        case 'a': v = 7; break;
        case 'b': v = 8; break;
        case 'f': v = 12; break;
        case 'n': v = 10; break;
        case 'r': v = 13; break;
        case 't': v = 9; break;
        case 'v': v = 11; break;
        case 'x': {
            int digits = 0;
            while (digits < 3 && i < n && Is_Hex(text[i])) {
                v = v * 16 + static_cast<uint32_t>(Hex_Value(text[i++]));
                ++digits;
            }
            if (digits == 0)
                base::Report_Warning("Illegal hex constant");
            else if (v > 255)
                base::Report_Warning("Too many bits in hex char constant");
            v &= 255;
            break;
        }
        default:
            if (Is_Octal(e)) {
                v = static_cast<uint32_t>(e - '0');
                for (int k = 0; k < 2 && i < n && Is_Octal(text[i]); ++k)
                    v = v * 8 + static_cast<uint32_t>(text[i++] - '0');
                if (v > 255) base::Report_Warning("Too many bits in octal char constant");
                v &= 255;
            } else {
                base::Report_Warning("Unknown escape sequence");
                shift('\\');
                v = static_cast<uint8_t>(e);
            }
            break;
        }
        shift(v);
    }
    if (count > base::Opt().Int_Size) base::Report_Warning("Too many characters in char constant");
    if (count == 0) base::Report_Warning("Illegal char constant");
    Int_Const r;
    if (base::Int_Is_Long() || force_long) {
        r.Size = Const_Long;
        r.Value = static_cast<int32_t>(acc);
    } else {
        int32_t s = static_cast<int32_t>(acc);
        r.Size = Const_Int;
        r.Value = s < -32768 ? -32768 : s > 32767 ? 32767 : s;
    }
    return r;
}

} // namespace

namespace {

// A constant beyond 32 bits, or with the suffix LL: long long when it fits one,
// unsigned long long when it has the suffix U or does not fit.
Int_Const Long_Long_Const(uint64_t v, bool had_u) {
    Int_Const r;
    const bool fits = v <= static_cast<uint64_t>(INT64_MAX);
    r.Size = had_u || !fits ? Const_Ullong : Const_Llong;
    r.Value = static_cast<int64_t>(v);
    return r;
}

} // namespace

Int_Const Convert_Const(const std::string& text, uint8_t subkind, bool force_long) {
    if (subkind == Lit_Char) return Char_Const(text, force_long);
    uint8_t t = Const_Int;
    uint32_t v = 0;
    uint64_t wide = 0; // the value in 64 bits
    int l_count = 0;
    bool had_u = false, wide_truncated = false;
    bool truncated = false;
    size_t i = 0;
    uint32_t base = 8;
    if (subkind == Lit_Decimal) {
        base = 10;
    } else if (subkind == Lit_Hex) {
        base = 16;
        if (text.size() >= 2 && text[0] == '0' && Upper(text[1]) == 'X') i = 2;
    } else if (!text.empty() && text[0] == '0') {
        i = 1;
    }
    for (; i < text.size(); ++i) {
        char c = text[i];
        bool suffix = base == 16 ? Upper(c) >= 'G' : c > '9';
        if (suffix) {
            if (Upper(c) == 'L') ++l_count;
            if (Upper(c) == 'U') had_u = true;
            // The second L of long long's suffix leaves the type as one L does.
            if (!(Upper(c) == 'L' && l_count == 2)) t = Do_Let(t, Upper(c));
            continue;
        }
        if (c < '0') continue;
        uint32_t d =
            base == 16 ? static_cast<uint32_t>(Hex_Value(c)) : static_cast<uint32_t>(c - '0');
        if (base == 10 ? (v > 429496729u || (v == 429496729u && d > 5))
                       : v > (base == 16 ? 268435455u : 536870911u))
            truncated = true;
        if (wide > (UINT64_MAX - d) / base) wide_truncated = true;
        wide = wide * base + d;
        v = v * base + d;
    }
    // Beyond 32 bits a constant is a long long, as in C99.
    if ((truncated || l_count == 2) && !wide_truncated)
        return Long_Long_Const(wide, had_u);
    if (truncated) base::Report_Warning("Constant may be truncated");
    if (static_cast<int32_t>(v) < 0) {
        t = Const_Ulong;
    } else if (v > 65535) {
        t = Do_Let(t, 'L');
    } else if (v > 32767) {
        if (subkind == Lit_Decimal)
            t = Do_Let(t, 'L');
        else if (t == Const_Int)
            t = Const_Uint;
    }
    if (base::Int_Is_Long() || force_long) t = Do_Let(t, 'L');
    Int_Const r;
    r.Size = t;
    if (t == Const_Int)
        r.Value = static_cast<int16_t>(v);
    else if (t == Const_Uint)
        r.Value = static_cast<uint16_t>(v);
    else
        r.Value = static_cast<int32_t>(v);
    return r;
}

Expr_H Str_2_Num(const std::string& text, uint8_t subkind, bool force_long) {
    Expr_H n = storage::Get_Node();
    Int_Const c = Convert_Const(text, subkind, force_long);
    const semantic::Known_Types& k = semantic::Known();
    const Node_H types[4] = {k.Short_Type, k.Ushort_Type, k.Long_Type, k.Ulong_Type};
    storage::Expr_Node& e = storage::Node(n);
    e.Op = base::Op_Int_Const;
    e.Set_Const(c.Size, c.Value);
    e.N_Type = c.Size >= Const_Llong ? semantic::Long_Long_Type(c.Size == Const_Llong)
                                     : types[c.Size & 3];
    return n;
}

void Convert_Str(std::string& text) {
    if (text.empty() || text[0] != '"') return;
    std::string out;
    const size_t n = text.size();
    size_t i = 1;
    for (;;) {
        if (i >= n) {
            base::Report_Error(base::Err::Internal, "CONVERT_STR");
            break;
        }
        char c = text[i++];
        if (c == '"') break;
        if (c != '\\' || i >= n) {
            out += c;
            continue;
        }
        char e = text[i++];
        if (Is_Octal(e)) {
            uint32_t v = static_cast<uint32_t>(e - '0');
            while (i < n && Is_Octal(text[i]))
                v = (v * 8 + static_cast<uint32_t>(text[i++] - '0')) & 0xFFu;
            out += static_cast<char>(v & 0xFFu);
            continue;
        }
        switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
            uint32_t v = 0;
            bool any = false;
            while (i < n && Is_Hex(text[i])) {
                v = (v * 16 + static_cast<uint32_t>(Hex_Value(text[i++]))) & 0xFFu;
                any = true;
            }
            if (!any) base::Report_Warning("No digits in \\x escape sequence");
            out += static_cast<char>(v);
            break;
        }
        default: out += e; break;
        }
    }
    text = std::move(out);
}

} // namespace frontend
