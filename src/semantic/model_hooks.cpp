#include "semantic/model_hooks.h"

#include "base/pass.h"

namespace semantic {
namespace {

struct Hooks_State {
    Model_Hooks Hooks;
};
Hooks_State Hs;

} // namespace

void Init_Model_Hooks() {
    Hs = Hooks_State{};
}

void Install_Model_Hooks(const Model_Hooks& h) {
    Hs.Hooks = h;
}

uint8_t Cur_File_No() {
    return Hs.Hooks.File_No ? Hs.Hooks.File_No() : 1;
}

void Progress_Mark() {
    if (Hs.Hooks.Progress_Turn) Hs.Hooks.Progress_Turn();
}

Jump_Counts Cur_Jump_Counts() {
    return Hs.Hooks.Counts ? Hs.Hooks.Counts() : Jump_Counts{};
}

uint8_t Pass_No() {
    return base::Pass_State();
}

} // namespace semantic
