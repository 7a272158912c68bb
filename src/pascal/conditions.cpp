#include "pascal/conditions.h"

#include "base/codes.h"
#include "output/writer.h"
#include "pascal/expr_text.h"
#include "pascal/helper_names.h"
#include "semantic/expr_trees.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"

namespace pascal {
namespace {

using storage::Nil_Node;
namespace B = base;
namespace S = semantic;

// Relies on the six comparison codes being consecutive, from Op_Lt to Op_Ne.
bool Is_Comparison(uint8_t op) {
    return op >= B::Op_Lt && op <= B::Op_Ne;
}

uint8_t Opposite(uint8_t op) {
    switch (op) {
    case B::Op_Lt: return B::Op_Ge;
    case B::Op_Le: return B::Op_Gt;
    case B::Op_Ge: return B::Op_Lt;
    case B::Op_Gt: return B::Op_Le;
    case B::Op_Eq: return B::Op_Ne;
    default: return B::Op_Eq;
    }
}

// The kind of value both branches of ?: are brought to.
enum class Branch_Kind { Integer, Wide, Real, Pointer };

bool Is_Record(const Expr_Type& e) {
    return e.E_Type == S::Ty_Struct || e.E_Type == S::Ty_Union;
}

// The tree names an object whose address Pascal can take: a variable, a member, an
// element, a dereference, or a choice between such objects.
bool Is_Designator(Expr_H n) {
    n = S::Skip_Parens(n);
    if (n == Nil_Node) return false;
    const storage::Expr_Node& nd = storage::Node(n);
    switch (nd.Op) {
    case B::Op_Var_Leaf:
    case B::Op_Dot:
    case B::Op_Arrow:
    case B::Op_Subscript:
    case B::Op_Deref: return true;
    case B::Op_Cond:
        return nd.Right != Nil_Node && Is_Designator(storage::Node(nd.Right).Left) &&
               Is_Designator(storage::Node(nd.Right).Right);
    default: return false;
    }
}

} // namespace

void Mk_Bool_Expr_Str(Expr_H n, std::string& text, Expr_Type& e) {
    Mk_Expr_Str(n, text, e);
    const uint8_t op = n != Nil_Node ? storage::Node(n).Op : 0;
    bool final_parens = true;
    if (In_Logical_Set(op)) {
        Wrap_In(text, op, In_Logical_Set);
        final_parens = false;
    }
    if (Is_Integral(e)) {
        // A sum that wraps to 0 in C is not 0 in Free Pascal's wider type.
        Cut_Wide(text, e);
        if (e.Is_Bool_Like && text == "1")
            text = "True";
        else if (e.Is_Bool_Like && text == "0")
            text = "False";
        else
            text += "<>0";
    } else if (e.E_Type == S::Ty_Char) {
        text += "<>#0";
    } else if (Is_Pointer(e)) {
        text += "<>Nil";
    } else if (e.E_Type == E_Boolean) {
        if (e.Is_Bool_Like)
            final_parens = false;
        else
            text += "<>False";
    } else if (e.E_Type == S::Ty_Floating) {
        text += "<>0.0";
    } else {
        text = "Boolean(" + text + ")";
        final_parens = false;
    }
    if (final_parens) {
        text.insert(text.begin(), '(');
        text += ')';
    }
    const bool side = e.Has_Side_Effect;
    e = Boolean_Target();
    e.Is_Bool_Like = true;
    e.Has_Side_Effect = side;
}

std::string Not_Expr_Text(Expr_H n) {
    std::string text;
    Expr_Type e;
    if (n == Nil_Node) {
        Mk_Bool_Expr_Str(n, text, e);
        return " Not (" + text + ")";
    }
    storage::Expr_Node& nd = storage::Node(n);
    if (nd.Op == B::Op_Not) {
        // Only the logical !: ~x is not its operand's negation.
        Mk_Bool_Expr_Str(nd.Left, text, e);
    } else if (Is_Comparison(nd.Op)) {
        const uint8_t op = nd.Op;
        nd.Op = Opposite(op);
        Mk_Bool_Expr_Str(n, text, e);
        storage::Node(n).Op = op;
    } else {
        Mk_Bool_Expr_Str(n, text, e);
        text = " Not (" + text + ")";
    }
    return text;
}

void Mk_Not_Expr_Str(Expr_H n) {
    output::Out_P_Str(Not_Expr_Text(n));
}

bool Record_Choice_Stmt(Expr_H n, std::string& cond, Expr_H& a, Expr_H& b) {
    n = S::Skip_Parens(n);
    if (n == Nil_Node || storage::Node(n).Op != B::Op_Cond) return false;
    const storage::Expr_Node nd = storage::Node(n);
    if (nd.Right == Nil_Node) return false;
    a = storage::Node(nd.Right).Left;
    b = storage::Node(nd.Right).Right;
    if (Is_Designator(a) && Is_Designator(b)) return false;
    std::string text;
    Expr_Type ae, be, ce;
    Mk_Expr_Str(a, text, ae);
    Mk_Expr_Str(b, text, be);
    // A nested choice of records that are no objects has no record text of its own:
    // one branch of a record type decides.
    if (!Is_Record(ae) && !Is_Record(be)) return false;
    Mk_Bool_Expr_Str(nd.Left, cond, ce);
    return true;
}

namespace {

// A branch that may fault when it is evaluated although the C does not take it:
// it reads through a pointer (*p, p->m, p[i]) or divides by other than a nonzero
// constant, as in p ? p->n : 0 and d ? x / d : 0.
bool May_Fault(Expr_H n) {
    n = S::Skip_Parens(n);
    if (n == Nil_Node) return false;
    const storage::Expr_Node& nd = storage::Node(n);
    switch (nd.Op) {
    case B::Op_Deref:
    case B::Op_Arrow:
    case B::Op_Subscript: return true;
    case B::Op_Div:
    case B::Op_Mod:
        if (S::Const_Value(nd.Right, 0) == 0) return true;
        break;
    case B::Op_Sizeof: return false;
    default:
        if (S::Is_Leaf_Op(nd.Op)) return false;
    }
    return May_Fault(nd.Left) || May_Fault(nd.Right);
}

} // namespace

void If_Then_Else(Expr_H n, std::string& text, Expr_Type& e) {
    const storage::Expr_Node nd = storage::Node(n);
    const Expr_H branches = nd.Right;
    const Expr_H a_node = branches != Nil_Node ? storage::Node(branches).Left : Nil_Node;
    const Expr_H b_node = branches != Nil_Node ? storage::Node(branches).Right : Nil_Node;
    std::string c, a, b;
    Expr_Type ce, ae, be;
    Mk_Bool_Expr_Str(nd.Left, c, ce);
    Mk_Expr_Str(a_node, a, ae);
    Mk_Expr_Str(b_node, b, be);

    if (Is_Record(ae) && Is_Record(be) && Is_Designator(a_node) && Is_Designator(b_node)) {
        // A struct or union is chosen by its address, and the chosen one taken.
        text = Typecast_Name(S::Mk_Ptr(ae.Full_Type)) + "(" + Fixed_Name("ITE_Bool_Pointer") + "(" +
               Fixed_Name("ITE_C") + "(" + c + ") And " + Fixed_Name("ITE_T_Pointer") + "(@" +
               Strip_Parens(a) + ") Or " + Fixed_Name("ITE_E_Pointer") + "(@" + Strip_Parens(b) +
               ")))^";
        e = ae;
        e.Has_Side_Effect = ce.Has_Side_Effect || ae.Has_Side_Effect || be.Has_Side_Effect;
        return;
    }

    Branch_Kind kind = Branch_Kind::Integer;
    const Node_H int_type = Int_Type_Of(n);
    Expr_Type target = Integer_Target();
    const bool procs = Is_Proc_Value(ae) || Is_Proc_Value(be);
    if (procs) {
        // Procedure values go as their addresses (f ? add : sub); the result is the
        // Pointer, which a call or a parameter casts to its procedure type.
        kind = Branch_Kind::Pointer;
        target = ae.E_Type == S::Ty_Fn_Pointer || !Is_Proc_Value(be) ? ae : be;
        if (Is_Null_Constant(a_node)) a = "Nil";
        if (Is_Null_Constant(b_node)) b = "Nil";
    } else if (ae.E_Type == S::Ty_Floating || be.E_Type == S::Ty_Floating) {
        kind = Branch_Kind::Real;
        target = ae.E_Type == S::Ty_Floating ? ae : be;
    } else if (Is_Pointer(ae) || Is_Pointer(be)) {
        kind = Branch_Kind::Pointer;
        target = Is_Pointer(ae) ? ae : be;
    } else if (S::Is_Long_Long(int_type)) {
        // The Longint forms would cut a 64-bit value.
        kind = Branch_Kind::Wide;
        Set_Type(target, int_type);
    }
    target.Has_Side_Effect = false;
    target.Is_Bool_Like = false;
    if (!procs) {
        Mk_Type_Match(a, ae, target);
        Mk_Type_Match(b, be, target);
    }

    const bool side = ae.Has_Side_Effect || be.Has_Side_Effect;
    const bool guarded = side || May_Fault(a_node) || May_Fault(b_node);
    const std::string suffix = kind == Branch_Kind::Real      ? "_Double"
                               : kind == Branch_Kind::Pointer ? "_Pointer"
                               : kind == Branch_Kind::Wide    ? "_Int64"
                                                              : "";
    if (guarded || kind == Branch_Kind::Real || kind == Branch_Kind::Pointer) {
        // Short-circuit And and Or evaluate c, then only the chosen branch.
        text = Fixed_Name("ITE_Bool" + suffix) + "(" + Fixed_Name("ITE_C") + "(" + c + ") And " +
               Fixed_Name("ITE_T" + suffix) + "(" + a + ") Or " + Fixed_Name("ITE_E" + suffix) +
               "(" + b + "))";
    } else {
        text = Fixed_Name("If_Then_Else" + suffix) + "(" + c + ", " + a + ", " + b + ")";
    }
    if ((kind == Branch_Kind::Pointer && !procs) ||
        (kind == Branch_Kind::Wide && int_type == S::Long_Long_Type(false)))
        text = Typecast_Name(target.Full_Type) + "(" + text + ")";
    e = target;
    e.Is_Bool_Like = kind == Branch_Kind::Integer && ae.Is_Bool_Like && be.Is_Bool_Like;
    // The helpers carry integers as Longint: an unsigned value may come back negative,
    // or with the bits above a Word.
    if (kind == Branch_Kind::Integer) e.Wide_Size = Wide_Size_Of(n);
    e.Has_Side_Effect = side || ce.Has_Side_Effect;
}

} // namespace pascal
