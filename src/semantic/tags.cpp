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

using storage::Rec_Edit;
using storage::Rec_View;

bool Same_Text(Str_H a, Str_H b) {
    return a == b || storage::Str_Equal(a, b);
}

Node_H& Tag_Head_Of(Str_H name) {
    return Name_Table(storage::Str_Hash(name)).Tag_Head;
}

// A renamed tag record that is out of sight: one made in an earlier pass (each pass
// makes its own again at the same place), or one whose block has been closed.
bool Renamed_Elsewhere(const Var_Rec& r) {
    auto it = Decls().Renamed_Tags.find(r.Unique_Id);
    if (it == Decls().Renamed_Tags.end()) return false;
    if (r.File_No != base::Pass_Mark()) return true;
    const Renamed_Tag& t = it->second;
    return Block_Level() < t.Level || Scope_Serial(t.Level) != t.Serial;
}

// A tag text no other tag has: name + "_" + a number from 1.
Str_H New_Tag_Text(Str_H name) {
    const std::string base = storage::Str_To_Text(name);
    for (int n = 1;; ++n) {
        const std::string text = base + "_" + std::to_string(n);
        const Str_H s = storage::Intern_Ordinary(text);
        bool taken = false;
        for (const auto& [u, t] : Decls().Renamed_Tags)
            if (t.Text == s) taken = true;
        for (Node_H h = Tag_Head_Of(s); h != Nil_Handle && !taken;) {
            const Rec_View<Var_Rec> r(h);
            if (Same_Text(r->Name, s)) taken = true;
            h = r->Hash_Chain;
        }
        if (!taken) return s;
    }
}

// The tag text of the next tag record (its Unique_Id will be Next_Unique). Pass I
// chooses it (chosen) and keeps it when it differs from the name; the later passes
// take what Pass I kept at the same place.
Str_H Tag_Text_For_Next(Str_H name, Str_H chosen, bool redefinition) {
    Decl_State& d = Decls();
    const int32_t u = Lists().Next_Unique;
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

Node_H Mk_Tag_Type(Str_H tag, uint8_t kind, Node_H fields) {
    switch (kind) {
    case Ty_Enum: return Mk_Enum(tag, 0);
    case Ty_Struct: return Mk_Struct(tag, fields);
    default: return Mk_Union(tag, fields);
    }
}

// A new tag record of that kind whose type is tagged with tag.
Node_H New_Tag_Rec(Str_H name, Str_H tag, uint8_t kind, Node_H fields) {
    const Node_H h = New_Var(name, Nil_Handle);
    Node_H& head = Tag_Head_Of(name);
    Rec_Edit<Var_Rec> r(h);
    r->File_No = base::Pass_Mark();
    r->Hash_Chain = head;
    head = h;
    const Node_H t = Mk_Tag_Type(tag, kind, fields);
    storage::Edit_Rec<Var_Rec>(h, [t](Var_Rec& x) { x.Vtype = t; });
    return h;
}

} // namespace

Node_H Declare_Tag(Str_H name, uint8_t kind) {
    // A tag of the same kind declared anew keeps the text its type has; beside a
    // tag of another kind only (`union s` after `struct s`) both types would get
    // one Pascal name, so the new one is renamed.
    Str_H chosen = name;
    if (base::In_Pass(base::Pass::I)) {
        Node_H same;
        bool other_kind = false;
        for (Node_H h = Tag_Head_Of(name); h != Nil_Handle;) {
            const Rec_View<Var_Rec> r(h);
            if (Same_Text(r->Name, name) && !Renamed_Elsewhere(*r)) {
                if (Type_Class(r->Vtype) != kind)
                    other_kind = true;
                else if (same == Nil_Handle)
                    same = h;
            }
            h = r->Hash_Chain;
        }
        if (same != Nil_Handle)
            chosen = storage::Rec_View<storage::Type_Rec>(Rec_View<Var_Rec>(same)->Vtype)->Tag();
        else if (other_kind)
            chosen = New_Tag_Text(name);
    }
    const Str_H tag = Tag_Text_For_Next(name, chosen, false);
    return New_Tag_Rec(name, tag, kind, Nil_Handle);
}

Node_H Lookup_Tag(Str_H name, uint8_t kind) {
    for (Node_H h = Tag_Head_Of(name); h != Nil_Handle;) {
        const Rec_View<Var_Rec> r(h);
        if (Same_Text(r->Name, name) && !Renamed_Elsewhere(*r)) {
            if (Type_Class(r->Vtype) != kind) break;
            // Found again in a later pass: the number its declaration used up.
            if (r->Unique_Id >= Lists().Next_Unique) ++Lists().Next_Unique;
            return h;
        }
        h = r->Hash_Chain;
    }
    return Declare_Tag(name, kind);
}

Node_H Complete_Tag(Node_H tag_rec, Node_H fields) {
    if (tag_rec == Nil_Handle) return Nil_Handle;
    Rec_Edit<Var_Rec> r(tag_rec);
    r->File_No = base::Pass_Mark();
    if (r->Vtype == Nil_Handle) return Nil_Handle;
    const storage::Rec_View<storage::Type_Rec> t(r->Vtype);
    const uint8_t kind = t->Class == Ty_Struct ? Ty_Struct : Ty_Union;
    if (t->Fields() == Nil_Handle) {
        const Node_H made =
            kind == Ty_Struct ? Mk_Struct(t->Tag(), fields) : Mk_Union(t->Tag(), fields);
        r->Vtype = made;
        return made;
    }
    // Defined again. With the same members nothing changes; with other members the
    // new definition is a type of its own under a name of its own. Pass I decides;
    // the later passes repeat its decision at the same place.
    bool redefined = false;
    if (base::In_Pass(base::Pass::I))
        redefined = fields != Nil_Handle && !Same_Fields(fields, t->Fields());
    else {
        auto it = Decls().Renamed_Tags.find(Lists().Next_Unique);
        redefined = it != Decls().Renamed_Tags.end() && it->second.Redefinition;
    }
    if (!redefined) return r->Vtype;
    if (base::In_Pass(base::Pass::I)) base::Report_Warning("Tag redefined with different members");
    const Str_H name = r->Name;
    const Str_H tag =
        Tag_Text_For_Next(name, base::In_Pass(base::Pass::I) ? New_Tag_Text(name) : name, true);
    const Node_H h = New_Tag_Rec(name, tag, kind, fields);
    return Rec_View<Var_Rec>(h)->Vtype;
}

} // namespace semantic
