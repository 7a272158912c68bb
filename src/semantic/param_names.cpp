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
    const uint8_t cls = storage::Rec_View<storage::Type_Rec>(w)->Class;
    return cls == Ty_Pointer || cls == Ty_Fn_Pointer;
}

void Add_Once(std::vector<Node_H>& found, Node_H t) {
    if (std::find(found.begin(), found.end(), t) == found.end()) found.push_back(t);
}

} // namespace

Node_H Written_Out_Type(Node_H t) {
    for (int depth = 0; t != Nil_Handle && depth < 64; ++depth) {
        const storage::Rec_View<storage::Type_Rec> r(t);
        if (r->Tdefname != Nil_Handle) return Nil_Handle;
        if (!Is_Wrapper_Class(r->Class)) return t;
        t = r->Q_Type();
    }
    return Nil_Handle;
}

void Name_Parameter_Pointers(void (*name_type)(Node_H t)) {
    // The types are collected first: naming a type may add nodes to the lists.
    std::vector<Node_H> found;
    for (Node_H f = Class_Head(Ty_Function); f != Nil_Handle;) {
        const storage::Rec_View<storage::Type_Rec> r(f);
        for (Node_H p = r->PList(); p != Nil_Handle;) {
            const storage::Rec_View<storage::Var_Rec> pr(p);
            if (Needs_Type_Identifier(pr->Vtype)) Add_Once(found, Written_Out_Type(pr->Vtype));
            p = pr->Chain;
        }
        if (Needs_Type_Identifier(r->Ret_Type())) Add_Once(found, Written_Out_Type(r->Ret_Type()));
        f = r->Chain;
    }
    for (Node_H t : found)
        if (storage::Rec_View<storage::Type_Rec>(t)->Tdefname == Nil_Handle) name_type(t);
}

} // namespace semantic
