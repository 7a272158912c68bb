// Pascal type expressions: the structure of a type for the Type section
// (Print_Ft), a reference to a type inside a declaration with its storage-class
// comments (Print_Cur_Type), and the order of the typedef list that declares every
// type before the types that need its size (Order_Types).
#pragma once
#include <cstdint>
#include <string>
#include "pascal/handle_names.h"

namespace pascal {

// Start-up: no storage-class comment pending.
void Init_Print_Types();

// Reorders the class-0 list (the typedef wrappers) so that a typedef is declared
// before the typedefs whose size needs it. Pointers (other than to functions) and
// enumerations need no earlier declaration. Types that need each other keep the
// order reached when the sweeps give up, with the warning "Unable to order type
// declarations"; the result says whether the order is complete.
bool Order_Types();
// The most sweeps Order_Types makes over a list of n entries.
int Order_Sweep_Bound(int n);

// The Type section of the types unit: every typedef entry of the class-0 list that
// has a name and is not a function type, in list order, as "    " + name + " = " +
// its structure + ";", after a line "Type" when there is any.
void Print_Type_Section();

// Writes the Pascal type expression of t's structure.
void Print_Ft(Node_H t);
// Writes a reference to t: its Pascal name when it has one, otherwise its
// structure; storage classes and qualifiers become comments after the innermost
// type, in the order Static, Register, Constant, Volatile.
void Print_Cur_Type(Node_H t);

// The text of a bit field's type: the subrange 0..2^w-1, Longint for a width of 32
// (or more), followed by the width comment.
std::string Bit_Field_Text(int w);
// The Pascal integer type an enumeration is written as ("Integer", or "Longint"
// with 4-byte int).
std::string Enum_Base_Name();

} // namespace pascal
