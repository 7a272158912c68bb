#include "semantic/binding_model.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "semantic/types.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

struct Binding_Marks {
    std::unordered_set<int32_t> Records; // Unique_Id
    std::unordered_set<Node_H> Types;
    uint8_t Pack = 0;
    bool Pack_Next = false; // a packed attribute waits for the next definition
    Node_H Last_Defined;
    std::unordered_map<Node_H, uint8_t> Packs; // struct or union type: its pack value
};
Binding_Marks Bm;

} // namespace

void Init_Binding_Marks() {
    Bm = Binding_Marks{};
}

void Mark_Main_Record(Node_H v) {
    if (v) Bm.Records.insert(storage::Rec_View<storage::Var_Rec>(v)->Unique_Id);
}

bool Main_Record(Node_H v) {
    return v && Bm.Records.count(storage::Rec_View<storage::Var_Rec>(v)->Unique_Id) != 0;
}

void Mark_Main_Type(Node_H t) {
    if (t) Bm.Types.insert(t);
}

void Set_Struct_Pack(uint8_t n) {
    Bm.Pack = n;
}

void Note_Struct_Pack(Node_H t) {
    if (!t) return;
    Bm.Last_Defined = t;
    if (Bm.Pack_Next) {
        Bm.Packs[t] = 1;
        Bm.Pack_Next = false;
    } else if (Bm.Pack != 0) {
        Bm.Packs[t] = Bm.Pack;
    } else {
        Bm.Packs.erase(t);
    }
}

void Pack_Struct(bool after_body) {
    if (after_body && Bm.Last_Defined)
        Bm.Packs[Bm.Last_Defined] = 1;
    else
        Bm.Pack_Next = true;
}

uint8_t Struct_Pack(Node_H t) {
    const auto it = Bm.Packs.find(t);
    return it == Bm.Packs.end() ? 0 : it->second;
}

void Name_Binding_Types(Node_H scope, void (*name_type)(Node_H t)) {
    for (Node_H v = scope; v;) {
        const storage::Rec_View<storage::Var_Rec> r(v);
        const Node_H t = Strip_Wrappers(r->Vtype);
        if (t && Main_Record(v) && r->No_Decl == 0 && !Has_Qualifier(Qk_Typedef, r->Vtype)) {
            const uint8_t cls = storage::Rec_View<storage::Type_Rec>(t)->Class;
            if (cls == Ty_Pointer || cls == Ty_Array || cls == Ty_Struct || cls == Ty_Union ||
                cls == Ty_Fn_Pointer)
                name_type(t);
        }
        v = r->Chain;
    }
    // A procedural type cannot be written out as the element of an array or the
    // target of "^": those function pointers are named.
    std::vector<Node_H> inner;
    for (Node_H a = Class_Head(Ty_Array); a; a = storage::Rec_View<storage::Type_Rec>(a)->Chain)
        inner.push_back(Strip_Wrappers(storage::Rec_View<storage::Type_Rec>(a)->Elem_Type()));
    for (Node_H p = Class_Head(Ty_Pointer); p; p = storage::Rec_View<storage::Type_Rec>(p)->Chain)
        inner.push_back(Strip_Wrappers(storage::Rec_View<storage::Type_Rec>(p)->Ptr_To()));
    for (Node_H t : inner) {
        if (!t) continue;
        const storage::Rec_View<storage::Type_Rec> r(t);
        // A pointer to a named function type is written by that name.
        if (r->Class == Ty_Fn_Pointer && !r->Tdefname &&
            !storage::Rec_View<storage::Type_Rec>(Strip_Wrappers(r->Ptr_To()))->Tdefname)
            name_type(t);
    }
}

bool Main_Type(Node_H t) {
    return Bm.Types.count(t) != 0;
}

Str_H Ellipsis_Name() {
    return storage::Intern_Ordinary("...");
}

bool Ends_In_Ellipsis(Node_H plist) {
    const Str_H dots = Ellipsis_Name();
    for (Node_H p = plist; p;) {
        const storage::Rec_View<storage::Var_Rec> r(p);
        if (!r->Chain) return r->Name == dots;
        p = r->Chain;
    }
    return false;
}

} // namespace semantic
