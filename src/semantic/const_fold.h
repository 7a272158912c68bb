// Constant folding of expression trees for the declarations: an array bound such as
// N+1 or sizeof(int)*4 gets its value from the #if evaluator's C arithmetic, and the
// byte size of a type whose layout is known while the file is still being read.
#pragma once
#include <cstdint>
#include "semantic/handle_names.h"

namespace semantic {

// The size in bytes of t as its Pascal declaration lays it out (2-byte Integer,
// 4-byte Longint and pointers, enumerations as plain int, Single, Double, Real
// under /7, records without padding); false for a type whose size is not known
// yet (an incomplete struct, an array without bound, a bit field, void, a
// function).
bool Known_Size(Node_H t, int32_t& size);
// The value of a tree made of integer, character and named constants, parentheses,
// casts, the arithmetic, shift, bit, comparison and logical operators, ?: and
// sizeof of a type of known size; false for anything else.
bool Fold_Const_Tree(storage::Expr_H n, int32_t& value);

} // namespace semantic
