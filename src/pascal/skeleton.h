// Program and unit skeleton: the pass state and the end of each pass.
#pragma once
#include <cstdint>

namespace pascal {

void Init_Skeleton();
// 0 during Pass I, 1 during Pass II, 2 during Pass III.
uint8_t Pass_State();
// Ends the pass: run by the reduction of the whole translation unit.
void Pass_End();

} // namespace pascal
