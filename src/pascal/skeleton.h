// Program and unit skeleton: the end of each pass.
#pragma once
#include <cstdint>

namespace pascal {

// Start-up: back to Pass I.
void Init_Skeleton();
// Ends the pass: run by the reduction of the whole translation unit.
void Pass_End();

} // namespace pascal
