#include "semantic/declarations.h"

#include <vector>

#include "base/pass.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"

namespace semantic {
namespace {

struct Decl_State {
    int16_t Cur = -1;
    std::vector<int16_t> Saved; // the specifier stack, top last
};
Decl_State Ds;

} // namespace

// A plain value for now; the declaration actions fill in the specifier handling.
int16_t Cur_Type() {
    return Ds.Cur;
}

// A plain stack for now; the declaration actions fill in the cell free list.
void Push_Decl_Spec(int16_t t) {
    Ds.Saved.push_back(Ds.Cur);
    Ds.Cur = t;
}

// Restores the saved type; an unmatched pop leaves Cur_Type as it is (for now).
void Pop_Decl_Spec() {
    if (Ds.Saved.empty()) return;
    Ds.Cur = Ds.Saved.back();
    Ds.Saved.pop_back();
}

// Clears the specifier state; the declaration actions' start-up takes it over.
void Init_Decl_Specs() {
    Ds = Decl_State{};
}

// Builds the declarator on Cur_Type and declares v, without the warnings for now;
// the declaration actions fill in the rest.
void General_Declare(int16_t v) {
    if (v == -1) return;
    storage::Edit_Rec<storage::Var_Rec>(v, [](storage::Var_Rec& r) {
        r.File_No = Cur_File_No();
        if (r.Vtype != -1 || Has_Qualifier(Qk_Typedef, Ds.Cur) || base::Pass_State() == 2)
            r.Vtype = Build_Type(r.Vtype, Ds.Cur);
        else
            r.Vtype = Ds.Cur;
    });
    Variable_Decl(v);
}

// Declares nothing for now; the declaration actions fill in the eleven names.
void Declare_Std_Typedefs() {}

} // namespace semantic
