#include "semantic/param_names.h"

#include <algorithm>
#include <vector>

#include "semantic/types.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

bool Needs_Type_Identifier(Node_H t) {
    const Node_H w = Written_Out_Type(t);
    if (w == Nil_Handle) return false;
    const uint8_t cls = storage::Get_Type(w).Class;
    return cls == Ty_Pointer || cls == Ty_Fn_Pointer;
}

void Add_Once(std::vector<Node_H>& found, Node_H t) {
    if (std::find(found.begin(), found.end(), t) == found.end()) found.push_back(t);
}

} // namespace

Node_H Written_Out_Type(Node_H t) {
    for (int depth = 0; t != Nil_Handle && depth < 64; ++depth) {
        const Type_Rec r = storage::Get_Type(t);
        if (r.Tdefname != Nil_Handle) return Nil_Handle;
        if (!Is_Wrapper_Class(r.Class)) return t;
        t = r.Q_Type();
    }
    return Nil_Handle;
}

void Name_Parameter_Pointers(void (*name_type)(Node_H t)) {
    // The types are collected first: naming a type may add nodes to the lists.
    std::vector<Node_H> found;
    for (Node_H f = Class_Head(Ty_Function); f != Nil_Handle;) {
        const Type_Rec r = storage::Get_Type(f);
        for (Node_H p = r.PList(); p != Nil_Handle;) {
            const storage::Var_Rec pr = storage::Get_Var(p);
            if (Needs_Type_Identifier(pr.Vtype)) Add_Once(found, Written_Out_Type(pr.Vtype));
            p = pr.Chain;
        }
        if (Needs_Type_Identifier(r.Ret_Type())) Add_Once(found, Written_Out_Type(r.Ret_Type()));
        f = r.Chain;
    }
    for (Node_H t : found)
        if (storage::Get_Type(t).Tdefname == Nil_Handle) name_type(t);
}

} // namespace semantic
