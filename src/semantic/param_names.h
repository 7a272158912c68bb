// Pascal takes only a type identifier as the type of a parameter or of a function
// result, so "^ Char" or a procedural type cannot stand there. This finds, in every
// function type of the program (file-level functions, procedural types, members
// and parameters that are function pointers), the pointer and function-pointer
// types that a parameter list or a result would have to write out, for the
// generated type names to name them.
#pragma once
#include <cstdint>
#include "semantic/handle_names.h"

namespace semantic {

// The type that a reference to t writes out: t itself, or the first unnamed type
// below its unnamed wrappers; -1 when a name stands for it or there is none.
Node_H Written_Out_Type(Node_H t);

// Calls name_type once for every unnamed pointer or function-pointer type written
// out as the type of a parameter or as the result of a function type.
void Name_Parameter_Pointers(void (*name_type)(Node_H t));

} // namespace semantic
