/*
 * Walks the function types, reduces each parameter and result type to the one it would write out,
 * and collects the pointer kinds without duplicates. The callback runs over that collection after
 * the walk.
 */
#include "semantic/param_names.h"

#include <algorithm>
#include <vector>

#include "semantic/types.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

bool Needs_Type_Identifier(int16_t t) {
    const int16_t w = Written_Out_Type(t);
    if (w == Nil_Type) return false;
    const uint8_t cls = storage::Get_Type(w).Class;
    return cls == Ty_Pointer || cls == Ty_Fn_Pointer;
}

void Add_Once(std::vector<int16_t>& found, int16_t t) {
    if (std::find(found.begin(), found.end(), t) == found.end()) found.push_back(t);
}

} // namespace

int16_t Written_Out_Type(int16_t t) {
    for (int depth = 0; t != Nil_Type && depth < 64; ++depth) {
        const Type_Rec r = storage::Get_Type(t);
        // Tested before the wrapper step, so a named wrapper ends the search even when the type
        // under it has no name.
        if (r.Tdefname != -1) return Nil_Type;
        if (!Is_Wrapper_Class(r.Class)) return t;
        t = r.Q_Type();
    }
    return Nil_Type;
}

void Name_Parameter_Pointers(void (*name_type)(int16_t t)) {
    // The types are collected first: naming a type may add nodes to the lists.
    std::vector<int16_t> found;
    for (int16_t f = Class_Head(Ty_Function); f != Nil_Type;) {
        const Type_Rec r = storage::Get_Type(f);
        for (int16_t p = r.PList(); p != -1;) {
            const storage::Var_Rec pr = storage::Get_Var(p);
            if (Needs_Type_Identifier(pr.Vtype)) Add_Once(found, Written_Out_Type(pr.Vtype));
            p = pr.Chain;
        }
        if (Needs_Type_Identifier(r.Ret_Type())) Add_Once(found, Written_Out_Type(r.Ret_Type()));
        f = r.Chain;
    }
    // An earlier callback may already have named a type collected here, so Tdefname is read afresh
    // for each.
    for (int16_t t : found)
        if (storage::Get_Type(t).Tdefname == -1) name_type(t);
}

} // namespace semantic
