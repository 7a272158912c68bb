#include "pascal/skeleton.h"

#include "base/pass.h"
#include "frontend/macros.h"
#include "semantic/model_hooks.h"
#include "semantic/type_names.h"
#include "semantic/variables.h"

namespace pascal {
namespace {
struct Skeleton_State {
    int16_t Pass2_Start = 0; // Next_Unique at the start of Pass II (and Pass III)
    int16_t Pass2_End = 0;   // Next_Unique reached at the end of Pass II
};
Skeleton_State St;

// The symbol model's part of each pass end: the file scope is stored or closed, and
// the numbering restarts so every pass gives a declaration the same Unique_Id. The
// types unit, the program head and the main body are written here once the
// generator exists.
void Pass1_End() {
    semantic::Model_Lists& l = semantic::Lists();
    semantic::Progress_Mark();
    semantic::Do_Typedefs();
    semantic::Progress_Mark();
    semantic::Store_Globals();
    semantic::Progress_Mark();
    // The types unit is written here.
    semantic::Progress_Mark();
    l.Glob_List = -1;
    l.Next_Unique = l.Base_Unique;
    St.Pass2_Start = l.Next_Unique;
    semantic::Block_Entry();
    l.Program_Flag = false;
}

void Pass2_End() {
    semantic::Model_Lists& l = semantic::Lists();
    // The program or unit file is opened and its head written here.
    semantic::Progress_Mark();
    semantic::Block_Exit();
    semantic::Progress_Mark();
    // The global declarations are written here.
    semantic::Progress_Mark();
    semantic::Block_Entry();
    l.Glob_List = -1;
    St.Pass2_End = l.Next_Unique;
    l.Next_Unique = St.Pass2_Start;
}

void Pass3_End() {
    semantic::Model_Lists& l = semantic::Lists();
    // The main body is written here and the file closed.
    semantic::Progress_Mark();
    semantic::Progress_Mark();
    l.Program_Flag = false;
    l.Glob_List = -1;
    l.Next_Unique = St.Pass2_End;
    for (int i = 0; i < semantic::Name_Entries; ++i)
        semantic::Name_Table(i).Perm_Head = -1;
}

} // namespace

void Init_Skeleton() {
    St = Skeleton_State{};
    base::Init_Pass();
}

void Pass_End() {
    // Without the model's start-up (the preprocessor on its own) there is no file
    // scope to store.
    if (semantic::Block_Level() > 0) {
        switch (base::Pass_State()) {
        case 0: Pass1_End(); break;
        case 1: Pass2_End(); break;
        default: Pass3_End(); break;
        }
    }
    // Every pass sees the same token stream: user macros go, the preprocessor restarts.
    frontend::Reset_Preprocessor();
    base::Next_Pass();
}

} // namespace pascal
