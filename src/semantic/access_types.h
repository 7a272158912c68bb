// Pointer types that Pascal text reaches through by name: the type a subscript of a
// pointer is cast to, and pointer types dereferenced after pointer arithmetic. Pass I
// makes or marks them, so that the generated type names give them a Pascal name
// before the program text is written.
#pragma once
#include <cstdint>
#include "semantic/handle_names.h"

namespace semantic {

// The bound of the arrays that subscripts through pointers use: "0..Index_Span-1",
// Index_Span being a constant of the support unit.
constexpr const char* Index_Span_Name = "Index_Span";

// The pointer to the subscript array of elem: an array from 0 to Index_Span-1 of
// elem, kept apart from the open array that declarations print. The same types in
// every pass; -1 when elem is -1.
Node_H Subscript_Ptr_Type(Node_H elem);

// Pass I, for an operand of C type t that is dereferenced (*e, e->m): when e is
// pointer arithmetic or a pointer increment or decrement, its pointer type gets a
// name.
void Name_Deref_Operand(storage::Expr_H operand, Node_H t);
// Pass I, for a subscript base[index] whose base has the C type t: for a pointer the
// subscript array type of its target is made (nothing for the index constant 0,
// written as base^).
void Name_Subscript(Node_H t, Expr_H index);
// Pass I, for c ? a : b whose branches have the C type t: for a struct or union the
// pointer to it gets a name, since the choice is made between the two addresses.
// True when t is such a type.
bool Name_Record_Choice(Node_H t);

} // namespace semantic
