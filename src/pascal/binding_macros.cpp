#include "pascal/binding_macros.h"

#include <unordered_set>

#include "frontend/constants.h"
#include "frontend/macros.h"
#include "pascal/macro_consts.h"
#include "pascal/type_text.h"
#include "platform/files.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using V = Macro_Value;

constexpr int Max_Nesting = 64; // macros naming macros, and parentheses

bool Is_Ident_Start(char c) {
    return c == '_' || c == '$' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

// The texts of a macro's body tokens.
std::vector<std::string> Body_Tokens(storage::Tok_H body) {
    std::vector<std::string> out;
    for (storage::Tok_H t = body; t; t = storage::Tok(t).Next)
        out.push_back(storage::Str_To_Text(storage::Tok(t).Name));
    return out;
}

// The definition as written: the name, the parameters, the body with its blanks.
std::string Definition_Text(storage::Str_H name, uint32_t m) {
    const frontend::Macro_Rec& r = frontend::Macro(m);
    std::string text = storage::Str_To_Text(name);
    if (r.Has_Params) {
        text += "(";
        for (uint32_t p = r.Params; p != 0; p = frontend::Param(p).Next) {
            if (p != r.Params) text += ", ";
            text += storage::Str_To_Text(frontend::Param(p).Name);
        }
        text += ")";
    }
    for (storage::Tok_H t = r.Body; t; t = storage::Tok(t).Next) {
        text += t == r.Body || storage::Tok(t).White ? " " : "";
        text += storage::Str_To_Text(storage::Tok(t).Name);
    }
    // A brace would end the comment the text goes into.
    for (char& c : text) {
        if (c == '{') c = '(';
        if (c == '}') c = ')';
    }
    return text;
}

V Int_Value(uint64_t bits, bool uns, int size) {
    V v;
    v.K = V::Int;
    v.Size = size;
    v.Unsigned = uns;
    v.Bits = size == 4 ? (uns ? bits & 0xFFFFFFFFu
                              : static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(bits))))
                       : bits;
    return v;
}

int64_t Signed_Value(const V& v) {
    return static_cast<int64_t>(v.Bits);
}

bool Is_True(const V& v) {
    return v.Bits != 0;
}

// An integer literal with its C type under LP64: the first of int, unsigned int
// (octal and hexadecimal only), long, unsigned long that holds the value, starting
// at unsigned or long as the suffix says.
V Int_Literal(const std::string& text) {
    size_t end = text.size();
    bool uns = false;
    int longs = 0;
    while (end > 0) {
        const char c = text[end - 1];
        if (c == 'u' || c == 'U')
            uns = true;
        else if (c == 'l' || c == 'L')
            ++longs;
        else
            break;
        --end;
    }
    const std::string digits = text.substr(0, end);
    int base = 10;
    size_t i = 0;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        i = 2;
    } else if (digits.size() > 1 && digits[0] == '0') {
        base = 8;
        i = 1;
    }
    if (i >= digits.size() && base == 16) return {};
    uint64_t n = 0;
    for (; i < digits.size(); ++i) {
        const char c = digits[i];
        const int d = Is_Digit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
        if (d >= base) return {};
        const uint64_t b = static_cast<uint64_t>(base), dd = static_cast<uint64_t>(d);
        if (n > (UINT64_MAX - dd) / b) return {}; // beyond 64 bits
        n = n * b + dd;
    }
    const bool any_base = base != 10 || uns;
    if (longs == 0 && !uns && n <= INT32_MAX) return Int_Value(n, false, 4);
    if (longs == 0 && any_base && n <= UINT32_MAX) return Int_Value(n, true, 4);
    if (!uns && n <= INT64_MAX) return Int_Value(n, false, 8);
    if (any_base || longs > 0) return Int_Value(n, true, 8);
    return {};
}

// A character constant's value as gcc gives it: an int, the bytes of a multi-byte
// constant in order, a plain char's byte sign-extended.
V Char_Literal(const std::string& text) {
    std::string bytes = "\"" + text.substr(1, text.size() >= 2 ? text.size() - 2 : 0) + "\"";
    frontend::Convert_Str(bytes);
    if (bytes.empty()) return {};
    int64_t v = 0;
    if (bytes.size() == 1)
        v = static_cast<signed char>(bytes[0]);
    else
        for (char c : bytes)
            v = (v << 8) | static_cast<unsigned char>(c);
    V r = Int_Value(static_cast<uint64_t>(v), false, 4);
    r.Char_Literal = bytes.size() == 1;
    return r;
}

// A floating literal written so that Pascal reads it: no suffix, a digit on both
// sides of the point.
V Real_Literal(const std::string& text) {
    std::string t = text;
    while (!t.empty() && (t.back() == 'f' || t.back() == 'F' || t.back() == 'l' || t.back() == 'L'))
        t.pop_back();
    if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return {};
    if (!t.empty() && t[0] == '.') t = "0" + t;
    const size_t dot = t.find('.');
    if (dot != std::string::npos && (dot + 1 == t.size() || !Is_Digit(t[dot + 1])))
        t.insert(dot + 1, "0");
    V v;
    v.K = V::Real;
    v.Text = t;
    return v;
}

struct Parser {
    const std::vector<std::string>& Toks;
    const Record_Finder& Find;
    std::unordered_set<std::string>& Expanding;
    size_t At = 0;
    int Depth = 0;
    bool Failed = false;

    const std::string& Peek() const {
        static const std::string none;
        return At < Toks.size() ? Toks[At] : none;
    }
    bool Take(const std::string& s) {
        if (Peek() != s) return false;
        ++At;
        return true;
    }
    V Fail() {
        Failed = true;
        return {};
    }

    V Expr() { return Conditional(); }

    V Conditional() {
        V c = Binary(0);
        if (Failed || !Take("?")) return c;
        V a = Expr();
        if (Failed || !Take(":")) return Fail();
        V b = Conditional();
        if (Failed || c.K != V::Int || a.K != V::Int || b.K != V::Int) return Fail();
        const V t = Common(a, b);
        return Is_True(c) ? Convert(a, t) : Convert(b, t);
    }

    static int Level(const std::string& op) {
        static const char* const Levels[][4] = {
            {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", "<=", ">", ">="}, {"<<", ">>"},
            {"+", "-"}, {"*", "/", "%"},
        };
        for (int l = 0; l < 10; ++l)
            for (const char* o : Levels[l])
                if (o && op == o) return l;
        return -1;
    }

    V Binary(int level) {
        if (level == 10) return Unary();
        V l = Binary(level + 1);
        while (!Failed && Level(Peek()) == level) {
            const std::string op = Toks[At++];
            V r = Binary(level + 1);
            if (Failed) break;
            l = Apply(op, l, r);
        }
        return l;
    }

    // The type both operands are converted to (the usual arithmetic conversions).
    static V Common(const V& a, const V& b) {
        V t;
        t.K = V::Int;
        t.Size = std::max(a.Size, b.Size);
        if (a.Size == b.Size)
            t.Unsigned = a.Unsigned || b.Unsigned;
        else
            t.Unsigned = a.Size > b.Size ? a.Unsigned : b.Unsigned;
        return t;
    }
    static V Convert(const V& v, const V& to) {
        return Int_Value(v.Bits, to.Unsigned, to.Size);
    }

    V Apply(const std::string& op, V l, V r) {
        if (l.K != V::Int || r.K != V::Int) return Fail();
        if (op == "&&") return Int_Value(Is_True(l) && Is_True(r), false, 4);
        if (op == "||") return Int_Value(Is_True(l) || Is_True(r), false, 4);
        if (op == "<<" || op == ">>") {
            const int64_t n = r.Unsigned ? static_cast<int64_t>(r.Bits & 0x7F) : Signed_Value(r);
            if (n < 0 || n >= 8 * l.Size) return Fail();
            if (op == "<<") return Int_Value(l.Bits << n, l.Unsigned, l.Size);
            if (l.Unsigned) return Int_Value(l.Bits >> n, true, l.Size);
            return Int_Value(static_cast<uint64_t>(Signed_Value(l) >> n), false, l.Size);
        }
        const V t = Common(l, r);
        const V a = Convert(l, t), b = Convert(r, t);
        const uint64_t x = a.Bits, y = b.Bits;
        const int64_t sx = Signed_Value(a), sy = Signed_Value(b);
        const bool u = t.Unsigned;
        if (op == "+") return Int_Value(x + y, u, t.Size);
        if (op == "-") return Int_Value(x - y, u, t.Size);
        if (op == "*") return Int_Value(x * y, u, t.Size);
        if (op == "/" || op == "%") {
            if (y == 0 || (!u && sy == -1 && sx == (t.Size == 4 ? INT32_MIN : INT64_MIN))) return Fail();
            if (u) return Int_Value(op == "/" ? x / y : x % y, true, t.Size);
            return Int_Value(static_cast<uint64_t>(op == "/" ? sx / sy : sx % sy), false, t.Size);
        }
        if (op == "&") return Int_Value(x & y, u, t.Size);
        if (op == "|") return Int_Value(x | y, u, t.Size);
        if (op == "^") return Int_Value(x ^ y, u, t.Size);
        const int c = u ? (x < y ? -1 : x > y) : (sx < sy ? -1 : sx > sy);
        if (op == "==") return Int_Value(c == 0, false, 4);
        if (op == "!=") return Int_Value(c != 0, false, 4);
        if (op == "<") return Int_Value(c < 0, false, 4);
        if (op == "<=") return Int_Value(c <= 0, false, 4);
        if (op == ">") return Int_Value(c > 0, false, 4);
        return Int_Value(c >= 0, false, 4);
    }

    // The integer type of a cast: its width in C and the width of a narrower type
    // (char, short, _Bool) that the value is cut to before it becomes an int again.
    struct Cast_To {
        bool Unsigned = false;
        int Size = 4;
        int Narrow = 0; // bits: 1 for _Bool, 8, 16; 0 for none
    };

    // An integer type written in a cast: its keywords, or a typedef name of one.
    bool Cast_Type(Cast_To& to) {
        size_t i = At;
        bool uns = false, any = false, is_char = false, is_bool = false;
        int longs = 0, shorts = 0;
        for (; i < Toks.size() && Toks[i] != ")"; ++i) {
            const std::string& w = Toks[i];
            if (w == "unsigned") uns = true;
            else if (w == "signed" || w == "int" || w == "const" || w == "volatile") {}
            else if (w == "long") ++longs;
            else if (w == "short") ++shorts;
            else if (w == "char") is_char = true;
            else if (w == "_Bool") is_bool = true;
            else if (!any && i == At && Typedef_Int(w, to)) {
                if (i + 1 < Toks.size() && Toks[i + 1] == ")") {
                    At = i + 2;
                    return true;
                }
                return false;
            } else return false;
            any = true;
        }
        if (!any || i >= Toks.size()) return false;
        At = i + 1;
        to.Unsigned = uns;
        to.Size = longs > 0 ? 8 : 4;
        to.Narrow = is_bool ? 1 : is_char ? 8 : shorts > 0 ? 16 : 0;
        return true;
    }

    bool Typedef_Int(const std::string& name, Cast_To& to) {
        const storage::Node_H v = Find(name);
        if (!v) return false;
        const storage::Node_H tv = storage::Rec_View<storage::Var_Rec>(v)->Vtype;
        if (!semantic::Has_Qualifier(semantic::Qk_Typedef, tv)) return false;
        const storage::Node_H t = semantic::Strip_Wrappers(tv);
        if (!t) return false;
        const storage::Rec_View<storage::Type_Rec> r(t);
        if (r->Class != semantic::Ty_Integer && r->Class != semantic::Ty_Char) return false;
        const bool is_char = r->Class == semantic::Ty_Char;
        const uint8_t sc = r->Size_Code();
        to.Unsigned = !r->Signed();
        to.Size = !is_char && (sc == 2 || sc == semantic::Size_Long_Long) ? 8 : 4;
        to.Narrow = is_char ? 8 : sc == 0 ? 16 : sc == semantic::Size_Bool ? 1 : 0;
        return true;
    }

    V Cast(const Cast_To& to, V v) {
        if (v.K != V::Int) return Fail();
        uint64_t bits = v.Bits;
        if (to.Narrow == 1) return Int_Value(bits != 0, false, 4);
        if (to.Narrow != 0) {
            const uint64_t mask = to.Narrow == 8 ? 0xFFu : 0xFFFFu;
            bits &= mask;
            if (!to.Unsigned && (bits & ((mask >> 1) + 1)) != 0) bits |= ~mask;
            return Int_Value(bits, false, 4);
        }
        return Int_Value(bits, to.Unsigned, to.Size);
    }

    V Unary() {
        if (++Depth > Max_Nesting) return Fail();
        V v = Unary_Inner();
        --Depth;
        return v;
    }

    V Unary_Inner() {
        const std::string op = Peek();
        if (op == "-" || op == "+" || op == "~" || op == "!") {
            ++At;
            V v = Unary();
            if (Failed) return v;
            if (v.K == V::Real && (op == "-" || op == "+")) {
                if (op == "-") v.Text = v.Text[0] == '-' ? v.Text.substr(1) : "-" + v.Text;
                return v;
            }
            if (v.K != V::Int) return Fail();
            if (op == "!") return Int_Value(!Is_True(v), false, 4);
            const V p = Int_Value(v.Bits, v.Unsigned, v.Size); // promoted: the char mark goes
            if (op == "-") return Int_Value(0 - p.Bits, p.Unsigned, p.Size);
            if (op == "~") return Int_Value(~p.Bits, p.Unsigned, p.Size);
            return p;
        }
        if (Take("(")) {
            Cast_To to;
            if (Cast_Type(to)) return Cast(to, Unary());
            V v = Expr();
            if (!Take(")")) return Fail();
            if (v.K == V::Int) v.Char_Literal = false;
            return v;
        }
        return Primary();
    }

    V Primary() {
        if (At >= Toks.size()) return Fail();
        const std::string t = Toks[At++];
        if (Is_Digit(t[0]) || (t[0] == '.' && t.size() > 1 && Is_Digit(t[1]))) {
            const bool hex = t.size() > 1 && (t[1] == 'x' || t[1] == 'X');
            const bool real = t.find('.') != std::string::npos ||
                              (!hex && (t.find('e') != std::string::npos || t.find('E') != std::string::npos));
            V v = real ? Real_Literal(t) : Int_Literal(t);
            return v.K == V::None ? Fail() : v;
        }
        if (t[0] == '\'') {
            V v = Char_Literal(t);
            return v.K == V::None ? Fail() : v;
        }
        if (t[0] == '"') {
            V v;
            v.K = V::Str;
            std::string bytes = t;
            frontend::Convert_Str(bytes);
            v.Text = bytes;
            // Adjacent strings are one.
            while (At < Toks.size() && !Toks[At].empty() && Toks[At][0] == '"') {
                std::string more = Toks[At++];
                frontend::Convert_Str(more);
                v.Text += more;
            }
            return v;
        }
        if (Is_Ident_Start(t[0])) return Name(t);
        return Fail();
    }

    // A name: a macro without parameters stands for its value, an enumeration
    // constant for its number.
    V Name(const std::string& t) {
        const storage::Ident_H entry = storage::Find_Text(t);
        const uint32_t m = entry == storage::Nil_Ident ? 0 : frontend::Entry_Macro(entry);
        if (m != 0) {
            const frontend::Macro_Rec& r = frontend::Macro(m);
            if (r.Has_Params || !r.Body || !Expanding.insert(t).second) return Fail();
            const std::vector<std::string> body = Body_Tokens(r.Body);
            Parser inner{body, Find, Expanding};
            inner.Depth = Depth;
            V v = inner.Expr();
            Expanding.erase(t);
            if (inner.Failed || inner.At != body.size()) return Fail();
            return v;
        }
        const storage::Node_H v = Find(t);
        if (!v) return Fail();
        const storage::Node_H et = storage::Rec_View<storage::Var_Rec>(v)->Vtype;
        if (!et || storage::Rec_View<storage::Type_Rec>(et)->Class != semantic::Ty_Enum_Const)
            return Fail();
        return Int_Value(static_cast<uint64_t>(static_cast<int64_t>(
                             storage::Rec_View<storage::Type_Rec>(et)->E_Value())),
                         false, 4);
    }
};

// The Pascal text of a constant's value.
std::string Value_Text(const V& v) {
    switch (v.K) {
    case V::Int:
        if (v.Char_Literal) return Char_Constant_Text(static_cast<int32_t>(v.Bits & 0xFF));
        return v.Unsigned ? std::to_string(v.Bits) : std::to_string(Signed_Value(v));
    case V::Real: return v.Text;
    case V::Str: return "'" + String_Literal_Text(v.Text) + "'";
    default: return "";
    }
}

} // namespace

Macro_Value Eval_Macro_Tokens(const std::vector<std::string>& tokens, const Record_Finder& find) {
    std::unordered_set<std::string> expanding;
    Parser p{tokens, find, expanding};
    V v = p.Expr();
    if (p.Failed || p.At != tokens.size()) return {};
    return v;
}

std::vector<Macro_Line> Binding_Macro_Lines(const Record_Finder& find,
                                            const std::function<bool(const std::string&)>& taken) {
    std::vector<Macro_Line> out;
    std::unordered_set<std::string> used; // names given here, in lower case
    for (storage::Str_H name : frontend::Main_Macros()) {
        const uint32_t m = frontend::Name_Macro(name);
        if (m == 0) continue; // undefined again
        frontend::Macro_Rec& r = frontend::Macro(m);
        if (!r.Body) continue; // include guards and empty markers
        const std::string def = Definition_Text(name, m);
        const std::vector<std::string> body = Body_Tokens(r.Body);
        const V v = r.Has_Params ? V{} : Eval_Macro_Tokens(body, find);
        std::string comment = r.Comment ? "    " + storage::Str_To_Text(r.Comment) : "";
        if (v.K == V::None) {
            out.push_back({"{ #define " + def + " }" + comment, false});
            continue;
        }
        // A constant macro is a declared name, renamed with the others; any other
        // macro takes its name here, renamed while it is taken.
        std::string pname = r.Is_Const ? semantic::Glob_Name(name) : storage::Str_To_Text(name);
        for (uint8_t n = 1; !r.Is_Const && (taken(pname) || used.count(platform::Lower_Ascii(pname)) != 0) && n != 0; ++n)
            pname = semantic::Tag_To_String(name, n);
        used.insert(platform::Lower_Ascii(pname));
        std::string value = Value_Text(v);
        if (body.size() == 1 && v.K == V::Int && !v.Char_Literal) value = Macro_Const_Value(body[0]).Value;
        std::string text = "    " + pname + " = " + value + ";";
        if (body.size() != 1) text += " { " + def.substr(storage::Str_To_Text(name).size() + 1) + " }";
        out.push_back({text + comment, true});
    }
    return out;
}

} // namespace pascal
