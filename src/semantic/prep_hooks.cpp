#include "semantic/prep_hooks.h"
#include "base/pass.h"

#include "base/pass.h"
#include "semantic/model_hooks.h"
#include "semantic/variables.h"
#include "storage/string_store.h"

namespace semantic {

void Declare_Const_Macro_Name(storage::Str_H name) {
    // Before the model's start-up has opened the file scope there is nothing to
    // declare the name in (the preprocessor on its own).
    if (Block_Level() == 0) return;
    const Node_H v = Declare_Name(name);
    if (v == Nil_Handle) return;
    storage::Edit_Rec<Var_Rec>(v, [](Var_Rec& r) { r.No_Decl = No_Decl_Name; });
}

bool Symbol_Known(storage::Str_H name) {
    const Name_Entry& e = Name_Table(storage::Str_Hash(name));
    for (Node_H h = e.Var_Head; h != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> v(h);
        if (v->No_Decl != No_Decl_Label && storage::Str_Equal(v->Name, name)) return true;
        h = v->Hash_Chain;
    }
    for (Node_H h = e.Tag_Head; h != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> v(h);
        if (v->File_No == base::Pass_Mark() && storage::Str_Equal(v->Name, name)) return true;
        h = v->Hash_Chain;
    }
    return false;
}

} // namespace semantic
