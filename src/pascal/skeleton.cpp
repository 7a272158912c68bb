#include "pascal/skeleton.h"

#include "base/pass.h"
#include "frontend/macros.h"

namespace pascal {

void Init_Skeleton() {
    base::Init_Pass();
}

void Pass_End() {
    // The types unit, the program head and the main body are written here once the
    // generator exists; for now the pass only moves on.
    // Every pass sees the same token stream: user macros go, the preprocessor restarts.
    frontend::Reset_Preprocessor();
    base::Next_Pass();
}

} // namespace pascal
