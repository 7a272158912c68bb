/*
 * Holds a counter that starts at 0 and stays at 2 once there.
 */
#include "base/pass.h"

namespace base {
namespace {
struct Pass_Record {
    uint8_t Pass_State = 0;
};
Pass_Record St;
} // namespace

void Init_Pass() {
    St = Pass_Record{};
}
uint8_t Pass_State() {
    return St.Pass_State;
}
void Next_Pass() {
    if (St.Pass_State < 2) ++St.Pass_State;
}

} // namespace base
