#include "semantic/typedef_lookup.h"
#include "base/pass.h"

#include "base/pass.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {

Node_H Lookup_Type(Str_H name) {
    const bool later = !base::In_Pass(base::Pass::I);
    for (Node_H h = Name_Table(storage::Str_Hash(name)).Var_Head; h != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> v(h);
        const Node_H next = v->Hash_Chain;
        // The innermost declaration of the name decides: a variable, parameter or
        // enumerator of that name hides a typedef of an outer scope.
        if (v->Name == name && v->No_Decl != No_Decl_Label) {
            Var_Rec r = *v;
            if (later) Get_Glob_Perm(h, r);
            if (r.Vtype == Nil_Handle) return Nil_Handle;
            const storage::Rec_View<storage::Type_Rec> t(r.Vtype);
            return t->Class == Ty_Storage && t->Q_Kind() == Qk_Typedef ? t->Q_Type() : Nil_Handle;
        }
        h = next;
    }
    return Nil_Handle;
}

void Std_Typedef(std::string_view text, Node_H t) {
    Variable_Decl(New_Var(storage::Intern_Ordinary(text), Mk_Class(Qk_Typedef, t)));
}

void Declare_Std_Typedefs() {
    const Known_Types& k = Known();
    Std_Typedef("FILE", Mk_Struct(storage::Intern_Ordinary("FILE"), Nil_Handle));
    Std_Typedef("fpos_t", k.Long_Type);
    Std_Typedef("size_t", k.Uint_Type);
    Std_Typedef("ptrdiff_t", k.Long_Type);
    Std_Typedef("clock_t", k.Long_Type);
    Std_Typedef("time_t", k.Long_Type);
    Std_Typedef("div_t", Mk_Struct(storage::Intern_Ordinary("div_t"), Nil_Handle));
    Std_Typedef("ldiv_t", Mk_Struct(storage::Intern_Ordinary("ldiv_t"), Nil_Handle));
    Std_Typedef("va_list", k.Char_Ptr_Type);
    Std_Typedef("sig_atomic_t", k.Int_Type);
    Std_Typedef("jmp_buf", Mk_Array(k.Long_Type, 8, Nil_Str));
}

} // namespace semantic
