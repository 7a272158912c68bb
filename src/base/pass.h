// The number of the pass under way, read by every layer that acts differently per pass.
#pragma once
#include <cstdint>

namespace base {

// Start-up: Pass I.
void Init_Pass();
// 0 during Pass I, 1 during Pass II, 2 during Pass III.
uint8_t Pass_State();
// On to the next pass; Pass III is the last.
void Next_Pass();

} // namespace base
