#include "pascal/type_text.h"

#include <string_view>

#include "base/diagnostics.h"
#include "base/options.h"
#include "semantic/const_fold.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using semantic::Known;
using semantic::Nil_Handle;

// The Pascal spelling of a typedef name: renamed where it meets another name
// (typedef struct te_variable {...} te_variable; beside an enumerator TE_VARIABLE).
std::string Var_Name(Node_H v) {
    return semantic::Name_2_String(v);
}

// The name of the typedef wrapper made for t, -1 when there is none with a name.
Node_H Typedef_Of(Node_H t) {
    for (Node_H h = semantic::Class_Head(semantic::Ty_Storage); h != Nil_Handle;) {
        const storage::Rec_View<storage::Type_Rec> r(h);
        if (r->Q_Kind() == semantic::Qk_Typedef && r->Q_Type() == t && r->Tdefname != Nil_Handle)
            return r->Tdefname;
        h = r->Chain;
    }
    return Nil_Handle;
}

const char Hex_Digits[] = "0123456789abcdef";

std::string Hex_Byte(uint8_t b) {
    return std::string("#$") + Hex_Digits[b >> 4] + Hex_Digits[b & 15];
}

// The text of one byte of a character constant.
std::string Char_Piece(uint8_t b) {
    if (b < 32) return std::string("^") + static_cast<char>(b + 64);
    if (b == '\'') return "''''";
    if (b >= 127) return Hex_Byte(b);
    return std::string("'") + static_cast<char>(b) + "'";
}

// Appends a piece, merging two quoted runs that meet into one.
void Append_Piece(std::string& text, const std::string& piece) {
    if (!text.empty() && text.back() == '\'' && piece.front() == '\'') {
        text.pop_back();
        text.append(piece, 1, std::string::npos);
    } else {
        text += piece;
    }
}

void Char_Text(std::string& text, uint32_t v) {
    if (v > 255) Char_Text(text, v >> 8);
    Append_Piece(text, Char_Piece(static_cast<uint8_t>(v & 0xFF)));
}

// The text of s without the parentheses that enclose all of it, as a view into s.
std::string_view Stripped_View(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (e - b >= 2 && Is_Bracketed(s, b, e - 1)) {
        ++b;
        --e;
    }
    return std::string_view(s).substr(b, e - b);
}

// A new text: pre, s, post. It is complete before it takes the place of a text that
// s may be a view into.
std::string Enclose(std::string_view pre, std::string_view s, std::string_view post) {
    std::string t;
    t.reserve(pre.size() + s.size() + post.size());
    t.append(pre);
    t.append(s);
    t.append(post);
    return t;
}

} // namespace

Expr_Type Integer_Target() {
    return Expr_Type{Known().Int_Type, semantic::Ty_Integer, false, false};
}

Expr_Type Boolean_Target() {
    return Expr_Type{Nil_Handle, E_Boolean, false, false};
}

void Set_Type(Expr_Type& e, Node_H t) {
    e.Has_Side_Effect = false;
    e.Is_Bool_Like = false;
    e.Wide_Size = 0;
    if (t == Nil_Handle) {
        e.E_Type = E_No_Type;
        e.Full_Type = Nil_Handle;
        return;
    }
    // The plain int of constants and conversions, an integer type without wrappers.
    if (t == Known().Int_Type) {
        e.E_Type = semantic::Ty_Integer;
        e.Full_Type = t;
        return;
    }
    // Type_Class and Unclassify of t from one walk through its wrappers: this runs
    // for every node of every translated expression.
    const Node_H s = semantic::Strip_Wrappers(t);
    if (s == Nil_Handle) {
        e.E_Type = semantic::Ty_Integer;
        e.Full_Type = Known().Int_Type;
        return;
    }
    e.E_Type = storage::Rec_View<storage::Type_Rec>(s)->Class;
    e.Full_Type = e.E_Type == semantic::Ty_Int_Const ? Known().Int_Type : s;
}

bool Is_Bracketed(const std::string& s, size_t i, size_t j) {
    if (i >= j || j >= s.size() || s[i] != '(' || s[j] != ')') return false;
    int depth = 0;
    bool quoted = false; // inside a Pascal string, parentheses do not count
    for (size_t k = i; k <= j; ++k) {
        const char c = s[k];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return k == j;
    }
    return false;
}

std::string Strip_Parens(const std::string& s) {
    return std::string(Stripped_View(s));
}

std::string Type_Name(Node_H t) {
    const base::Options& o = base::Opt();
    const bool two = !base::Int_Is_Long();
    const Node_H s = semantic::Strip_Wrappers(t);
    if (s == Nil_Handle) return two ? "Integer" : "Longint";
    const storage::Rec_View<storage::Type_Rec> r(s);
    switch (r->Class) {
    case semantic::Ty_Char:
        if (o.Char_Signed) return r->Signed() ? "Char" : "UnsChar";
        return r->Signed() ? "SgnChar" : "Char";
    case semantic::Ty_Integer:
        // Under 2-byte ints plain int is the short node: it is written Integer, as
        // the helper names and Sizeof of the generated text are.
        switch (r->Size_Code()) {
        case semantic::Size_Long_Long: return r->Signed() ? "Int64" : "QWord";
        case semantic::Size_Bool: return "CBool";
        case 0:
            if (two) return r->Signed() ? "Integer" : "Word";
            return r->Signed() ? "SInteger" : "SWord";
        case 1:
            if (two) return r->Signed() ? "Integer" : "Word";
            return "Longint";
        default: return two ? "Longint" : "LLongint";
        }
    case semantic::Ty_Int_Const: return "Integer";
    case semantic::Ty_Floating:
        if (!o.Use_8087) return "Real";
        return r->Size_Code() == 0 ? "Single" : r->Size_Code() == 1 ? "Double" : "LDouble";
    case semantic::Ty_Pointer:
    case semantic::Ty_Fn_Pointer: return "Pointer";
    case semantic::Ty_Array: return Type_Name(r->Elem_Type());
    default: return Typecast_Name(t);
    }
}

std::string Step_Name(Node_H t) {
    const Node_H s = semantic::Strip_Wrappers(t);
    if (s != Nil_Handle && storage::Rec_View<storage::Type_Rec>(s)->Class == semantic::Ty_Array) {
        const Node_H n = storage::Rec_View<storage::Type_Rec>(s)->Tdefname;
        if (n != Nil_Handle) return Var_Name(n);
    }
    return Type_Name(t);
}

std::string Typecast_Name(Node_H t) {
    if (t == Nil_Handle) return Type_Name(Known().Int_Type);
    const storage::Rec_View<storage::Type_Rec> r(t);
    if (r->Tdefname != Nil_Handle) return Var_Name(r->Tdefname);
    const Node_H s = semantic::Strip_Wrappers(t);
    if (s != Nil_Handle && storage::Rec_View<storage::Type_Rec>(s)->Tdefname != Nil_Handle)
        return Var_Name(storage::Rec_View<storage::Type_Rec>(s)->Tdefname);
    const Node_H td = Typedef_Of(t);
    if (td != Nil_Handle) return Var_Name(td);
    switch (semantic::Type_Class(t)) {
    case semantic::Ty_Char:
    case semantic::Ty_Integer:
    case semantic::Ty_Int_Const:
    case semantic::Ty_Pointer:
    case semantic::Ty_Fn_Pointer: return Type_Name(t);
    case semantic::Ty_Floating: return "Float";
    default: break;
    }
    base::Report_Warning("Unable to deduce typename for cast expression");
    return "_Unknown_Typecast_";
}

namespace {

// A value for a _Bool: C stores 1 for any value other than zero, and 0 for zero.
void Bool_Match(std::string& text, std::string_view s, const Expr_Type& src) {
    if (semantic::Is_Bool(src.Full_Type) || s == "0" || s == "1") return;
    switch (src.E_Type) {
    case E_Boolean: text = Enclose("Ord(", s, ")"); break;
    case semantic::Ty_Char: text = Enclose("Ord((", s, ")<>#0)"); break;
    case semantic::Ty_Pointer:
    case semantic::Ty_Fn_Pointer:
    case semantic::Ty_Array: text = Enclose("Ord((", s, ")<>Nil)"); break;
    default: text = Enclose("Ord((", s, ")<>0)"); break;
    }
}

// The byte size of the integer or char type t, and its sign; 0 for another type.
int Int_Size(Node_H t, bool& is_unsigned) {
    is_unsigned = false;
    const Node_H s = semantic::Strip_Wrappers(t);
    if (s == Nil_Handle) return 0;
    const storage::Rec_View<storage::Type_Rec> r(s);
    if (r->Class != semantic::Ty_Integer && r->Class != semantic::Ty_Char) return 0;
    int32_t size = 0;
    if (!semantic::Known_Size(s, size)) return 0;
    is_unsigned = !r->Signed();
    return static_cast<int>(size);
}

// A value outside its unsigned type of wide bytes shows the bits above it to the
// target: a real, a Boolean or a _Bool, or a wider integer.
bool Sees_Wide_Bits(uint8_t wide, const Expr_Type& target) {
    switch (target.E_Type) {
    case semantic::Ty_Floating:
    case E_Boolean: return true;
    case semantic::Ty_Integer: {
        if (semantic::Is_Bool(target.Full_Type)) return true;
        bool is_unsigned = false;
        return Int_Size(target.Full_Type, is_unsigned) > wide;
    }
    default: return false;
    }
}

// Float takes the integer as it is: a long, an unsigned value of 4 bytes and one of 8
// bytes would be cut (or turned negative) by Longint.
bool Float_Takes_Whole(const Expr_Type& src) {
    if (src.Full_Type == Nil_Handle) return false;
    if (src.Full_Type == Known().Long_Type) return true;
    bool is_unsigned = false;
    const int size = Int_Size(src.Full_Type, is_unsigned);
    return size == 8 || (size == 4 && is_unsigned);
}

} // namespace

void Cut_Wide(std::string& text, Expr_Type& e) {
    if (e.Wide_Size == 0) return;
    text = Enclose(e.Wide_Size == 2 ? "Word(" : "Ulongint(", Stripped_View(text), ")");
    e.Wide_Size = 0;
}

bool Cut_Wide_For(std::string& text, Expr_Type& e, const Expr_Type& target) {
    if (e.Wide_Size == 0 || !Sees_Wide_Bits(e.Wide_Size, target)) return false;
    Cut_Wide(text, e);
    return true;
}

std::string Char_Widening(const std::string& text, const Expr_Type& src) {
    const std::string_view s = Stripped_View(text);
    const bool constant = !s.empty() && (s[0] == '\'' || s[0] == '#' || s[0] == '^');
    const Node_H t = semantic::Strip_Wrappers(src.Full_Type);
    const bool is_signed = t == Nil_Handle ? base::Opt().Char_Signed
                                           : storage::Rec_View<storage::Type_Rec>(t)->Signed();
    return is_signed && !constant ? "ShortInt" : "Integer";
}

void Mk_Type_Match(std::string& text, const Expr_Type& src, const Expr_Type& target) {
    Expr_Type in_range = src;
    const bool cut = Cut_Wide_For(text, in_range, target);
    // Most texts need no conversion: the text without its enclosing parentheses is
    // looked at in place, and copied only into a text that replaces it.
    const std::string_view s = Stripped_View(text);
    const uint8_t from = src.E_Type;
    const bool from_integral =
        from == semantic::Ty_Integer || from == semantic::Ty_Int_Const || from == E_No_Type;
    const bool round = base::Opt().Round_Reals;
    switch (target.E_Type) {
    case semantic::Ty_Char:
        if (s == "0" || s == "1")
            text = Enclose("#", s, "");
        else if (from == semantic::Ty_Floating)
            text = Enclose(round ? "Char(Round(" : "Char(Trunc(", s, "))");
        else if (from != semantic::Ty_Char)
            text = Enclose("Char(", s, ")");
        break;
    case semantic::Ty_Integer:
        if (semantic::Is_Bool(target.Full_Type)) {
            Bool_Match(text, s, src);
            break;
        }
        if (semantic::Is_Long_Long(target.Full_Type) &&
            (from == semantic::Ty_Pointer || from == semantic::Ty_Fn_Pointer))
            text = Enclose(Type_Name(target.Full_Type) + "(", s, ")");
        else if (from == semantic::Ty_Array)
            text = Enclose("Longint(@", text, ")");
        else if (from == semantic::Ty_Floating)
            text = Enclose(round ? "Round(" : "Trunc(", s, ")");
        else if (from == semantic::Ty_Char)
            text = Enclose(Char_Widening(text, src) + "(", s, ")");
        else if (!from_integral)
            text = Enclose("Integer(", s, ")");
        break;
    case semantic::Ty_Floating:
        if (s == "0")
            text = "0.0";
        else if (from == semantic::Ty_Char)
            text = Enclose("Float(Longint(" + Char_Widening(text, src) + "(", s, ")))");
        else if (cut || Float_Takes_Whole(src))
            text = Enclose("Float(", s, ")");
        else if (from != semantic::Ty_Floating)
            text = Enclose("Float(Longint(", s, "))");
        break;
    case semantic::Ty_Pointer: {
        const bool from_ptr = from == semantic::Ty_Pointer || from == semantic::Ty_Fn_Pointer;
        if (s == "0")
            text = "Nil";
        else if (from == semantic::Ty_Array)
            text = Enclose("@", s, "");
        else if (!from_ptr || (src.Full_Type != target.Full_Type && s.rfind('@', 0) != 0))
            text = Enclose("Pointer(", s, ")");
        break;
    }
    case semantic::Ty_Array:
        if (from == semantic::Ty_Pointer)
            text = Enclose(Typecast_Name(semantic::Mk_Ptr(target.Full_Type)) + "(", s, ")^");
        break;
    case semantic::Ty_Fn_Pointer:
        if (s == "0") text = "Nil";
        break;
    case E_Boolean:
        if (s == "0")
            text = "False";
        else if (s == "1")
            text = "True";
        else if (from_integral)
            text = Enclose("((", s, ")<>0)");
        else if (from == semantic::Ty_Char)
            text = Enclose("((", s, ")<>#0)");
        else if (from != E_Boolean)
            text = Enclose("Boolean(", s, ")");
        break;
    default: break;
    }
}

std::string Char_Constant_Text(int32_t v) {
    std::string text;
    // A negative value that fits a signed byte is a char constant sign-extended
    // (as '\377' is with signed char): its byte is the character.
    const uint32_t u =
        v < 0 && v >= -128 ? static_cast<uint32_t>(v) & 0xFFu : static_cast<uint32_t>(v);
    Char_Text(text, u);
    return text;
}

std::string String_Literal_Text(const std::string& s) {
    std::string out;
    for (const char ch : s) {
        const auto b = static_cast<uint8_t>(ch);
        if (b >= 7 && b <= 13)
            out += std::string("'^") + static_cast<char>(b + 64) + "'";
        else if (b == '\'')
            out += "''";
        else if (b >= ' ' && b <= '~')
            out += ch;
        else
            out += "'" + Hex_Byte(b) + "'";
    }
    return out;
}

} // namespace pascal
