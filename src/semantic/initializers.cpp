#include "semantic/initializers.h"
#include "base/pass.h"

#include <string>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/pass.h"
#include "platform/console.h"
#include "semantic/declarations.h"
#include "semantic/designators.h"
#include "semantic/expr_trees.h"
#include "semantic/init_make.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

using base::In_Pass;
using base::Pass;
using storage::Node;
using storage::Rec_Edit;
using storage::Rec_View;

// Types nest only as deep as the source writes them; a self-containing struct of a
// broken source must not recurse for ever.
constexpr int Max_Depth = 64;

// Arrays, structs and unions get an Init record: a brace list is no value an
// assignment can take, so a local union needs one as much as a struct does.
bool Has_Init_Record(Node_H t) {
    return Is_Aggregate_Class(Type_Class(t));
}

bool Is_Constant_Leaf(uint8_t op) {
    switch (op) {
    case base::Op_Int_Const:
    case base::Op_Radix_Const:
    case base::Op_Char_Const:
    case base::Op_Float_Const:
    case base::Op_String:
    case base::Op_Named_Const: return true;
    default: return false;
    }
}

void Mark_Needs_Name(Node_H t) {
    if (t == Nil_Handle) return;
    storage::Edit_Rec<Type_Rec>(t, [](Type_Rec& r) { r.Needs_Name = 1; });
}

// A cell holding 0 after last (the end of its list), for a value the source left out.
Expr_H Append_Zero(Expr_H last) {
    const Expr_H z = Mk_Init_Tree(Mk_Long_Const(0), Node(last).Right);
    Node(last).Right = z;
    return z;
}

// Use_Up_One, remembering in last the last cell taken.
Expr_H Use_Up(Node_H t, Expr_H cell, Expr_H& last, int depth) {
    if (cell == Nil_Node) return Nil_Node;
    const Node_H u = Unclassify(t);
    const Rec_View<Type_Rec> r(u);
    if (!Is_Aggregate_Class(r->Class) || Takes_One_Cell(u, Node(cell).Left) || depth > Max_Depth) {
        last = cell;
        return Node(cell).Right;
    }
    const Expr_H start = cell;
    switch (r->Class) {
    case Ty_Array:
        for (uint32_t n = r->Elem_Count(); n > 0 && cell != Nil_Node; --n)
            cell = Use_Up(r->Elem_Type(), cell, last, depth + 1);
        break;
    case Ty_Struct:
        for (Node_H f = r->Fields(); f != Nil_Handle && cell != Nil_Node;) {
            const storage::Rec_View<storage::Field_Rec> fr(f);
            cell = Use_Up(fr->Field_Type, cell, last, depth + 1);
            // The members after the last value still get one: 0.
            if (cell == Nil_Node && fr->Chain != Nil_Handle) cell = Append_Zero(last);
            f = fr->Chain;
        }
        break;
    default: // union: its first member
        if (r->Fields() != Nil_Handle)
            cell = Use_Up(storage::Rec_View<storage::Field_Rec>(r->Fields())->Field_Type, cell,
                          last, depth + 1);
        break;
    }
    // An aggregate without elements or members still takes its cell, so every walk
    // moves on.
    if (cell == start) {
        last = cell;
        return Node(cell).Right;
    }
    return cell;
}

// Declares v as the declaration's own declarator. Outside Pass III Init_Declare has
// completed its type already, so the specifiers are not put around it twice.
void Declare_Declarator(Node_H v) {
    if (In_Pass(Pass::III)) {
        General_Declare(v);
        return;
    }
    Push_Decl_Spec(Nil_Handle);
    General_Declare(v);
    Pop_Decl_Spec();
}

// The Init record named by an Init_Code leaf, -1 when the code is no such leaf.
Node_H Init_Record_Of(Expr_H code) {
    if (!Has_Init(code) || !storage::Node_Live(code)) return Nil_Handle;
    const storage::Expr_Node& n = Node(code);
    return n.Op == base::Op_Var_Leaf ? n.Leaf_Var() : Nil_Handle;
}

void Set_Init_Code(Node_H v, Expr_H code) {
    if (v == Nil_Handle) return;
    storage::Edit_Rec<Var_Rec>(v, [code](Var_Rec& r) { r.Init_Code = code; });
}

// The type of the declaration: the stored record's in Pass III; a declarator with
// no stored record (a broken source) is completed as its declaration will complete
// it, so the Init records are made as in the earlier passes and the numbering stays.
Node_H Declared_Type(Node_H v, Node_H r) {
    if (In_Pass(Pass::III) && r == v) return Build_Type(Rec_View<Var_Rec>(v)->Vtype, Cur_Type());
    return Rec_View<Var_Rec>(r)->Vtype;
}

} // namespace

bool Has_Run_Time_Value(Expr_H n, int depth) {
    if (n == Nil_Node || depth > Max_Depth) return false;
    const storage::Expr_Node& e = Node(n);
    if (e.Op == base::Op_Var_Leaf) {
        const Node_H v = e.Leaf_Var();
        return v != Nil_Handle && Type_Class(Rec_View<Var_Rec>(v)->Vtype) != Ty_Function;
    }
    if (Is_Leaf_Op(e.Op)) return false;
    // A member designator's name stands where other nodes have their left operand.
    if (e.Op == base::Op_Member_Designator) return Has_Run_Time_Value(e.Right, depth + 1);
    if (Is_Side_Effect_Op(e.Op)) return true;
    return Has_Run_Time_Value(e.Left, depth + 1) || Has_Run_Time_Value(e.Right, depth + 1);
}

bool Takes_One_Cell(Node_H t, Expr_H elem) {
    const storage::Expr_Node& e = Node(elem);
    if (e.Op == base::Op_Init_Cell) return true;
    const Rec_View<Type_Rec> a(Unclassify(t));
    // A struct or union given an expression of *a struct or union type takes it whole.
    if (a->Class == Ty_Struct || a->Class == Ty_Union) {
        const uint8_t c = e.N_Type == Nil_Handle ? uint8_t{0} : Type_Class(e.N_Type);
        return c == Ty_Struct || c == Ty_Union;
    }
    if (e.Op != base::Op_String) return false;
    return a->Class == Ty_Array && Type_Class(a->Elem_Type()) == Ty_Char;
}

void Init_Declare(Node_H v) {
    if (v == Nil_Handle) return;
    int32_t u = Rec_View<Var_Rec>(v)->Unique_Id;
    Node_H r = v;
    if (In_Pass(Pass::III)) {
        // A name declared again in the same scope is the same object.
        const Node_H w = Newest_Named(Block_Level(), Rec_View<Var_Rec>(v)->Name);
        if (w != Nil_Handle) Rec_Edit<Var_Rec>(v)->Unique_Id = Rec_View<Var_Rec>(w)->Unique_Id;
        r = Get_Glob_Perm(v);
    } else {
        const Node_H built = Build_Type(Rec_View<Var_Rec>(v)->Vtype, Cur_Type());
        Rec_Edit<Var_Rec> d(v);
        d->Vtype = built;
        if (built == Nil_Handle) {
            base::Report_Warning("Type specifier omitted - assumed int");
            d->Vtype = Known().Int_Type;
        }
        u = d->Unique_Id;
        // The variable and its Init record are assigned one to the other, so their
        // type must be one named Pascal type.
        if (Has_Init_Record(d->Vtype)) Mark_Needs_Name(Unclassify(d->Vtype));
    }
    if (Has_Init_Record(Declared_Type(v, r))) {
        const Node_H k = Mk_Init_Var(u);
        Set_Init_Code(r, Varleaf(k));
    } else if (!In_Pass(Pass::III)) {
        Set_Init_Code(r, No_Init);
    }
    Show_Declarator(v);
}

Node_H Mk_Init_Var(int32_t n) {
    return Mk_Numbered_Var("Init", n);
}

Node_H Mk_Numbered_Var(std::string_view prefix, int32_t n) {
    const int64_t m = n < 0 ? -int64_t{n} : n;
    // Four digits, zeros in front; a number beyond 9999 keeps all of its digits.
    std::string digits = std::to_string(m);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    const std::string text = std::string(prefix) + digits;
    const Ident_H e = storage::Intern_Text(text);
    storage::Ident_Entry& ie = storage::Ident(e);
    if (ie.Kind == storage::Kind_New) ie.Kind = storage::Kind_Ordinary;
    return New_Var(ie.Name, Nil_Handle);
}

Node_H Finish_Declare(Node_H v, Expr_H init) {
    Hide_Declarator();
    if (v == Nil_Handle) return Nil_Handle;
    const Node_H r = In_Pass(Pass::III) ? Get_Glob_Perm(v) : v;
    const Node_H rtype = Declared_Type(v, r);
    // T v = (T){ ... } initializes v as the braces alone would.
    if (init != storage::Nil_Node && Node(init).Op == base::Op_Compound_Literal)
        init = Node(init).Right;
    init = Place_Designations(rtype, init);
    Node_H k = r;
    bool is_array = false;
    // A struct or union given the value of an expression (struct pt d = a, = f(),
    // = c ? a : b) takes it as a scalar takes its value; braces, a string for a char
    // array and the 0 of a static without initializer stay an Init record.
    const bool by_value = init != Nil_Node && !Is_Constant_Leaf(Node(init).Op) &&
                          Node(init).Op != base::Op_Init_Cell;
    // A local aggregate whose braces hold values of the running program (struct pt
    // p = { a, b }) is given them member by member where it is declared: a typed
    // constant can hold constants only.
    const bool by_members = init != Nil_Node && Node(init).Op == base::Op_Init_Cell &&
                            Block_Level() > 1 && !Has_Qualifier(Qk_Static, rtype) &&
                            !Has_Qualifier(Qk_Extern, rtype) && Has_Run_Time_Value(init);
    if (Has_Init_Record(rtype) && !by_value && !by_members) {
        is_array = Type_Class(rtype) == Ty_Array;
        k = Init_Record_Of(Rec_View<Var_Rec>(r)->Init_Code);
        // Init_Declare always makes the record; a broken declaration still gets one.
        if (k == Nil_Handle) k = Mk_Init_Var(Rec_View<Var_Rec>(v)->Unique_Id);
        // The Init record: a static of the variable's type.
        Push_Decl_Spec(Mk_Class(Qk_Static, rtype));
        General_Declare(k);
        Pop_Decl_Spec();
        Declare_Declarator(v);
        // In Pass III the leaf names the stored record, with its final spelling.
        const Node_H named = In_Pass(Pass::III) ? Get_Glob_Perm(k) : k;
        const Expr_H leaf = Varleaf(named);
        Set_Init_Code(r, leaf);
        if (In_Pass(Pass::II)) Set_Init_Code(v, leaf);
    } else {
        Declare_Declarator(v);
        is_array = by_members && Type_Class(rtype) == Ty_Array;
    }
    Set_Init_Code(k, init);
    if (!In_Pass(Pass::III) && is_array) Set_Up_Init(k, v, init);
    if (In_Pass(Pass::II)) {
        Set_Init_Code(Get_Glob_Perm(k), init);
        // The trees stay until the declarations are written at the end of the pass.
        storage::Set_Release_Mark();
    }
    return r;
}

void Set_Up_Init(Node_H k, Node_H v, Expr_H init) {
    if (k == Nil_Handle || v == Nil_Handle) return;
    const Node_H a = Unclassify(Rec_View<Var_Rec>(k)->Vtype);
    const Rec_View<Type_Rec> ar(a);
    if (ar->Class != Ty_Array || ar->Elem_Count() != 0) return;
    int32_t n = 1;
    const storage::Expr_Node& in = Node(init);
    if (in.Op == base::Op_String) {
        n = static_cast<int32_t>(storage::Str_To_Text(in.Leaf_Str()).size()) + 1;
    } else if (in.Op == base::Op_Init_Cell) {
        const Node_H e = Unclassify(ar->Elem_Type());
        // char s[] = {"abc"}: the braces around the string change nothing.
        if (Type_Class(e) == Ty_Char && in.Right == Nil_Node && Node(in.Left).Op == base::Op_String)
            n = static_cast<int32_t>(storage::Str_To_Text(Node(in.Left).Leaf_Str()).size()) + 1;
        else if (e == Nil_Handle || !Is_Aggregate_Class(Type_Class(e)))
            n = Count_Elems(init);
        else
            n = Walk_Init(e, init);
    }
    const Node_H sized = Mk_Array(ar->Elem_Type(), static_cast<uint32_t>(n), Nil_Str);
    Mark_Needs_Name(sized);
    storage::Edit_Rec<Var_Rec>(k, [&](Var_Rec& x) { x.Vtype = Copy_Class(x.Vtype, a, sized); });
    storage::Edit_Rec<Var_Rec>(
        v, [&](Var_Rec& x) { x.Vtype = Copy_Class(x.Vtype, Unclassify(x.Vtype), sized); });
}

int32_t Count_Elems(Expr_H cell) {
    int32_t n = 0;
    for (; cell != Nil_Node; cell = Node(cell).Right)
        ++n;
    return n;
}

int32_t Walk_Init(Node_H e, Expr_H cell) {
    int32_t count = 0;
    Expr_H last = cell;
    while (cell != Nil_Node) {
        ++count;
        cell = Use_Up(e, cell, last, 0);
    }
    return count;
}

Expr_H Use_Up_One(Node_H t, Expr_H cell) {
    Expr_H last = cell;
    return Use_Up(t, cell, last, 0);
}

Node_H Copy_Class(Node_H old, Node_H stop, Node_H repl) {
    if (old == stop) return repl;
    if (old != Nil_Handle) {
        const Rec_View<Type_Rec> r(old);
        if (Is_Wrapper_Class(r->Class))
            return Mk_Class(r->Q_Kind(), Copy_Class(r->Q_Type(), stop, repl));
    }
    platform::Con_Line("**** Panic **** Copy_Class Has Duff Logic!");
    platform::Con_Line(": Old=" + std::to_string(stop.Index()) + ", New=" + std::to_string(old.Index()));
    return old;
}

} // namespace semantic
