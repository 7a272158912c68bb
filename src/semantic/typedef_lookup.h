// Typedef names: the parser's typedef-name test and the standard typedef names.
#pragma once
#include <cstdint>
#include <string_view>
#include "semantic/handle_names.h"

namespace semantic {

// The type that the identifier text name denotes as a typedef name where it is
// read (the type its typedef wraps), or -1 when it is no typedef name.
Node_H Lookup_Type(Str_H name);

// Declares the typedef name text for the type t.
void Std_Typedef(std::string_view text, Node_H t);
// The eleven standard typedef names of /t (FILE, size_t, ..., jmp_buf), in order.
void Declare_Std_Typedefs();

} // namespace semantic
