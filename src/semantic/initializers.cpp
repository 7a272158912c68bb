#include "semantic/initializers.h"
#include "base/pass.h"

#include "base/diagnostics.h"
#include "semantic/declarations.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/variables.h"

namespace semantic {
namespace {

using storage::Get_Var;
using storage::Put_Var;

bool Is_Aggregate_Target(int16_t t) {
    const uint8_t c = Type_Class(t);
    return c == Ty_Array || c == Ty_Struct;
}

} // namespace

void Init_Declare(int16_t v) {
    if (v == -1) return;
    // Pass III finds the stored record when the declaration is made.
    if (base::Pass_State() == 2) return;
    Var_Rec r = Get_Var(v);
    r.Vtype = Build_Type(r.Vtype, Cur_Type());
    if (r.Vtype == -1) {
        base::Report_Warning("Type specifier omitted - assumed int");
        r.Vtype = Known().Int_Type;
    }
    // Arrays and structs get their Init record with the initializers.
    if (!Is_Aggregate_Target(r.Vtype)) r.Init_Code = No_Init;
    Put_Var(v, r);
}

void Finish_Declare(int16_t v, uint32_t init) {
    if (v == -1) return;
    // Outside Pass III the declarator was completed by Init_Declare: it is declared
    // as it stands, so the specifiers' wrappers are not put around it twice.
    const bool built = base::Pass_State() != 2;
    if (built) Push_Decl_Spec(-1);
    const int16_t r = General_Declare(v);
    if (built) Pop_Decl_Spec();
    if (Is_Aggregate_Target(Get_Var(r).Vtype)) return;
    storage::Edit_Rec<Var_Rec>(r, [init](Var_Rec& x) { x.Init_Code = init; });
}

} // namespace semantic
