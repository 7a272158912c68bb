#include "semantic/init_make.h"

#include "base/options.h"
#include "base/pass.h"
#include "semantic/binding_model.h"
#include "semantic/compound_literals.h"
#include "semantic/declarations.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/typedef_lookup.h"
#include "semantic/types.h"
#include "semantic/variables.h"

namespace semantic {
namespace {

struct Make_State {
    uint32_t Aggregate_Set = 0; // bit per type class
};
Make_State Ms;

} // namespace

bool Is_Aggregate_Class(uint8_t cls) {
    return cls < 32 && (Ms.Aggregate_Set >> cls & 1u) != 0;
}

void Init_Make() {
    // 1: the name table (its reserved-word lists too), the lists and the counters.
    Init_Variables();
    // 2: the class lists and the base types.
    Init_Types();
    // 3: empty lists, Unique_Id 0, no scope (all cleared above), Pass I; the aggregate
    // classes.
    base::Init_Pass();
    Ms = Make_State{};
    Ms.Aggregate_Set = 1u << Ty_Array | 1u << Ty_Struct | 1u << Ty_Union;
    Init_Vlist();
    Init_Binding_Marks();
    Init_Expr_Trees();
    Init_Compound_Literals();
    Init_Decl_Specs();
    // 4: the reserved words and the support unit's names.
    Init_Identifiers();
    // 5: the well-known types (No_Init is a fixed marker value).
    Init_Types_Late();
    // 6: the file scope.
    Block_Entry();
    // 7: the standard typedef names of /t.
    if (base::Opt().Std_Typedefs) Declare_Std_Typedefs();
    // 8: the start-up declarations are done.
    Lists().Base_Unique = Lists().Next_Unique;
}

} // namespace semantic
