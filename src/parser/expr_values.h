// Expression values of the parser: the C type an expression carries in V_Name,
// the value of a constant expression for the declarations (array bounds, bit-field
// widths, enumerator values), and the Pass II usage marks applied to a value.
#pragma once
#include <cstdint>

#include "parser/parse.h"

namespace parser {

// An expression's C type is the node handle in its V_Name (Node(), Set_Node()).

// The value of a constant expression (a literal, a named constant, an enumeration
// constant) with the name of its constant macro (nil none); dflt for any other.
int32_t Const_Expr_Value(const Parse_Value& v, int32_t dflt, Str_H& name);

// The usage marks, acting on the value's variable when it is a plain variable.
void Could_Be_Bool(const Parse_Value& v);
void Mark_Not_Bool(const Parse_Value& v);
// Mark_Not_Bool only when f is false.
void Mark_Not_Bool_Unless(const Parse_Value& v, bool f);
void Mark_Address_Used(const Parse_Value& v);
// Pointer arithmetic on the value's designated pointer variable.
void Ptr_Arith(const Parse_Value& v);
// The designated pointer: the value's variable when its type is a pointer.
void Set_Ptr(Parse_Value& v);

} // namespace parser
