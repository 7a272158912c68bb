// Usage marks of Pass II: how each variable is used (as a condition, as a number,
// through its address, in pointer arithmetic), kept in its cross-reference record
// so that the declarations of Pass III can make integer variables Boolean.
#pragma once
#include <cstdint>
#include "semantic/handle_names.h"

namespace semantic {

// Each acts on the variable record v when the value is a plain variable (is_var),
// and does nothing otherwise.
// Used as a condition: Bool_Used set; Maybe_Bool kept only for a char or integer
// variable that is not extern.
void Could_Be_Bool(bool is_var, Node_H v);
// Used as a number: Maybe_Bool cleared.
void Mark_Not_Bool(bool is_var, Node_H v);
// The value of the tree n is used as a number (an argument, a value assigned,
// returned or initialized, an index, an operand of == other than with 0): the
// variable it is, through parentheses and casts, the branches of a conditional, the
// last operand of a comma and the elements of an initializer list, is no Boolean.
void Mark_Not_Bool_Value(Expr_H n);
// Its address taken.
void Mark_Address_Used(bool is_var, Node_H v);
// The function fn reads its "..." arguments (calls va_start).
void Mark_Reads_Va(Node_H fn);
// The function fn of the program has "..." arguments that it reads: its Pascal form
// takes them as the open array Va_Args (not so in a binding, /b).
bool Takes_Va_Items(Node_H fn);
// Pointer arithmetic on the designated pointer variable p (-1: none).
void Ptr_Arith(Node_H p);
// The designated pointer variable of a value of type t naming the variable v: v
// when t is a pointer type, else -1.
Node_H Designated_Ptr(Node_H t, Node_H v);

} // namespace semantic
