// GNU's __attribute__((...)) in a binding's header (/b): it says nothing a binding
// writes except "packed", which lays out a struct without padding.
#pragma once

#include "storage/handles.h"

namespace parser {

// The next token cell for the parser: under /b, attributes are read past, and a
// "packed" among them packs the struct just defined (written after its "}") or the
// next one (written before its members).
storage::Tok_H Token_Past_Attributes();
// At the start of a pass: no token handed on yet.
void Reset_Attributes();

} // namespace parser
