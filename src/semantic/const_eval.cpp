#include "semantic/const_eval.h"

#include "base/diagnostics.h"
#include "base/options.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

bool Is_32(uint8_t k) {
    return k >= Const_Long;
}
bool Is_Unsigned(uint8_t k) {
    return k == Const_Uint || k == Const_Ulong;
}

void Promote_Or_Widen(Const_Leaf& l) {
    if (base::Int_Is_Long())
        Widen(l);
    else
        Promote(l);
}

// The kind of a comparison or logical result.
uint8_t Truth_Kind() {
    return base::Int_Is_Long() ? Const_Long : Const_Int;
}

} // namespace

Const_Leaf Mk_Const_Leaf(uint8_t k, int64_t v) {
    Const_Leaf l;
    l.Kind = k;
    // Keeps only the low bits that fit the kind: 40000 becomes -25536 as Const_Int and stays 40000
    // as Const_Uint. A Const_Ulong is held as a signed pattern, 4294967295 as -1, so code that
    // compares or divides must look at Kind first.
    switch (k) {
    case Const_Int: l.Value = static_cast<int16_t>(static_cast<uint16_t>(v)); break;
    case Const_Uint: l.Value = static_cast<uint16_t>(v); break;
    default: l.Value = static_cast<int32_t>(static_cast<uint32_t>(v)); break;
    }
    return l;
}

int32_t Leaf_Value(const Const_Leaf& l) {
    switch (l.Kind) {
    case Const_Int: return static_cast<int16_t>(static_cast<uint16_t>(l.Value));
    case Const_Uint: return static_cast<uint16_t>(l.Value);
    default: return l.Value;
    }
}

bool Leaf_True(const Const_Leaf& l) {
    return Is_32(l.Kind) ? l.Value != 0 : static_cast<uint16_t>(l.Value) != 0;
}

void Promote(Const_Leaf& l) {
    if (!l.Is_Char) return;
    l.Is_Char = false;
    const bool sign = base::Opt().Char_Signed;
    if (base::Int_Is_Long())
        l = Mk_Const_Leaf(sign ? Const_Long : Const_Ulong, Leaf_Value(l));
    else
        l = Mk_Const_Leaf(sign ? Const_Int : Const_Uint, Leaf_Value(l));
}

// Promote runs first so that a char has a settled sign before it is extended. Const_Int -1 stays
// -1 as a long, while Const_Uint 65535 stays 65535 as an unsigned long.
void Widen(Const_Leaf& l) {
    Promote(l);
    if (l.Kind == Const_Int) l = Mk_Const_Leaf(Const_Long, Leaf_Value(l));
    if (l.Kind == Const_Uint) l = Mk_Const_Leaf(Const_Ulong, Leaf_Value(l));
}

void Make_Match(Const_Leaf& a, Const_Leaf& b) {
    if (base::Int_Is_Long()) {
        Widen(a);
        Widen(b);
        if (a.Kind != b.Kind) a.Kind = b.Kind = Const_Ulong;
        return;
    }
    Promote(a);
    Promote(b);
    if (a.Kind == b.Kind) return;
    uint8_t k;
    if (a.Kind == Const_Ulong || b.Kind == Const_Ulong)
        k = Const_Ulong;
    else if (a.Kind == Const_Long || b.Kind == Const_Long)
        k = Const_Long;
    else if (a.Kind == Const_Uint || b.Kind == Const_Uint)
        k = Const_Uint;
    else {
        base::Report_Error(base::Err::Internal, "Make_Match");
        return;
    }
    a = Mk_Const_Leaf(k, Leaf_Value(a));
    b = Mk_Const_Leaf(k, Leaf_Value(b));
}

Const_Leaf Eval_Unary(uint8_t op, Const_Leaf l) {
    switch (op) {
    case base::Cls_Not: Promote_Or_Widen(l); return Mk_Const_Leaf(Truth_Kind(), Leaf_True(l) ? 0 : 1);
    case base::Cls_Tilde:
        Promote_Or_Widen(l);
        return Mk_Const_Leaf(l.Kind, ~static_cast<int64_t>(Leaf_Value(l)));
    case base::Cls_Plus: Promote_Or_Widen(l); return l;
    case base::Cls_Minus: {
        Promote_Or_Widen(l);
        // Negation wraps at the operand's width; an unsigned operand stays unsigned.
        return Mk_Const_Leaf(l.Kind, -static_cast<int64_t>(Leaf_Value(l)));
    }
    default: base::Report_Error(base::Err::Internal, "Eval_Unary"); return l;
    }
}

Const_Leaf Eval_Binary(uint8_t op, Const_Leaf l, Const_Leaf r) {
    if (op == base::Cls_Shl || op == base::Cls_Shr) {
        Promote_Or_Widen(l);
        Promote_Or_Widen(r);
        const int32_t count = Leaf_Value(r);
        const int32_t v = Leaf_Value(l);
        const bool neg_left = !Is_Unsigned(l.Kind) && v < 0;
        if (count < 0 && r.Kind != Const_Ulong) {
            base::Report_Warning("Negative shift ignored");
            return l;
        }
        const uint32_t n = static_cast<uint32_t>(count);
        const uint32_t width = Is_32(l.Kind) ? 32 : 16;
        if (n >= width) {
            base::Report_Warning("Shift too large");
            return Mk_Const_Leaf(l.Kind, op == base::Cls_Shr && neg_left ? -1 : 0);
        }
        if (op == base::Cls_Shl)
            return Mk_Const_Leaf(
                l.Kind, static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(v)) << n));
        if (Is_Unsigned(l.Kind))
            return Mk_Const_Leaf(
                l.Kind, (Is_32(l.Kind) ? static_cast<uint32_t>(v) : static_cast<uint16_t>(v)) >> n);
        return Mk_Const_Leaf(l.Kind, static_cast<int64_t>(v) >> n);
    }
    Make_Match(l, r);
    const uint8_t k = l.Kind;
    const bool uns = Is_Unsigned(k);
    const int64_t a =
        uns ? static_cast<int64_t>(static_cast<uint32_t>(Leaf_Value(l))) : Leaf_Value(l);
    const int64_t b =
        uns ? static_cast<int64_t>(static_cast<uint32_t>(Leaf_Value(r))) : Leaf_Value(r);
    switch (op) {
    case base::Cls_Plus2: return Mk_Const_Leaf(k, a + b);
    case base::Cls_Minus2: return Mk_Const_Leaf(k, a - b);
    case base::Cls_Star2:
        return Mk_Const_Leaf(k,
                       static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)));
    case base::Cls_Slash:
    case base::Cls_Percent:
        if (b == 0) {
            base::Report_Error(base::Err::PP, "Division by zero");
            return Mk_Const_Leaf(k, 0);
        }
        // 64-bit arithmetic: the most negative value divided by -1 wraps instead of trapping.
        return Mk_Const_Leaf(k, op == base::Cls_Slash ? a / b : a % b);
    case base::Cls_Caret: return Mk_Const_Leaf(k, a ^ b);
    case base::Cls_Amp2: return Mk_Const_Leaf(k, a & b);
    case base::Cls_Bar: return Mk_Const_Leaf(k, a | b);
    case base::Cls_Lt: return Mk_Const_Leaf(Truth_Kind(), a < b);
    case base::Cls_Le: return Mk_Const_Leaf(Truth_Kind(), a <= b);
    case base::Cls_Ge: return Mk_Const_Leaf(Truth_Kind(), a >= b);
    case base::Cls_Gt: return Mk_Const_Leaf(Truth_Kind(), a > b);
    case base::Cls_Eq: return Mk_Const_Leaf(Truth_Kind(), a == b);
    case base::Cls_Ne: return Mk_Const_Leaf(Truth_Kind(), a != b);
    case base::Cls_And_And: return Mk_Const_Leaf(Truth_Kind(), a != 0 && b != 0);
    case base::Cls_Or_Or: return Mk_Const_Leaf(Truth_Kind(), a != 0 || b != 0);
    default: base::Report_Error(base::Err::Internal, "Eval_Binary"); return l;
    }
}

Const_Leaf Eval_Cond(const Const_Leaf& cond, const Const_Leaf& if_true,
                     const Const_Leaf& if_false) {
    return Leaf_True(cond) ? if_true : if_false;
}

Node_H Kind_Type(uint8_t k) {
    const semantic::Known_Types& t = semantic::Known();
    switch (k) {
    case Const_Int: return t.Short_Type;
    case Const_Uint: return t.Ushort_Type;
    case Const_Long: return t.Long_Type;
    default: return t.Ulong_Type;
    }
}

Const_Leaf Node_Leaf(storage::Expr_H node) {
    const storage::Expr_Node& n = storage::Node(node);
    Const_Leaf l =
        Mk_Const_Leaf(n.Const_Size() <= Const_Ulong ? n.Const_Size() : Const_Long, n.Const_Value());
    l.Is_Char =
        n.N_Type != Nil_Handle && storage::Rec_View<storage::Type_Rec>(n.N_Type)->Class == Ty_Char;
    return l;
}

void Set_Node_Leaf(storage::Expr_H node, const Const_Leaf& l) {
    storage::Expr_Node& n = storage::Node(node);
    n.Set_Const(l.Kind, Leaf_Value(l));
    n.N_Type = Kind_Type(l.Kind);
}

} // namespace semantic
