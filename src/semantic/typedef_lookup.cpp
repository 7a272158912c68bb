#include "semantic/typedef_lookup.h"
#include "base/pass.h"

#include "base/pass.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {

int16_t Lookup_Type(uint32_t name) {
    const bool later = !base::In_Pass(base::Pass::I);
    for (int16_t h = Name_Table(storage::Str_Hash(name)).Var_Head; h != -1;) {
        const Var_Rec v = storage::Get_Var(h);
        const int16_t next = v.Hash_Chain;
        // The innermost declaration of the name decides: a variable, parameter or
        // enumerator of that name hides a typedef of an outer scope.
        if (v.Name == name && v.No_Decl != No_Decl_Label) {
            Var_Rec r = v;
            if (later) Get_Glob_Perm(h, r);
            if (r.Vtype == Nil_Type) return Nil_Type;
            const Type_Rec t = storage::Get_Type(r.Vtype);
            return t.Class == Ty_Storage && t.Q_Kind() == Qk_Typedef ? t.Q_Type() : Nil_Type;
        }
        h = next;
    }
    return Nil_Type;
}

void Std_Typedef(std::string_view text, int16_t t) {
    Variable_Decl(New_Var(storage::Intern_Ordinary(text), Mk_Class(Qk_Typedef, t)));
}

void Declare_Std_Typedefs() {
    const Known_Types& k = Known();
    Std_Typedef("FILE", Mk_Struct(storage::Intern_Ordinary("FILE"), -1));
    Std_Typedef("fpos_t", k.Long_Type);
    Std_Typedef("size_t", k.Uint_Type);
    Std_Typedef("ptrdiff_t", k.Long_Type);
    Std_Typedef("clock_t", k.Long_Type);
    Std_Typedef("time_t", k.Long_Type);
    Std_Typedef("div_t", Mk_Struct(storage::Intern_Ordinary("div_t"), -1));
    Std_Typedef("ldiv_t", Mk_Struct(storage::Intern_Ordinary("ldiv_t"), -1));
    Std_Typedef("va_list", k.Char_Ptr_Type);
    Std_Typedef("sig_atomic_t", k.Int_Type);
    Std_Typedef("jmp_buf", Mk_Array(k.Long_Type, 8, 0));
}

} // namespace semantic
