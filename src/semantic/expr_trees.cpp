#include "semantic/expr_trees.h"

#include "base/options.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"

namespace semantic {

int32_t Get_Val(int16_t t, int32_t dflt, uint32_t& i_name) {
    i_name = 0;
    if (t == Nil_Type) return dflt;
    const Type_Rec r = storage::Get_Type(t);
    if (r.Class != Ty_Int_Const) return dflt;
    i_name = r.I_Name();
    return r.I_Value();
}

int32_t Get_Val(int16_t t, int32_t dflt) {
    uint32_t name = 0;
    return Get_Val(t, dflt, name);
}

uint32_t Mk_Int_Const(int32_t v) {
    const uint32_t n = storage::Get_Node();
    storage::Expr_Node& e = storage::Node(n);
    e.Op = 128;
    e.N_Type = Known().Int_Type;
    if (base::Opt().Int_Size == 2)
        e.Set_Const(storage::Const_Int, v);
    else
        e.Set_Const(storage::Const_Long, v);
    return n;
}

} // namespace semantic
