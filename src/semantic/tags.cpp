// Struct, union and enum tags: tag records on the Tag_Head chains of the name
// table, never in a scope list.
#include <string>

#include "base/diagnostics.h"
#include "base/pass.h"
#include "semantic/decl_state.h"
#include "semantic/declarations.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

using storage::Get_Var;
using storage::Put_Var;

bool Same_Text(uint32_t a, uint32_t b) {
    return a == b || storage::Str_Equal(a, b);
}

int16_t& Tag_Head_Of(uint32_t name) {
    return Name_Table(storage::Str_Hash(name)).Tag_Head;
}

// A renamed tag record that is out of sight: one made in an earlier pass (each pass
// makes its own again at the same place), or one whose block has been closed.
bool Renamed_Elsewhere(const Var_Rec& r) {
    auto it = Decls().Renamed_Tags.find(int16_t{r.Unique_Id});
    if (it == Decls().Renamed_Tags.end()) return false;
    if (r.File_No != base::Pass_Mark()) return true;
    const Renamed_Tag& t = it->second;
    return Block_Level() < t.Level || Scope_Serial(t.Level) != t.Serial;
}

// A tag text no other tag has: name + "_" + a number from 1.
uint32_t New_Tag_Text(uint32_t name) {
    const std::string base = storage::Str_To_Text(name);
    for (int n = 1;; ++n) {
        const std::string text = base + "_" + std::to_string(n);
        const uint32_t s = storage::Intern_Ordinary(text);
        bool taken = false;
        for (const auto& [u, t] : Decls().Renamed_Tags)
            if (t.Text == s) taken = true;
        for (int16_t h = Tag_Head_Of(s); h != -1 && !taken;) {
            const Var_Rec r = Get_Var(h);
            if (Same_Text(r.Name, s)) taken = true;
            h = r.Hash_Chain;
        }
        if (!taken) return s;
    }
}

// The tag text of the next tag record (its Unique_Id will be Next_Unique). Pass I
// chooses it (chosen) and keeps it when it differs from the name; the later passes
// take what Pass I kept at the same place.
uint32_t Tag_Text_For_Next(uint32_t name, uint32_t chosen, bool redefinition) {
    Decl_State& d = Decls();
    const int16_t u = Lists().Next_Unique;
    if (!base::In_Pass(base::Pass::I)) {
        auto it = d.Renamed_Tags.find(u);
        if (it == d.Renamed_Tags.end()) return name;
        it->second.Level = Block_Level();
        it->second.Serial = Scope_Serial(Block_Level());
        return it->second.Text;
    }
    if (!Same_Text(chosen, name))
        d.Renamed_Tags[u] =
            Renamed_Tag{chosen, redefinition, Block_Level(), Scope_Serial(Block_Level())};
    return chosen;
}

int16_t Mk_Tag_Type(uint32_t tag, uint8_t kind, int16_t fields) {
    switch (kind) {
    case Ty_Enum: return Mk_Enum(tag, 0);
    case Ty_Struct: return Mk_Struct(tag, fields);
    default: return Mk_Union(tag, fields);
    }
}

// A new tag record of that kind whose type is tagged with tag.
int16_t New_Tag_Rec(uint32_t name, uint32_t tag, uint8_t kind, int16_t fields) {
    const int16_t h = New_Var(name, -1);
    int16_t& head = Tag_Head_Of(name);
    Var_Rec r = Get_Var(h);
    r.File_No = base::Pass_Mark();
    r.Hash_Chain = head;
    head = h;
    Put_Var(h, r);
    const int16_t t = Mk_Tag_Type(tag, kind, fields);
    storage::Edit_Rec<Var_Rec>(h, [t](Var_Rec& x) { x.Vtype = t; });
    return h;
}

} // namespace

int16_t Declare_Tag(uint32_t name, uint8_t kind) {
    // A tag of the same kind declared anew keeps the text its type has; beside a
    // tag of another kind only (`union s` after `struct s`) both types would get
    // one Pascal name, so the new one is renamed.
    uint32_t chosen = name;
    if (base::In_Pass(base::Pass::I)) {
        int16_t same = -1;
        bool other_kind = false;
        for (int16_t h = Tag_Head_Of(name); h != -1;) {
            const Var_Rec r = Get_Var(h);
            if (Same_Text(r.Name, name) && !Renamed_Elsewhere(r)) {
                if (Type_Class(r.Vtype) != kind)
                    other_kind = true;
                else if (same == -1)
                    same = h;
            }
            h = r.Hash_Chain;
        }
        if (same != -1)
            chosen = storage::Get_Type(Get_Var(same).Vtype).Tag();
        else if (other_kind)
            chosen = New_Tag_Text(name);
    }
    const uint32_t tag = Tag_Text_For_Next(name, chosen, false);
    return New_Tag_Rec(name, tag, kind, -1);
}

int16_t Lookup_Tag(uint32_t name, uint8_t kind) {
    for (int16_t h = Tag_Head_Of(name); h != -1;) {
        const Var_Rec r = Get_Var(h);
        if (Same_Text(r.Name, name) && !Renamed_Elsewhere(r)) {
            if (Type_Class(r.Vtype) != kind) break;
            // Found again in a later pass: the number its declaration used up.
            if (r.Unique_Id >= Lists().Next_Unique) ++Lists().Next_Unique;
            return h;
        }
        h = r.Hash_Chain;
    }
    return Declare_Tag(name, kind);
}

int16_t Complete_Tag(int16_t tag_rec, int16_t fields) {
    if (tag_rec == -1) return Nil_Type;
    Var_Rec r = Get_Var(tag_rec);
    r.File_No = base::Pass_Mark();
    Put_Var(tag_rec, r);
    if (r.Vtype == Nil_Type) return Nil_Type;
    const Type_Rec t = storage::Get_Type(r.Vtype);
    const uint8_t kind = t.Class == Ty_Struct ? Ty_Struct : Ty_Union;
    if (t.Fields() == Nil_Type) {
        r.Vtype = kind == Ty_Struct ? Mk_Struct(t.Tag(), fields) : Mk_Union(t.Tag(), fields);
        Put_Var(tag_rec, r);
        return r.Vtype;
    }
    // Defined again. With the same members nothing changes; with other members the
    // new definition is a type of its own under a name of its own. Pass I decides;
    // the later passes repeat its decision at the same place.
    bool redefined = false;
    if (base::In_Pass(base::Pass::I))
        redefined = fields != Nil_Type && !Same_Fields(fields, t.Fields());
    else {
        auto it = Decls().Renamed_Tags.find(Lists().Next_Unique);
        redefined = it != Decls().Renamed_Tags.end() && it->second.Redefinition;
    }
    if (!redefined) return r.Vtype;
    if (base::In_Pass(base::Pass::I)) base::Report_Warning("Tag redefined with different members");
    const uint32_t tag =
        Tag_Text_For_Next(r.Name, base::In_Pass(base::Pass::I) ? New_Tag_Text(r.Name) : r.Name, true);
    const int16_t h = New_Tag_Rec(r.Name, tag, kind, fields);
    return Get_Var(h).Vtype;
}

} // namespace semantic
