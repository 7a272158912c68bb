// Initializers: a declarator followed by "=" and its initializer. Only what keeps
// the declarations right is done so far: the declarator is completed and declared
// and a scalar keeps its initializer tree; the Init records of arrays and structs,
// the sizing of open arrays from their initializers and Pass II's keeping of the
// trees arrive with the initializers themselves.
#pragma once
#include <cstdint>

namespace semantic {

// Before the initializer is parsed.
void Init_Declare(int16_t v);
// With the parsed initializer tree; declares v.
void Finish_Declare(int16_t v, uint32_t init);

} // namespace semantic
