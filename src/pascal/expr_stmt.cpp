#include "pascal/expr_stmt.h"

#include <algorithm>
#include <vector>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "output/writer.h"
#include "pascal/conditions.h"
#include "pascal/expr_text.h"
#include "pascal/helper_names.h"
#include "pascal/printf_scanf.h"
#include "semantic/compound_literals.h"
#include "semantic/designators.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/init_make.h"
#include "semantic/initializers.h"
#include "semantic/support_names.h"
#include "semantic/usage_marks.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

namespace B = base;
namespace S = semantic;
using output::Out_P_Newline;
using output::Out_P_Str;
using storage::Nil_Node;

const storage::Expr_Node& Nd(Expr_H n) {
    return storage::Node(n);
}

struct Operand {
    std::string Text;
    Expr_Type E;
};

Operand Tr(Expr_H n) {
    Operand o;
    Mk_Expr_Str(n, o.Text, o.E);
    return o;
}

bool Is_Char(const Expr_Type& e) {
    return e.E_Type == S::Ty_Char;
}
bool Is_Float(const Expr_Type& e) {
    return e.E_Type == S::Ty_Floating;
}

// The target type of a pointer record, -1 when there is none.
Node_H Target_Type(const Expr_Type& e) {
    if (e.Full_Type == S::Nil_Handle) return S::Nil_Handle;
    // Full_Type is unwrapped already.
    const storage::Rec_View<storage::Type_Rec> r(e.Full_Type);
    return r->Class == S::Ty_Pointer ? r->Ptr_To() : S::Nil_Handle;
}

// "Sizeof(T)", or Char_Size for a char target.
std::string Size_Text(Node_H target) {
    const std::string t = Step_Name(target);
    return t == "Char" ? std::string("Char_Size") : "Sizeof(" + t + ")";
}

// Compound assignments, in the order of their operation codes (+= to ^=).
struct Compound {
    const char* Helper; // the statement helper for a target with a side effect
    const char* Op;     // the Pascal operator for an integer result
    const char* Nasty;  // the marker written for a pointer target
    int Level;          // how tightly the operator binds in Pascal
};
constexpr int Lv_Rel = 1, Lv_Add = 2, Lv_Mul = 3, Lv_Primary = 4;
const Compound Compounds[10] = {
    {"Add_SEq_", "+", "Inc_Pointer(", Lv_Add},   {"Sub_SEq_", "-", "Dec_Pointer(", Lv_Add},
    {"Mul_SEq_", "*", "Nasty( *,", Lv_Mul},      {"Lsh_SEq_", " Shl ", "Nasty(Shl,", Lv_Mul},
    {"Rsh_SEq_", " Shr ", "Nasty(Shr,", Lv_Mul}, {"And_SEq_", " And ", "Nasty(And,", Lv_Mul},
    {"Div_SEq_", " Div ", "Nasty(Div,", Lv_Mul}, {"Mod_SEq_", " Mod ", "Nasty(Mod,", Lv_Mul},
    {"Or_SEq_", " Or ", "Nasty(Or,", Lv_Add},    {"Xor_SEq_", " Xor ", "Nasty(Xor,", Lv_Add},
};

// How tightly the Pascal text of a node of that kind binds as an operand.
int Binding(uint8_t op) {
    switch (op) {
    case B::Op_Mul:
    case B::Op_Div:
    case B::Op_Mod:
    case B::Op_Shl:
    case B::Op_Shr:
    case B::Op_And:
    case B::Op_Land: return Lv_Mul;
    case B::Op_Add:
    case B::Op_Sub:
    case B::Op_Or:
    case B::Op_Xor:
    case B::Op_Lor:
    case B::Op_Neg:
    case B::Op_Plus: return Lv_Add;
    case B::Op_Lt:
    case B::Op_Le:
    case B::Op_Ge:
    case B::Op_Gt:
    case B::Op_Eq:
    case B::Op_Ne:
    case B::Op_Not: return Lv_Rel;
    default: return Lv_Primary;
    }
}

void Compound_Stmt(const storage::Expr_Node& nd) {
    const Compound& c = Compounds[nd.Op - B::Cls_Plus_Asg];
    const Operand l = Tr(nd.Left);
    Operand r = Tr(nd.Right);
    // A wider target, and /, % and >>, see the bits above an unsigned amount's type
    // where Free Pascal computed it in a wider one.
    if (nd.Op == B::Cls_Slash_Asg || nd.Op == B::Cls_Pct_Asg || nd.Op == B::Cls_Shr_Asg)
        Cut_Wide(r.Text, r.E);
    else if (!Is_Pointer(l.E))
        Cut_Wide_For(r.Text, r.E, l.E);
    // A _Bool target goes through its helper, which stores 0 or 1.
    if (l.E.Has_Side_Effect || S::Is_Bool(l.E.Full_Type)) {
        if (!Is_Numeric(r.E)) Mk_Type_Match(r.Text, r.E, Integer_Target());
        Out_P_Str(c.Helper + Type_Name(l.E.Full_Type) + "(" + l.Text + "," + r.Text + ")");
        return;
    }
    if (!Is_Pointer(l.E)) {
        const std::string lhs = Strip_Parens(l.Text);
        std::string rhs = Is_Char(l.E) ? Char_Widening(l.Text, l.E) + "(" + l.Text + ")" : l.Text;
        Expr_Type re = r.E;
        if (Is_Char(r.E)) {
            r.Text = Char_Widening(r.Text, r.E) + "(" + r.Text + ")";
            re = Integer_Target();
        } else if (r.E.E_Type == E_Boolean) {
            // flag |= (i == 2): the comparison is the int 0 or 1.
            Mk_Type_Match(r.Text, r.E, Integer_Target());
            re = Integer_Target();
        } else if (Binding(Nd(nd.Right).Op) <= c.Level && !Is_One_Group(r.Text)) {
            // R is one operand of the operator: "n *= a + c" is n:=n*(a+c).
            r.Text = "(" + r.Text + ")";
        }
        const bool float_result = Is_Float(l.E) || Is_Float(re);
        const char* op = c.Op;
        if (nd.Op == B::Cls_Slash_Asg && float_result) op = " / ";
        const std::string sar = nd.Op == B::Cls_Shr_Asg ? Sign_Shift_Name(l.E, l.Text) : "";
        if (!sar.empty())
            rhs = sar + "(" + Strip_Parens(rhs) + ", " + Strip_Parens(r.Text) + ")";
        else
            rhs += op + r.Text;
        // The result is converted only when its class is not the target's: a real
        // stays a real, a char target takes its character back.
        const Expr_Type result = Is_Float(l.E) ? l.E : Is_Float(re) ? re : Integer_Target();
        if (result.E_Type != l.E.E_Type) Mk_Type_Match(rhs, result, l.E);
        Out_P_Str(lhs + ":=" + rhs);
        return;
    }
    if (!Is_Numeric(r.E)) Mk_Type_Match(r.Text, r.E, Integer_Target());
    const Node_H target = Target_Type(l.E);
    std::string amount = r.Text;
    const std::string t = Typecast_Name(target);
    if (t != "Char") amount = "(" + r.Text + ")*Sizeof(" + t + ")";
    Out_P_Str(c.Nasty + l.Text + ", " + amount + ")");
}

void Assign_Stmt(Expr_H target, Expr_H value);
// target:=value, the value r of the tree value given to a target of the text
// target_text and the type target.
std::string Assignment_Text(std::string target_text, const Expr_Type& target, Operand r,
                            Expr_H value);

// x = (a, b): the left parts first, then x = b.
void Assign_Of_Comma(Expr_H target, Expr_H comma) {
    const storage::Expr_Node c = Nd(comma);
    Mk_Comma_Stmt(c.Left);
    Out_P_Str("; ");
    Assign_Stmt(target, c.Right);
}

// The assignments of the members an initializer list gives the object written
// target of the aggregate type t, from the cursor on: an aggregate member takes its
// own braces or, where they were left out, as many cells as it has members.
void Member_Assignments(const std::string& target, Node_H t, Expr_H& cursor,
                        std::string& out);

// A char array given a string: its characters and the terminating zero as far as the
// array holds them (the rest is cleared already).
std::string String_Into_Array(const std::string& target, Node_H t, Expr_H str) {
    const size_t length = storage::Str_To_Text(Nd(str).Leaf_Str()).size() + 1;
    const uint32_t count = storage::Rec_View<storage::Type_Rec>(S::Unclassify(t))->Elem_Count();
    const size_t n = count != 0 && count < length ? count : length;
    return "Move(" + Tr(str).Text + "^, " + target + ", " + std::to_string(n) + ")";
}

void Item_Assignment(const std::string& target, Node_H t, Expr_H& cursor, std::string& out) {
    if (cursor == Nil_Node) return;
    const Expr_H elem = Nd(cursor).Left;
    if (S::Is_Aggregate_Class(S::Type_Class(t))) {
        if (!S::Takes_One_Cell(t, elem)) {
            Member_Assignments(target, t, cursor, out);
            return;
        }
        if (Nd(elem).Op == B::Op_Init_Cell) {
            Expr_H inner = elem;
            Member_Assignments(target, t, inner, out);
        } else if (Nd(elem).Op == B::Op_String) {
            out += "; " + String_Into_Array(target, t, elem);
        } else {
            // A struct or union member given a struct or union value: assigned whole.
            Expr_Type et;
            Set_Type(et, t);
            out += "; " + Assignment_Text(target, et, Tr(elem), elem);
        }
        cursor = Nd(cursor).Right;
        return;
    }
    Expr_Type et;
    Set_Type(et, t);
    out += "; " + Assignment_Text(target, et, Tr(elem), elem);
    cursor = Nd(cursor).Right;
}

void Member_Assignments(const std::string& target, Node_H t, Expr_H& cursor,
                        std::string& out) {
    const storage::Rec_View<storage::Type_Rec> r(S::Unclassify(t));
    if (r->Class == S::Ty_Array) {
        for (uint32_t i = 0; i < r->Elem_Count() && cursor != Nil_Node; ++i)
            Item_Assignment(target + "[" + std::to_string(i) + "]", r->Elem_Type(), cursor, out);
        return;
    }
    if (r->Class == S::Ty_Union) {
        // A union takes the value of one member: the first, from as many cells as it
        // needs, or the one a designation names.
        Expr_H value = Nil_Node;
        const Node_H f = S::Union_Member(t, cursor, value);
        if (f == Nil_Handle || cursor == Nil_Node) return;
        const storage::Rec_View<storage::Field_Rec> fr(f);
        const std::string member = target + "." + S::Tag_To_String(fr->Field_Name, fr->Clash_No);
        if (f == r->Fields()) {
            Item_Assignment(member, fr->Field_Type, cursor, out);
            return;
        }
        Expr_H one = S::Mk_Init_Tree(value, Nil_Node);
        Item_Assignment(member, fr->Field_Type, one, out);
        cursor = Nd(cursor).Right;
        return;
    }
    for (Node_H f = r->Fields(); f != Nil_Handle && cursor != Nil_Node;) {
        const storage::Rec_View<storage::Field_Rec> fr(f);
        Item_Assignment(target + "." + S::Tag_To_String(fr->Field_Name, fr->Clash_No),
                        fr->Field_Type, cursor, out);
        f = fr->Chain;
    }
}

// x = (struct point){ 1, 2 }: x is cleared, then its members are assigned one by one
// (what the literal leaves out stays 0, as in C).
void Assign_Of_Compound_Literal(Expr_H target, Expr_H literal) {
    const Operand l = Tr(target);
    if (l.E.Has_Side_Effect) {
        B::Report_Error(B::Err::III, "Compound literal assigned through a target with side "
                                    "effects is not translated");
        return;
    }
    const Node_H t = Nd(literal).N_Type;
    Mk_Member_Init(Strip_Parens(l.Text), t, S::Place_Designations(t, Nd(literal).Right));
}

void Assign_Stmt(Expr_H target, Expr_H value) {
    const Expr_H inner = S::Skip_Parens(value);
    if (inner != Nil_Node && Nd(inner).Op == B::Op_Comma) {
        Assign_Of_Comma(target, inner);
        return;
    }
    if (inner != Nil_Node && Nd(inner).Op == B::Op_Compound_Literal) {
        Assign_Of_Compound_Literal(target, inner);
        return;
    }
    std::string cond;
    Expr_H a = Nil_Node, b = Nil_Node;
    if (Record_Choice_Stmt(value, cond, a, b)) {
        // x = c ? f() : g() of records: Pascal has no record value to choose.
        Out_P_Str("If " + cond + " Then ");
        Assign_Stmt(target, a);
        Out_P_Str(" Else ");
        Assign_Stmt(target, b);
        return;
    }
    if (target != Nil_Node && Nd(target).Op == B::Op_Var_Leaf) {
        const Expr_H src = S::Skip_Parens(value);
        const Node_H from =
            src != Nil_Node && Nd(src).Op == B::Op_Var_Leaf ? Nd(src).Leaf_Var() : Nil_Handle;
        S::Check_Ptr_To_Fn(Nd(target).Leaf_Var(), from);
    }
    const Operand l = Tr(target);
    Out_P_Str(Assignment_Text(Strip_Parens(l.Text), l.E, Tr(value), value));
}

std::string Assignment_Text(std::string target_text, const Expr_Type& target, Operand r,
                            Expr_H value) {
    // A procedure variable is assigned as an address on both sides, @fp:=@f: its
    // type keeps no parameter list, so fpc -Mtp refuses fp:=f for a function that
    // has parameters, and @fp:=f always.
    if (Is_Proc_Value(target)) {
        target_text = "@" + Without_At(target_text);
        if (Is_Proc_Value(r.E) && !Is_Address_Form(r.Text))
            target_text.erase(0, 1); // fp:=pick(k), of the procedure type itself
        else if (Is_Proc_Value(r.E))
            r.Text = Strip_Parens(r.Text);
        else
            Mk_Type_Match(r.Text, r.E, target);
    } else {
        Mk_Type_Match(r.Text, r.E, target);
    }
    Null_As_Nil(r.Text, value, target);
    target_text += ":=";
    target_text += r.Text;
    return target_text;
}

} // namespace

std::string Init_Assignment_Text(Node_H v) {
    const storage::Rec_View<storage::Var_Rec> r(v);
    const std::string name = S::Name_2_String(v);
    // A procedure variable takes the routine's address as an assignment statement does.
    if (S::Type_Class(r->Vtype) == S::Ty_Fn_Pointer && S::Has_Init(r->Init_Code)) {
        Expr_Type target;
        Set_Type(target, r->Vtype);
        return Assignment_Text(name, target, Tr(r->Init_Code), r->Init_Code);
    }
    return name + " := " + Init_Value_Text(v);
}

namespace {

bool Is_Procedure_Call(Expr_H callee, const Expr_Type& result) {
    if (result.E_Type == S::Ty_Void) return true;
    if (callee == Nil_Node || Nd(callee).Op != B::Op_Var_Leaf) return false;
    const Node_H v = S::Get_Glob(S::Get_Perm(Nd(callee).Leaf_Var()));
    if (v == Nil_Handle) return false;
    return storage::Rec_View<storage::Xfunc_Rec>(S::Mk_Xref(S::Xfunc, v))->Is_Proc != 0;
}

// Braces inside a comment would end it: they become parentheses.
std::string Unbrace(std::string s) {
    for (char& ch : s) {
        if (ch == '{') ch = '(';
        if (ch == '}') ch = ')';
    }
    return s;
}

// The support unit's variable that takes a discarded value of e's type, or "" when
// it has none for it: a record, an enumeration or any type under a name of the
// program's own, and a procedure value (fpc would call it).
std::string Dummy_Variable(const Expr_Type& e) {
    if (Is_Proc_Value(e)) return {};
    const std::string t = Helper_Type_Name(e);
    bool known = t == "Boolean";
    for (const S::Cast_Type_Info& c : S::Cast_Types)
        known = known || t == c.Name;
    return known ? Helper("Dummy_", t) : std::string();
}

void Call_Stmt(Expr_H n) {
    if (Io_Call_Stmt(n)) return;
    Operand t;
    Mk_Call_Str(n, t.Text, t.E);
    const std::string dummy = Dummy_Variable(t.E);
    // A function called as a statement discards its result, as Turbo Pascal's
    // extended syntax allows, where no Dummy_ variable takes it.
    if (Is_Procedure_Call(Nd(n).Left, t.E) || dummy.empty()) {
        Out_P_Str(t.Text);
        return;
    }
    Out_P_Str(dummy + ":=" + t.Text);
}

// A value computed only to be discarded: into its Dummy_ variable; without one, a
// value that changes nothing is left out and a designator is taken by its address,
// which evaluates what it holds (*next++, a[i++]).
void Discard_Stmt(const Operand& o) {
    const std::string dummy = Dummy_Variable(o.E);
    if (!dummy.empty())
        Out_P_Str(dummy + ":=" + o.Text);
    else if (o.E.Has_Side_Effect)
        Out_P_Str(Helper("Dummy_", "Pointer") + ":=@" + o.Text);
}

void Step_Stmt(const storage::Expr_Node& nd) {
    const bool inc = nd.Op == B::Op_Post_Inc || nd.Op == B::Op_Pre_Inc;
    const Operand l = Tr(nd.Left);
    if (Is_Pointer(l.E)) {
        Out_P_Str(std::string(inc ? "Inc_Pointer(" : "Dec_Pointer(") + l.Text + ", " +
                  Size_Text(Target_Type(l.E)) + ")");
    } else if (S::Is_Bool(l.E.Full_Type)) {
        // b++ makes a _Bool 1; b-- turns it over.
        Out_P_Str(Strip_Parens(l.Text) + (inc ? ":=1" : ":=Ord(" + l.Text + "=0)"));
    } else if (l.E.Has_Side_Effect) {
        Out_P_Str(std::string(inc ? "Inc(" : "Dec(") + l.Text + ")");
    } else if (Is_Float(l.E)) {
        Out_P_Str(Strip_Parens(l.Text) + ":=" + l.Text + (inc ? " + 1.0" : " - 1.0"));
    } else {
        Out_P_Str(Strip_Parens(l.Text) + (inc ? ":=Succ(" : ":=Pred(") + l.Text + ")");
    }
}

void Conditional_Stmt(const storage::Expr_Node& nd) {
    std::string c;
    Expr_Type ce;
    Mk_Bool_Expr_Str(nd.Left, c, ce);
    const storage::Expr_Node br = Nd(nd.Right);
    Out_P_Str("If " + c + " Then");
    Out_P_Newline();
    const Expr_H parts[2] = {br.Left, br.Right};
    for (int i = 0; i < 2; ++i) {
        if (i == 1) {
            Out_P_Str("Else");
            Out_P_Newline();
        }
        output::Indent();
        Out_P_Str("Begin");
        Out_P_Newline();
        Mk_Ex_Stmt(parts[i]);
        Out_P_Newline();
        Out_P_Str("End");
        Out_P_Newline();
        output::Outdent();
    }
}

// ---- Argument lists ----

// The declared parameters of callee's function type (through a pointer to
// function); -1 when none are declared, and false when callee is no function.
// The function type a call goes through: the callee's own type, or for a callee that
// is no plain identifier ((*fp)(x), ops[i](x)) the type of that expression.
Node_H Callee_Type(Node_H callee, Node_H fn_type) {
    return callee != Nil_Handle ? storage::Rec_View<storage::Var_Rec>(callee)->Vtype : fn_type;
}

bool Callee_Function(Node_H fn_type, storage::Type_Rec& f) {
    if (fn_type == S::Nil_Handle) return false;
    f = storage::Get_Rec<storage::Type_Rec>(S::Unclassify(fn_type));
    if (f.Class == S::Ty_Fn_Pointer)
        f = storage::Get_Rec<storage::Type_Rec>(S::Unclassify(f.Ptr_To()));
    return f.Class == S::Ty_Function;
}


// setjmp and longjmp, whose first argument is the jump buffer.
bool Takes_Jump_Buffer(Node_H callee) {
    const std::string name = S::Name_2_String(callee);
    return name == "setjmp" || name == "longjmp";
}

// The arguments of a call for a "..." of the program's function go to va_items,
// each as the item of its type after the promotions.
void Param_Recur(Node_H callee, Node_H fn_type, Expr_H n, bool io, int& pos,
                 std::string& list, std::string* va_items) {
    Expr_H arg = n;
    if (n != Nil_Node && Nd(n).Op == B::Op_Comma) {
        Param_Recur(callee, fn_type, Nd(n).Left, io, pos, list, va_items);
        arg = Nd(n).Right;
    }
    ++pos;
    Operand a = Tr(arg);
    Expr_Type target;
    const bool extra = Get_Param_Type(callee, pos, target, fn_type);
    const bool library = callee != Nil_Handle && S::Is_Library(callee);
    if (extra && va_items != nullptr) {
        if (!va_items->empty()) *va_items += ", ";
        *va_items += Va_Item_Text({a.Text, a.E});
        return;
    }
    if (library && pos == 1 && Takes_Jump_Buffer(callee)) {
        // setjmp and longjmp are the System unit's, whose jmp_buf is a variable
        // parameter: the program's buffer (64 bytes as well) goes through the unit's
        // pointer type to it.
        std::string addr = Strip_Parens(a.Text);
        if (!Is_Pointer(a.E) && !Is_Address_Form(addr)) addr = "@" + addr;
        if (!list.empty()) list += ", ";
        list += Fixed_Name("Jmp_Buf_Ptr") + "(" + addr + ")^";
        return;
    }
    if (!extra || io) {
        // A function passed to a routine of the support unit goes as its address
        // (the unit takes it as a Pointer and calls it with its own type); to the
        // program's own procedure parameters as its address cast to the parameter's
        // type, which keeps no parameter list: fpc -Mtp refuses "@f" there, and "f"
        // when f has parameters.
        if (library && Is_Proc_Value(target) && Is_Proc_Value(a.E)) {
            a.Text = Strip_Parens(a.Text);
            if (!Is_Address_Form(a.Text)) a.Text = "@" + a.Text;
        } else if (Is_Proc_Value(target) && Is_Proc_Value(a.E)) {
            if (Is_Address_Form(a.Text))
                a.Text = Typecast_Name(target.Full_Type) + "(" + Strip_Parens(a.Text) + ")";
        } else if (Is_Proc_Value(target))
            Mk_Type_Match(a.Text, a.E, target);
        else if (target.E_Type != E_No_Type && target.E_Type != E_Extra_Arg)
            Mk_Type_Match(a.Text, a.E, target);
        // A C comparison or flag is an int: Write would print TRUE or FALSE.
        else if (io && a.E.E_Type == E_Boolean)
            a.Text = "Ord(" + a.Text + ")";
        Null_As_Nil(a.Text, arg, target);
        if (!list.empty()) list += ", ";
        list += a.Text;
        return;
    }
    const std::string close = " }";
    if (list.size() >= close.size() &&
        list.compare(list.size() - close.size(), close.size(), close) == 0 &&
        list.find(" {**W002**") != std::string::npos) {
        list.erase(list.size() - close.size());
    } else {
        list += " {**W002**";
    }
    list += ", " + Unbrace(a.Text) + close;
}

} // namespace

void Mk_Ex_Stmt(Expr_H n) {
    if (n == Nil_Node) return;
    const storage::Expr_Node nd = Nd(n);
    if (nd.Op >= B::Cls_Plus_Asg && nd.Op <= B::Cls_Caret_Asg) {
        Compound_Stmt(nd);
        return;
    }
    switch (nd.Op) {
    case B::Op_Assign: Assign_Stmt(nd.Left, nd.Right); return;
    case B::Op_Call: Call_Stmt(n); return;
    case B::Op_Post_Inc:
    case B::Op_Pre_Inc:
    case B::Op_Post_Dec:
    case B::Op_Pre_Dec: Step_Stmt(nd); return;
    case B::Op_Comma: Mk_Comma_Stmt(n); return;
    case B::Op_Cond: Conditional_Stmt(nd); return;
    case B::Op_Paren: Mk_Ex_Stmt(nd.Left); return;
    case B::Op_Cast:
        // (void)f(): the operand as a statement of its own; (void)argc, which only
        // says the value is not wanted, writes nothing.
        if (nd.Left != Nil_Node && Nd(nd.Left).Op == B::Op_Void_Type_Name) {
            if (nd.Right != Nil_Node && Nd(nd.Right).Side_Effect) Mk_Ex_Stmt(nd.Right);
            return;
        }
        break;
    default: break;
    }
    Discard_Stmt(Tr(n));
}

void Mk_Member_Init(const std::string& target, Node_H t, Expr_H list) {
    std::string out = "FillChar(" + target + ", SizeOf(" + target + "), 0)";
    Expr_H cursor = list;
    Member_Assignments(target, t, cursor, out);
    Out_P_Str(out);
}

void Write_Literal_Fills() {
    for (const S::Literal_Fill& f : S::Take_Literal_Fills()) {
        Mk_Member_Init(S::Name_2_String(f.Var), f.Type, f.List);
        Out_P_Str(";");
        Out_P_Newline();
    }
}

void Mk_Comma_Stmt(Expr_H n) {
    if (n == Nil_Node) return;
    const storage::Expr_Node nd = Nd(n);
    if (nd.Op != B::Op_Comma) {
        Mk_Ex_Stmt(n);
        return;
    }
    Mk_Comma_Stmt(nd.Left);
    Out_P_Str("; ");
    Mk_Ex_Stmt(nd.Right);
}

bool Get_Param_Type(Node_H callee, int pos, Expr_Type& out, Node_H fn_type) {
    out = Expr_Type{};
    storage::Type_Rec f;
    if (!Callee_Function(Callee_Type(callee, fn_type), f)) return false;
    Node_H p = f.PList();
    for (int i = 1; i < pos && p != Nil_Handle; ++i)
        p = storage::Rec_View<storage::Var_Rec>(p)->Chain;
    if (p != Nil_Handle) {
        // A parameter used only as a condition is declared Boolean: the argument is
        // converted to that.
        if (Is_Boolean_Var(p))
            out = Boolean_Target();
        else
            Set_Type(out, storage::Rec_View<storage::Var_Rec>(p)->Vtype);
        return false;
    }
    out.E_Type =
        callee != Nil_Handle &&
                S::Has_Qualifier(S::Qk_Extern, storage::Rec_View<storage::Var_Rec>(callee)->Vtype)
            ? E_No_Type
            : E_Extra_Arg;
    return f.PList() != Nil_Handle;
}

std::string Mk_Param_List(Node_H callee, Expr_H args, bool io, Node_H fn_type) {
    if (callee != Nil_Handle) {
        const std::string name = S::Name_2_String(callee);
        io = io || name == "printf" || name == "fprintf" || name == "scanf";
    }
    std::string list;
    int pos = 0;
    const bool va = !io && S::Takes_Va_Items(callee);
    std::string va_items;
    Param_Recur(callee, fn_type, args, io, pos, list, va ? &va_items : nullptr);
    if (va) return list + (list.empty() ? "[" : ", [") + va_items + "]";
    if (io) return list;
    storage::Type_Rec f;
    if (!Callee_Function(Callee_Type(callee, fn_type), f) || f.PList() == Nil_Handle) return "{ " + Unbrace(list) + " **W001** }";
    return list;
}

} // namespace pascal
