#include "semantic/type_names.h"

#include "base/options.h"
#include "semantic/declarations.h"
#include "semantic/types.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

// The text of a stored string with every "_" left out.
void Append_Without_Underscores(Name_Buffer& buf, uint32_t s) {
    for (char ch : storage::Str_To_Text(s))
        if (ch != '_') buf.Text += ch;
}

struct Spelling {
    const char* Full;
    const char* Short;
};

// Full name and short code of void and the base types under the current settings.
Spelling Base_Spelling(const Type_Rec& r) {
    const base::Options& o = base::Opt();
    const bool int16 = o.Int_Size == 2;
    switch (r.Class) {
    case Ty_Char:
        if (r.Signed()) return o.Char_Signed ? Spelling{"Char", "C"} : Spelling{"SgnChar", "sC"};
        return o.Char_Signed ? Spelling{"UnsChar", "uC"} : Spelling{"Char", "C"};
    case Ty_Integer:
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
        if (r.Fields() == Nil_Type) {
            buf.OK = false;
            return;
        }
        buf.Text += r.Class == Ty_Struct ? "S_" : "U_";
        for (int16_t f = r.Fields(); f != Nil_Type;) {
            const Field_Rec m = storage::Get_Field(f);
            Type_Spell(buf, m.Field_Type, true);
            f = m.Chain;
        }
        return;
    case Ty_Enum:
        if (storage::Str_Len(r.Tag()) != 0) {
            buf.Text += storage::Str_To_Text(r.Tag()) + "_Tag";
            return;
        }
        buf.Text += "E_";
        if (r.Enum_List() != 0 && Vlist_Var(r.Enum_List()) != Nil_Type)
            Append_Without_Underscores(buf, storage::Get_Var(Vlist_Var(r.Enum_List())).Name);
        return;
    case Ty_Function:
        if (!r.Sharable()) {
            buf.OK = false;
            return;
        }
        buf.Text += 'F';
        for (int16_t p = r.PList(); p != Nil_Type;) {
            const storage::Var_Rec v = storage::Get_Var(p);
            Type_Spell(buf, v.Vtype, true);
            p = v.Chain;
        }
        buf.Text += '_';
        Type_Spell(buf, r.Ret_Type(), false);
        return;
    case Ty_Void: buf.Text += "Void"; return;
    default: buf.Text += "Dodgy_Type"; return;
    }
}

} // namespace

void Type_Spell(Name_Buffer& buf, int16_t t, bool short_code) {
    // Wrapper chains are walked here; the composite types recurse by their parts.
    for (;;) {
        if (t == Nil_Type) {
            buf.Text += short_code ? "V" : "Void";
            buf.OK = false;
            return;
        }
        const Type_Rec r = storage::Get_Type(t);
        if (r.Tdefname != Nil_Type) {
            Append_Without_Underscores(buf, storage::Get_Var(r.Tdefname).Name);
            return;
        }
        if (!Is_Wrapper_Class(r.Class)) {
            if (r.Class == Ty_Void || (r.Class >= Ty_Char && r.Class <= Ty_Floating)) {
                const Spelling s = Base_Spelling(r);
                buf.Text += short_code ? s.Short : s.Full;
                return;
            }
            Spell_Composite(buf, r);
            return;
        }
        switch (r.Q_Kind()) {
        case Qk_Const: buf.Text += "const"; break;
        case Qk_Volatile: buf.Text += "vol"; break;
        case Qk_Register: buf.Text += "reg"; break;
        default: break;
        }
        t = r.Q_Type();
    }
}

void Type_Spell_Composite(Name_Buffer& buf, int16_t t) {
    if (t == Nil_Type) {
        buf.OK = false;
        return;
    }
    const Type_Rec r = storage::Get_Type(t);
    if (Is_Wrapper_Class(r.Class) || (r.Class >= Ty_Char && r.Class <= Ty_Floating)) {
        buf.OK = false;
        return;
    }
    Spell_Composite(buf, r);
}

void Do_Typedefs() {}

} // namespace semantic
