// The translator's own memory budget. The figures of free memory that the console
// shows and the node store's start-up checks come from here, not from the host, so
// runs repeat exactly. Allocations that model the DOS heap charge it; memory itself
// comes from the host, so what goes past the budget is still counted (the figure
// then reads 0) but never refused.
#pragma once
#include <cstdint>

namespace platform {

constexpr int32_t Default_Budget_Bytes = 393216; // what a DOS program had left to work in

void Init_Memory(int32_t total = Default_Budget_Bytes);
int32_t Mem_Avail();            // bytes still free in the budget, never below 0
bool Mem_Take(int32_t bytes);   // false (and nothing taken) when the budget lacks them
void Mem_Charge(int64_t bytes); // counts bytes the host gives whatever the budget holds
void Mem_Give(int64_t bytes);   // returns bytes taken or charged earlier

} // namespace platform
