#include "pascal/skeleton.h"

#include "frontend/macros.h"

namespace pascal {
namespace {
struct Skeleton_State {
    uint8_t Pass_State = 0;
};
Skeleton_State St;
} // namespace

void Init_Skeleton() {
    St = Skeleton_State{};
}
uint8_t Pass_State() {
    return St.Pass_State;
}

void Pass_End() {
    // The types unit, the program head and the main body are written here once the
    // generator exists; for now the pass only moves on.
    // Every pass sees the same token stream: user macros go, the preprocessor restarts.
    frontend::Reset_Preprocessor();
    if (St.Pass_State < 2) ++St.Pass_State;
}

} // namespace pascal
