#include "semantic/usage_marks.h"

#include "base/codes.h"
#include "base/options.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

template <class F> void Edit_Marks(Node_H v, F&& change) {
    storage::Edit_Rec<storage::Xother_Rec>(Mk_Xref(Xother, v), change);
}

} // namespace

void Could_Be_Bool(bool is_var, Node_H v) {
    if (!is_var || v == Nil_Handle) return;
    const Node_H t = storage::Rec_View<storage::Var_Rec>(v)->Vtype;
    const uint8_t c = Type_Class(t);
    const bool may = !Has_Qualifier(Qk_Extern, t) && (c == Ty_Char || c == Ty_Integer);
    Edit_Marks(v, [may](storage::Xother_Rec& r) {
        r.Bool_Used = 1;
        if (!may) r.Maybe_Bool = 0;
    });
}

void Mark_Not_Bool(bool is_var, Node_H v) {
    if (!is_var || v == Nil_Handle) return;
    Edit_Marks(v, [](storage::Xother_Rec& r) { r.Maybe_Bool = 0; });
}

void Mark_Not_Bool_Value(Expr_H n) {
    while (n != Nil_Node) {
        const storage::Expr_Node& e = storage::Node(n);
        switch (e.Op) {
        case base::Op_Var_Leaf: Mark_Not_Bool(true, e.Leaf_Var()); return;
        case base::Op_Paren: n = e.Left; break;
        case base::Op_Cast:
        case base::Op_Comma: n = e.Right; break;
        case base::Op_Cond: n = e.Right; break;
        case base::Op_Branches:
        case base::Op_Init_Cell:
            Mark_Not_Bool_Value(e.Left);
            n = e.Right;
            break;
        case base::Op_Designation: n = e.Right; break;
        default: return;
        }
    }
}

void Mark_Address_Used(bool is_var, Node_H v) {
    if (!is_var || v == Nil_Handle) return;
    Edit_Marks(v, [](storage::Xother_Rec& r) { r.Address_Taken = 1; });
}

void Mark_Reads_Va(Node_H fn) {
    if (fn == Nil_Handle) return;
    Edit_Marks(Get_Glob_Perm(fn), [](storage::Xother_Rec& r) { r.Reads_Va = 1; });
}

bool Takes_Va_Items(Node_H fn) {
    if (fn == Nil_Handle || base::Lp64()) return false;
    const Node_H t = storage::Rec_View<storage::Var_Rec>(fn)->Vtype;
    if (Type_Class(t) != Ty_Function ||
        !storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Variadic())
        return false;
    const Node_H x = Mk_Xref(Xother, Get_Glob_Perm(fn));
    return storage::Rec_View<storage::Xother_Rec>(x)->Reads_Va != 0;
}

void Ptr_Arith(Node_H p) {
    if (p == Nil_Handle) return;
    Edit_Marks(p, [](storage::Xother_Rec& r) { r.Ptr_Arith_Used = 1; });
}

Node_H Designated_Ptr(Node_H t, Node_H v) {
    return Type_Class(t) == Ty_Pointer ? v : Nil_Handle;
}

} // namespace semantic
