// Labels: the label names of a function and, from Pass II on, the label records
// with their numbers on the function's cross-reference record.
#include "base/diagnostics.h"
#include "semantic/declarations.h"
#include "semantic/xref.h"

namespace semantic {

void Declare_Label(Str_H name, Node_H fn, int32_t lab_val) {
    // Labels live in a namespace of their own, apart from variables.
    Declare_Label_Name(name);
    if (lab_val == 0 || fn == Nil_Handle) return;
    const Node_H x = Mk_Xref(Xfunc, fn);
    storage::Label_Rec l;
    l.Name = name;
    l.Next_Label = storage::Rec_View<storage::Xfunc_Rec>(x)->Label_List;
    l.Lab_Val = lab_val;
    const Node_H h = storage::New_Rec(l);
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    storage::Rec_Edit<storage::Xfunc_Rec>(x)->Label_List = h;
}

int32_t Lookup_Label(Str_H name, Node_H fn) {
    if (fn != Nil_Handle) {
        const Node_H x = Mk_Xref(Xfunc, fn);
        for (Node_H h = storage::Rec_View<storage::Xfunc_Rec>(x)->Label_List; h != Nil_Handle;) {
            const storage::Rec_View<storage::Label_Rec> l(h);
            if (l->Name == name) return l->Lab_Val;
            h = l->Next_Label;
        }
    }
    base::Report_Error(base::Err::III, "Undeclared label");
    return 0;
}

} // namespace semantic
