// Constant expression evaluation for #if: C integer arithmetic on constant leaves of
// four kinds, with C's promotions and usual arithmetic conversions, wrap-around at
// the result's width, and the reports of division by zero and bad shift counts.
#pragma once
#include <cstdint>

#include "base/codes.h"
#include "semantic/handle_names.h"

namespace semantic {

// Leaf kinds: the size codes of integer constants (the Const_Size of a node).
using base::Const_Int;
using base::Const_Long;
using base::Const_Uint;
using base::Const_Ulong;

// An integer-constant leaf. Value holds the 16-bit value sign- or zero-extended for
// the 16-bit kinds and the 32-bit pattern for the 32-bit kinds. Is_Char marks a leaf
// whose type is plain char (Promote turns it into int).
struct Const_Leaf {
    uint8_t Kind = Const_Int;
    int32_t Value = 0;
    bool Is_Char = false;
};

// A leaf of kind k holding v, brought to the width of k.
Const_Leaf Mk_Const_Leaf(uint8_t k, int64_t v);
// Mk_Long_Leaf: a long leaf.
inline Const_Leaf Mk_Long_Leaf(int32_t v) {
    return Mk_Const_Leaf(Const_Long, v);
}

// The leaf's value as a 32-bit number: kind 0 sign-extended, kind 1 zero-extended.
int32_t Leaf_Value(const Const_Leaf& l);
// Non-zero test at the leaf's width.
bool Leaf_True(const Const_Leaf& l);
void Promote(Const_Leaf& l);
void Widen(Const_Leaf& l);
// Converts both leaves to a common kind.
void Make_Match(Const_Leaf& a, Const_Leaf& b);

// Operator codes are the token classes the #if evaluator passes.
Const_Leaf Eval_Unary(uint8_t op, Const_Leaf l);
// Every two-operand operator except ?: (which is Eval_Cond).
Const_Leaf Eval_Binary(uint8_t op, Const_Leaf l, Const_Leaf r);
// ?: : the branch chosen by the condition.
Const_Leaf Eval_Cond(const Const_Leaf& cond, const Const_Leaf& if_true, const Const_Leaf& if_false);

// The well-known type of a leaf kind: Short_Type, Ushort_Type, Long_Type, Ulong_Type
// (with 2-byte int the first two are the int and unsigned int types).
Node_H Kind_Type(uint8_t k);
// Integer-constant expression nodes: the node's value as a leaf (a node typed char
// is marked Is_Char), and a leaf stored into a node with the type of its kind.
Const_Leaf Node_Leaf(storage::Expr_H node);
void Set_Node_Leaf(storage::Expr_H node, const Const_Leaf& l);

} // namespace semantic
