// Start-up of the semantic model: the name table, the type model, the reserved
// words, the well-known types and the file scope, in their fixed order.
#pragma once
#include <cstdint>

namespace semantic {

// Run once by the driver after the node store and the reserved words of the front
// end are ready.
void Init_Make();

// The classes an initializer list can fill: array, struct and union.
bool Is_Aggregate_Class(uint8_t cls);

} // namespace semantic
