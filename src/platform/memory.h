// The translator's own memory budget. The figures of free memory that the console
// shows and the node store's start-up checks come from here, not from the host, so
// runs repeat exactly. Allocations that model the DOS heap charge it.
#pragma once
#include <cstdint>

namespace platform {

constexpr int32_t Default_Budget_Bytes = 393216; // what a DOS program had left to work in

void Init_Memory(int32_t total = Default_Budget_Bytes);
int32_t Mem_Avail();          // bytes still free in the budget
bool Mem_Take(int32_t bytes); // false (and nothing taken) when the budget lacks them
void Mem_Give(int32_t bytes); // returns bytes taken earlier

} // namespace platform
