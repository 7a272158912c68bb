#include "semantic/typedef_lookup.h"
#include "base/pass.h"

#include "base/pass.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

// The interned string of a text; an entry made here becomes an ordinary identifier.
uint32_t Interned(std::string_view text) {
    storage::Ident_Entry& e = storage::Ident(storage::Intern_Text(text));
    if (e.Kind == storage::Kind_New) e.Kind = storage::Kind_Ordinary;
    return e.Name;
}

} // namespace

int16_t Lookup_Type(uint32_t name) {
    const bool later = base::Pass_State() != 0;
    for (int16_t h = Name_Table(storage::Str_Hash(name)).Var_Head; h != -1;) {
        const Var_Rec v = storage::Get_Var(h);
        const int16_t next = v.Hash_Chain;
        // The innermost declaration of the name decides: a variable, parameter or
        // enumerator of that name hides a typedef of an outer scope.
        if (v.Name == name && v.No_Decl != No_Decl_Label) {
            const Var_Rec r = later ? storage::Get_Var(Get_Glob(Get_Perm(h))) : v;
            if (!Is_Storage_Kind(r.Vtype, Qk_Typedef)) return Nil_Type;
            return storage::Get_Type(r.Vtype).Q_Type();
        }
        h = next;
    }
    return Nil_Type;
}

void Std_Typedef(std::string_view text, int16_t t) {
    Variable_Decl(New_Var(Interned(text), Mk_Class(Qk_Typedef, t)));
}

void Declare_Std_Typedefs() {
    const Known_Types& k = Known();
    Std_Typedef("FILE", Mk_Struct(Interned("FILE"), -1));
    Std_Typedef("fpos_t", k.Long_Type);
    Std_Typedef("size_t", k.Uint_Type);
    Std_Typedef("ptrdiff_t", k.Long_Type);
    Std_Typedef("clock_t", k.Long_Type);
    Std_Typedef("time_t", k.Long_Type);
    Std_Typedef("div_t", Mk_Struct(Interned("div_t"), -1));
    Std_Typedef("ldiv_t", Mk_Struct(Interned("ldiv_t"), -1));
    Std_Typedef("va_list", k.Char_Ptr_Type);
    Std_Typedef("sig_atomic_t", k.Int_Type);
    Std_Typedef("jmp_buf", Mk_Array(k.Long_Type, 8, 0));
}

} // namespace semantic
