#include "semantic/access_types.h"

#include "base/codes.h"
#include "semantic/expr_trees.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

// Any count but 0 (printed as the open bounds) and 1 (always named) will do: the
// bound printed is the support unit's constant.
constexpr uint16_t Subscript_Count = 0xFFFF;

bool Is_Pointer_Class(Node_H t) {
    const uint8_t c = Type_Class(t);
    return c == Ty_Pointer || c == Ty_Fn_Pointer;
}

} // namespace

Node_H Subscript_Ptr_Type(Node_H elem) {
    if (elem == Nil_Handle) return Nil_Handle;
    const Str_H bound = storage::Ident(storage::Intern_Text(Index_Span_Name)).Name;
    return Mk_Ptr(Mk_Array(elem, Subscript_Count, bound));
}

void Name_Deref_Operand(storage::Expr_H operand, Node_H t) {
    const Expr_H n = Skip_Parens(operand);
    if (n == storage::Nil_Node) return;
    switch (storage::Node(n).Op) {
    case base::Op_Add:
    case base::Op_Sub:
    case base::Op_Post_Inc:
    case base::Op_Post_Dec:
    case base::Op_Pre_Inc:
    case base::Op_Pre_Dec: break;
    default: return;
    }
    if (t == Nil_Handle || !Is_Pointer_Class(t)) return;
    storage::Edit_Rec<Type_Rec>(Unclassify(t), [](Type_Rec& r) { r.Needs_Name = 1; });
}

bool Name_Record_Choice(Node_H t) {
    const uint8_t c = Type_Class(t);
    if (t == Nil_Handle || (c != Ty_Struct && c != Ty_Union)) return false;
    storage::Edit_Rec<Type_Rec>(Mk_Ptr(Unclassify(t)), [](Type_Rec& r) { r.Needs_Name = 1; });
    return true;
}

void Name_Subscript(Node_H t, Expr_H index) {
    if (t == Nil_Handle || Type_Class(t) != Ty_Pointer) return;
    const Expr_H i = Skip_Parens(index);
    if (i != storage::Nil_Node && storage::Node(i).Op == base::Op_Int_Const &&
        Const_Value(i, 1) == 0)
        return;
    Subscript_Ptr_Type(storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Ptr_To());
}

} // namespace semantic
