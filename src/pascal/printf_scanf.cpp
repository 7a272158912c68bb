#include "pascal/printf_scanf.h"

#include <algorithm>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "output/writer.h"
#include "pascal/expr_text.h"
#include "pascal/helper_names.h"
#include "semantic/const_fold.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

namespace B = base;
namespace S = semantic;
using output::Out_P_Newline;
using output::Out_P_Str;
using storage::Nil_Node;

const storage::Expr_Node& Nd(Expr_H n) {
    return storage::Node(n);
}

// ---- The format ----

bool Is_Flag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Is_Conversion(char c) {
    return c != 0 && std::string_view("diouxXcsfFeEgGpn").find(c) != std::string_view::npos;
}

// A number or "*" at f[i..]: the number, or -1 with star set.
int Spec_Number(const std::string& f, size_t& i, bool& star) {
    if (i < f.size() && f[i] == '*') {
        star = true;
        ++i;
        return -1;
    }
    int n = 0;
    while (i < f.size() && Is_Digit(f[i]) && n < 100000)
        n = n * 10 + (f[i++] - '0');
    while (i < f.size() && Is_Digit(f[i]))
        ++i;
    return n;
}

// The directive starting at the "%" at f[at], read into c; the position past it.
size_t Read_Spec(const std::string& f, size_t at, Conversion& c) {
    size_t i = at + 1;
    while (i < f.size() && Is_Flag(f[i]))
        c.Flags += f[i++];
    if (i < f.size() && (Is_Digit(f[i]) || f[i] == '*')) c.Width = Spec_Number(f, i, c.Width_Star);
    if (i < f.size() && f[i] == '.') {
        ++i;
        c.Prec = Spec_Number(f, i, c.Prec_Star);
        if (c.Prec_Star) c.Prec = -1;
    }
    while (i < f.size() && std::string_view("hlLqjzt").find(f[i]) != std::string_view::npos)
        c.Length += f[i++];
    if (i < f.size()) c.Conv = f[i++];
    c.Spec = f.substr(at, i - at);
    return i;
}

// ---- Arguments ----

bool Is_Char(const Expr_Type& e) {
    return e.E_Type == S::Ty_Char;
}

bool Is_Array(const Expr_Type& e) {
    return e.E_Type == S::Ty_Array;
}

// The byte size of an integer argument's type (int's for a constant or no type).
int Arg_Size(const Expr_Type& e) {
    const int int_size = B::Opt().Int_Size;
    if (e.E_Type == S::Ty_Char || e.E_Type == E_Boolean) return 1;
    if (e.E_Type == S::Ty_Pointer || e.E_Type == S::Ty_Fn_Pointer) return 8;
    int32_t size = int_size;
    if (e.E_Type == S::Ty_Integer && e.Full_Type != S::Nil_Handle && S::Known_Size(e.Full_Type, size))
        return static_cast<int>(size);
    return int_size;
}

bool Is_Signed_Integer(const Expr_Type& e) {
    if (e.E_Type == S::Ty_Int_Const || e.E_Type == E_No_Type) return true;
    if (e.E_Type != S::Ty_Integer) return false;
    const Node_H t = S::Strip_Wrappers(e.Full_Type);
    return t == S::Nil_Handle || storage::Rec_View<storage::Type_Rec>(t)->Signed();
}

// The byte size that C reads an integer conversion's argument in: the conversion's
// type, or the argument's promoted type where that is wider.
int Conversion_Size(const Conversion& c, const Expr_Type& e) {
    const int int_size = B::Opt().Int_Size;
    const int promoted = std::max(int_size, Arg_Size(e));
    if (c.Conv == 'c') return 1;
    if (c.Length == "hh") return 1;
    if (c.Length == "h") return 2;
    if (c.Length == "l") return std::max(4, promoted);
    if (!c.Length.empty()) return 8;
    return promoted;
}

// An argument as the 64-bit integer the integer formatter takes.
std::string Int_Value(const Io_Arg& a) {
    std::string s = a.Text;
    Expr_Type e = a.E;
    if (Is_Pointer(e) || Is_Array(e))
        return Fixed_Name("PtrInt") + "(" + (Is_Array(e) ? "@" + s : Strip_Parens(s)) + ")";
    if (e.E_Type == E_Boolean) return "Ord(" + Strip_Parens(s) + ")";
    if (e.E_Type == S::Ty_Integer && !Is_Signed_Integer(e) && Arg_Size(e) == 8)
        return "Int64(" + Strip_Parens(s) + ")";
    Mk_Type_Match(s, e, Integer_Target());
    return s;
}

std::string Real_Value(const Io_Arg& a) {
    std::string s = a.Text;
    Expr_Type target;
    Set_Type(target, S::Known().Double_Type);
    Mk_Type_Match(s, a.E, target);
    return s;
}

// An argument as the address the %s and %p formatters take.
std::string Address_Value(const Io_Arg& a) {
    if (Is_Array(a.E)) return "@" + Strip_Parens(a.Text);
    if (Is_Pointer(a.E) || Is_Proc_Value(a.E)) return a.Text;
    if (a.Text == "0" || a.Text.empty()) return "Nil";
    return "Pointer(" + Strip_Parens(a.Text) + ")";
}

// A string constant's text inside StrAddr('...'), quoted, or empty for any other.
std::string Quoted_Constant(const std::string& text) {
    const std::string head = Fixed_Name("StrAddr") + "(";
    if (text.compare(0, head.size(), head) != 0 || text.size() < head.size() + 3 ||
        text[head.size()] != '\'' || text.back() != ')')
        return {};
    return text.substr(head.size(), text.size() - head.size() - 1);
}

std::string Quoted(const std::string& bytes) {
    return "'" + String_Literal_Text(bytes) + "'";
}

// A long piece of a format's text as several quoted items, each ended by a newline
// or after Item_Bytes bytes: Write's items are short strings, and the output writer
// breaks a line between items, not inside one.
constexpr size_t Item_Bytes = 64;
void Literal_Items(const std::string& bytes, std::vector<std::string>& items) {
    std::string part;
    for (const char ch : bytes) {
        part += ch;
        if (ch == '\n' || part.size() == Item_Bytes) {
            items.push_back(Quoted(part));
            part.clear();
        }
    }
    if (!part.empty() || items.empty()) items.push_back(Quoted(part));
}

// The arguments of the conversions, taken in turn; a missing one is empty.
struct Arg_Cursor {
    const std::vector<Io_Arg>& Args;
    size_t Next = 0;
    Io_Arg Take() {
        if (Next < Args.size()) return Args[Next++];
        Io_Arg none;
        none.Text = "0";
        Set_Type(none.E, S::Known().Int_Type);
        return none;
    }
};

// The Write item that prints the argument as the conversion does, or empty where
// Write would print other text than C.
std::string Write_Item(const Conversion& c, const Io_Arg& a) {
    if (!c.Flags.empty() || c.Prec >= 0 || c.Width_Star || c.Prec_Star) return {};
    const std::string width = c.Width >= 0 ? ":" + std::to_string(c.Width) : std::string();
    std::string s = a.Text;
    switch (c.Conv) {
    case 'd':
    case 'i':
        if (!c.Length.empty() && c.Length != "l") return {};
        if (Is_Char(a.E)) return Char_Widening(s, a.E) + "(" + Strip_Parens(s) + ")" + width;
        if (a.E.E_Type == E_Boolean) return "Ord(" + Strip_Parens(s) + ")" + width;
        // The formatter reads an unsigned value, or one that Free Pascal computed
        // in a wider type, in the conversion's size.
        if (!Is_Signed_Integer(a.E) || a.E.Wide_Size != 0) return {};
        return s + width;
    case 's': {
        // A string constant or a char array; a pointer may be null, which C prints
        // as "(null)" and Write as nothing, so the formatter prints it.
        if (!c.Length.empty()) return {};
        const std::string lit = Quoted_Constant(s);
        if (!lit.empty()) return lit + width;
        if (Is_Array(a.E)) return s + width;
        if (!Is_Pointer(a.E) || s.size() < 2 || s[0] != '@') return {};
        const Node_H target =
            S::Strip_Wrappers(storage::Rec_View<storage::Type_Rec>(a.E.Full_Type)->Ptr_To());
        if (S::Type_Class(target) == S::Ty_Array &&
            S::Type_Class(storage::Rec_View<storage::Type_Rec>(target)->Elem_Type()) == S::Ty_Char)
            return s.substr(1) + width;
        return {};
    }
    case 'c':
        if (!c.Length.empty()) return {};
        if (Is_Char(a.E)) return s + width;
        if (!Is_Integral(a.E)) return {};
        Mk_Type_Match(s, a.E, Expr_Type{S::Known().Char_Type, S::Ty_Char, false, false});
        return s + width;
    default: return {};
    }
}

// The formatter call that gives the text C prints for the conversion.
std::string Formatter_Item(const Conversion& c, const Io_Arg& a, const std::string& stars) {
    const std::string spec = stars.empty() ? "'" + c.Spec + "'" : stars;
    switch (c.Conv) {
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': return Fixed_Name("Format_Real") + "(" + spec + ", " + Real_Value(a) + ")";
    case 's': return Fixed_Name("Format_Str") + "(" + spec + ", " + Address_Value(a) + ")";
    case 'p': return Fixed_Name("Format_Ptr") + "(" + spec + ", " + Address_Value(a) + ")";
    default:
        return Fixed_Name("Format_Int") + "(" + spec + ", " + Int_Value(a) + ", " +
               std::to_string(Conversion_Size(c, a.E)) + ")";
    }
}

// The value of a * width or precision.
std::string Star_Value(Arg_Cursor& args) {
    Io_Arg a = args.Take();
    std::string s = a.Text;
    Mk_Type_Match(s, a.E, Integer_Target());
    return s;
}

} // namespace

std::vector<Format_Piece> Parse_Format(const std::string& format) {
    const std::string f = format.substr(0, format.find('\0'));
    std::vector<Format_Piece> pieces;
    std::string text;
    size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            text += f[i++];
            continue;
        }
        Conversion c;
        const size_t end = Read_Spec(f, i, c);
        if (c.Conv == '%') {
            text += '%';
        } else if (!Is_Conversion(c.Conv)) {
            // printf writes what names no conversion as it stands.
            text += f.substr(i, end - i);
        } else {
            if (!text.empty()) pieces.push_back(Format_Piece{text, {}});
            text.clear();
            pieces.push_back(Format_Piece{{}, c});
        }
        i = end;
    }
    if (!text.empty()) pieces.push_back(Format_Piece{text, {}});
    return pieces;
}

std::vector<std::string> Printf_Items(const std::string& format, const std::vector<Io_Arg>& args,
                                      bool write_items) {
    std::vector<std::string> items;
    Arg_Cursor cursor{args};
    for (const Format_Piece& p : Parse_Format(format)) {
        if (p.Conv.Conv == 0) {
            if (p.Text.size() > Item_Bytes)
                Literal_Items(p.Text, items);
            else
                items.push_back(Quoted(p.Text));
            continue;
        }
        const Conversion& c = p.Conv;
        std::string stars;
        if (c.Width_Star || c.Prec_Star) {
            const std::string a = Star_Value(cursor);
            const std::string b = c.Width_Star && c.Prec_Star ? Star_Value(cursor) : "0";
            stars = Fixed_Name("Format_Stars") + "('" + c.Spec + "', " + a + ", " + b + ")";
        }
        const Io_Arg a = cursor.Take();
        if (c.Conv == 'n') continue; // it stores the count so far and prints nothing
        std::string item = write_items ? Write_Item(c, a) : std::string();
        if (item.empty()) item = Formatter_Item(c, a, stars);
        items.push_back(item);
    }
    return items;
}

std::string Printf_Text(const std::string& format, const std::vector<Io_Arg>& args) {
    std::string text;
    for (const std::string& item : Printf_Items(format, args, false))
        text += (text.empty() ? "" : " + ") + item;
    return text.empty() ? std::string("''") : text;
}

namespace {

// ---- Calls ----

enum class Io_Kind { None, Printf, Fprintf, Sprintf, Snprintf, Scanf, Fscanf, Sscanf };

Io_Kind Kind_Of(Expr_H n) {
    const storage::Expr_Node& nd = Nd(n);
    if (nd.Left == Nil_Node || Nd(nd.Left).Op != B::Op_Var_Leaf) return Io_Kind::None;
    const std::string name = S::Name_2_String(Nd(nd.Left).Leaf_Var());
    if (name == "printf") return Io_Kind::Printf;
    if (name == "fprintf") return Io_Kind::Fprintf;
    if (name == "sprintf") return Io_Kind::Sprintf;
    if (name == "snprintf") return Io_Kind::Snprintf;
    if (name == "scanf") return Io_Kind::Scanf;
    if (name == "fscanf") return Io_Kind::Fscanf;
    if (name == "sscanf") return Io_Kind::Sscanf;
    return Io_Kind::None;
}

// The argument nodes of a call in source order (a left-leaning chain of commas).
void Call_Args(Expr_H n, std::vector<Expr_H>& out) {
    if (n == Nil_Node) return;
    if (Nd(n).Op == B::Op_Comma) {
        Call_Args(Nd(n).Left, out);
        out.push_back(Nd(n).Right);
    } else {
        out.push_back(n);
    }
}

// A call taken apart: its arguments translated, the format's bytes when it is a
// string constant, and where the arguments of the format begin.
struct Io_Call {
    Io_Kind Kind = Io_Kind::None;
    std::vector<Expr_H> Nodes;
    std::vector<Io_Arg> Args;
    size_t Format_At = 0; // the format's place among the arguments
    bool Constant = false;
    std::string Format;
};

Io_Call Take_Apart(Expr_H n) {
    Io_Call c;
    Check_Declared(Nd(n).Left);
    c.Kind = Kind_Of(n);
    Call_Args(Nd(n).Right, c.Nodes);
    for (Expr_H a : c.Nodes) {
        Io_Arg arg;
        Mk_Expr_Str(a, arg.Text, arg.E);
        c.Args.push_back(arg);
    }
    c.Format_At = c.Kind == Io_Kind::Printf || c.Kind == Io_Kind::Scanf ? 0
                  : c.Kind == Io_Kind::Snprintf                            ? 2
                                                                           : 1;
    if (c.Format_At < c.Nodes.size()) {
        const Expr_H f = S::Skip_Parens(c.Nodes[c.Format_At]);
        if (f != Nil_Node && Nd(f).Op == B::Op_String) {
            c.Constant = true;
            c.Format = storage::Str_To_Text(Nd(f).Leaf_Str());
        }
    }
    return c;
}

std::vector<Io_Arg> Format_Args(const Io_Call& c) {
    if (c.Format_At + 1 >= c.Args.size()) return {};
    return {c.Args.begin() + static_cast<long>(c.Format_At) + 1, c.Args.end()};
}

// The argument at i as a pointer (a buffer, a stream, a format), Nil when missing.
std::string Pointer_Arg(const Io_Call& c, size_t i) {
    if (i >= c.Args.size()) return "Nil";
    Io_Arg a = c.Args[i];
    if (Is_Array(a.E)) return "@" + Strip_Parens(a.Text);
    if (!Is_Pointer(a.E)) return Address_Value(a);
    return a.Text;
}

// The argument at i as an integer (snprintf's size), 0 when missing.
std::string Count_Arg(const Io_Call& c, size_t i) {
    if (i >= c.Args.size()) return "0";
    std::string s = c.Args[i].Text;
    Mk_Type_Match(s, c.Args[i].E, Integer_Target());
    return s;
}

// The format and the argument lists of the run-time formatter for a format that is
// no constant: the arguments in order, numbers in the first list and pointers in
// the second, each with a filler in the other list, and the byte size of each
// integer's C type after the promotions in the third (0 for the others), which the
// conversions read it in as C does.
std::string Format_Value_Text(const Io_Call& c) {
    std::string nums, ptrs, sizes;
    const std::vector<Io_Arg> args = Format_Args(c);
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            nums += ", ";
            ptrs += ", ";
            sizes += ", ";
        }
        const Io_Arg& a = args[i];
        if (Is_Pointer(a.E) || Is_Array(a.E)) {
            nums += "0";
            ptrs += Address_Value(a);
            sizes += "0";
        } else if (a.E.E_Type == S::Ty_Floating) {
            nums += a.Text;
            ptrs += "Nil";
            sizes += "0";
        } else {
            nums += Int_Value(a);
            ptrs += "Nil";
            sizes += std::to_string(std::max<int>(B::Opt().Int_Size, Arg_Size(a.E)));
        }
    }
    return Fixed_Name("Format_Value") + "(" + Pointer_Arg(c, c.Format_At) + ", [" + nums +
           "], [" + ptrs + "], [" + sizes + "])";
}

// The whole formatted text of a printf, fprintf or sprintf call.
std::string Formatted_Text(const Io_Call& c) {
    return c.Constant ? Printf_Text(c.Format, Format_Args(c)) : Format_Value_Text(c);
}

// scanf, fscanf and sscanf: the support unit reads by the format at run time, from
// standard input, the stream or the string in front. Each variable's address goes
// with the size of what it points to, so %d fills an Integer or, under /l, a Longint.
std::string Scanf_Text(const Io_Call& c) {
    std::string addrs, sizes;
    for (size_t i = c.Format_At + 1; i < c.Args.size(); ++i) {
        const Io_Arg& a = c.Args[i];
        int32_t size = 1;
        const Node_H t = a.E.Full_Type;
        if (t != S::Nil_Handle && (Is_Pointer(a.E) || Is_Array(a.E))) {
            const storage::Rec_View<storage::Type_Rec> r(t);
            Node_H target = Is_Array(a.E) ? r->Elem_Type() : r->Ptr_To();
            // An array's address stands for its first element, as in C.
            while (S::Type_Class(target) == S::Ty_Array)
                target =
                    storage::Rec_View<storage::Type_Rec>(S::Strip_Wrappers(target))->Elem_Type();
            if (!S::Known_Size(target, size)) size = 1;
        }
        if (i > c.Format_At + 1) {
            addrs += ", ";
            sizes += ", ";
        }
        addrs += Pointer_Arg(c, i);
        sizes += std::to_string(size);
    }
    const std::string routine = c.Kind == Io_Kind::Fscanf   ? "Fscanf_Value"
                                : c.Kind == Io_Kind::Sscanf ? "Sscanf_Value"
                                                            : "Scanf_Value";
    const std::string lead = c.Format_At > 0 ? Pointer_Arg(c, 0) + ", " : std::string();
    return Fixed_Name(routine) + "(" + lead + Pointer_Arg(c, c.Format_At) + ", [" + addrs +
           "], [" + sizes + "])";
}

// The stream of an fprintf as Write names it: empty for standard output,
// ErrOutput for standard error; "?" for any other stream.
std::string Write_File(const Io_Call& c) {
    if (c.Kind != Io_Kind::Fprintf) return {};
    const std::string stream = c.Args.empty() ? std::string() : Strip_Parens(c.Args[0].Text);
    if (stream == Fixed_Name("stdout")) return {};
    if (stream == Fixed_Name("stderr")) return "ErrOutput";
    return "?";
}

// The value text of the call: the characters written or stored, the items read.
std::string Value_Text(const Io_Call& c) {
    switch (c.Kind) {
    case Io_Kind::Scanf:
    case Io_Kind::Fscanf:
    case Io_Kind::Sscanf: return Scanf_Text(c);
    case Io_Kind::Sprintf:
        return Fixed_Name("Sprintf_Out") + "(" + Pointer_Arg(c, 0) + ", " + Formatted_Text(c) + ")";
    case Io_Kind::Snprintf:
        return Fixed_Name("Snprintf_Out") + "(" + Pointer_Arg(c, 0) + ", " + Count_Arg(c, 1) +
               ", " + Formatted_Text(c) + ")";
    case Io_Kind::Fprintf:
        return Fixed_Name("Printf_Out") + "(" + Pointer_Arg(c, 0) + ", " + Formatted_Text(c) + ")";
    default:
        return Fixed_Name("Printf_Out") + "(" + Fixed_Name("stdout") + ", " + Formatted_Text(c) + ")";
    }
}

// Braces inside a comment would end it: they become parentheses.
std::string Unbrace(std::string s) {
    for (char& ch : s) {
        if (ch == '{') ch = '(';
        if (ch == '}') ch = ')';
    }
    return s;
}

// The call as C wrote it, in its translated form, for the comment line.
std::string Call_Text(Expr_H n, const Io_Call& c) {
    std::string text = S::Name_2_String(Nd(Nd(n).Left).Leaf_Var()) + "(";
    for (size_t i = 0; i < c.Args.size(); ++i) {
        const Io_Arg& a = c.Args[i];
        text += (i > 0 ? ", " : "") +
                (a.E.E_Type == E_Boolean ? "Ord(" + Strip_Parens(a.Text) + ")" : a.Text);
    }
    return text + ")";
}

// The library routines that write to a stream as they are called.
bool Writes_Output(const std::string& name) {
    static const char* const names[] = {"printf", "fprintf", "vprintf", "vfprintf", "puts",
                                        "putchar", "putc", "fputc", "fputs", "fwrite",
                                        "perror", "fflush"};
    for (const char* w : names)
        if (name == w) return true;
    return false;
}

// Evaluating the tree n may write output of its own: it calls a routine of the
// program, one through a pointer, or a library routine that writes. C evaluates
// every argument before printf writes; Write writes each item as it comes to it.
bool May_Write(Expr_H n) {
    if (n == Nil_Node || !Nd(n).Side_Effect) return false;
    const storage::Expr_Node& nd = Nd(n);
    if (nd.Op == B::Op_Call) {
        if (nd.Left == Nil_Node || Nd(nd.Left).Op != B::Op_Var_Leaf) return true;
        const Node_H v = Nd(nd.Left).Leaf_Var();
        if (!S::Is_Library(v) || Writes_Output(S::Name_2_String(v))) return true;
        return May_Write(nd.Right);
    }
    return May_Write(nd.Left) || May_Write(nd.Right);
}

// printf or fprintf to a standard stream as a Write or Writeln statement, under the
// comment line of the call.
void Write_Stmt(Expr_H n, const Io_Call& c, const std::string& file) {
    Out_P_Str("{ " + Unbrace(Call_Text(n, c)) + " }");
    Out_P_Newline();
    std::vector<std::string> items = Printf_Items(c.Format, Format_Args(c), true);
    if (items.empty()) return;
    // A format that ends with a newline makes a Writeln.
    std::string proc = "Write";
    const std::string nl = "^J''";
    std::string& last = items.back();
    if (last.size() >= nl.size() && last.compare(last.size() - nl.size(), nl.size(), nl) == 0 &&
        last[0] == '\'') {
        last.erase(last.size() - nl.size());
        proc = "Writeln";
    }
    std::string st = proc + "(" + (file.empty() ? "" : file + ", ");
    for (size_t i = 0; i < items.size(); ++i)
        st += (i > 0 ? ", " : "") + items[i];
    Out_P_Str(st + ")");
}

} // namespace

std::string Va_Item_Text(const Io_Arg& a) {
    if (Is_Pointer(a.E) || Is_Array(a.E) || Is_Proc_Value(a.E))
        return Fixed_Name("Va_P") + "(" + Address_Value(a) + ")";
    if (a.E.E_Type == S::Ty_Floating) return Fixed_Name("Va_D") + "(" + Real_Value(a) + ")";
    const uint8_t c = a.E.E_Type;
    if (c == S::Ty_Struct || c == S::Ty_Union) {
        B::Report_Error(B::Err::III, "A struct or union passed for ... is not translated");
        return Fixed_Name("Va_I") + "(0, " + std::to_string(B::Opt().Int_Size) + ")";
    }
    // char, short and _Bool arguments are promoted to int, as C passes them.
    const int size = std::max<int>(B::Opt().Int_Size, Arg_Size(a.E));
    return Fixed_Name("Va_I") + "(" + Int_Value(a) + ", " + std::to_string(size) + ")";
}

bool Io_Call_Stmt(Expr_H n) {
    if (Kind_Of(n) == Io_Kind::None) return false;
    const Io_Call c = Take_Apart(n);
    const std::string file = Write_File(c);
    const bool printf = c.Kind == Io_Kind::Printf || c.Kind == Io_Kind::Fprintf;
    const bool may_write = std::any_of(c.Nodes.begin(), c.Nodes.end(), May_Write);
    if (printf && c.Constant && file != "?" && !may_write) {
        Write_Stmt(n, c, file);
        return true;
    }
    Expr_Type result;
    Set_Type(result, S::Known().Int_Type);
    Out_P_Str(Helper("Dummy_", Helper_Type_Name(result)) + ":=" + Value_Text(c));
    return true;
}

bool Io_Call_Value(Expr_H n, std::string& text, Expr_Type& e) {
    if (Kind_Of(n) == Io_Kind::None) return false;
    text = Value_Text(Take_Apart(n));
    Set_Type(e, S::Known().Int_Type);
    e.Has_Side_Effect = true;
    return true;
}

} // namespace pascal
