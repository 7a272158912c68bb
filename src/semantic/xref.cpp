#include "semantic/xref.h"

#include <unordered_map>

#include "base/diagnostics.h"
#include "output/writer.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "semantic/variables.h"

namespace semantic {
namespace {

struct Xref_State {
    // The newest cross-reference record of each entity, by its Unique_Id, in the
    // entity's bucket.
    std::unordered_map<int32_t, Node_H> Buckets[Xref_Buckets];
    Node_H Pfcall_List;
    Node_H Pfset_List;
};
Xref_State Xs;

template <class R> Node_H New_Xref(const R& r) {
    Node_H h = storage::New_Rec(r);
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    return h;
}

Node_H New_Line_Rec() {
    Node_H h = storage::New_Rec(storage::Line_Rec{});
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    return h;
}

} // namespace

int Xref_Bucket(int32_t u) {
    // The remainder keeps the sign of u, so -1 uses bucket 0; identities that
    // wrapped below -1 share bucket 0 too rather than leave the table.
    int b = u % 100 + 1;
    return b < 0 ? 0 : b;
}

Node_H Xpf_List(uint8_t xkind) {
    return xkind == Xpfset ? Xs.Pfset_List : Xs.Pfcall_List;
}

Node_H Find_Xref(uint8_t xkind, Node_H v) {
    const int32_t u = v == Nil_Handle ? -1 : storage::Rec_View<storage::Var_Rec>(v)->Unique_Id;
    const auto& bucket = Xs.Buckets[Xref_Bucket(u)];
    const auto it = bucket.find(u);
    if (it == bucket.end()) return Nil_Handle;
    for (Node_H x = it->second; x != Nil_Handle;) {
        if (storage::Xref_Kind(x) == xkind) return x;
        x = storage::Rec_View<storage::Xother_Rec>(x)->Chain;
    }
    return Nil_Handle;
}

void Mark_Library(Node_H v) {
    if (v == Nil_Handle) return;
    const Node_H x = Mk_Xref(Xother, v);
    if (storage::Rec_View<storage::Xother_Rec>(x)->From_Library) return;
    storage::Rec_Edit<storage::Xother_Rec>(x)->From_Library = 1;
}

bool Is_Library(Node_H v) {
    if (v == Nil_Handle) return false;
    const Node_H x = Find_Xref(Xother, v);
    return x != Nil_Handle && storage::Rec_View<storage::Xother_Rec>(x)->From_Library != 0;
}

Node_H Mk_Xref(uint8_t xkind, Node_H v) {
    const int32_t u = v == Nil_Handle ? -1 : storage::Rec_View<storage::Var_Rec>(v)->Unique_Id;
    Node_H& newest = Xs.Buckets[Xref_Bucket(u)][u];
    for (Node_H x = newest; x != Nil_Handle;) {
        if (storage::Xref_Kind(x) == xkind) return x;
        x = storage::Rec_View<storage::Xother_Rec>(x)->Chain;
    }
    const Node_H next = newest;
    Node_H x;
    if (xkind == Xfunc) {
        storage::Xfunc_Rec r;
        r.Chain = next;
        x = New_Xref(r);
    } else if (xkind == Xpfcall || xkind == Xpfset) {
        storage::Xpf_Rec r;
        r.Chain = next;
        r.Xkind = xkind;
        r.Pf_Var = v;
        Node_H& list = xkind == Xpfset ? Xs.Pfset_List : Xs.Pfcall_List;
        r.Pf_Next = list;
        x = New_Xref(r);
        list = x;
    } else {
        storage::Xother_Rec r;
        r.Chain = next;
        x = New_Xref(r);
    }
    Xs.Buckets[Xref_Bucket(u)][u] = x;
    return x;
}

void Mk_Xline(uint8_t xkind, Node_H v, Node_H w) {
    if (xkind != Xpfcall && xkind != Xpfset) return;
    const Node_H x = Mk_Xref(xkind, v);
    const uint16_t line = static_cast<uint16_t>(output::Cur_P_Line());
    Node_H h = storage::Rec_View<storage::Xpf_Rec>(x)->Line_List;
    if (h == Nil_Handle) {
        h = New_Line_Rec();
        storage::Rec_Edit<storage::Xpf_Rec>(x)->Line_List = h;
    }
    for (;;) {
        if (storage::Rec_View<storage::Line_Rec>(h)->Entries[2].Line_No == 0) {
            storage::Rec_Edit<storage::Line_Rec> l(h);
            for (storage::Line_Entry& e : l->Entries) {
                if (e.Line_No == 0) {
                    e.Line_No = line;
                    e.Var = w;
                    break;
                }
            }
            return;
        }
        Node_H next = storage::Rec_View<storage::Line_Rec>(h)->Chain;
        if (next == Nil_Handle) {
            next = New_Line_Rec();
            storage::Rec_Edit<storage::Line_Rec>(h)->Chain = next;
        }
        h = next;
    }
}

void Check_Ptr_To_Fn(Node_H a, Node_H b) {
    const Node_H c = Get_Glob_Perm(a);
    if (c == Nil_Handle) return;
    const Node_H t = storage::Rec_View<storage::Var_Rec>(c)->Vtype;
    if (t != Nil_Handle && Check_Type(Known().Fn_Ptr_Type, t)) Mk_Xline(Xpfset, c, b);
}

void Init_Xref() {
    Xs = Xref_State{};
    Reset_Param_Counter();
}

} // namespace semantic
