#include "semantic/const_fold.h"

#include <cstdint>

#include "base/codes.h"
#include "base/options.h"
#include "semantic/const_eval.h"
#include "semantic/expr_trees.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"

namespace semantic {
namespace {

using storage::Node;
using storage::Rec_View;

// Types and trees nest only as deep as the source writes them.
constexpr int Max_Depth = 200;

// Sizes and alignments as Free Pascal lays the translated types out on its x86_64
// target, so that a bound folded here is what Sizeof gives the running program:
// pointers of 8 bytes, and records whose members each start at a multiple of their
// alignment and whose size is a multiple of the largest one, as in C.
constexpr int32_t Pointer_Size = 8;

// Sizes are worked out in 64 bits; a type larger than the 32-bit constant arithmetic
// holds has no size here.
constexpr int64_t Max_Size = INT32_MAX;

struct Layout {
    int64_t Size = 0;
    int64_t Align = 1;
};

bool Layout_Of(Node_H t, Layout& out, int depth) {
    if (depth > Max_Depth) return false;
    const Node_H u = Unclassify(t);
    const Rec_View<Type_Rec> r(u);
    auto scalar = [&](int64_t size) {
        out.Size = size;
        out.Align = size;
        return true;
    };
    switch (r->Class) {
    case Ty_Char: return scalar(1);
    case Ty_Integer:
        switch (r->Size_Code()) {
        case 0: return scalar(2);
        case 1: return scalar(base::Opt().Int_Size);
        case Size_Long_Long: return scalar(8);
        case Size_Bool: return scalar(1);
        default: return scalar(4);
        }
    // Real is a Double there.
    case Ty_Floating: return scalar(base::Opt().Use_8087 && r->Size_Code() == 0 ? 4 : 8);
    case Ty_Pointer:
    case Ty_Fn_Pointer: return scalar(Pointer_Size);
    case Ty_Enum: return scalar(base::Opt().Int_Size); // written as Integer or Longint
    case Ty_Array: {
        Layout e;
        if (r->Elem_Count() == 0 || !Layout_Of(r->Elem_Type(), e, depth + 1)) return false;
        out.Size = e.Size * r->Elem_Count();
        out.Align = e.Align;
        return out.Size <= Max_Size;
    }
    case Ty_Struct:
    case Ty_Union: {
        if (r->Fields() == Nil_Handle) return false;
        Layout total;
        for (Node_H f = r->Fields(); f != Nil_Handle;) {
            const storage::Rec_View<storage::Field_Rec> fr(f);
            Layout m;
            // A bit field makes the record a packed one, laid out otherwise.
            if (fr->Bit_Width >= 0 || !Layout_Of(fr->Field_Type, m, depth + 1)) return false;
            if (m.Align > total.Align) total.Align = m.Align;
            if (r->Class == Ty_Struct)
                total.Size = (total.Size + m.Align - 1) / m.Align * m.Align + m.Size;
            else if (m.Size > total.Size)
                total.Size = m.Size;
            f = fr->Chain;
        }
        out.Size = (total.Size + total.Align - 1) / total.Align * total.Align;
        out.Align = total.Align;
        return out.Size <= Max_Size;
    }
    default: return false;
    }
}

bool Size_Of(Node_H t, int32_t& size, int depth) {
    Layout l;
    if (!Layout_Of(t, l, depth)) return false;
    size = static_cast<int32_t>(l.Size);
    return true;
}

// The #if evaluator's code for the operator of a tree node, 0 for none.
uint8_t Binary_Code(uint8_t op) {
    // Only addition, subtraction, multiplication and bitwise and need translating; the other
    // operators listed use one code on both sides. An operator that is not listed, such as an
    // assignment, yields 0 and makes Fold fail.
    switch (op) {
    case base::Op_Add: return base::Cls_Plus2;
    case base::Op_Sub: return base::Cls_Minus2;
    case base::Op_Mul: return base::Cls_Star2;
    case base::Op_And: return base::Cls_Amp2;
    case base::Op_Shl:
    case base::Op_Shr:
    case base::Op_Mod:
    case base::Op_Div:
    case base::Op_Xor:
    case base::Op_Or:
    case base::Op_Lt:
    case base::Op_Le:
    case base::Op_Ge:
    case base::Op_Gt:
    case base::Op_Eq:
    case base::Op_Ne:
    case base::Op_Land:
    case base::Op_Lor: return op;
    default: return 0;
    }
}

uint8_t Unary_Code(uint8_t op) {
    switch (op) {
    case base::Op_Plus: return base::Cls_Plus;
    case base::Op_Neg: return base::Cls_Minus;
    case base::Op_Compl:
    case base::Op_Not: return op;
    default: return 0;
    }
}

bool Fold(Expr_H n, Const_Leaf& out, int depth) {
    if (n == storage::Nil_Node || depth > Max_Depth) return false;
    const storage::Expr_Node& e = Node(n);
    switch (e.Op) {
    case base::Op_Int_Const:
    case base::Op_Radix_Const:
    case base::Op_Char_Const: out = Node_Leaf(n); return true;
    case base::Op_Named_Const: {
        Str_H name;
        const int32_t v = Get_Val(e.N_Type, 0, name);
        out = Mk_Const_Leaf(v >= -32768 && v <= 32767 ? Const_Int : Const_Long, v);
        return true;
    }
    case base::Op_Paren: return Fold(e.Left, out, depth + 1);
    case base::Op_Cast: return Fold(e.Right, out, depth + 1);
    case base::Op_Sizeof: {
        int32_t s = 0;
        if (!Size_Of(Node(e.Left).N_Type, s, 0)) return false;
        out = Mk_Const_Leaf(base::Int_Is_Long() ? Const_Ulong : Const_Uint, s);
        return true;
    }
    case base::Op_Cond: {
        const storage::Expr_Node& b = Node(e.Right);
        Const_Leaf c, t, f;
        if (b.Op != base::Op_Branches || !Fold(e.Left, c, depth + 1) ||
            !Fold(b.Left, t, depth + 1) || !Fold(b.Right, f, depth + 1))
            return false;
        out = Eval_Cond(c, t, f);
        return true;
    }
    default: break;
    }
    if (const uint8_t u = Unary_Code(e.Op)) {
        Const_Leaf l;
        if (!Fold(e.Left, l, depth + 1)) return false;
        out = Eval_Unary(u, l);
        return true;
    }
    if (const uint8_t b = Binary_Code(e.Op)) {
        Const_Leaf l, r;
        if (!Fold(e.Left, l, depth + 1) || !Fold(e.Right, r, depth + 1)) return false;
        out = Eval_Binary(b, l, r);
        return true;
    }
    return false;
}

} // namespace

bool Known_Size(Node_H t, int32_t& size) {
    return Size_Of(t, size, 0);
}

bool Fold_Const_Tree(storage::Expr_H n, int32_t& value) {
    Const_Leaf l;
    if (!Fold(n, l, 0)) return false;
    value = Leaf_Value(l);
    return true;
}

} // namespace semantic
