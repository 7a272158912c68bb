#include "pascal/macro_consts.h"

#include "frontend/macros.h"
#include "output/writer.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

bool Is_Suffix_Letter(char c) {
    return c == 'L' || c == 'U' || c == 'l' || c == 'u';
}

// Octal digits in groups of four (12 bits) from the left, each group three
// lower-case hexadecimal digits, then "$" over a leading "0" or in front.
std::string Octal_To_Hex(std::string digits) {
    static const char Hex[] = "0123456789abcdef";
    // Padding goes on the left so the value is unchanged: "017" becomes "0017", one group giving
    // "00f", and the result is "$0f".
    while (digits.size() % 4 != 0)
        digits.insert(digits.begin(), '0');
    std::string hex;
    for (size_t i = 0; i < digits.size(); i += 4) {
        uint32_t group = 0;
        for (size_t k = i; k < i + 4; ++k)
            group = group * 8 + static_cast<uint32_t>(static_cast<unsigned char>(digits[k]) - '0');
        // Only octal digits reach here; the mask keeps three digits whatever comes.
        group &= 0xFFFu;
        hex += Hex[group >> 8];
        hex += Hex[(group >> 4) & 0xFu];
        hex += Hex[group & 0xFu];
    }
    // Needs at least one digit, or hex would be empty here; the caller passes two or more. Only
    // one leading zero is replaced, so others remain.
    if (hex[0] == '0')
        hex[0] = '$';
    else
        hex.insert(hex.begin(), '$');
    return hex;
}

} // namespace

Const_Value Macro_Const_Value(const std::string& literal) {
    Const_Value v{literal, ""};
    // Stripping from the end cannot eat hexadecimal digits, since neither L nor U is one.
    while (!v.Value.empty() && Is_Suffix_Letter(v.Value.back())) {
        v.Suffix += v.Value.back();
        v.Value.pop_back();
    }
    // A lone "0" has no second character to test and stays as it is.
    if (v.Value.size() > 1 && v.Value[0] == '0') {
        if (v.Value[1] == 'X' || v.Value[1] == 'x')
            v.Value = "$" + v.Value.substr(2);
        else
            v.Value = Octal_To_Hex(v.Value);
    }
    return v;
}

void Print_Macro_Consts(const Name_Spelling& spelling) {
    bool first = true;
    for (int b = 1; b <= storage::Hash_Buckets; ++b) {
        for (Ident_H e = storage::Bucket_Head(b); e != storage::Nil_Ident;
             e = storage::Ident(e).Hash_Next) {
            const uint32_t m = frontend::Entry_Macro(e);
            if (m == 0 || !frontend::Macro(m).Is_Const) continue;
            if (first) {
                output::Out_P_Str("Const");
                output::Out_P_Newline();
                first = false;
            }
            const Str_H name = storage::Ident(e).Name;
            const Const_Value v =
                Macro_Const_Value(storage::Str_To_Text(storage::Tok(frontend::Macro(m).Body).Name));
            output::Out_P_Str("    " + spelling(name) + " = " + v.Value);
            if (!v.Suffix.empty()) output::Out_P_Str("{" + v.Suffix + "}");
            output::Out_P_Str(";");
            Str_H& comment = frontend::Macro(m).Comment;
            if (comment != Nil_Str) {
                output::Out_P_Str("    " + storage::Str_To_Text(comment));
                storage::Zap_Str(comment);
            }
            output::Out_P_Newline();
        }
    }
}

} // namespace pascal
