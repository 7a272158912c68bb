#include "semantic/model_hooks.h"

#include "base/run_end.h"
#include "semantic/expr_trees.h"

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
    // The whole table is replaced, so a hook left null in h drops the one installed before.
    Hs.Hooks = h;
}

uint8_t Cur_File_No() {
    return Hs.Hooks.File_No ? Hs.Hooks.File_No() : 1;
}

void Progress_Mark() {
    // The long per-record loops mark their steps here, so a request to stop is seen.
    base::Check_Interrupt();
    if (Hs.Hooks.Progress_Turn) Hs.Hooks.Progress_Turn();
}

Jump_Counts Cur_Jump_Counts() {
    return Hs.Hooks.Counts ? Hs.Hooks.Counts() : Jump_Counts{};
}

storage::Expr_H Scan_Number(const std::string& text, uint8_t subkind) {
    return Hs.Hooks.Str_2_Num ? Hs.Hooks.Str_2_Num(text, subkind) : Mk_Long_Const(0);
}

bool Reading_Library() {
    return Hs.Hooks.In_Library_File && Hs.Hooks.In_Library_File();
}

bool Reading_Main_File() {
    return !Hs.Hooks.In_Main_File || Hs.Hooks.In_Main_File();
}

} // namespace semantic
