#include "semantic/type_names.h"

#include <string>

#include "base/diagnostics.h"
#include "base/options.h"
#include "semantic/binding_model.h"
#include "semantic/declarations.h"
#include "semantic/model_hooks.h"
#include "semantic/param_names.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

// The text of a stored string with every "_" left out.
void Append_Without_Underscores(Name_Buffer& buf, Str_H s) {
    for (char ch : storage::Str_To_Text(s))
        if (ch != '_') buf.Text += ch;
}

// Full is used where a type stands as a target, element or return type, Short where members or
// parameters are strung together.
struct Spelling {
    const char* Full;
    const char* Short;
};

// A binding's base types are spelt by the Pascal types of their C ABI sizes.
Spelling Lp64_Spelling(const Type_Rec& r) {
    const bool sg = r.Signed();
    switch (r.Class) {
    case Ty_Char:
        if (r.Size_Code() != 0) return {"Char", "C"}; // plain char
        return sg ? Spelling{"ShortInt", "sC"} : Spelling{"Byte", "uC"};
    case Ty_Integer:
        switch (r.Size_Code()) {
        case 0: return sg ? Spelling{"SmallInt", "sI"} : Spelling{"Word", "sW"};
        case 1: return sg ? Spelling{"Longint", "L"} : Spelling{"Cardinal", "U"};
        case Size_Bool: return {"Boolean", "B"};
        case Size_Long_Long: return sg ? Spelling{"Int64", "Q"} : Spelling{"QWord", "uQ"};
        default: return sg ? Spelling{"Int64", "lL"} : Spelling{"QWord", "lU"};
        }
    case Ty_Floating:
        switch (r.Size_Code()) {
        case 0: return {"Single", "S"};
        case 1: return {"Double", "D"};
        default: return {"CExtended", "lD"};
        }
    default: return {"Void", "V"};
    }
}

// Full name and short code of void and the base types under the current settings.
Spelling Base_Spelling(const Type_Rec& r) {
    if (base::Lp64()) return Lp64_Spelling(r);
    const base::Options& o = base::Opt();
    const bool int16 = !base::Int_Is_Long();
    switch (r.Class) {
    case Ty_Char:
        if (r.Signed()) return o.Char_Signed ? Spelling{"Char", "C"} : Spelling{"SgnChar", "sC"};
        return o.Char_Signed ? Spelling{"UnsChar", "uC"} : Spelling{"Char", "C"};
    case Ty_Integer:
        if (r.Size_Code() == Size_Bool) return {"CBool", "B"};
        if (r.Size_Code() == Size_Long_Long)
            return r.Signed() ? Spelling{"Int64", "Q"} : Spelling{"QWord", "uQ"};
        if (r.Signed()) {
            switch (r.Size_Code()) {
            case 0: return {"SInteger", "sI"};
            case 1: return int16 ? Spelling{"Integer", "I"} : Spelling{"Longint", "L"};
            default: return int16 ? Spelling{"Longint", "L"} : Spelling{"LLongint", "lL"};
            }
        }
        switch (r.Size_Code()) {
        case 0: return {"SWord", "sW"};
        case 1: return int16 ? Spelling{"Word", "W"} : Spelling{"UnsLongint", "U"};
        default: return int16 ? Spelling{"UnsLongint", "U"} : Spelling{"UnsLLongint", "lU"};
        }
    case Ty_Floating:
        if (!o.Use_8087) return {"Real", "R"};
        switch (r.Size_Code()) {
        case 0: return {"Single", "S"};
        case 1: return {"Double", "D"};
        default: return {"LDouble", "lD"};
        }
    default: return {"Void", "V"};
    }
}

void Spell_Composite(Name_Buffer& buf, const Type_Rec& r) {
    switch (r.Class) {
    case Ty_Pointer:
        buf.Text += "P_";
        Type_Spell(buf, r.Ptr_To(), false);
        return;
    case Ty_Fn_Pointer: Type_Spell(buf, r.Ptr_To(), false); return;
    case Ty_Array:
        buf.Text += "A_";
        Type_Spell(buf, r.Elem_Type(), false);
        buf.Text += '_';
        if (storage::Str_Len(r.Dim_Str()) != 0)
            Append_Without_Underscores(buf, r.Dim_Str());
        else
            buf.Text += std::to_string(r.Elem_Count());
        return;
    case Ty_Struct:
    case Ty_Union:
        if (storage::Str_Len(r.Tag()) != 0) {
            buf.Text += storage::Str_To_Text(r.Tag()) + "_Tag";
            return;
        }
        if (r.Fields() == Nil_Handle) {
            buf.OK = false;
            return;
        }
        buf.Text += r.Class == Ty_Struct ? "S_" : "U_";
        for (Node_H f = r.Fields(); f != Nil_Handle;) {
            const storage::Rec_View<storage::Field_Rec> m(f);
            Type_Spell(buf, m->Field_Type, true);
            f = m->Chain;
        }
        return;
    case Ty_Enum:
        if (storage::Str_Len(r.Tag()) != 0) {
            buf.Text += storage::Str_To_Text(r.Tag()) + "_Tag";
            return;
        }
        buf.Text += "E_";
        if (r.Enum_List() != 0 && Vlist_Var(r.Enum_List()) != Nil_Handle)
            Append_Without_Underscores(
                buf, storage::Rec_View<storage::Var_Rec>(Vlist_Var(r.Enum_List()))->Name);
        return;
    case Ty_Function:
        if (!r.Sharable()) {
            buf.OK = false;
            return;
        }
        buf.Text += 'F';
        for (Node_H p = r.PList(); p != Nil_Handle;) {
            const storage::Rec_View<storage::Var_Rec> v(p);
            Type_Spell(buf, v->Vtype, true);
            p = v->Chain;
        }
        buf.Text += '_';
        Type_Spell(buf, r.Ret_Type(), false);
        return;
    case Ty_Void: buf.Text += "Void"; return;
    default: buf.Text += "Dodgy_Type"; return;
    }
}

} // namespace

void Type_Spell(Name_Buffer& buf, Node_H t, bool short_code) {
    // Wrapper chains are walked here; the composite types recurse by their parts.
    for (;;) {
        if (t == Nil_Handle) {
            buf.Text += short_code ? "V" : "Void";
            buf.OK = false;
            return;
        }
        const storage::Rec_View<storage::Type_Rec> r(t);
        if (r->Tdefname != Nil_Handle) {
            Append_Without_Underscores(buf, storage::Rec_View<storage::Var_Rec>(r->Tdefname)->Name);
            return;
        }
        if (!Is_Wrapper_Class(r->Class)) {
            if (r->Class == Ty_Void || (r->Class >= Ty_Char && r->Class <= Ty_Floating)) {
                const Spelling s = Base_Spelling(*r);
                buf.Text += short_code ? s.Short : s.Full;
                return;
            }
            Spell_Composite(buf, *r);
            return;
        }
        switch (r->Q_Kind()) {
        case Qk_Const: buf.Text += "const"; break;
        case Qk_Volatile: buf.Text += "vol"; break;
        case Qk_Register: buf.Text += "reg"; break;
        default: break;
        }
        t = r->Q_Type();
    }
}

void Type_Spell_Composite(Name_Buffer& buf, Node_H t) {
    if (t == Nil_Handle) {
        buf.OK = false;
        return;
    }
    const storage::Rec_View<storage::Type_Rec> r(t);
    if (Is_Wrapper_Class(r->Class) || (r->Class >= Ty_Char && r->Class <= Ty_Floating)) {
        buf.OK = false;
        return;
    }
    Spell_Composite(buf, *r);
}

namespace {

// A visible type name (a record whose type is a typedef wrapper) spelled name.
bool Type_Name_Taken(Str_H name) {
    for (Node_H h = Name_Table(storage::Str_Hash(name)).Var_Head; h != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> v(h);
        if (v->Name == name && Is_Storage_Kind(v->Vtype, Qk_Typedef)) return true;
        h = v->Hash_Chain;
    }
    return false;
}

// The spelling made unique among the type names: a type never reaches this twice,
// so a name in use belongs to another type (two untagged structs {int a;} and
// {int b;} are both S_sI).
Str_H Unique_Type_Name(const std::string& text) {
    Str_H name = storage::Intern_Ordinary(text);
    for (int n = 1; Type_Name_Taken(name); ++n)
        name = storage::Intern_Ordinary(text + "_" + std::to_string(n));
    return name;
}

bool Is_Function(Node_H t) {
    return t != Nil_Handle && storage::Rec_View<storage::Type_Rec>(t)->Class == Ty_Function;
}

} // namespace

void Type_Id(Node_H t) {
    if (t == Nil_Handle) return;
    const Node_H w = Mk_Class(Qk_Typedef, t);
    using storage::Rec_Edit;
    using storage::Rec_View;
    const Node_H t_name = Rec_View<Type_Rec>(t)->Tdefname;
    const Node_H w_name = Rec_View<Type_Rec>(w)->Tdefname;
    if (w_name != Nil_Handle) {
        if (t_name != Nil_Handle && t_name != w_name)
            base::Report_Error(base::Err::Internal, "TYPEID1");
        Rec_Edit<Type_Rec>(t)->Tdefname = w_name;
        return;
    }
    if (t_name != Nil_Handle) {
        Rec_Edit<Type_Rec>(w)->Tdefname = t_name;
        return;
    }
    Name_Buffer buf;
    Type_Spell_Composite(buf, t);
    if (!buf.OK || buf.Text.empty()) return;
    const Node_H n = Declare_Name(Unique_Type_Name(buf.Text));
    if (n == Nil_Handle) return;
    storage::Edit_Rec<Var_Rec>(n, [w](Var_Rec& v) { v.Vtype = w; });
    Rec_Edit<Type_Rec>(t)->Tdefname = n;
    Rec_Edit<Type_Rec> wr(w);
    if (wr->Tdefname == Nil_Handle) {
        wr->Tdefname = n;
    } else if (wr->Tdefname != n) {
        base::Report_Error(base::Err::Internal, "TYPEID2");
    }
}

void Do_Typedefs() {
    Progress_Mark();
    Block_Entry();
    // Pointer targets, and the pointers that are shared.
    for (Node_H p = Class_Head(Ty_Pointer); p != Nil_Handle;) {
        const storage::Rec_View<storage::Type_Rec> r(p);
        Type_Id(r->Ptr_To());
        if (storage::Rec_View<storage::Type_Rec>(p)->Needs_Name) Type_Id(p);
        p = r->Chain;
    }
    // Function pointer types a cast names, so that the value cast is called through
    // a procedural type: ((double (*)(double))p)(x).
    for (Node_H p = Class_Head(Ty_Fn_Pointer); p != Nil_Handle;) {
        const storage::Rec_View<storage::Type_Rec> r(p);
        if (r->Needs_Name) Type_Id(p);
        p = r->Chain;
    }
    // Shared anonymous types and the tagged aggregates.
    for (uint8_t cls : {Ty_Union, Ty_Struct, Ty_Enum, Ty_Array}) {
        Progress_Mark();
        for (Node_H h = Class_Head(cls); h != Nil_Handle;) {
            const storage::Rec_View<storage::Type_Rec> r(h);
            const bool tagged = cls != Ty_Array && storage::Str_Len(r->Tag()) != 0;
            if (r->Needs_Name || tagged) Type_Id(h);
            h = r->Chain;
        }
    }
    // Parameter and return types of the file-level functions.
    Progress_Mark();
    for (Node_H v = Scope_Vars(Block_Level() - 1); v != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> r(v);
        Node_H f = r->Vtype;
        if (f != Nil_Handle && storage::Rec_View<storage::Type_Rec>(f)->Class == Ty_Storage)
            f = storage::Rec_View<storage::Type_Rec>(f)->Q_Type();
        if (Is_Function(f)) {
            const storage::Rec_View<storage::Type_Rec> fr(f);
            for (Node_H p = fr->PList(); p != Nil_Handle;) {
                const storage::Rec_View<storage::Var_Rec> pr(p);
                Type_Id(pr->Vtype);
                p = pr->Chain;
            }
            Type_Id(fr->Ret_Type());
        }
        v = r->Chain;
    }
    // Pascal takes only type identifiers there: the pointers that parameter lists and
    // results would write out, also under a qualifier (const int *), get names.
    Name_Parameter_Pointers(Type_Id);
    if (base::Lp64()) Name_Binding_Types(Scope_Vars(Block_Level() - 1), Type_Id);
    // The names are stored as globals of their own scope, apart from the file scope.
    Progress_Mark();
    Store_Globals_Detached();
    Lists().Tname_List = Lists().Glob_List;
    Lists().Glob_List = Nil_Handle;
}

} // namespace semantic
