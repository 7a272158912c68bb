// What the preprocessor asks of the symbol model: the declaration of a constant
// macro's name, and whether `defined` knows a name outside ANSI mode.
#pragma once
#include <cstdint>
#include "semantic/handle_names.h"

namespace semantic {

// Declares the name of a constant macro (Declare_Name) and marks that record
// No_Decl, so the name is never declared as a Pascal variable.
void Declare_Const_Macro_Name(storage::Str_H name);

// Whether a name is known to the symbol model for `defined` outside ANSI mode: a
// visible variable, function, typedef name or enumeration constant, or a tag
// declared in the current pass.
bool Symbol_Known(storage::Str_H name);

} // namespace semantic
