// The parser's typedef-name test on the declarations model.
#pragma once
#include <cstdint>

namespace semantic {

// The typedef that the identifier text Name denotes where it is read, or -1 when it
// is no typedef name.
int16_t Lookup_Type(uint32_t name);

} // namespace semantic
