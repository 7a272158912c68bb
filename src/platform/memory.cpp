#include "platform/memory.h"

namespace platform {
namespace {
struct Memory_State {
    int32_t Total = Default_Budget_Bytes;
    int64_t Used = 0;
};
Memory_State St;
} // namespace

void Init_Memory(int32_t total) {
    St = Memory_State{};
    St.Total = total;
}

int32_t Mem_Avail() {
    return St.Used < St.Total ? static_cast<int32_t>(St.Total - St.Used) : 0;
}

bool Mem_Take(int32_t bytes) {
    if (bytes < 0 || bytes > Mem_Avail()) return false;
    St.Used += bytes;
    return true;
}

void Mem_Charge(int64_t bytes) {
    if (bytes > 0) St.Used += bytes;
}

void Mem_Give(int64_t bytes) {
    St.Used -= bytes;
    if (St.Used < 0) St.Used = 0;
}

} // namespace platform
