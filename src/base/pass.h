// The pass under way, read by every layer that acts differently per pass.
#pragma once
#include <cstdint>

namespace base {

// The three passes over the source, in their order.
enum class Pass : uint8_t { I, II, III };

// Start-up: Pass I.
void Init_Pass();
// The pass under way.
Pass Current_Pass();
// True while pass p is under way.
bool In_Pass(Pass p);
// The pass under way as a record keeps it (tag records note the pass that made them).
uint8_t Pass_Mark();
// On to the next pass; Pass III is the last.
void Next_Pass();

} // namespace base
