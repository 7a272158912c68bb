#include "pascal/printf_scanf.h"

#include "base/codes.h"
#include "base/diagnostics.h"
#include "output/writer.h"

namespace pascal {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;

bool Starts_With(const std::string& s, size_t at, const std::string& p) {
    return s.compare(at, p.size(), p) == 0;
}

bool Ends_With(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The position just past the Pascal string literal that starts at the quote at i.
size_t Skip_Literal(const std::string& s, size_t i) {
    ++i;
    while (i < s.size()) {
        if (s[i] == '\'') {
            if (i + 1 < s.size() && s[i + 1] == '\'') {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// The next argument of the call text from position p on: blanks and commas skipped,
// then everything up to a "," or ")" outside parentheses, string literals and comments.
std::string Next_Argument(const std::string& call, size_t& p) {
    while (p < call.size() && (call[p] == ' ' || call[p] == ','))
        ++p;
    const size_t start = p;
    int depth = 0;
    while (p < call.size()) {
        const char ch = call[p];
        if (ch == '\'') {
            p = Skip_Literal(call, p);
            continue;
        }
        // A comment inside an argument, such as the arguments a call through a
        // pointer to function cannot pass, is part of that argument.
        if (ch == '{') {
            const size_t close = call.find('}', p);
            p = close == std::string::npos ? call.size() : close + 1;
            continue;
        }
        if (ch == '(') ++depth;
        if (ch == ')' || ch == ',') {
            if (depth == 0) break;
            if (ch == ')') --depth;
        }
        ++p;
    }
    std::string arg = call.substr(start, p - start);
    if (!arg.empty() && arg[0] == '@') arg.erase(0, 1);
    if (Starts_With(arg, 0, "StrAddr(") && Ends_With(arg, ")")) arg = arg.substr(8, arg.size() - 9);
    return arg;
}

// The text of the call in a comment: braces inside would end it early.
std::string Comment_Text(const std::string& call) {
    std::string s = call;
    for (char& ch : s) {
        if (ch == '{') ch = '(';
        if (ch == '}') ch = ')';
    }
    return s;
}

// The Write item for an argument printed by the conversion letter conv; arg_class
// is the C type class of the argument (0xFF: unknown).
std::string Write_Item(const std::string& arg, char conv, const std::string& width,
                       uint8_t arg_class) {
    std::string item = arg;
    std::string w = width.empty() ? std::string() : ":" + width;
    switch (conv) {
    case 'c':
        if (arg_class != 0xFF && arg_class != base::Ty_Char) item = "Char(" + arg + ")";
        break;
    case 'd':
        if (arg_class == base::Ty_Char) item = "Ord(" + arg + ")";
        break;
    case 'f': w = ":" + (width.empty() ? std::string("0") : width) + ":6"; break;
    case 'x': item = "Hex_Str(" + arg + ")"; break;
    case 'X': item = "Hex_Str_Upper(" + arg + ")"; break;
    default: break;
    }
    return item + w;
}

// The conversion characters read after a "%".
bool Is_Conversion_Char(char ch) {
    return ch == '-' || (ch >= '0' && ch <= '9') || ch == 'c' || ch == 'd' || ch == 'f' ||
           ch == 'g' || ch == 'l' || ch == 's' || ch == 'x' || ch == 'X';
}

std::string Statement(const std::string& call, bool output, const std::vector<uint8_t>& classes) {
    // 1. The format: from the first quote to the quote that closes it.
    const size_t open = call.find('\'');
    if (open == std::string::npos) return {};
    size_t i = open + 1;
    while (i < call.size()) {
        if (call[i] == '\'') {
            if (i + 1 < call.size() && call[i + 1] == '^') {
                i += 4;
                continue;
            }
            if (i + 1 < call.size() && call[i + 1] == '#') {
                i += 6;
                continue;
            }
            if (i + 1 < call.size() && call[i + 1] == '\'') {
                i += 2;
                continue;
            }
            break;
        }
        ++i;
    }
    if (i > call.size()) i = call.size();
    std::string f = call.substr(open + 1, i - open - 1);
    size_t p = i + 2;
    size_t arg_no = 0;

    // 3., 4. The items.
    std::string st = output ? "Write(" : "Read(";
    while (!f.empty()) {
        const size_t pct = f.find('%');
        if (pct == std::string::npos) {
            if (output) {
                if (!Ends_With(st, "(")) st += ", ";
                st += "'" + f + "'";
            }
            f.clear();
            break;
        }
        if (!Ends_With(st, "(")) st += ", ";
        if (pct > 0 && output) st += "'" + f.substr(0, pct) + "', ";
        f.erase(0, pct + 1);
        const std::string arg = p < call.size() ? Next_Argument(call, p) : std::string();
        std::string digits;
        char conv = 0;
        while (!f.empty() && Is_Conversion_Char(f[0])) {
            if (f[0] >= '0' && f[0] <= '9')
                digits += f[0];
            else if (f[0] != '-' && f[0] != 'l')
                conv = f[0];
            f.erase(0, 1);
        }
        const uint8_t cls = arg_no < classes.size() ? classes[arg_no] : 0xFF;
        ++arg_no;
        st += output ? Write_Item(arg, conv, digits, cls) : arg;
    }
    // 5. Trailing blanks, then one trailing ",".
    while (!st.empty() && st.back() == ' ')
        st.pop_back();
    if (!st.empty() && st.back() == ',') st.pop_back();
    // 6. A format that ends with a newline makes a Writeln.
    const std::string nl = "^J''";
    const size_t at = st.find(nl);
    if (output && at != std::string::npos && at + nl.size() == st.size())
        st = "Writeln" + st.substr(5, at - 5);
    // 7. Without any item nothing is written.
    if (Ends_With(st, "(")) return {};
    return st + ")";
}

} // namespace

std::string Printf_Statement(const std::string& call, bool output) {
    return Statement(call, output, {});
}

void Translate_Printf(const std::string& call, bool output, const std::vector<uint8_t>& classes,
                      const std::string& file) {
    const std::string name = !output ? "scanf" : file.empty() ? "printf" : "fprintf";
    size_t open = call.find('(');
    // fprintf's format follows the file.
    if (!file.empty() && open != std::string::npos) {
        size_t p = open + 1;
        Next_Argument(call, p);
        if (p < call.size() && call[p] == ',') {
            ++p;
            while (p < call.size() && call[p] == ' ') ++p;
            open = p - 1;
        } else {
            open = std::string::npos;
        }
    }
    if (open == std::string::npos || !Starts_With(call, open + 1, "StrAddr('")) {
        // No format to read: the call stays as it is.
        const std::string why = name + " format is not a string constant";
        base::Report_Warning(why);
        Out_P_Str(call + " { " + why + " }");
        return;
    }
    Out_P_Str("{ " + Comment_Text(call) + " }");
    Out_P_Newline();
    std::string st = Statement(call, output, classes);
    // Standard error: the same items written to ErrOutput.
    if (!st.empty() && !file.empty() && file != "Output") st.insert(st.find('(') + 1, file + ", ");
    if (!st.empty()) Out_P_Str(st);
}

} // namespace pascal
