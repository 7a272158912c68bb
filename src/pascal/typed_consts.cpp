#include "pascal/typed_consts.h"

#include <vector>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "frontend/tokens.h"
#include "output/writer.h"
#include "pascal/expr_stmt.h"
#include "pascal/expr_text.h"
#include "pascal/print_decl.h"
#include "semantic/const_fold.h"
#include "semantic/designators.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/init_make.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;
using semantic::Unclassify;
using storage::Nil_Node;
using storage::Node;
using storage::Rec_View;
using storage::Var_Rec;

struct Typed_Const_State {
    bool Bool_Target = false; // the typed constant being written is a Boolean
};
Typed_Const_State St;

// An array declared without a bound is written -2..2: five elements.
constexpr uint32_t Open_Bound_Elems = 5;

uint32_t Elems_Of(const storage::Type_Rec& a) {
    return a.Elem_Count() != 0 ? a.Elem_Count() : Open_Bound_Elems;
}

bool Is_Aggregate(Node_H t) {
    return semantic::Is_Aggregate_Class(semantic::Type_Class(t));
}

std::string Expr_Text(Expr_H n, Expr_Type& et) {
    std::string text;
    Mk_Expr_Str(n, text, et);
    return text;
}

std::string Bytes_Of(Expr_H string_leaf) {
    return storage::Str_To_Text(Node(string_leaf).Leaf_Str());
}

// The string that fills a char array: a string leaf, or one in braces of its own.
Expr_H Char_Array_String(Node_H t, Expr_H init) {
    const storage::Rec_View<storage::Type_Rec> a(Unclassify(t));
    if (a->Class != semantic::Ty_Array || semantic::Type_Class(a->Elem_Type()) != semantic::Ty_Char)
        return Nil_Node;
    const storage::Expr_Node& n = Node(init);
    if (n.Op == base::Op_String) return init;
    if (n.Op == base::Op_Init_Cell && n.Right == Nil_Node && Node(n.Left).Op == base::Op_String)
        return n.Left;
    return Nil_Node;
}

// A string written into a char array: its characters, the terminating #0, and #0
// up to the bound (a string as long as the bound keeps no terminator, as in C).
void Write_Chars(const std::string& bytes, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        if (i > 0) Out_P_Str(",");
        const uint8_t b = i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
        Out_P_Str(b == 0 ? std::string("#0") : Char_Constant_Text(b));
    }
}

// "(", the items written by body, ")"; an aggregate at level 1 starts a new line.
template <class F> void Aggregate(int level, F&& body) {
    if (level == 1) Out_P_Newline();
    output::Indent();
    Out_P_Str("(");
    body();
    Out_P_Str(")");
    output::Outdent();
}

void Write_Scalar(Expr_H elem, Node_H t) {
    Expr_Type target;
    if (St.Bool_Target)
        target = Boolean_Target();
    else
        Set_Type(target, t);
    const storage::Expr_Node& e = Node(elem);
    int32_t value = 0;
    // Pascal takes only constant expressions here, and Float() is a function: an
    // integer value for a real is written as a real literal.
    if (target.E_Type == semantic::Ty_Floating && elem != Nil_Node &&
        semantic::Fold_Const_Tree(elem, value)) {
        Out_P_Str(std::to_string(value) + ".0");
        return;
    }
    // StrAddr() is a function too; a string constant initialises a pointer to char.
    if ((target.E_Type == semantic::Ty_Pointer) && e.Op == base::Op_String) {
        Out_P_Str("'" + String_Literal_Text(Bytes_Of(elem)) + "'");
        return;
    }
    Expr_Type et;
    std::string text;
    if (elem == Nil_Node) {
        text = "0";
        Set_Type(et, semantic::Known().Int_Type);
    } else {
        text = Expr_Text(elem, et);
    }
    Mk_Type_Match(text, et, target);
    // A typed constant of a procedural type takes the routine itself; its address
    // would be a Pointer there.
    if (target.E_Type == semantic::Ty_Fn_Pointer && et.E_Type == semantic::Ty_Function &&
        text.size() > 1 && text[0] == '@')
        text.erase(0, 1);
    Out_P_Str(text);
}

void Collect_Routines(Expr_H n, std::vector<Node_H>& out, int depth) {
    if (n == Nil_Node || depth > 200) return;
    const storage::Expr_Node& e = Node(n);
    switch (e.Op) {
    case base::Op_Var_Leaf: {
        const Node_H v = e.Leaf_Var();
        if (v != Nil_Handle &&
            semantic::Type_Class(Rec_View<Var_Rec>(v)->Vtype) == semantic::Ty_Function)
            out.push_back(v);
        return;
    }
    // The shapes a routine takes in an initializer: f, &f, (f), (T)f, c ? f : g, and
    // the cells of the braces around them.
    case base::Op_Init_Cell:
    case base::Op_Branches:
    case base::Op_Designation:
        Collect_Routines(e.Left, out, depth + 1);
        Collect_Routines(e.Right, out, depth + 1);
        return;
    case base::Op_Cond: Collect_Routines(e.Right, out, depth + 1); return;
    case base::Op_Addr:
    case base::Op_Paren: Collect_Routines(e.Left, out, depth + 1); return;
    case base::Op_Cast: Collect_Routines(e.Right, out, depth + 1); return;
    default: return;
    }
}

// The zero value of t: 0 converted to it, or an aggregate of zeros.
void Write_Zero(Node_H t, int level) {
    if (!Is_Aggregate(t)) {
        Write_Scalar(Nil_Node, t);
        return;
    }
    Expr_H none = Nil_Node;
    Aggregate(level, [&] { Pout_Comma_List(none, t, level + 1); });
}

// One item of type t from the cursor: its own cell, or, for an aggregate whose
// braces were left out, as many cells as its members take.
void Write_Item(Expr_H& cursor, Node_H t, int level) {
    if (cursor == Nil_Node) {
        Write_Zero(t, level);
        return;
    }
    const Expr_H elem = Node(cursor).Left;
    if (Is_Aggregate(t) && !semantic::Takes_One_Cell(t, elem)) {
        Aggregate(level, [&] { Pout_Comma_List(cursor, t, level + 1); });
        return;
    }
    Mk_In_Expr_Str(elem, t, level);
    cursor = Node(cursor).Right;
}

} // namespace

void Init_Typed_Consts() {
    St = Typed_Const_State{};
    Print_Hooks h;
    h.Init_Assignment_Text = Init_Assignment_Text; // the expression statements'
    h.Typed_Const_Value = Typed_Const_Value;
    Install_Print_Hooks(h);
}

void Typed_Const_Value(Node_H v) {
    if (v == Nil_Handle) return;
    const storage::Rec_View<storage::Var_Rec> r(v);
    const storage::Rec_View<storage::Xother_Rec> o(semantic::Mk_Xref(semantic::Xother, v));
    St.Bool_Target = o->Maybe_Bool && o->Bool_Used;
    Mk_In_Expr_Str(semantic::Has_Init(r->Init_Code) ? r->Init_Code : Nil_Node, r->Vtype, 0);
    St.Bool_Target = false;
}

void Mk_In_Expr_Str(Expr_H init, Node_H t, int level) {
    const Node_H u = Unclassify(t);
    if (!Is_Aggregate(u)) {
        Expr_H elem = init;
        // A value in braces stands for itself.
        while (elem != Nil_Node && Node(elem).Op == base::Op_Init_Cell)
            elem = Node(elem).Left;
        Write_Scalar(elem, t);
        return;
    }
    const bool was_bool = St.Bool_Target;
    St.Bool_Target = false;
    if (const Expr_H s = Char_Array_String(u, init)) {
        Aggregate(level,
                  [&] { Write_Chars(Bytes_Of(s), Elems_Of(*Rec_View<storage::Type_Rec>(u))); });
    } else {
        // A single value for an aggregate fills its first scalar.
        Expr_H cursor = init == Nil_Node || Node(init).Op == base::Op_Init_Cell
                              ? init
                              : semantic::Mk_Init_Tree(init, Nil_Node);
        Aggregate(level, [&] { Pout_Comma_List(cursor, u, level + 1); });
    }
    St.Bool_Target = was_bool;
}

void Routines_Named(Expr_H init, std::vector<Node_H>& out) {
    Collect_Routines(init, out, 0);
}

void Pout_Comma_List(Expr_H& cursor, Node_H t, int level) {
    const Node_H u = Unclassify(t);
    const storage::Rec_View<storage::Type_Rec> r(u);
    switch (r->Class) {
    case semantic::Ty_Array: {
        const uint32_t n = Elems_Of(*r);
        for (uint32_t i = 0; i < n; ++i) {
            if (i > 0) Out_P_Str(",");
            Write_Item(cursor, r->Elem_Type(), level);
        }
        break;
    }
    case semantic::Ty_Union: {
        // A variant record takes the value of one variant, named by its field.
        Expr_H value = Nil_Node;
        const Node_H f = semantic::Union_Member(u, cursor, value);
        if (f == Nil_Handle) break;
        const storage::Rec_View<storage::Field_Rec> fr(f);
        Out_P_Str(semantic::Tag_To_String(fr->Field_Name, fr->Clash_No) + ":");
        if (f == r->Fields()) {
            // The first member takes its cells from the list (as many as an
            // aggregate whose braces were left out needs).
            Write_Item(cursor, fr->Field_Type, level);
            break;
        }
        Expr_H one = semantic::Mk_Init_Tree(value, Nil_Node);
        Write_Item(one, fr->Field_Type, level);
        cursor = Node(cursor).Right;
        break;
    }
    case semantic::Ty_Struct: {
        bool first = true;
        for (Node_H f = r->Fields(); f != Nil_Handle;) {
            const storage::Rec_View<storage::Field_Rec> fr(f);
            if (!first) Out_P_Str(";");
            first = false;
            Out_P_Str(semantic::Tag_To_String(fr->Field_Name, fr->Clash_No) + ":");
            Write_Item(cursor, fr->Field_Type, level);
            f = fr->Chain;
        }
        break;
    }
    default: Write_Item(cursor, u, level); break;
    }
}

void Do_Local_Init(Node_H v) {
    if (v == Nil_Handle || semantic::Block_Level() <= 1) return;
    if (semantic::Get_Glob(semantic::Get_Perm(v)) != v) return;
    const storage::Rec_View<storage::Var_Rec> r(v);
    if (!semantic::Has_Init(r->Init_Code)) return;
    // A static or extern is initialised once, as a typed constant or in the main
    // body, never again on each call.
    if (semantic::Has_Qualifier(semantic::Qk_Static, r->Vtype) ||
        semantic::Has_Qualifier(semantic::Qk_Extern, r->Vtype))
        return;
    // An aggregate given its braces where it is declared (they hold values of the
    // running program): member by member.
    if (Node(r->Init_Code).Op == base::Op_Init_Cell &&
        semantic::Is_Aggregate_Class(semantic::Type_Class(r->Vtype))) {
        Mk_Member_Init(semantic::Name_2_String(v), r->Vtype, r->Init_Code);
        Out_P_Str(";");
        Out_P_Newline();
        return;
    }
    // A scalar's value in braces is the value itself.
    Expr_H value = r->Init_Code;
    while (Node(value).Op == base::Op_Init_Cell)
        value = Node(value).Left;
    Mk_Ex_Stmt(semantic::Mk_Tree(semantic::Varleaf(v), value, base::Op_Assign));
    Out_P_Str(";");
    Out_P_Newline();
}

void Array_Bound_Check(Expr_H bound, Str_H name) {
    if (bound == Nil_Node) return;
    Expr_Type et;
    std::string text = Expr_Text(bound, et);
    const uint8_t op = Node(bound).Op;
    if (op == base::Op_Int_Const || op == base::Op_Radix_Const || op == base::Op_Named_Const ||
        op == frontend::Cls_Literal)
        return;
    base::Report_Warning("Array bound is an expression");
    int32_t value = 0;
    if (!semantic::Fold_Const_Tree(bound, value))
        base::Report_Error(base::Err::III,
                           name == Nil_Str ? std::string("Array bound is not constant")
                                     : "Variable-length array " + storage::Str_To_Text(name) +
                                           " is not translated: its bound is not constant");
    // A "}" of the text would end the comment early.
    std::erase(text, '}');
    Out_P_Str(" { Array bound is an expression: " + text + " }");
}

} // namespace pascal
