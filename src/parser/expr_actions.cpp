// Actions of the expressions (the Expr group of the grammar): each builds the
// expression tree of its production and its C type, and in Pass II keeps the usage
// marks of the variables it names.
#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/pass.h"
#include "frontend/constants.h"
#include "frontend/macros.h"
#include "frontend/token_replay.h"
#include "frontend/tokens.h"
#include "parser/actions.h"
#include "parser/expr_values.h"
#include "parser/recovery.h"
#include "productions.h"
#include "semantic/access_types.h"
#include "semantic/const_fold.h"
#include "semantic/expr_trees.h"
#include "semantic/init_make.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "semantic/usage_marks.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace parser {

int32_t Const_Expr_Value(const Parse_Value& v, int32_t dflt, Str_H& name) {
    return semantic::Get_Val(v.Node(), dflt, name);
}

void Could_Be_Bool(const Parse_Value& v) {
    semantic::Could_Be_Bool(v.Is_Var != 0, v.V_Type);
}

void Mark_Not_Bool(const Parse_Value& v) {
    semantic::Mark_Not_Bool(v.Is_Var != 0, v.V_Type);
}

void Mark_Not_Bool_Unless(const Parse_Value& v, bool f) {
    if (!f) Mark_Not_Bool(v);
}

void Mark_Address_Used(const Parse_Value& v) {
    semantic::Mark_Address_Used(v.Is_Var != 0, v.V_Type);
}

void Ptr_Arith(const Parse_Value& v) {
    semantic::Ptr_Arith(v.Ptr_Var);
}

void Set_Ptr(Parse_Value& v) {
    v.Ptr_Var = semantic::Designated_Ptr(v.Node(), v.V_Type);
}

namespace {

using base::In_Pass;
using base::Pass;
using semantic::Mk_Tree;
using storage::Nil_Node;

// The value ends as a computed expression: no variable, no designated pointer.
void Not_Var(Parse_Value& v) {
    v.Is_Var = 0;
    v.Ptr_Var = Nil_Handle;
}

Node_H Known_Int() {
    return semantic::Known().Int_Type;
}

// An identifier; undeclared names are declared by the lookup.
// va_start of <stdarg.h> (the routine its macro calls) reads the "..." arguments of
// the function it is in, which must have them: the first passes mark the function,
// whose calls and heading in Pass III then carry the arguments.
void Check_Va_Start(Str_H name) {
    if (!storage::Str_Equal_Text(name, "_Va_Start")) return;
    const Node_H f = Par().Cur_Function;
    if (f != Nil_Handle) {
        const Node_H t = storage::Rec_View<storage::Var_Rec>(f)->Vtype;
        if (semantic::Type_Class(t) == semantic::Ty_Function &&
            storage::Rec_View<storage::Type_Rec>(semantic::Unclassify(t))->Variadic()) {
            if (!In_Pass(Pass::III)) semantic::Mark_Reads_Va(f);
            return;
        }
    }
    if (!In_Pass(Pass::III)) return;
    const std::string fn = f == Nil_Handle
                               ? std::string("?")
                               : storage::Str_To_Text(storage::Rec_View<storage::Var_Rec>(f)->Name);
    base::Report_Error(base::Err::III,
                       "va_start in function " + fn + ", which has no ... parameter");
}

void Identifier(Parse_Value& y) {
    const Str_H name = Rhs(rhs::Primary_Expr_Identifier::Identifier).Name();
    Check_Va_Start(name);
    // Outside Pass I the lookup already gives the permanent record of Pass I, so the
    // Pascal spelling is the same in every pass.
    const Node_H v = semantic::Lookup_Var(name);
    if (v != Nil_Handle) storage::Edit_Rec<storage::Var_Rec>(v, [](storage::Var_Rec& r) { r.Used = 1; });
    y.V_Type = v;
    y.Set_Node(v != Nil_Handle ? storage::Rec_View<storage::Var_Rec>(v)->Vtype
                               : semantic::Nil_Handle);
    semantic::Leaf_Source src;
    src.Var = v;
    y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Var_Leaf);
    y.Is_Var = 1;
    y.Ptr_Var = Nil_Handle;
    if (In_Pass(Pass::II)) Set_Ptr(y);
}

// A literal, by the subkind the lexer gave it.
void Literal(Parse_Value& y) {
    Str_H text = Rhs(rhs::Primary_Expr_Literal::Literal).Name();
    uint8_t sub = Par().Lit_Subkind;
    // A constant macro #undef'd somewhere in the file names no Pascal constant: its
    // use is the literal it stands for here. Its value keeps the macro's name, as in
    // Pass I, so that an array it bounds is the same type in every pass (the variable
    // and its Initnnnn, a member, a parameter).
    Str_H macro;
    if (sub == frontend::Lit_Named && !In_Pass(Pass::I) && frontend::Undefined_Const(text)) {
        macro = text;
        const std::string body = frontend::Const_Macro_Body(text);
        text = storage::Intern_Ordinary(body);
        sub = semantic::Named_Const_Radix(body);
    }
    semantic::Leaf_Source src;
    src.Text = text;
    switch (sub) {
    case frontend::Lit_Float:
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Float_Const);
        y.Set_Node(semantic::Known().Float_Type);
        break;
    case frontend::Lit_String:
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_String);
        y.Set_Node(storage::Node(y.Tree_Ptr).N_Type);
        break;
    case frontend::Lit_Named:
        src.Body = frontend::Const_Macro_Body(text);
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Named_Const);
        y.Set_Node(storage::Node(y.Tree_Ptr).N_Type);
        break;
    case frontend::Lit_Octal:
    case frontend::Lit_Decimal:
    case frontend::Lit_Hex:
    case frontend::Lit_Char: {
        y.Tree_Ptr = frontend::Str_2_Num(storage::Str_To_Text(text), sub, false);
        y.Set_Node(semantic::Mk_Iconst(semantic::Const_Value(y.Tree_Ptr, 0), macro));
        // Pass III keeps the radix and the character form for the Pascal text.
        if (In_Pass(Pass::III) && sub != frontend::Lit_Decimal)
            storage::Node(y.Tree_Ptr).Op =
                sub == frontend::Lit_Char ? base::Op_Char_Const : base::Op_Radix_Const;
        break;
    }
    default:
        // Subkind 8, and any literal of no known subkind: a long zero of type int.
        y.Tree_Ptr = semantic::Mk_Long_Const(0);
        y.Set_Node(Known_Int());
        break;
    }
    Not_Var(y);
}

void Paren_Expr(Parse_Value& y) {
    const Parse_Value& inner = Rhs(rhs::Paren_Expr::Expr);
    y = inner;
    y.Tree_Ptr = Mk_Tree(inner.Tree_Ptr, Nil_Node, base::Op_Paren);
}

void Index(Parse_Value& y) {
    using R = rhs::Postfix_Expr_Index;
    const Parse_Value& array = Rhs(R::Postfix_Expr);
    const Expr_H index = Rhs(R::Expr).Tree_Ptr;
    if (In_Pass(Pass::I)) semantic::Name_Subscript(array.Node(), index);
    Node_H t = y.Node();
    semantic::Index_Exp(t);
    y.Set_Node(t);
    y.Tree_Ptr = Mk_Tree(array.Tree_Ptr, index, base::Op_Subscript);
    if (In_Pass(Pass::II)) {
        Mark_Not_Bool(y);
        Mark_Not_Bool(Rhs(R::Expr));
        Ptr_Arith(y);
    }
    y.Ptr_Var = Nil_Handle;
}

// A call of the function value at position 1 with the argument list args (nil none).
void Call(Parse_Value& y, Expr_H args) {
    if (y.Is_Var && semantic::Call_Implicit(y.V_Type))
        y.Set_Node(storage::Rec_View<storage::Var_Rec>(y.V_Type)->Vtype);
    Node_H t = y.Node();
    semantic::Call_Type(t, y.Is_Var ? y.V_Type : Nil_Handle);
    y.Set_Node(t);
    y.Tree_Ptr = Mk_Tree(Rhs(rhs::Postfix_Expr_Call::Postfix_Expr).Tree_Ptr, args, base::Op_Call);
    if (In_Pass(Pass::II)) {
        Mark_Not_Bool(y);
        // Every argument is a value the callee takes as a number (printf's too).
        Expr_H a = args;
        for (; a != Nil_Node && storage::Node(a).Op == base::Op_Comma; a = storage::Node(a).Left)
            semantic::Mark_Not_Bool_Value(storage::Node(a).Right);
        semantic::Mark_Not_Bool_Value(a);
    }
    Not_Var(y);
}
static_assert(rhs::Postfix_Expr_Call::Postfix_Expr == rhs::Postfix_Expr_Call_No_Args::Postfix_Expr);

// A member access; through "->" the operand is dereferenced first.
void Member(Parse_Value& y, bool arrow) {
    using R = rhs::Postfix_Expr_Member;
    static_assert(R::Postfix_Expr == rhs::Postfix_Expr_Arrow::Postfix_Expr &&
                  R::Identifier == rhs::Postfix_Expr_Arrow::Identifier);
    const Str_H name = Rhs(R::Identifier).Name();
    Node_H t = Rhs(R::Postfix_Expr).Node();
    Expr_H left = Rhs(R::Postfix_Expr).Tree_Ptr;
    uint8_t op = base::Op_Dot;
    if (arrow) {
        if (In_Pass(Pass::I)) semantic::Name_Deref_Operand(left, t);
        semantic::Deref(t);
        op = base::Op_Arrow;
        // An array name stands for its address: a->x is written as a[0].x.
        if (left != Nil_Node && storage::Node(left).Op == base::Op_Addr) {
            const Expr_H inner = storage::Node(left).Left;
            if (inner != Nil_Node && storage::Node(inner).Op == base::Op_Var_Leaf &&
                semantic::Type_Class(storage::Node(inner).N_Type) == semantic::Ty_Array) {
                left = Mk_Tree(inner, semantic::Mk_Int_Const(0), base::Op_Subscript);
                op = base::Op_Dot;
            }
        }
    }
    // A member of an anonymous struct or union member is reached through it.
    for (const Node_H a : semantic::Anonymous_Path(t, name)) {
        left = Mk_Tree(left, semantic::Fieldleaf_Of(a), op);
        op = base::Op_Dot;
        t = storage::Rec_View<storage::Field_Rec>(a)->Field_Type;
    }
    y.Set_Node(semantic::Dot_Exp(t, name));
    y.Tree_Ptr = Mk_Tree(left, semantic::Fieldleaf(name, t), op);
    if (In_Pass(Pass::II)) Mark_Not_Bool(y);
    Not_Var(y);
}

void Post_Incdec(Parse_Value& y) {
    using R = rhs::Postfix_Expr_Incdec;
    y.Tree_Ptr = Mk_Tree(Rhs(R::Postfix_Expr).Tree_Ptr, Nil_Node, Rhs(R::Incdec_Op).Tok_Class);
    if (In_Pass(Pass::II)) Mark_Not_Bool(y);
    y.Is_Var = 0;
}

// An operator token that stands for an operator of another code.
void Operator_Code(Parse_Value& y, uint8_t op) {
    y.Tok_Class = op;
}

// sizeof of a type name or of an expression; Pass I only asks for a Pascal name of
// the operand's type.
void Sizeof(Parse_Value& y, bool type_name) {
    const Parse_Value& operand =
        Rhs(type_name ? rhs::Unary_Expr_Sizeof_Type::Operand : rhs::Unary_Expr_Sizeof::Operand);
    const Node_H t = operand.Node();
    // A string literal (also __func__) is an array of its bytes and a zero.
    const Expr_H inner = type_name ? Nil_Node : semantic::Skip_Parens(operand.Tree_Ptr);
    if (inner != Nil_Node && storage::Node(inner).Op == base::Op_String) {
        const auto n = storage::Str_To_Text(storage::Node(inner).Leaf_Str()).size() + 1;
        y.Tree_Ptr = semantic::Mk_Int_Const(static_cast<int32_t>(n));
        y.Set_Node(Known_Int());
        Not_Var(y);
        return;
    }
    if (In_Pass(Pass::I)) {
        // The name goes on the type itself, not on a storage class or qualifier
        // around it (a static local's).
        if (!type_name && t != semantic::Nil_Handle)
            storage::Edit_Rec<storage::Type_Rec>(semantic::Unclassify(t),
                                                 [](storage::Type_Rec& r) { r.Needs_Name = 1; });
        // An array bound folds sizeof of a type whose size is already known, as the
        // later passes fold their sizeof trees.
        int32_t size = 0;
        if (!semantic::Known_Size(t, size)) size = 0;
        y.Tree_Ptr = semantic::Mk_Int_Const(size);
    } else if (type_name) {
        // The type name's leaf, made with the type name.
        y.Tree_Ptr = Mk_Tree(operand.Tree_Ptr, Nil_Node, base::Op_Sizeof);
    } else {
        semantic::Leaf_Source src;
        src.Type = t;
        y.Tree_Ptr =
            Mk_Tree(semantic::Mk_Leaf(src, base::Op_Type_Name_Tag), Nil_Node, base::Op_Sizeof);
    }
    y.Set_Node(Known_Int());
    Not_Var(y);
}

// The operand cast to the type named by type_name. Pass I retypes the operand's tree
// and adds no node.
void Cast_To(Parse_Value& y, const Parse_Value& type_name, Expr_H operand) {
    const Node_H t = type_name.Node();
    if (In_Pass(Pass::II) && !semantic::Is_Void(t)) semantic::Mark_Not_Bool_Value(operand);
    if (In_Pass(Pass::I)) {
        if (operand != Nil_Node) storage::Node(operand).N_Type = t;
        y.Tree_Ptr = operand;
    } else {
        y.Tree_Ptr = Mk_Tree(type_name.Tree_Ptr, operand, base::Op_Cast);
    }
    y.Set_Node(t);
    Not_Var(y);
}

// (struct point){ 1, 2 }: a compound literal of an aggregate keeps its list for the
// declaration or the assignment that takes it; one of a scalar ((int){ 5 }) is its
// value cast to the type.
void Compound_Literal(Parse_Value& y) {
    using R = rhs::Postfix_Expr_Compound_Literal;
    const Node_H t = Rhs(R::Type_Name).Node();
    const Expr_H list = Rhs(R::Initializer_List).Tree_Ptr;
    if (!semantic::Is_Aggregate_Class(semantic::Type_Class(t))) {
        Cast_To(y, Rhs(R::Type_Name), list == Nil_Node ? Nil_Node : storage::Node(list).Left);
        return;
    }
    const Expr_H n = storage::Get_Node();
    storage::Node(n).Op = base::Op_Compound_Literal;
    storage::Node(n).N_Type = t;
    storage::Node(n).Right = list;
    y.Tree_Ptr = n;
    y.Set_Node(t);
    Not_Var(y);
}

void Cast(Parse_Value& y) {
    using R = rhs::Cast_Expr_Cast;
    Cast_To(y, Rhs(R::Type_Name), Rhs(R::Operand).Tree_Ptr);
}

// The type of a unary operator on an operand of type t: a constant stays a constant
// of the value the operator gives, so a bound or an enumerator written -1 is -1.
Node_H Folded_Unary(uint8_t op, Node_H t) {
    if (t == semantic::Nil_Handle) return t;
    const storage::Rec_View<storage::Type_Rec> r(t);
    if (r->Class != semantic::Ty_Int_Const) return t;
    const int32_t v = r->I_Value();
    switch (op) {
    case base::Op_Neg:
        return semantic::Mk_Iconst(static_cast<int32_t>(0u - static_cast<uint32_t>(v)), Nil_Str);
    case base::Op_Compl: return semantic::Mk_Iconst(~v, Nil_Str);
    case base::Op_Not: return semantic::Mk_Iconst(v == 0 ? 1 : 0, Nil_Str);
    default: return t;
    }
}

// A unary operator on its operand: the value is the operand's.
template <class R> void Unary(Parse_Value& y, uint8_t op) {
    y = Rhs(R::Operand);
    y.Tree_Ptr = Mk_Tree(Rhs(R::Operand).Tree_Ptr, Nil_Node, op);
}

void Prefix_Incdec(Parse_Value& y) {
    using R = rhs::Unary_Expr_Prefix_Incdec;
    Unary<R>(y, Rhs(R::Op).Tok_Class);
    if (In_Pass(Pass::II)) Mark_Not_Bool(y);
    y.Is_Var = 0;
}

void Deref(Parse_Value& y) {
    using R = rhs::Unary_Expr_Deref;
    if (In_Pass(Pass::I))
        semantic::Name_Deref_Operand(Rhs(R::Operand).Tree_Ptr, Rhs(R::Operand).Node());
    Unary<R>(y, base::Op_Deref);
    Node_H t = y.Node();
    semantic::Deref(t);
    y.Set_Node(t);
    if (In_Pass(Pass::II)) Mark_Not_Bool(y);
    Not_Var(y);
}

void Address(Parse_Value& y) {
    Unary<rhs::Unary_Expr_Address>(y, base::Op_Addr);
    y.Set_Node(semantic::Mk_Ptr(y.Node()));
    if (In_Pass(Pass::II)) Mark_Address_Used(y);
    Not_Var(y);
}

void Unary_Op(Parse_Value& y) {
    using R = rhs::Unary_Expr_Op;
    const uint8_t op = Rhs(R::Op).Tok_Class;
    Unary<R>(y, op);
    y.Set_Node(Folded_Unary(op, y.Node()));
    if (In_Pass(Pass::II)) Mark_Not_Bool_Unless(y, op == base::Op_Not);
    Not_Var(y);
}

// A binary operator of type t on its Left and Right operands; the value starts as
// the left operand's.
template <class R> void Binary(Parse_Value& y, Node_H t, uint8_t op, bool numeric) {
    const Parse_Value& l = Rhs(R::Left);
    const Parse_Value& r = Rhs(R::Right);
    if (In_Pass(Pass::II) && numeric) {
        Mark_Not_Bool(l);
        Mark_Not_Bool(r);
    }
    y.Tree_Ptr = Mk_Tree(l.Tree_Ptr, r.Tree_Ptr, op);
    y.Set_Node(t);
    Not_Var(y);
}

// The usual arithmetic conversions of the two operands.
template <class R> Node_H Arith_Of_Operands() {
    return semantic::Arith_Type(semantic::Promote_Type(Rhs(R::Left).Node()),
                                semantic::Promote_Type(Rhs(R::Right).Node()));
}

// An operator whose operands take the usual arithmetic conversions.
template <class R> void Arith_Binary(Parse_Value& y, uint8_t op, bool numeric) {
    Binary<R>(y, Arith_Of_Operands<R>(), op, numeric);
}

void Multiplicative(Parse_Value& y) {
    using R = rhs::Mul_Expr_Op;
    Arith_Binary<R>(y, Rhs(R::Op).Tok_Class, true);
}

void Additive(Parse_Value& y) {
    using R = rhs::Add_Expr_Op;
    const Parse_Value l = Rhs(R::Left);
    const Parse_Value& r = Rhs(R::Right);
    Node_H t = semantic::Promote_Type(l.Node());
    const uint8_t c = semantic::Type_Class(t);
    if (c != semantic::Ty_Pointer && c != semantic::Ty_Fn_Pointer)
        t = semantic::Arith_Type(semantic::Promote_Type(r.Node()), t);
    y.Tree_Ptr = Mk_Tree(l.Tree_Ptr, r.Tree_Ptr, Rhs(R::Op).Tok_Class);
    y.Set_Node(t);
    if (In_Pass(Pass::II)) {
        Mark_Not_Bool(l);
        Mark_Not_Bool(r);
        if (y.Ptr_Var == Nil_Handle) y.Ptr_Var = r.Ptr_Var;
        Ptr_Arith(y);
    }
    y.Is_Var = 0;
}

void Shift(Parse_Value& y) {
    using R = rhs::Shift_Expr_Op;
    Binary<R>(y, semantic::Promote_Type(Rhs(R::Left).Node()), Rhs(R::Op).Tok_Class, true);
}

// A relation: an int.
template <class R> void Comparison(Parse_Value& y) {
    Binary<R>(y, Known_Int(), Rhs(R::Op).Tok_Class, true);
}

// An equality: an int. A variable compared with 0 is tested as a condition tests it;
// compared with anything else, its value counts as a number.
template <class R> void Equality(Parse_Value& y) {
    const Parse_Value& l = Rhs(R::Left);
    const Parse_Value& r = Rhs(R::Right);
    if (In_Pass(Pass::II)) {
        if (!semantic::Is_Zero_Constant(r.Tree_Ptr)) Mark_Not_Bool(l);
        if (!semantic::Is_Zero_Constant(l.Tree_Ptr)) Mark_Not_Bool(r);
    }
    Binary<R>(y, Known_Int(), Rhs(R::Op).Tok_Class, false);
}

// && and ||: both operands may be conditions; an int.
template <class R> void Logical(Parse_Value& y, uint8_t op) {
    if (In_Pass(Pass::II)) {
        Could_Be_Bool(Rhs(R::Left));
        Could_Be_Bool(Rhs(R::Right));
    }
    Binary<R>(y, Known_Int(), op, false);
}

void Ternary(Parse_Value& y) {
    using R = rhs::Cond_Expr_Ternary;
    const Parse_Value& a = Rhs(R::Then);
    const Parse_Value& b = Rhs(R::Else);
    if (In_Pass(Pass::II)) {
        Could_Be_Bool(Rhs(R::Cond));
        Mark_Not_Bool(a);
        Mark_Not_Bool(b);
    }
    // Two structs or unions give one of them: the type of the first.
    if (semantic::Name_Record_Choice(a.Node()))
        y.Set_Node(a.Node());
    else
        y.Set_Node(semantic::Arith_Type(semantic::Promote_Type(a.Node()),
                                               semantic::Promote_Type(b.Node())));
    y.Tree_Ptr = Mk_Tree(Rhs(R::Cond).Tree_Ptr, Mk_Tree(a.Tree_Ptr, b.Tree_Ptr, base::Op_Branches),
                         base::Op_Cond);
    Not_Var(y);
}

void Assign(Parse_Value& y) {
    using R = rhs::Assign_Expr_Op;
    const uint8_t op = Rhs(R::Op).Tok_Class;
    // Every assignment makes its target a number, &=, |= and ^= too: x |= c
    // computes with x's bits, which a Boolean x has not; the value assigned is a
    // number as well.
    if (In_Pass(Pass::II)) {
        Mark_Not_Bool(y);
        Mark_Not_Bool(Rhs(R::Right));
    }
    y.Tree_Ptr = Mk_Tree(Rhs(R::Left).Tree_Ptr, Rhs(R::Right).Tree_Ptr, op);
    y.Is_Var = 0;
}

void Expr_Error(Parse_Value& y) {
    base::Report_Warning("Skipped to here after error in expression");
    Error_Ok();
    y.Set_Node(Known_Int());
    y.Tree_Ptr = semantic::Mk_Long_Const(0);
    Not_Var(y);
}

void Comma_Append(Parse_Value& y) {
    using R = rhs::Comma_Expr_Append;
    const Expr_H l = Rhs(R::Comma_Expr).Tree_Ptr;
    y = Rhs(R::Expr_No_Comma);
    y.Tree_Ptr = Mk_Tree(l, Rhs(R::Expr_No_Comma).Tree_Ptr, base::Op_Comma);
    Not_Var(y);
}

} // namespace

void Expr_Action(int16_t p) {
    Parse_Value& y = Edit_Par().Yyval;
    switch (p) {
    case P_Paren_Expr: Paren_Expr(y); break;
    case P_Primary_Expr_Identifier: Identifier(y); break;
    case P_Primary_Expr_Literal: Literal(y); break;

    case P_Postfix_Expr_Index: Index(y); break;
    case P_Postfix_Expr_Call_No_Args: Call(y, Nil_Node); break;
    case P_Postfix_Expr_Call: Call(y, Rhs(rhs::Postfix_Expr_Call::Comma_Expr).Tree_Ptr); break;
    case P_Postfix_Expr_Member: Member(y, false); break;
    case P_Postfix_Expr_Arrow: Member(y, true); break;
    case P_Postfix_Expr_Incdec: Post_Incdec(y); break;

    case P_Incdec_Op_Inc: Operator_Code(y, base::Op_Post_Inc); break;
    case P_Incdec_Op_Dec: Operator_Code(y, base::Op_Post_Dec); break;
    case P_Prefix_Incdec_Inc: Operator_Code(y, base::Op_Pre_Inc); break;
    case P_Prefix_Incdec_Dec: Operator_Code(y, base::Op_Pre_Dec); break;
    case P_Mul_Op_Mul: Operator_Code(y, base::Op_Mul); break;
    case P_Unary_Op_Plus: Operator_Code(y, base::Op_Plus); break;
    case P_Add_Op_Sub: Operator_Code(y, base::Op_Sub); break;

    case P_Unary_Expr_Sizeof_Type: Sizeof(y, true); break;
    case P_Unary_Expr_Sizeof: Sizeof(y, false); break;
    case P_Unary_Expr_Prefix_Incdec: Prefix_Incdec(y); break;
    case P_Unary_Expr_Deref: Deref(y); break;
    case P_Unary_Expr_Address: Address(y); break;
    case P_Unary_Expr_Op: Unary_Op(y); break;
    case P_Cast_Expr_Cast: Cast(y); break;
    case P_Postfix_Expr_Compound_Literal: Compound_Literal(y); break;

    case P_Mul_Expr_Op: Multiplicative(y); break;
    case P_Add_Expr_Op: Additive(y); break;
    case P_Shift_Expr_Op: Shift(y); break;
    case P_Rel_Expr_Op: Comparison<rhs::Rel_Expr_Op>(y); break;
    case P_Eq_Expr_Op: Equality<rhs::Eq_Expr_Op>(y); break;
    // x & 1 computes with x's bits, which a Boolean x has not.
    case P_Bit_And_Expr_Op: Arith_Binary<rhs::Bit_And_Expr_Op>(y, base::Op_And, true); break;
    case P_Bit_Xor_Expr_Op: Arith_Binary<rhs::Bit_Xor_Expr_Op>(y, base::Op_Xor, true); break;
    case P_Bit_Or_Expr_Op: Arith_Binary<rhs::Bit_Or_Expr_Op>(y, base::Op_Or, true); break;
    case P_Log_And_Expr_Op: Logical<rhs::Log_And_Expr_Op>(y, base::Op_Land); break;
    case P_Log_Or_Expr_Op: Logical<rhs::Log_Or_Expr_Op>(y, base::Op_Lor); break;
    case P_Cond_Expr_Ternary: Ternary(y); break;
    case P_Assign_Expr_Op: Assign(y); break;
    case P_Comma_Expr_Error: Expr_Error(y); break;
    case P_Comma_Expr_Append: Comma_Append(y); break;
    default: break;
    }
}

} // namespace parser
