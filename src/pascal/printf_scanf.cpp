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
// then everything up to a "," or ")" outside parentheses and string literals.
std::string Next_Argument(const std::string& call, size_t& p, bool strip = true) {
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
    if (!strip) return arg;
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

// The format text between the quotes of the call's "StrAddr('...')" in f, and in p
// the position where its arguments begin; false when the call has no quote.
bool Find_Format(const std::string& call, std::string& f, size_t& p) {
    // 1. The format: from the first quote to the quote that closes it.
    const size_t open = call.find('\'');
    if (open == std::string::npos) return false;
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
    f = call.substr(open + 1, i - open - 1);
    p = i + 2;
    return true;
}

std::string Statement(const std::string& call, bool output, const std::vector<uint8_t>& classes) {
    std::string f;
    size_t p = 0;
    if (!Find_Format(call, f, p)) return {};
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

int Hex_Value(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return 0;
}

// The characters of a format's literal text, which is written as the inside of a
// Pascal string: '' is a quote, '^J' a control character, '#$0A' a character code.
std::string Decode_Literal(const std::string& f) {
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        if (f[i] == '\'' && i + 1 < f.size()) {
            if (f[i + 1] == '\'') {
                out += '\'';
                i += 2;
                continue;
            }
            if (f[i + 1] == '^' && i + 2 < f.size()) {
                out += static_cast<char>(f[i + 2] ^ 0x40);
                i += 4;
                continue;
            }
            if (f[i + 1] == '#' && i + 5 < f.size()) {
                out += static_cast<char>(Hex_Value(f[i + 3]) * 16 + Hex_Value(f[i + 4]));
                i += 6;
                continue;
            }
        }
        out += f[i++];
    }
    return out;
}

bool Is_Blank(char ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

// The Pascal character constant of ch.
std::string Char_Constant(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    if (ch == '\'') return "''''";
    if (u >= 32 && u < 127) return std::string("'") + ch + "'";
    return "#" + std::to_string(u);
}

// scanf's literal text: white space skips any white space, other characters must match.
void Scan_Literal(const std::string& lit, std::vector<std::string>& items) {
    const std::string text = Decode_Literal(lit);
    for (size_t i = 0; i < text.size(); ++i) {
        if (Is_Blank(text[i])) {
            if (i == 0 || !Is_Blank(text[i - 1])) items.push_back("Scan_Blanks");
        } else {
            items.push_back("Scan_Match(" + Char_Constant(text[i]) + ")");
        }
    }
}

// The support routine reading a number into a variable of the Pascal type target.
std::string Scan_Routine(const std::string& target, char conv, bool wide) {
    if (target == "Integer" || target == "SInteger") return "Scan_Integer";
    if (target == "Word" || target == "SWord") return "Scan_Word";
    if (target == "Longint") return "Scan_Longint";
    if (target == "Single") return "Scan_Single";
    if (target == "Double" || target == "LDouble") return "Scan_Double";
    if (conv == 'f' || conv == 'g') return wide ? "Scan_Double" : "Scan_Single";
    return wide ? "Scan_Longint" : "Scan_Integer";
}

// The printf item of one argument in the value form.
std::string Print_Item(const std::string& arg, char conv, const std::string& w, uint8_t cls) {
    switch (conv) {
    case 'c':
        return "Print_Char(" + (cls == base::Ty_Char ? arg : "Char(" + arg + ")") + ", " + w + ")";
    case 'f':
    case 'g': return "Print_Real(" + arg + ", " + w + ")";
    case 'x': return "Print_Hex(" + arg + ", " + w + ")";
    case 'X': return "Print_Hex_Upper(" + arg + ", " + w + ")";
    case 's':
        if (!arg.empty() && arg[0] == '\'') return "Print_Text(" + arg + ", " + w + ")";
        return "Print_Str(" + arg + ", " + w + ")";
    default:
        return "Print_Int(" + (cls == base::Ty_Char ? "Ord(" + arg + ")" : arg) + ", " + w + ")";
    }
}

// Splits "fprintf(stream, rest" into the stream and the call "printf(rest".
std::string Stream_Of(const std::string& call, std::string& inner) {
    size_t p = std::string("fprintf(").size();
    const std::string stream = Next_Argument(call, p);
    while (p < call.size() && (call[p] == ',' || call[p] == ' '))
        ++p;
    inner = "printf(" + call.substr(p);
    return stream;
}

const char* const Other_Stream = "fprintf to a file other than stdout or stderr is not translated";

} // namespace

std::string Printf_Statement(const std::string& call, bool output) {
    return Statement(call, output, {});
}

std::string Printf_Value(const std::string& call, const std::vector<Io_Arg>& args) {
    std::string inner = call;
    std::string stream = "stdout";
    bool output = true;
    if (Starts_With(call, 0, "fprintf(")) {
        stream = Stream_Of(call, inner);
        if (stream != "stdout" && stream != "stderr") {
            base::Report_Warning(Other_Stream);
            return call + " { " + Other_Stream + " }";
        }
    } else if (Starts_With(call, 0, "scanf(")) {
        output = false;
    } else if (!Starts_With(call, 0, "printf(")) {
        return call;
    }
    const std::string name = output ? "printf" : "scanf";
    if (!Starts_With(inner, inner.find('(') + 1, "StrAddr('")) {
        const std::string why = name + " format is not a string constant";
        base::Report_Warning(why);
        return call + " { " + why + " }";
    }
    std::string f;
    size_t p = 0;
    Find_Format(inner, f, p);
    std::vector<std::string> items{output ? "Print_Start(" + stream + ")" : "Scan_Start"};
    size_t arg_no = 0;
    while (!f.empty()) {
        const size_t pct = f.find('%');
        const std::string lit = f.substr(0, pct);
        if (!lit.empty()) {
            if (output)
                items.push_back("Print_Text('" + lit + "', 0)");
            else
                Scan_Literal(lit, items);
        }
        if (pct == std::string::npos) break;
        f.erase(0, pct + 1);
        if (!f.empty() && f[0] == '%') {
            // %% is the percent sign itself and takes no argument.
            items.push_back(output ? "Print_Text('%', 0)" : "Scan_Match('%')");
            f.erase(0, 1);
            continue;
        }
        const std::string arg = p < inner.size() ? Next_Argument(inner, p, false) : std::string();
        std::string digits;
        char conv = 0;
        bool left = false;
        bool wide = false;
        while (!f.empty() && conv == 0 &&
               (Is_Conversion_Char(f[0]) || f[0] == 'i' || f[0] == 'u')) {
            const char ch = f[0];
            if (ch >= '0' && ch <= '9')
                digits += ch;
            else if (ch == '-')
                left = true;
            else if (ch == 'l')
                wide = true;
            else
                conv = ch == 'i' || ch == 'u' ? 'd' : ch;
            f.erase(0, 1);
        }
        const Io_Arg info = arg_no < args.size() ? args[arg_no] : Io_Arg{};
        ++arg_no;
        if (arg.empty()) continue;
        if (output) {
            std::string plain = arg;
            if (plain[0] == '@') plain.erase(0, 1);
            if (Starts_With(plain, 0, "StrAddr(") && Ends_With(plain, ")"))
                plain = plain.substr(8, plain.size() - 9);
            const std::string w = digits.empty() ? "0" : (left ? "-" : "") + digits;
            items.push_back(Print_Item(plain, conv, w, info.Class));
        } else if (conv == 's') {
            items.push_back("Scan_Str(" + arg + ")");
        } else {
            const std::string var = arg[0] == '@' ? arg.substr(1) : arg + "^";
            const std::string routine =
                conv == 'c' ? std::string("Scan_Char") : Scan_Routine(info.Target, conv, wide);
            items.push_back(routine + "(" + var + ")");
        }
    }
    std::string chain;
    for (const std::string& it : items)
        chain += (chain.empty() ? "" : " And ") + it;
    return (output ? "Print_Count(" : "Scan_Count(") + chain + ")";
}

void Translate_Printf(const std::string& call, bool output, const std::vector<uint8_t>& classes) {
    const std::string name = output ? "printf" : "scanf";
    std::string inner = call;
    std::string stream;
    if (output && Starts_With(call, 0, "fprintf(")) {
        stream = Stream_Of(call, inner);
        if (stream != "stdout" && stream != "stderr") {
            base::Report_Warning(Other_Stream);
            Out_P_Str(call + " { " + Other_Stream + " }");
            return;
        }
    }
    const size_t open = inner.find('(');
    if (open == std::string::npos || !Starts_With(inner, open + 1, "StrAddr('")) {
        // No format to read: the call stays as it is.
        const std::string why = name + " format is not a string constant";
        base::Report_Warning(why);
        Out_P_Str(call + " { " + why + " }");
        return;
    }
    Out_P_Str("{ " + Comment_Text(call) + " }");
    Out_P_Newline();
    std::string st = Statement(inner, output, classes);
    // fprintf to stderr writes to ErrOutput; stdout is Write's own file.
    if (!st.empty() && stream == "stderr") st.insert(st.find('(') + 1, "ErrOutput, ");
    if (!st.empty()) Out_P_Str(st);
}

} // namespace pascal
