#include "pascal/expr_text.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "pascal/expr_stmt.h"
#include "pascal/conditions.h"
#include "pascal/helper_names.h"
#include "pascal/printf_scanf.h"
#include "semantic/access_types.h"
#include "semantic/const_fold.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/support_names.h"
#include "semantic/types.h"
#include "semantic/usage_marks.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using storage::Nil_Node;
namespace B = base;
namespace S = semantic;

const storage::Expr_Node& Nd(Expr_H n) {
    return storage::Node(n);
}

bool Starts_With_At(const std::string& s) {
    return !s.empty() && s[0] == '@';
}

// The record as a plain value of the type t, keeping the side-effect flag.
void Retype(Expr_Type& e, Node_H t) {
    const bool side = e.Has_Side_Effect;
    Set_Type(e, t);
    e.Has_Side_Effect = side;
}

void Retype_Int(Expr_Type& e) {
    Retype(e, S::Known().Int_Type);
}

// Converting to integer: only an operand that is not numeric is rewritten.
void To_Int(std::string& s, Expr_Type& e) {
    if (Is_Numeric(e)) return;
    Mk_Type_Match(s, e, Integer_Target());
    Retype_Int(e);
}

// Converting to integer whatever the operand is (a real is truncated).
void To_Int_Always(std::string& s, Expr_Type& e) {
    Mk_Type_Match(s, e, Integer_Target());
    if (!Is_Integral(e)) Retype_Int(e);
}

// Rewrites s of record e as a value of the record target; e takes target's type.
void Convert_To(std::string& s, Expr_Type& e, const Expr_Type& target) {
    Mk_Type_Match(s, e, target);
    const bool side = e.Has_Side_Effect;
    e.Full_Type = target.Full_Type;
    e.E_Type = target.E_Type;
    e.Is_Bool_Like = target.E_Type == E_Boolean && e.Is_Bool_Like;
    e.Has_Side_Effect = side;
}

// The Full_Type of a record is unwrapped already (Set_Type made it so): its type
// record is read directly instead of walking the wrappers once more.

// The target type of a pointer record, -1 for anything else.
Node_H Target_Of(const Expr_Type& e) {
    if (!Is_Pointer(e) || e.Full_Type == S::Nil_Handle) return S::Nil_Handle;
    return storage::Rec_View<storage::Type_Rec>(e.Full_Type)->Ptr_To();
}

// The element type of the array type t, which may still carry wrappers.
Node_H Elem_Of(Node_H array) {
    return storage::Rec_View<storage::Type_Rec>(S::Unclassify(array))->Elem_Type();
}

// Whether t is an array type, and then its element type: one walk through t's
// wrappers for both questions.
bool Array_Elem(Node_H t, Node_H& elem) {
    const Node_H a = S::Strip_Wrappers(t);
    if (a == S::Nil_Handle) return false;
    const storage::Rec_View<storage::Type_Rec> r(a);
    if (r->Class != S::Ty_Array) return false;
    elem = r->Elem_Type();
    return true;
}

// The element type of an array record.
Node_H Elem_Of(const Expr_Type& e) {
    return storage::Rec_View<storage::Type_Rec>(e.Full_Type)->Elem_Type();
}

bool Is_Array(const Expr_Type& e) {
    return e.E_Type == S::Ty_Array;
}

// A pointer whose text is the address of an array name: "@a" of pointer to array.
bool Is_Array_Address(const std::string& s, const Expr_Type& e) {
    return Starts_With_At(s) && Is_Pointer(e) && S::Type_Class(Target_Of(e)) == S::Ty_Array;
}

// The element size in address arithmetic: Char_Size for a char target.
std::string Size_Text(const std::string& t) {
    if (t == "Char") return Fixed_Name("Char_Size");
    return "Sizeof(" + t + ")";
}

bool Is_Decimal_Digits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

struct Operand {
    std::string Text;
    Expr_Type E;
    uint8_t Op = 0;
};

Operand Tr(Expr_H n) {
    Operand o;
    o.Op = n != Nil_Node ? Nd(n).Op : 0;
    Mk_Expr_Str(n, o.Text, o.E);
    return o;
}

// The operand cut to its unsigned type where Free Pascal computed it in a wider one:
// the operation it is given to would see the bits above the type.
void Cut_Operand(Operand& o) {
    if (o.E.Wide_Size == 0) return;
    Cut_Wide(o.Text, o.E);
    o.Op = B::Op_Cast;
}

// text becomes l, op, r: l's buffer is taken over, so that joining the operands
// of a node copies only r.
void Join(std::string& text, std::string& l, std::string_view op, const std::string& r) {
    text = std::move(l);
    text.append(op);
    text += r;
}

// ---- Leaves ----

std::string Int_Type_Leaf_Text(Node_H t) {
    const storage::Rec_View<storage::Type_Rec> r(S::Unclassify(t));
    const bool two = !B::Int_Is_Long();
    switch (r->Size_Code()) {
    case 0: return r->Signed() ? "Integer" : "Word";
    case 1:
        if (!two) return r->Signed() ? "Longint" : "Ulongint";
        return r->Signed() ? "Integer" : "Word";
    case S::Size_Long_Long: return r->Signed() ? "Int64" : "QWord";
    case S::Size_Bool: return "CBool";
    default: return r->Signed() ? "Longint" : "Ulongint";
    }
}

std::string Float_Type_Leaf_Text(Node_H t) {
    if (!B::Opt().Use_8087) return "Real";
    return storage::Rec_View<storage::Type_Rec>(S::Unclassify(t))->Size_Code() == 0 ? "Single"
                                                                                    : "Double";
}

std::string Hex_Text(uint32_t v) {
    static const char digits[] = "0123456789abcdef";
    int count = 8;
    if ((v & 0xFFFF0000u) == 0) count = (v & 0xFFFFFF00u) == 0 ? 2 : 4;
    std::string s = "$";
    for (int i = count - 1; i >= 0; --i)
        s += digits[(v >> (4 * i)) & 15];
    return s;
}

// A 64-bit constant: in hexadecimal as written in radix, else in decimal (as an
// unsigned number for unsigned long long).
std::string Wide_Const_Text(const storage::Expr_Node& nd) {
    const auto bits = static_cast<uint64_t>(nd.Const_Value());
    if (nd.Op == B::Op_Radix_Const && bits != 0) {
        static const char digits[] = "0123456789ABCDEF";
        std::string s;
        for (uint64_t b = bits; b != 0; b >>= 4)
            s.insert(s.begin(), digits[b & 15]);
        return "$" + s;
    }
    if (nd.Const_Size() == B::Const_Ullong) return std::to_string(bits);
    // The lowest long long has no positive counterpart to negate.
    if (bits == 0x8000000000000000ull) return "(-9223372036854775807-1)";
    return std::to_string(static_cast<int64_t>(bits));
}

void Integer_Const(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    const int64_t v = nd.Const_Value();
    if (nd.Const_Size() >= B::Const_Llong)
        text = Wide_Const_Text(nd);
    else if (nd.Op == B::Op_Radix_Const && v != 0)
        text = Hex_Text(static_cast<uint32_t>(v));
    else
        text = std::to_string(v);
    const S::Known_Types& k = S::Known();
    switch (nd.Const_Size()) {
    case B::Const_Long: Set_Type(e, k.Long_Type); break;
    case B::Const_Ulong: Set_Type(e, k.Ulong_Type); break;
    case B::Const_Llong: Set_Type(e, S::Long_Long_Type(true)); break;
    case B::Const_Ullong: Set_Type(e, S::Long_Long_Type(false)); break;
    default: Set_Type(e, k.Int_Type); break;
    }
    e.Is_Bool_Like = v == 0 || v == 1;
}

void Char_Const(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    const int64_t v = nd.Const_Value();
    const std::string c = Char_Constant_Text(static_cast<int32_t>(v));
    if (v < 0 || v > 255) {
        text = std::to_string(v) + " { " + c + " }";
        Set_Type(e, S::Known().Int_Type);
    } else {
        text = c;
        Set_Type(e, S::Known().Char_Type);
    }
}

// True when the decimal literal s has a value of its own in T, the C type it has:
// Free Pascal keeps such a literal in T, and holds any other in Extended, which
// computes and rounds differently from C.
template <typename T> bool Exact_In(const std::string& s) {
    long double wide = 0;
    T narrow = 0;
    const char* end = s.data() + s.size();
    const auto w = std::from_chars(s.data(), end, wide);
    const auto n = std::from_chars(s.data(), end, narrow);
    if (w.ec != std::errc() || n.ec != std::errc()) return true; // out of range: as written
    return static_cast<long double>(narrow) == wide;
}

// A floating literal as Pascal writes it: the suffix (f, or long double's l, which is
// Double here) in a comment, a digit before a leading point; a value that its C type
// (double, or float with the suffix f) holds only rounded is cast to that type, so it
// computes as the C value does.
std::string Float_Text(std::string s) {
    std::string suffix;
    bool is_float = false;
    if (!s.empty()) {
        const char last = s.back();
        if (last == 'D' || last == 'F' || last == 'd' || last == 'f' || last == 'L' ||
            last == 'l') {
            suffix = std::string("{") + last + "}";
            is_float = last == 'F' || last == 'f';
            s.pop_back();
        }
    }
    if (!s.empty() && s[0] == '.') s = "0" + s;
    if (is_float ? !Exact_In<float>(s) : !Exact_In<double>(s))
        s = Type_Name(is_float ? S::Known().Float_Type : S::Known().Double_Type) + "(" + s + ")";
    return s + suffix;
}

// The identifier translated next is the function a call names.
bool Callee_Next = false;

void Identifier(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    const Node_H v = nd.Leaf_Var();
    const bool callee = Callee_Next;
    Callee_Next = false;
    text = S::Name_2_String(v);
    if (v == Nil_Handle) {
        Set_Type(e, S::Nil_Handle);
        return;
    }
    if (S::First_Undeclared_Use(v))
        B::Report_Error(B::Err::III,
                        "Undeclared identifier " +
                            storage::Str_To_Text(storage::Rec_View<storage::Var_Rec>(v)->Name));
    if (Is_Boolean_Var(v)) {
        Set_Type(e, S::Nil_Handle);
        e.E_Type = E_Boolean;
        e.Is_Bool_Like = true;
        return;
    }
    Set_Type(e, storage::Rec_View<storage::Var_Rec>(v)->Vtype);
    // The open array Va_Args of such a function's "..." arguments is in no procedure type.
    if (!callee && !S::Is_Library(v) && S::Takes_Va_Items(v))
        B::Report_Error(B::Err::III, "Variadic function " + text +
                                         " is not translated where its address is taken");
    if (e.E_Type == S::Ty_Function || e.E_Type == S::Ty_Fn_Pointer) text = "@" + text;
}

// ---- Arithmetic ----

// A constant stays with Shr, which constant expressions allow.
bool Is_Constant_Leaf(uint8_t op) {
    return op == B::Op_Int_Const || op == B::Op_Radix_Const || op == B::Op_Char_Const ||
           op == B::Op_Named_Const;
}

// The C integer type of a value after the promotions: its byte size and whether it
// is unsigned. The records of translated text follow their left operands (u + 1 is
// signed there), so the tree is asked, as C's usual arithmetic conversions decide.
struct Int_Kind {
    int Size = 2;
    bool Unsigned = false;
};

Int_Kind Promoted(const Int_Kind& k) {
    const int int_size = B::Opt().Int_Size;
    if (k.Size < int_size) return Int_Kind{int_size, false};
    return k;
}

// The size and sign of an integer type as declared, before the promotions.
Int_Kind Own_Kind_Of_Type(Node_H t) {
    Int_Kind k{B::Opt().Int_Size, false};
    const Node_H s = S::Strip_Wrappers(t);
    if (s == S::Nil_Handle) return k;
    const storage::Rec_View<storage::Type_Rec> r(s);
    if (r->Class != S::Ty_Integer && r->Class != S::Ty_Char) return k;
    int32_t size = k.Size;
    if (S::Known_Size(s, size)) k.Size = static_cast<int>(size);
    k.Unsigned = !r->Signed();
    return k;
}

Int_Kind Kind_Of_Type(Node_H t) {
    return Promoted(Own_Kind_Of_Type(t));
}

// The Pascal integer type of a promoted kind, and its type node.
const char* Kind_Type_Name(const Int_Kind& k) {
    switch (k.Size) {
    case 2: return k.Unsigned ? "Word" : "Integer";
    case 8: return k.Unsigned ? "QWord" : "Int64";
    default: return k.Unsigned ? "Ulongint" : "Longint";
    }
}

Node_H Kind_Type(const Int_Kind& k) {
    const S::Known_Types& t = S::Known();
    if (k.Size == 8) return S::Long_Long_Type(!k.Unsigned);
    if (k.Size == B::Opt().Int_Size) return k.Unsigned ? t.Uint_Type : t.Int_Type;
    return k.Unsigned ? t.Ulong_Type : t.Long_Type;
}

Node_H Result_Type(Node_H t);

// The type that reading the tree n gives, where its node knows it.
Node_H Value_Type_Of(Expr_H n) {
    const storage::Expr_Node& nd = Nd(n);
    switch (nd.Op) {
    case B::Op_Dot:
    case B::Op_Arrow: return nd.Right != Nil_Node ? Nd(nd.Right).N_Type : S::Nil_Handle;
    case B::Op_Cast: return nd.Left != Nil_Node ? Nd(nd.Left).N_Type : S::Nil_Handle;
    case B::Op_Subscript:
    case B::Op_Deref:
    case B::Op_Call: {
        // The operand's own type, also where its node does not keep one (a member
        // array: p->a[i] >> 1 shifts an element of a's type).
        const Node_H t =
            nd.Left != Nil_Node ? S::Strip_Wrappers(Value_Type_Of(nd.Left)) : S::Nil_Handle;
        if (t == S::Nil_Handle) return t;
        const storage::Rec_View<storage::Type_Rec> r(t);
        if (nd.Op == B::Op_Call) return Result_Type(t);
        return r->Class == S::Ty_Array ? r->Elem_Type() : r->Ptr_To();
    }
    default: return nd.N_Type;
    }
}

Int_Kind Int_Kind_Of(Expr_H n);

// The type of a C binary operation on the operands a and b after the usual
// arithmetic conversions: the wider type wins; of one size, the unsigned one.
Int_Kind Binary_Kind(Expr_H a, Expr_H b) {
    const Int_Kind l = Int_Kind_Of(a), r = Int_Kind_Of(b);
    if (l.Size != r.Size) return l.Size > r.Size ? l : r;
    return Int_Kind{l.Size, l.Unsigned || r.Unsigned};
}

// The size whose values Free Pascal may compute outside the unsigned type of the
// kind k (2 or 4), 0 for a signed kind and for 8 bytes, which wrap as C's do.
uint8_t Wide_Of(const Int_Kind& k) {
    return k.Unsigned && (k.Size == 2 || k.Size == 4) ? static_cast<uint8_t>(k.Size) : 0;
}

Int_Kind Int_Kind_Of(Expr_H n) {
    n = S::Skip_Parens(n);
    if (n == Nil_Node) return Int_Kind{B::Opt().Int_Size, false};
    const storage::Expr_Node& nd = Nd(n);
    switch (nd.Op) {
    case B::Op_Int_Const:
    case B::Op_Radix_Const: {
        const uint8_t c = nd.Const_Size();
        return Int_Kind{c >= B::Const_Long ? 4 : B::Opt().Int_Size,
                        c == B::Const_Uint || c == B::Const_Ulong};
    }
    case B::Op_Add:
    case B::Op_Sub:
    case B::Op_Mul:
    case B::Op_Div:
    case B::Op_Mod:
    case B::Op_And:
    case B::Op_Or:
    case B::Op_Xor:
    case B::Op_Cond: {
        const Expr_H a = nd.Op == B::Op_Cond ? Nd(nd.Right).Left : nd.Left;
        const Expr_H b = nd.Op == B::Op_Cond ? Nd(nd.Right).Right : nd.Right;
        return Binary_Kind(a, b);
    }
    case B::Op_Shl:
    case B::Op_Shr:
    case B::Op_Neg:
    case B::Op_Plus:
    case B::Op_Compl: return Int_Kind_Of(nd.Left);
    case B::Op_Comma: return Int_Kind_Of(nd.Right);
    default:
        if (nd.Op >= B::Op_Assign && nd.Op <= B::Op_Caret_Asg) return Int_Kind_Of(nd.Left);
        return Kind_Of_Type(Value_Type_Of(n));
    }
}

// The operand converted to the integer type of the kind k.
void Convert_Operand(Operand& o, const Int_Kind& k) {
    o.Text = std::string(Kind_Type_Name(k)) + "(" + Strip_Parens(o.Text) + ")";
    o.Op = B::Op_Cast;
}

// The operands of a comparison, / or % as C takes them: in their unsigned type where
// Free Pascal computed them in a wider one, and a signed operand (not a constant)
// converted to the unsigned type of the operation, where Free Pascal would compare
// or divide its negative value (and a QWord with an Int64 as signed values).
void Unsigned_Operands(const storage::Expr_Node& nd, Operand& l, Operand& r) {
    Cut_Operand(l);
    Cut_Operand(r);
    const Int_Kind k = Binary_Kind(nd.Left, nd.Right);
    if (!k.Unsigned || !Is_Integral(l.E) || !Is_Integral(r.E)) return;
    for (const auto& [o, n] : {std::pair{&l, nd.Left}, std::pair{&r, nd.Right}}) {
        if (Int_Kind_Of(n).Unsigned || Is_Constant_Leaf(Nd(S::Skip_Parens(n)).Op)) continue;
        Convert_Operand(*o, k);
    }
}

// The support unit's helpers of unsigned values of 4 bytes are those of Longint: the
// value they give may be negative.
uint8_t Helper_Wide(const Int_Kind& k, const Expr_Type& e) {
    return k.Unsigned && k.Size == 4 && Helper_Type_Name(e) != "Ulongint" ? 4 : 0;
}

void Shift(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    To_Int_Always(l.Text, l.E);
    To_Int_Always(r.Text, r.E);
    // Shr brings the bits above an unsigned type down into it; Shl of a Word is done
    // in a wider type, where the bits it moves out of the Word stay.
    const uint8_t wide = l.E.Wide_Size;
    if (nd.Op == B::Op_Shr) Cut_Operand(l);
    std::string sar;
    if (nd.Op == B::Op_Shr && !Is_Constant_Leaf(l.Op)) {
        const Int_Kind k = Int_Kind_Of(nd.Left);
        if (!k.Unsigned) sar = k.Size == 8 ? "SarInt64" : "SarLongint";
    }
    if (!sar.empty()) {
        text = sar + "(" + Strip_Parens(l.Text) + ", " + Strip_Parens(r.Text) + ")";
        e = r.E;
        if (!Is_Integral(e)) Retype_Int(e);
        e.Has_Side_Effect = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
        e.Is_Bool_Like = false;
        return;
    }
    // Shl and Shr bind as * does in Pascal: an additive left operand, and a right
    // operand that is additive or multiplicative, keep their C grouping in parentheses.
    Wrap_In(l.Text, l.Op, In_Additive_Set);
    if (In_Multiplicative_Set(r.Op) || r.Op == B::Op_Shl || r.Op == B::Op_Shr)
        r.Text = "(" + r.Text + ")";
    else
        Wrap_In(r.Text, r.Op, In_Additive_Set);
    Join(text, l.Text, nd.Op == B::Op_Shl ? " Shl " : " Shr ", r.Text);
    e = r.E;
    if (!Is_Integral(e)) Retype_Int(e);
    e.Has_Side_Effect = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
    e.Is_Bool_Like = false;
    e.Wide_Size = 0;
    if (nd.Op == B::Op_Shl) {
        const uint8_t k = Wide_Of(Int_Kind_Of(nd.Left));
        if (k == 2 || wide != 0) e.Wide_Size = k;
    }
}

// Pointer (or array) L plus or minus R.
void Pointer_Arith(bool plus, Operand& l, Operand& r, std::string& text, Expr_Type& e) {
    const bool side = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
    const std::string ptr_int = Fixed_Name("PtrInt");
    if (Is_Array(l.E) || Is_Array_Address(l.Text, l.E)) {
        // An array name (or its address): the address of the element.
        Node_H elem;
        std::string a = Strip_Parens(l.Text);
        if (Is_Array(l.E)) {
            elem = Elem_Of(l.E);
        } else {
            a.erase(0, 1);
            elem = Elem_Of(Target_Of(l.E));
        }
        To_Int_Always(r.Text, r.E);
        text = "@" + a + "[" + (plus ? "" : "-") + r.Text + "]";
        Set_Type(e, S::Mk_Ptr(elem));
        e.Has_Side_Effect = side;
        return;
    }
    const std::string lt = Strip_Parens(l.Text);
    if (In_Additive_Set(l.Op) || In_Additive_Set(r.Op))
        Wrap_In(r.Text, B::Op_Paren, In_Additive_Set);
    if (!plus && Is_Pointer(r.E)) {
        // Pointer minus pointer: the distance in elements. An array on the right
        // (its address) stands for a pointer to its first element.
        const Node_H target = Is_Array(r.E)                   ? Elem_Of(r.E)
                               : Is_Array_Address(r.Text, r.E) ? Elem_Of(Target_Of(r.E))
                                                               : Target_Of(r.E);
        const std::string t = Typecast_Name(target);
        const std::string diff =
            ptr_int + "(" + lt + ")-" + ptr_int + "(" + Strip_Parens(r.Text) + ")";
        if (t == "Char")
            text = "(" + diff + ")";
        else
            text = "((" + diff + ") DIV Sizeof(" + t + "))";
        Set_Type(e, S::Known().Long_Type);
        e.Has_Side_Effect = side;
        return;
    }
    const std::string p = Typecast_Name(l.E.Full_Type);
    const std::string t = Step_Name(Target_Of(l.E));
    const std::string sign = plus ? " + " : " - ";
    const std::string base = p + "(" + ptr_int + "(" + lt + ")" + sign;
    if (Strip_Parens(r.Text) == "1") {
        text = base + Size_Text(t) + ")";
    } else {
        To_Int(r.Text, r.E);
        if (t == "Char")
            text = base + r.Text + ")";
        else
            text = base + "(" + r.Text + ")*Sizeof(" + t + "))";
    }
    e = l.E;
    e.Has_Side_Effect = side;
    e.Is_Bool_Like = false;
}

void Additive(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    const bool plus = nd.Op == B::Op_Add;
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    if (Is_Pointer(l.E) || Is_Array(l.E)) {
        Pointer_Arith(plus, l, r, text, e);
        return;
    }
    const bool side = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
    if (l.E.E_Type == S::Ty_Char || l.E.E_Type == E_Boolean) {
        const std::string cast =
            l.E.E_Type == S::Ty_Char ? Char_Widening(l.Text, l.E) : std::string("Integer");
        l.Text = cast + "(" + (plus ? l.Text : Strip_Parens(l.Text)) + ")";
        Retype_Int(l.E);
    }
    Wrap_In(l.Text, l.Op, In_Multiplicative_Set);
    Wrap_In(r.Text, r.Op, In_Multiplicative_Set);
    e = l.E;
    if (!Is_Numeric(r.E))
        To_Int(r.Text, r.E);
    else if (l.E.E_Type != S::Ty_Floating)
        e = r.E;
    Join(text, l.Text, plus ? "+" : "-", r.Text);
    e.Has_Side_Effect = side;
    e.Is_Bool_Like = false;
    e.Wide_Size = Wide_Of(Binary_Kind(nd.Left, nd.Right));
}

void Multiplicative(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    const bool side = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
    e = l.E;
    if (!Is_Numeric(l.E)) {
        To_Int(l.Text, l.E);
        e = l.E;
    }
    To_Int(r.Text, r.E);
    // / and % see the bits above an unsigned type; * keeps them, as + does.
    if (nd.Op != B::Op_Mul) Unsigned_Operands(nd, l, r);
    Wrap_In(l.Text, l.Op, In_Additive_Set);
    Wrap_In(r.Text, r.Op, In_Additive_Set);
    if (r.E.E_Type == S::Ty_Floating) e = r.E;
    const bool real = e.E_Type == S::Ty_Floating;
    switch (nd.Op) {
    case B::Op_Mul: Join(text, l.Text, "*", r.Text); break;
    case B::Op_Mod: Join(text, l.Text, " Mod ", r.Text); break;
    default: Join(text, l.Text, real ? " / " : " Div ", r.Text); break;
    }
    e.Has_Side_Effect = side;
    e.Is_Bool_Like = false;
    e.Wide_Size = nd.Op == B::Op_Mul ? Wide_Of(Binary_Kind(nd.Left, nd.Right)) : 0;
}

void Bitwise(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    To_Int_Always(l.Text, l.E);
    To_Int_Always(r.Text, r.E);
    Wrap_In(l.Text, l.Op, In_Logical_Set);
    Wrap_In(r.Text, r.Op, In_Logical_Set);
    const char* op = nd.Op == B::Op_Xor ? " Xor " : nd.Op == B::Op_And ? " And " : " Or ";
    Join(text, l.Text, op, r.Text);
    // The result has the operation's type where plain int would lose its sign or bits
    // (a conversion to a real goes through Longint for an int).
    const Int_Kind k = Binary_Kind(nd.Left, nd.Right);
    Set_Type(e, k.Unsigned || k.Size == 8 ? Kind_Type(k) : S::Known().Int_Type);
    e.Has_Side_Effect = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
    if (l.E.Wide_Size != 0 || r.E.Wide_Size != 0) e.Wide_Size = Wide_Of(k);
}

// ---- Logic and comparisons ----

void Logical_Not(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Cut_Operand(l);
    const std::string s = Wrap(l.Text, l.Op, In_Logical_Set);
    if (Is_Integral(l.E))
        text = s + "=0";
    else if (l.E.E_Type == S::Ty_Char)
        text = s + "=#0";
    else if (Is_Pointer(l.E))
        text = s + "=Nil";
    else if (l.E.E_Type == S::Ty_Floating)
        text = s + "=0.0";
    else if (l.E.E_Type == E_Boolean)
        text = "Not " + s;
    else
        text = "Not Boolean(" + s + ")";
    Set_Type(e, S::Nil_Handle);
    e.E_Type = E_Boolean;
    e.Is_Bool_Like = true;
    e.Has_Side_Effect = l.E.Has_Side_Effect;
}

void Complement(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    // A char or Boolean operand is made an integer first: Not of a Boolean would be
    // the logical negation.
    To_Int_Always(l.Text, l.E);
    // C complements the operand after the promotions: an unsigned one narrower than
    // int becomes an int first (~ of an unsigned short is negative under 4-byte ints).
    const Int_Kind k = Int_Kind_Of(nd.Left);
    if (!k.Unsigned && Own_Kind_Of_Type(l.E.Full_Type).Unsigned) Convert_Operand(l, k);
    if (In_Logical_Set(l.Op) && !Is_One_Group(l.Text))
        text = "Not (" + l.Text + ")";
    else
        text = "Not " + l.Text;
    // Free Pascal complements a constant, and a sum of unsigned operands, in a wider
    // type, so an unsigned result is cut to its type: shifts and comparisons of it
    // would see the bits above (~(unsigned)0 >> 1 gave all ones).
    if (k.Unsigned) text = std::string(Kind_Type_Name(k)) + "(" + text + ")";
    Set_Type(e, Kind_Type(k));
    e.Has_Side_Effect = l.E.Has_Side_Effect;
}

const char* Comparison_Text(uint8_t op) {
    switch (op) {
    case B::Op_Lt: return "<";
    case B::Op_Le: return "<=";
    case B::Op_Ge: return ">=";
    case B::Op_Gt: return ">";
    case B::Op_Eq: return "=";
    default: return "<>";
    }
}

void Comparison(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    Unsigned_Operands(nd, l, r);
    const bool ordered =
        nd.Op == B::Op_Lt || nd.Op == B::Op_Le || nd.Op == B::Op_Ge || nd.Op == B::Op_Gt;
    for (Operand* o : {&l, &r}) {
        if (ordered && Is_Pointer(o->E))
            o->Text = Fixed_Name("PtrInt") + "(" + o->Text + ")";
        else
            Wrap_In(o->Text, o->Op, In_Comparison_Set);
    }
    auto address = [](const Expr_Type& e) { return Is_Pointer(e) || e.E_Type == S::Ty_Function; };
    // Two addresses of different kinds (fp == f) compare as they are: as integers
    // they would be cut to the integer's width.
    if (l.E.E_Type != r.E.E_Type && !(address(l.E) && address(r.E))) {
        if (Is_Integral(r.E)) {
            if (Is_Pointer(l.E) && (r.Text == "0" || Is_Null_Constant(nd.Right)))
                r.Text = "Nil";
            else
                To_Int(l.Text, l.E);
        } else if (Is_Pointer(r.E) && Is_Integral(l.E) &&
                   (l.Text == "0" || Is_Null_Constant(nd.Left))) {
            l.Text = "Nil"; // 0 == p as p == 0
        } else if (Is_Numeric(r.E)) {
            Convert_To(l.Text, l.E, r.E);
        } else if (Is_Numeric(l.E)) {
            Convert_To(r.Text, r.E, l.E);
        } else {
            To_Int_Always(l.Text, l.E);
            To_Int_Always(r.Text, r.E);
        }
    }
    // Chars compare as Pascal's unsigned characters; C orders a signed one by its
    // widened value, so both sides are widened then.
    if (ordered && l.E.E_Type == S::Ty_Char && r.E.E_Type == S::Ty_Char &&
        (Char_Widening(l.Text, l.E) == "ShortInt" || Char_Widening(r.Text, r.E) == "ShortInt")) {
        To_Int_Always(l.Text, l.E);
        To_Int_Always(r.Text, r.E);
    }
    Join(text, l.Text, Comparison_Text(nd.Op), r.Text);
    Set_Type(e, S::Nil_Handle);
    e.E_Type = E_Boolean;
    e.Is_Bool_Like = true;
    e.Has_Side_Effect = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
}

void And_Or(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    std::string l, r;
    Expr_Type le, re;
    Mk_Bool_Expr_Str(nd.Left, l, le);
    Mk_Bool_Expr_Str(nd.Right, r, re);
    Wrap_In(l, Nd(nd.Left).Op, In_Logical_Set);
    Wrap_In(r, Nd(nd.Right).Op, In_Logical_Set);
    Join(text, l, nd.Op == B::Op_Land ? " And " : " Or ", r);
    Set_Type(e, S::Nil_Handle);
    e.E_Type = E_Boolean;
    e.Is_Bool_Like = true;
    e.Has_Side_Effect = le.Has_Side_Effect || re.Has_Side_Effect;
}

// ---- Access ----

// A designator of a procedure variable (member, element, dereference) is written as
// its address, as a name is: fpc would call the procedure variable itself.
void Address_Of_Proc_Var(std::string& text, const Expr_Type& e) {
    if (e.E_Type == S::Ty_Fn_Pointer && !Starts_With_At(text)) text.insert(text.begin(), '@');
}

void Member(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    std::string s = Strip_Parens(l.Text);
    if (Is_Pointer(l.E)) {
        if (Starts_With_At(s))
            s.erase(0, 1);
        else
            s += "^";
    } else if (Is_Array(l.E)) {
        s += "[0]";
    }
    const Node_H f = nd.Right != Nil_Node ? Nd(nd.Right).Leaf_Field() : Nil_Handle;
    Node_H ft = S::Nil_Handle;
    std::string name = "...";
    if (f != Nil_Handle) {
        const storage::Rec_View<storage::Field_Rec> fr(f);
        name = S::Tag_To_String(fr->Field_Name, fr->Clash_No);
        ft = fr->Field_Type;
    }
    Join(text, s, ".", name);
    Set_Type(e, ft);
    e.Has_Side_Effect = l.E.Has_Side_Effect;
    Address_Of_Proc_Var(text, e);
}

void Subscript(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    To_Int(r.Text, r.E);
    Node_H elem = S::Nil_Handle;
    if (Is_Array(l.E)) {
        Join(text, l.Text, "[", r.Text);
        text += ']';
        elem = Elem_Of(l.E);
    } else {
        std::string s = Strip_Parens(l.Text);
        const Node_H target = Target_Of(l.E);
        // @a of an array a is indexed as a; @s[1] of pointer arithmetic (s + 1)[i]
        // is an element, indexed only by 0, otherwise through the subscript array.
        const Expr_H base = S::Skip_Parens(nd.Left);
        const bool sum = base != Nil_Node && (Nd(base).Op == B::Op_Add || Nd(base).Op == B::Op_Sub);
        if (Starts_With_At(s) && sum && r.Text == "0") {
            text = s.substr(1);
            elem = target;
        } else if (Starts_With_At(s) && !sum) {
            s.erase(0, 1);
            Join(text, s, "[", r.Text);
            text += ']';
            if (!Array_Elem(target, elem)) elem = target;
        } else if (r.Text != "0") {
            // Through the subscript array of the target, counted from 0; the index
            // is widened to PtrInt so that a negative one reaches below the pointer.
            const std::string index =
                Is_Decimal_Digits(r.Text) ? r.Text : Fixed_Name("PtrInt") + "(" + r.Text + ")";
            text = Typecast_Name(S::Subscript_Ptr_Type(target)) + "(" + s + ")^[" + index + "]";
            elem = target;
        } else {
            text = s + "^";
            elem = target;
        }
    }
    Set_Type(e, elem);
    e.Has_Side_Effect = l.E.Has_Side_Effect || r.E.Has_Side_Effect;
    Address_Of_Proc_Var(text, e);
}

// The result type of calling a value of the type t, without the messages the
// grammar actions already gave.
Node_H Result_Type(Node_H t) {
    if (t == S::Nil_Handle) return S::Nil_Handle;
    Node_H f = S::Unclassify(t);
    if (storage::Rec_View<storage::Type_Rec>(f)->Class == S::Ty_Fn_Pointer)
        f = S::Unclassify(storage::Rec_View<storage::Type_Rec>(f)->Ptr_To());
    const storage::Rec_View<storage::Type_Rec> r(f);
    return r->Class == S::Ty_Function ? r->Ret_Type() : S::Nil_Handle;
}


// The kind letter by which the support unit's _Va_Arg reads the type t: I for an
// integer, D for a double, F for a float, P for a pointer.
std::string Va_Arg_Kind(Node_H t) {
    switch (S::Type_Class(t)) {
    case S::Ty_Pointer:
    case S::Ty_Fn_Pointer: return "'P'";
    case S::Ty_Floating: {
        int32_t size = 8;
        return S::Known_Size(t, size) && size == 4 ? "'F'" : "'D'";
    }
    case S::Ty_Struct:
    case S::Ty_Union:
    case S::Ty_Array:
        B::Report_Error(B::Err::III, "va_arg of a struct, union or array type is not translated");
        return "'I'";
    default: return "'I'";
    }
}

// va_start and va_arg of <stdarg.h>, whose macros call _Va_Start(&ap) and
// _Va_Arg(&ap, (type *)0): va_start takes the items of the function's "...", and
// va_arg the kind of the type it reads in place of the null pointer of that type.
bool Va_Macro_Call(Node_H callee, const storage::Expr_Node& nd, const std::string& name,
                   std::string& text) {
    if (callee == Nil_Handle || !S::Is_Library(callee) || B::Lp64()) return false;
    const std::string c_name =
        storage::Str_To_Text(storage::Rec_View<storage::Var_Rec>(callee)->Name);
    const Expr_H first = Nd(nd.Right).Op == B::Op_Comma ? Nd(nd.Right).Left : nd.Right;
    if (c_name == "_Va_Start") {
        text = name + "(" + Strip_Parens(Tr(first).Text) + ", " + Fixed_Name("Va_Args") + ")";
        return true;
    }
    if (c_name != "_Va_Arg" || Nd(nd.Right).Op != B::Op_Comma) return false;
    const Operand type_of = Tr(Nd(nd.Right).Right);
    text = name + "(" + Strip_Parens(Tr(first).Text) + ", " + Va_Arg_Kind(Target_Of(type_of.E)) +
           ")";
    return true;
}

void Raw_Call(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Check_Declared(nd.Left);
    Callee_Next = nd.Left != Nil_Node && Nd(nd.Left).Op == B::Op_Var_Leaf;
    Operand l = Tr(nd.Left);
    Callee_Next = false;
    // A procedure's address cast to another function pointer type is called through
    // that type's name, which the cast alone leaves out: ((double (*)(double))g)(x).
    const Expr_H callee = S::Skip_Parens(nd.Left);
    // A function result called at once (getf()(3), geta()()): the empty call's {}
    // would leave getf(3), a call of getf itself, so the result is taken by getf(),
    // and called by () when it takes no arguments either.
    Expr_H called = callee; // through (*getf())(3) as well
    while (called != Nil_Node && Nd(called).Op == B::Op_Deref)
        called = S::Skip_Parens(Nd(called).Left);
    const bool result_called =
        called != Nil_Node && Nd(called).Op == B::Op_Call && Nd(called).Right == Nil_Node;
    if (result_called) {
        l.Text = Strip_Parens(l.Text);
        if (l.Text.ends_with("{}")) l.Text.replace(l.Text.size() - 2, 2, "()");
    }
    if (callee != Nil_Node && Nd(callee).Op == B::Op_Cast && Nd(callee).Left != Nil_Node &&
        S::Type_Class(Nd(Nd(callee).Left).N_Type) == S::Ty_Fn_Pointer && Is_Address_Form(l.Text)) {
        const std::string name = Typecast_Name(Nd(Nd(callee).Left).N_Type);
        if (name != "Pointer") l.Text = name + "(" + Strip_Parens(l.Text) + ")";
    }
    // A procedure or procedure variable is called by its name: f(x), fp(x), and
    // (*fp)(x) as fp(x); the Pointer of a conditional through its procedure type.
    if (Is_Proc_Value(l.E)) {
        l.Text = Strip_Parens(l.Text);
        if (Starts_With_At(l.Text))
            l.Text.erase(0, 1);
        else if (Is_Address_Form(l.Text) && l.E.E_Type == S::Ty_Fn_Pointer)
            l.Text = Typecast_Name(l.E.Full_Type) + "(" + l.Text + ")";
    }
    // frexp stores an int: the unit's frexp_L stores one of four bytes.
    if (base::Opt().Int_Size == 4 && l.Text == "frexp" && nd.Left != Nil_Node &&
        Nd(nd.Left).Op == B::Op_Var_Leaf && S::Is_Library(Nd(nd.Left).Leaf_Var()))
        l.Text += "_L";
    if (nd.Right == Nil_Node) {
        text = l.Text + (result_called ? "()" : "{}");
    } else {
        const Node_H callee =
            nd.Left != Nil_Node && Nd(nd.Left).Op == B::Op_Var_Leaf ? Nd(nd.Left).Leaf_Var() : Nil_Handle;
        if (Va_Macro_Call(callee, nd, l.Text, text)) {
            Set_Type(e, Result_Type(l.E.Full_Type));
            e.Has_Side_Effect = true;
            return;
        }
        const std::string list = Mk_Param_List(callee, nd.Right, false, l.E.Full_Type);
        // The list of a call without a declared parameter list is one comment; an
        // argument may itself begin with one ({Double}Float(i)).
        const bool commented = list.compare(0, 2, "{ ") == 0 && list.find("**W001**") != std::string::npos;
        text = commented ? l.Text + list : l.Text + "(" + list + ")";
    }
    Set_Type(e, Result_Type(l.E.Full_Type));
    e.Has_Side_Effect = true;
}

// A call in value position; printf, fprintf, sprintf and scanf take the form that
// gives C's result.
void Call(Expr_H n, const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    if (Io_Call_Value(n, text, e)) return;
    Raw_Call(nd, text, e);
}

void Step(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    const char* prefix = nd.Op == B::Op_Post_Inc   ? "PoI_"
                         : nd.Op == B::Op_Post_Dec ? "PoD_"
                         : nd.Op == B::Op_Pre_Inc  ? "PrI_"
                                                   : "PrD_";
    if (Is_Pointer(l.E)) {
        const std::string size = Size_Text(Step_Name(Target_Of(l.E)));
        text = Typecast_Name(l.E.Full_Type) + "(" + Fixed_Name(std::string(prefix) + "Pointer") +
               "(" + l.Text + ", " + size + "))";
    } else {
        text = Helper(prefix, Helper_Type_Name(l.E)) + "(" + l.Text + ")";
    }
    e = l.E;
    e.Has_Side_Effect = true;
    e.Is_Bool_Like = false;
    if (!Is_Pointer(l.E)) e.Wide_Size = Helper_Wide(Own_Kind_Of_Type(l.E.Full_Type), l.E);
}

void Address_Of(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    e = l.E;
    // A procedure variable's own address is @@fp: @fp is the address it holds.
    const bool proc_var = l.E.E_Type == S::Ty_Fn_Pointer && Starts_With_At(l.Text);
    if (l.E.E_Type == S::Ty_Function || (Starts_With_At(l.Text) && !proc_var)) {
        text = l.Text;
        return;
    }
    text = "@" + l.Text;
    Retype(e, S::Mk_Ptr(l.E.Full_Type));
}

// The tree of an array name: the address of the array variable, as the name stands
// for it in expressions.
bool Is_Array_Name(Expr_H n) {
    if (n == Nil_Node || Nd(n).Op != B::Op_Addr || Nd(n).Left == Nil_Node) return false;
    const storage::Expr_Node& v = Nd(Nd(n).Left);
    return v.Op == B::Op_Var_Leaf && S::Type_Class(v.N_Type) == S::Ty_Array;
}

void Dereference(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    std::string s = Strip_Parens(l.Text);
    e = l.E;
    e.Is_Bool_Like = false;
    if (l.E.E_Type == S::Ty_Fn_Pointer) {
        // *fp is the function fp points to, called as fp is: (*o.fn)(x) is o.fn(x).
        text = s;
        Retype(e, Target_Of(l.E));
        return;
    }
    if (Starts_With_At(s))
        s.erase(0, 1);
    else if (Is_Pointer(l.E))
        s += "^";
    if (Is_Pointer(l.E)) {
        const Node_H target = Target_Of(l.E);
        Node_H elem;
        // *a of an array name (which stands for its address) is its first element;
        // *w of a pointer to an array is that array, which (*w)[i] indexes, except
        // an open array (-2..2), reached through its first element.
        if (Array_Elem(target, elem) &&
            (Is_Array_Name(nd.Left) ||
             storage::Rec_View<storage::Type_Rec>(S::Strip_Wrappers(target))->Elem_Count() == 0)) {
            s += "[0]";
            Retype(e, elem);
        } else {
            Retype(e, target);
        }
    } else if (Is_Array(l.E)) {
        // *a of an array member is its first element.
        s += "[0]";
        Retype(e, Elem_Of(l.E));
    }
    text = s;
    Address_Of_Proc_Var(text, e);
}

void Cast(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand r = Tr(nd.Right);
    if (nd.Left == Nil_Node || Nd(nd.Left).Op == B::Op_Void_Type_Name) {
        // (void) e: the value is dropped where it is not a statement.
        text = r.Text;
        e = r.E;
        return;
    }
    Operand l = Tr(nd.Left);
    const Node_H target = Nd(nd.Left).N_Type;
    const uint8_t tc = S::Type_Class(target);
    if (tc == S::Ty_Fn_Pointer && Is_Proc_Value(r.E) && Is_Address_Form(r.Text)) {
        // A procedure's address is the same whatever its Pascal type says, and
        // written as a cast fpc would call it.
        text = r.Text;
        Set_Type(e, target);
        e.Has_Side_Effect = r.E.Has_Side_Effect;
        return;
    }
    if (S::Is_Bool(target)) {
        // (_Bool) x is 1 for any x other than zero.
        Expr_Type b;
        Set_Type(b, target);
        text = r.Text;
        Mk_Type_Match(text, r.E, b);
        Set_Type(e, target);
        e.Has_Side_Effect = r.E.Has_Side_Effect;
        return;
    }
    const bool integral = tc == S::Ty_Char || tc == S::Ty_Integer || tc == S::Ty_Int_Const;
    Expr_Type to;
    Set_Type(to, target);
    Cut_Wide_For(r.Text, r.E, to);
    std::string name;
    if (r.E.E_Type == S::Ty_Floating && integral)
        name = B::Opt().Round_Reals ? "Round" : "Trunc";
    else
        name = Typecast_Name(target);
    // The name of a long, and of an int of 4 bytes, does not say its sign: a cast to
    // an unsigned one is to Ulongint, or it would give a negative value.
    const Int_Kind own = Own_Kind_Of_Type(target);
    if (tc == S::Ty_Integer && own.Unsigned && own.Size == 4 && name == Type_Name(target))
        name = Kind_Type_Name(own);
    if (l.Text != name) name = "{" + l.Text + "}" + name;
    text = name + "(" + r.Text + ")";
    Set_Type(e, target);
    e.Has_Side_Effect = r.E.Has_Side_Effect;
}

void Sizeof(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    std::string l;
    Expr_Type le;
    Expr_H operand = nd.Left;
    // An array name stands for its address elsewhere; sizeof takes the array.
    if (Is_Array_Name(operand)) operand = Nd(operand).Left;
    Mk_Expr_Str(operand, l, le);
    text = l == "Char" ? Fixed_Name("Char_Size") : "Sizeof(" + l + ")";
    Set_Type(e, S::Known().Int_Type);
}

// ---- Assignments and the comma ----

void Assignment(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    // The helper stores into the procedure variable itself; the value stays the
    // procedure's address, which is what the helper takes.
    if (Is_Proc_Value(l.E)) l.Text = Without_At(l.Text);
    Mk_Type_Match(r.Text, r.E, l.E);
    Null_As_Nil(r.Text, nd.Right, l.E);
    text = Helper("SEq_", Helper_Type_Name(l.E)) + "(" + l.Text + ", " + r.Text + ")";
    if (l.E.E_Type == S::Ty_Pointer) text = Typecast_Name(l.E.Full_Type) + "(" + text + ")";
    if (nd.Left != Nil_Node && Nd(nd.Left).Op == B::Op_Var_Leaf) {
        const Node_H src = nd.Right != Nil_Node && Nd(nd.Right).Op == B::Op_Var_Leaf
                                ? Nd(nd.Right).Leaf_Var()
                                : Nil_Handle;
        S::Check_Ptr_To_Fn(Nd(nd.Left).Leaf_Var(), src);
    }
    e = l.E;
    e.Has_Side_Effect = true;
    e.Is_Bool_Like = false;
    e.Wide_Size = Helper_Wide(Own_Kind_Of_Type(l.E.Full_Type), l.E);
}

const char* Compound_Prefix(uint8_t op) {
    switch (op) {
    case B::Cls_Plus_Asg: return "Add_Eq_";
    case B::Cls_Minus_Asg: return "Sub_Eq_";
    case B::Cls_Star_Asg: return "Mul_Eq_";
    case B::Cls_Shl_Asg: return "Lsh_Eq_";
    case B::Cls_Shr_Asg: return "Rsh_Eq_";
    case B::Cls_Amp_Asg: return "And_Eq_";
    case B::Cls_Slash_Asg: return "Div_Eq_";
    case B::Cls_Pct_Asg: return "Mod_Eq_";
    case B::Cls_Bar_Asg: return "Or_Eq_";
    default: return "Xor_Eq_";
    }
}

void Compound(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    if (l.E.E_Type == S::Ty_Floating) {
        Mk_Type_Match(r.Text, r.E, l.E);
    } else if (Is_Pointer(l.E)) {
        // The pointer helpers step by bytes: the count is scaled by the element size.
        To_Int_Always(r.Text, r.E);
        const std::string t = Step_Name(Target_Of(l.E));
        if (t != "Char") r.Text = "(" + r.Text + ")*Sizeof(" + t + ")";
    } else {
        To_Int_Always(r.Text, r.E);
        // The helper of a wider target takes the bits above the amount's type.
        Cut_Wide_For(r.Text, r.E, l.E);
    }
    text =
        Helper(Compound_Prefix(nd.Op), Helper_Type_Name(l.E)) + "(" + l.Text + ", " + r.Text + ")";
    if (l.E.E_Type == S::Ty_Pointer) text = Typecast_Name(l.E.Full_Type) + "(" + text + ")";
    e = l.E;
    e.Has_Side_Effect = true;
    e.Is_Bool_Like = false;
    if (!Is_Pointer(l.E)) e.Wide_Size = Helper_Wide(Own_Kind_Of_Type(l.E.Full_Type), l.E);
}

// l, r as one Boolean argument that short-circuit Or evaluates left to right.
void Comma(const storage::Expr_Node& nd, std::string& text, Expr_Type& e) {
    Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    const std::string t = Helper_Type_Name(r.E);
    text = Helper("Comma_", t) + "(" + Helper("Comma_L_", Helper_Type_Name(l.E)) + "(" + l.Text +
           ") Or " + Helper("Comma_R_", t) + "(" + r.Text + "))";
    e = r.E;
    e.Has_Side_Effect = true;
    e.Is_Bool_Like = false;
    e.Wide_Size = Helper_Wide(Int_Kind_Of(nd.Right), r.E);
}

void Internal(const char* what) {
    B::Report_Error(B::Err::Internal, what);
}

} // namespace

uint8_t Wide_Size_Of(Expr_H n) {
    return Wide_Of(Int_Kind_Of(n));
}

Node_H Int_Type_Of(Expr_H n) {
    return Kind_Type(Int_Kind_Of(n));
}

bool In_Multiplicative_Set(uint8_t op) {
    return op == B::Op_Mul || op == B::Op_Mod || op == B::Op_Div;
}

bool In_Additive_Set(uint8_t op) {
    return op == B::Op_Paren || op == B::Op_Add || op == B::Op_Plus || op == B::Op_Sub;
}

bool In_Comparison_Set(uint8_t op) {
    return op == B::Op_And || op == B::Op_Or || op == B::Op_Not ||
           (op >= B::Op_Lt && op <= B::Op_Ne) || op == B::Op_Land || op == B::Op_Lor ||
           op == B::Op_Assign;
}

bool In_Logical_Set(uint8_t op) {
    return op == B::Op_Paren || op == B::Op_Shl || op == B::Op_Shr || op == B::Op_Add ||
           op == B::Op_Plus || op == B::Op_Sub || In_Multiplicative_Set(op) ||
           In_Comparison_Set(op);
}

bool Is_One_Group(const std::string& text) {
    return !text.empty() && Is_Bracketed(text, 0, text.size() - 1);
}

std::string Wrap(const std::string& text, uint8_t op, bool (*in_set)(uint8_t)) {
    if (in_set(op) && !Is_One_Group(text)) return "(" + text + ")";
    return text;
}

void Wrap_In(std::string& text, uint8_t op, bool (*in_set)(uint8_t)) {
    if (!in_set(op) || Is_One_Group(text)) return;
    text.insert(text.begin(), '(');
    text += ')';
}

bool Is_Numeric(const Expr_Type& e) {
    return Is_Integral(e) || e.E_Type == S::Ty_Floating;
}

bool Is_Integral(const Expr_Type& e) {
    return e.E_Type == S::Ty_Integer || e.E_Type == S::Ty_Int_Const || e.E_Type == E_No_Type;
}

bool Is_Pointer(const Expr_Type& e) {
    return e.E_Type == S::Ty_Pointer || e.E_Type == S::Ty_Fn_Pointer;
}

bool Is_Null_Constant(Expr_H n) {
    return S::Is_Zero_Constant(n);
}

void Null_As_Nil(std::string& text, Expr_H n, const Expr_Type& target) {
    if (Is_Pointer(target) && Is_Null_Constant(n)) text = "Nil";
}

bool Is_Proc_Value(const Expr_Type& e) {
    return e.E_Type == S::Ty_Function || e.E_Type == S::Ty_Fn_Pointer;
}

std::string Helper_Type_Name(const Expr_Type& e) {
    if (e.E_Type == E_Boolean) return "Boolean";
    return Type_Name(e.Full_Type);
}

bool Is_Boolean_Var(Node_H v) {
    if (v == Nil_Handle) return false;
    const storage::Rec_View<storage::Xother_Rec> m(S::Mk_Xref(storage::Xother, v));
    return m->Maybe_Bool != 0 && m->Bool_Used != 0;
}

void Check_Declared(Expr_H callee) {
    if (callee == Nil_Node || Nd(callee).Op != B::Op_Var_Leaf) return;
    const Str_H name = storage::Rec_View<storage::Var_Rec>(Nd(callee).Leaf_Var())->Name;
    if (S::First_Implied_Call(name)) {
        const std::string c = storage::Str_To_Text(name);
        B::Report_Warning(c + " is a C library routine: <" + S::Library_Header(c) +
                          "> is included for its declaration");
        return;
    }
    if (!S::First_Undeclared_Call(name)) return;
    const std::string c = storage::Str_To_Text(name);
    const std::string header = S::Library_Header(c);
    if (!header.empty())
        B::Report_Error(B::Err::III, c + " is a C library routine: include <" + header +
                                        "> for its declaration");
    else
        B::Report_Error(B::Err::III, "Unknown routine " + c +
                                        ": neither declared in the file nor in the C library");
}

std::string Sign_Shift_Name(const Expr_Type& e, const std::string& text) {
    if (e.E_Type == S::Ty_Char) return Char_Widening(text, e) == "ShortInt" ? "SarLongint" : "";
    if (e.E_Type != S::Ty_Integer || e.Full_Type == S::Nil_Handle) return {};
    if (!storage::Rec_View<storage::Type_Rec>(e.Full_Type)->Signed()) return {};
    int32_t size = 0;
    return S::Known_Size(e.Full_Type, size) && size == 8 ? "SarInt64" : "SarLongint";
}

std::string Without_At(const std::string& text) {
    return Starts_With_At(text) ? text.substr(1) : text;
}

bool Is_Address_Form(const std::string& text) {
    const std::string s = Strip_Parens(text);
    const std::string ite = Fixed_Name("ITE_Bool_Pointer") + "(";
    return Starts_With_At(s) || s == "Nil" || s.compare(0, ite.size(), ite) == 0;
}

std::string Init_Value_Text(Node_H v) {
    const storage::Rec_View<storage::Var_Rec> r(v);
    std::string text;
    Expr_Type e;
    Mk_Expr_Str(S::Has_Init(r->Init_Code) ? r->Init_Code : Nil_Node, text, e);
    Expr_Type target;
    if (Is_Boolean_Var(v)) {
        target = Boolean_Target();
    } else {
        Set_Type(target, r->Vtype);
    }
    Mk_Type_Match(text, e, target);
    if (S::Has_Init(r->Init_Code)) Null_As_Nil(text, r->Init_Code, target);
    return text;
}

void Mk_Call_Str(Expr_H n, std::string& text, Expr_Type& e) {
    text.clear();
    e = Expr_Type{};
    Raw_Call(Nd(n), text, e);
}

void Mk_Expr_Str(Expr_H n, std::string& text, Expr_Type& e) {
    // Every kind of node below sets the text; only a nil or unknown one leaves "<Exp>".
    e = Expr_Type{};
    if (n == Nil_Node) {
        text = "<Exp>";
        return;
    }
    const storage::Expr_Node nd = Nd(n);
    switch (nd.Op) {
    case B::Op_Char_Type_Name:
        text = "Char";
        Set_Type(e, nd.N_Type);
        break;
    case B::Op_Float_Type_Name:
        text = Float_Type_Leaf_Text(nd.N_Type);
        Set_Type(e, nd.N_Type);
        break;
    case B::Op_Int_Type_Name:
        text = Int_Type_Leaf_Text(nd.N_Type);
        Set_Type(e, nd.N_Type);
        break;
    case B::Op_Ptr_Type_Name:
        text = nd.N_Type == S::Known().Void_Ptr_Type ? "Pointer" : Typecast_Name(nd.N_Type);
        Set_Type(e, nd.N_Type);
        break;
    case B::Op_Void_Type_Name:
        text = "";
        Set_Type(e, S::Nil_Handle);
        break;
    case B::Op_Sizeof: Sizeof(nd, text, e); break;
    case B::Op_Paren: {
        Mk_Expr_Str(nd.Left, text, e);
        if (!Is_One_Group(text)) {
            text.insert(text.begin(), '(');
            text += ')';
        }
        break;
    }
    case B::Op_Shl:
    case B::Op_Shr: Shift(nd, text, e); break;
    case B::Op_Plus:
        Mk_Expr_Str(nd.Left, text, e);
        To_Int(text, e);
        e.Is_Bool_Like = false;
        break;
    case B::Op_Neg: {
        Operand l = Tr(nd.Left);
        To_Int(l.Text, l.E);
        text = In_Logical_Set(l.Op) && !Is_One_Group(l.Text) ? "-(" + l.Text + ")" : "-" + l.Text;
        e = l.E;
        e.Is_Bool_Like = false;
        e.Wide_Size = Wide_Of(Int_Kind_Of(nd.Left));
        break;
    }
    case B::Op_Add:
    case B::Op_Sub: Additive(nd, text, e); break;
    case B::Op_Mul:
    case B::Op_Mod:
    case B::Op_Div: Multiplicative(nd, text, e); break;
    case B::Op_Xor:
    case B::Op_And:
    case B::Op_Or: Bitwise(nd, text, e); break;
    case B::Op_Compl: Complement(nd, text, e); break;
    case B::Op_Not: Logical_Not(nd, text, e); break;
    case B::Op_Lt:
    case B::Op_Le:
    case B::Op_Ge:
    case B::Op_Gt:
    case B::Op_Eq:
    case B::Op_Ne: Comparison(nd, text, e); break;
    case B::Op_Land:
    case B::Op_Lor: And_Or(nd, text, e); break;
    case B::Op_Cond: If_Then_Else(n, text, e); break;
    case B::Op_Dot:
    case B::Op_Arrow: Member(nd, text, e); break;
    case B::Op_Comma: Comma(nd, text, e); break;
    case B::Op_Assign: Assignment(nd, text, e); break;
    case B::Op_Var_Leaf: Identifier(nd, text, e); break;
    case B::Op_Subscript: Subscript(nd, text, e); break;
    case B::Op_Call: Call(n, nd, text, e); break;
    case B::Op_Post_Inc:
    case B::Op_Post_Dec:
    case B::Op_Pre_Inc:
    case B::Op_Pre_Dec: Step(nd, text, e); break;
    case B::Op_Addr: Address_Of(nd, text, e); break;
    case B::Op_Deref: Dereference(nd, text, e); break;
    case B::Op_Cast: Cast(nd, text, e); break;
    case B::Op_Int_Const:
    case B::Op_Radix_Const: Integer_Const(nd, text, e); break;
    case B::Op_Char_Const: Char_Const(nd, text, e); break;
    case B::Op_Float_Const:
        text = Float_Text(storage::Str_To_Text(nd.Leaf_Str()));
        Set_Type(e, S::Known().Double_Type);
        break;
    case B::Op_String:
        text = Fixed_Name("StrAddr") + "('" +
               String_Literal_Text(storage::Str_To_Text(nd.Leaf_Str())) + "')";
        Set_Type(e, S::Known().Char_Ptr_Type);
        break;
    case B::Op_Named_Const:
        text = S::Glob_Name(nd.Leaf_Str());
        Set_Type(e, S::Nil_Handle);
        break;
    case B::Op_Compound_Literal:
        // Only an initializer or an assignment statement takes one (as its members).
        B::Report_Error(B::Err::III, "Compound literal is not translated here");
        text = "0";
        Set_Type(e, nd.N_Type);
        break;
    case B::Cls_Star: text = "<Exp>"; Internal("Star Found"); break;
    case B::Cls_Amp: text = "<Exp>"; Internal("Tok_And Found"); break;
    case B::Cls_Colon: text = "<Exp>"; Internal("Tok_Colon Found"); break;
    case B::Cls_Inc:
    case B::Cls_Dec: text = "<Exp>"; Internal("++/-- Found"); break;
    default:
        if (nd.Op > B::Op_Assign && nd.Op <= B::Op_Caret_Asg)
            Compound(nd, text, e);
        else
            text = "<Exp>";
        break;
    }
}

} // namespace pascal
