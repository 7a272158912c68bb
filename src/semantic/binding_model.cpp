#include "semantic/binding_model.h"

#include <unordered_map>
#include <unordered_set>

#include "semantic/types.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

struct Binding_Marks {
    std::unordered_set<int32_t> Records; // Unique_Id
    std::unordered_set<int16_t> Types;
    uint8_t Pack = 0;
    std::unordered_map<int16_t, uint8_t> Packs; // struct or union type: its pack value
};
Binding_Marks Bm;

} // namespace

void Init_Binding_Marks() {
    Bm = Binding_Marks{};
}

void Mark_Main_Record(int16_t v) {
    if (v != -1) Bm.Records.insert(storage::Get_Var(v).Unique_Id);
}

bool Main_Record(int16_t v) {
    return v != -1 && Bm.Records.count(storage::Get_Var(v).Unique_Id) != 0;
}

void Mark_Main_Type(int16_t t) {
    if (t != -1) Bm.Types.insert(t);
}

void Set_Struct_Pack(uint8_t n) {
    Bm.Pack = n;
}

void Note_Struct_Pack(int16_t t) {
    if (t == -1) return;
    if (Bm.Pack != 0)
        Bm.Packs[t] = Bm.Pack;
    else
        Bm.Packs.erase(t);
}

uint8_t Struct_Pack(int16_t t) {
    const auto it = Bm.Packs.find(t);
    return it == Bm.Packs.end() ? 0 : it->second;
}

void Name_Binding_Types(int16_t scope, void (*name_type)(int16_t t)) {
    for (int16_t v = scope; v != -1;) {
        const storage::Var_Rec r = storage::Get_Var(v);
        const int16_t t = Strip_Wrappers(r.Vtype);
        if (t != Nil_Type && Main_Record(v) && r.No_Decl == 0 && !Has_Qualifier(Qk_Typedef, r.Vtype)) {
            const uint8_t cls = storage::Get_Type(t).Class;
            if (cls == Ty_Pointer || cls == Ty_Array || cls == Ty_Struct || cls == Ty_Union ||
                cls == Ty_Fn_Pointer)
                name_type(t);
        }
        v = r.Chain;
    }
}

bool Main_Type(int16_t t) {
    return Bm.Types.count(t) != 0;
}

uint32_t Ellipsis_Name() {
    return storage::Intern_Ordinary("...");
}

bool Ends_In_Ellipsis(int16_t plist) {
    if (plist == -1) return false;
    const uint32_t dots = Ellipsis_Name();
    for (int16_t p = plist; p != -1;) {
        const storage::Var_Rec r = storage::Get_Var(p);
        if (r.Chain == -1) return r.Name == dots;
        p = r.Chain;
    }
    return false;
}

} // namespace semantic
