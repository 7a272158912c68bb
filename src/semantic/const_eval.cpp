#include "semantic/const_eval.h"

#include "base/diagnostics.h"
#include "base/options.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

// Token classes of the operators.
constexpr uint8_t Op_Shl = 33, Op_Shr = 34, Op_Plus = 35, Op_Add = 36, Op_Neg = 37, Op_Sub = 38,
                  Op_Mul = 40, Op_Mod = 41, Op_Div = 42, Op_Xor = 43, Op_And = 45, Op_Or = 46,
                  Op_Compl = 47, Op_Not = 48, Op_Lt = 49, Op_Le = 50, Op_Ge = 51, Op_Gt = 52,
                  Op_Eq = 53, Op_Ne = 54, Op_Land = 55, Op_Lor = 56;

bool Wide_Int() {
    return base::Opt().Int_Size == 4;
}
bool Is_32(uint8_t k) {
    return k >= Kind_Long;
}
bool Is_Unsigned(uint8_t k) {
    return k == Kind_Uint || k == Kind_Ulong;
}

void Promote_Or_Widen(Const_Leaf& l) {
    if (Wide_Int())
        Widen(l);
    else
        Promote(l);
}

// The kind of a comparison or logical result.
uint8_t Truth_Kind() {
    return Wide_Int() ? Kind_Long : Kind_Int;
}

} // namespace

Const_Leaf Mk_Leaf(uint8_t k, int64_t v) {
    Const_Leaf l;
    l.Kind = k;
    switch (k) {
    case Kind_Int: l.Value = static_cast<int16_t>(static_cast<uint16_t>(v)); break;
    case Kind_Uint: l.Value = static_cast<uint16_t>(v); break;
    default: l.Value = static_cast<int32_t>(static_cast<uint32_t>(v)); break;
    }
    return l;
}

int32_t Leaf_Value(const Const_Leaf& l) {
    switch (l.Kind) {
    case Kind_Int: return static_cast<int16_t>(static_cast<uint16_t>(l.Value));
    case Kind_Uint: return static_cast<uint16_t>(l.Value);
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
    if (Wide_Int())
        l = Mk_Leaf(sign ? Kind_Long : Kind_Ulong, Leaf_Value(l));
    else
        l = Mk_Leaf(sign ? Kind_Int : Kind_Uint, Leaf_Value(l));
}

void Widen(Const_Leaf& l) {
    Promote(l);
    if (l.Kind == Kind_Int) l = Mk_Leaf(Kind_Long, Leaf_Value(l));
    if (l.Kind == Kind_Uint) l = Mk_Leaf(Kind_Ulong, Leaf_Value(l));
}

void Make_Match(Const_Leaf& a, Const_Leaf& b) {
    if (Wide_Int()) {
        Widen(a);
        Widen(b);
        if (a.Kind != b.Kind) a.Kind = b.Kind = Kind_Ulong;
        return;
    }
    Promote(a);
    Promote(b);
    if (a.Kind == b.Kind) return;
    uint8_t k;
    if (a.Kind == Kind_Ulong || b.Kind == Kind_Ulong)
        k = Kind_Ulong;
    else if (a.Kind == Kind_Long || b.Kind == Kind_Long)
        k = Kind_Long;
    else if (a.Kind == Kind_Uint || b.Kind == Kind_Uint)
        k = Kind_Uint;
    else {
        base::Report_Error(base::Err_Internal, "Make_Match");
        return;
    }
    a = Mk_Leaf(k, Leaf_Value(a));
    b = Mk_Leaf(k, Leaf_Value(b));
}

Const_Leaf Eval_Unary(uint8_t op, Const_Leaf l) {
    switch (op) {
    case Op_Not: Promote_Or_Widen(l); return Mk_Leaf(Truth_Kind(), Leaf_True(l) ? 0 : 1);
    case Op_Compl:
        Promote_Or_Widen(l);
        return Mk_Leaf(l.Kind, ~static_cast<int64_t>(Leaf_Value(l)));
    case Op_Plus: Promote_Or_Widen(l); return l;
    case Op_Neg: {
        Promote_Or_Widen(l);
        // Negation wraps at the operand's width; an unsigned operand stays unsigned.
        return Mk_Leaf(l.Kind, -static_cast<int64_t>(Leaf_Value(l)));
    }
    default: base::Report_Error(base::Err_Internal, "Eval_Unary"); return l;
    }
}

Const_Leaf Eval_Binary(uint8_t op, Const_Leaf l, Const_Leaf r) {
    if (op == Op_Shl || op == Op_Shr) {
        Promote_Or_Widen(l);
        Promote_Or_Widen(r);
        const int32_t count = Leaf_Value(r);
        const int32_t v = Leaf_Value(l);
        const bool neg_left = !Is_Unsigned(l.Kind) && v < 0;
        if (count < 0 && r.Kind != Kind_Ulong) {
            base::Report_Warning("Negative shift ignored");
            return l;
        }
        const uint32_t n = static_cast<uint32_t>(count);
        const uint32_t width = Is_32(l.Kind) ? 32 : 16;
        if (n >= width) {
            base::Report_Warning("Shift too large");
            return Mk_Leaf(l.Kind, op == Op_Shr && neg_left ? -1 : 0);
        }
        if (op == Op_Shl)
            return Mk_Leaf(
                l.Kind, static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(v)) << n));
        if (Is_Unsigned(l.Kind))
            return Mk_Leaf(
                l.Kind, (Is_32(l.Kind) ? static_cast<uint32_t>(v) : static_cast<uint16_t>(v)) >> n);
        return Mk_Leaf(l.Kind, static_cast<int64_t>(v) >> n);
    }
    Make_Match(l, r);
    const uint8_t k = l.Kind;
    const bool uns = Is_Unsigned(k);
    const int64_t a =
        uns ? static_cast<int64_t>(static_cast<uint32_t>(Leaf_Value(l))) : Leaf_Value(l);
    const int64_t b =
        uns ? static_cast<int64_t>(static_cast<uint32_t>(Leaf_Value(r))) : Leaf_Value(r);
    switch (op) {
    case Op_Add: return Mk_Leaf(k, a + b);
    case Op_Sub: return Mk_Leaf(k, a - b);
    case Op_Mul:
        return Mk_Leaf(k,
                       static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)));
    case Op_Div:
    case Op_Mod:
        if (b == 0) {
            base::Report_Error(base::Err_PP, "Division by zero");
            return Mk_Leaf(k, 0);
        }
        // 64-bit arithmetic: the most negative value divided by -1 wraps instead of trapping.
        return Mk_Leaf(k, op == Op_Div ? a / b : a % b);
    case Op_Xor: return Mk_Leaf(k, a ^ b);
    case Op_And: return Mk_Leaf(k, a & b);
    case Op_Or: return Mk_Leaf(k, a | b);
    case Op_Lt: return Mk_Leaf(Truth_Kind(), a < b);
    case Op_Le: return Mk_Leaf(Truth_Kind(), a <= b);
    case Op_Ge: return Mk_Leaf(Truth_Kind(), a >= b);
    case Op_Gt: return Mk_Leaf(Truth_Kind(), a > b);
    case Op_Eq: return Mk_Leaf(Truth_Kind(), a == b);
    case Op_Ne: return Mk_Leaf(Truth_Kind(), a != b);
    case Op_Land: return Mk_Leaf(Truth_Kind(), a != 0 && b != 0);
    case Op_Lor: return Mk_Leaf(Truth_Kind(), a != 0 || b != 0);
    default: base::Report_Error(base::Err_Internal, "Eval_Binary"); return l;
    }
}

Const_Leaf Eval_Cond(const Const_Leaf& cond, const Const_Leaf& if_true,
                     const Const_Leaf& if_false) {
    return Leaf_True(cond) ? if_true : if_false;
}

int16_t Kind_Type(uint8_t k) {
    const semantic::Known_Types& t = semantic::Known();
    switch (k) {
    case Kind_Int: return t.Short_Type;
    case Kind_Uint: return t.Ushort_Type;
    case Kind_Long: return t.Long_Type;
    default: return t.Ulong_Type;
    }
}

Const_Leaf Node_Leaf(uint32_t node) {
    const storage::Expr_Node& n = storage::Node(node);
    Const_Leaf l =
        Mk_Leaf(n.Const_Size() <= Kind_Ulong ? n.Const_Size() : Kind_Long, n.Const_Value());
    constexpr uint8_t Char_Class = 1;
    l.Is_Char = n.N_Type >= 0 && storage::Get_Type(n.N_Type).Class == Char_Class;
    return l;
}

void Set_Node_Leaf(uint32_t node, const Const_Leaf& l) {
    storage::Expr_Node& n = storage::Node(node);
    n.Set_Const(l.Kind, Leaf_Value(l));
    n.N_Type = Kind_Type(l.Kind);
}

} // namespace semantic
