// Actions of the expressions (the Expr group of the grammar): each builds the
// expression tree of its production and its C type, and in Pass II keeps the usage
// marks of the variables it names.
#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/pass.h"
#include "frontend/constants.h"
#include "frontend/macros.h"
#include "frontend/tokens.h"
#include "parser/actions.h"
#include "parser/expr_values.h"
#include "parser/recovery.h"
#include "productions.h"
#include "semantic/access_types.h"
#include "semantic/const_fold.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "semantic/usage_marks.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace parser {

int16_t Value_Type(const Parse_Value& v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v.V_Name));
}

void Set_Value_Type(Parse_Value& v, int16_t t) {
    v.V_Name = static_cast<uint16_t>(t);
}

int32_t Const_Expr_Value(const Parse_Value& v, int32_t dflt, uint32_t& name) {
    return semantic::Get_Val(Value_Type(v), dflt, name);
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
    v.Ptr_Var = semantic::Designated_Ptr(Value_Type(v), v.V_Type);
}

namespace {

using semantic::Mk_Tree;
using storage::Nil_Node;
using base::In_Pass;
using base::Pass;

// The value ends as a computed expression: no variable, no designated pointer.
void Not_Var(Parse_Value& v) {
    v.Is_Var = 0;
    v.Ptr_Var = -1;
}

int16_t Known_Int() {
    return semantic::Known().Int_Type;
}

// The first token of the constant macro's body, "0" when the macro is gone.
std::string Macro_Body_Text(uint32_t name) {
    const uint32_t m = frontend::Name_Macro(name);
    const uint32_t body = m != 0 ? frontend::Macro(m).Body : 0;
    return body != 0 ? storage::Str_To_Text(storage::Tok(body).Name) : std::string("0");
}

// 212: an identifier; undeclared names are declared by the lookup.
void Identifier(Parse_Value& y) {
    const uint32_t name = Rhs(1).V_Name;
    // Outside Pass I the lookup already gives the permanent record of Pass I, so the
    // Pascal spelling is the same in every pass.
    const int16_t v = semantic::Lookup_Var(name);
    if (v != -1) storage::Edit_Rec<storage::Var_Rec>(v, [](storage::Var_Rec& r) { r.Used = 1; });
    y.V_Type = v;
    Set_Value_Type(y, v != -1 ? storage::Get_Var(v).Vtype : semantic::Nil_Type);
    semantic::Leaf_Source src;
    src.Var = v;
    y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Var_Leaf);
    y.Is_Var = 1;
    y.Ptr_Var = -1;
    if (In_Pass(Pass::II)) Set_Ptr(y);
}

// 213: a literal, by the subkind the lexer gave it.
void Literal(Parse_Value& y) {
    const uint32_t text = Rhs(1).V_Name;
    const uint8_t sub = Par().Lit_Subkind;
    semantic::Leaf_Source src;
    src.Text = text;
    switch (sub) {
    case frontend::Lit_Float:
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Float_Const);
        Set_Value_Type(y, semantic::Known().Float_Type);
        break;
    case frontend::Lit_String:
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_String);
        Set_Value_Type(y, storage::Node(y.Tree_Ptr).N_Type);
        break;
    case frontend::Lit_Named:
        src.Body = Macro_Body_Text(text);
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Named_Const);
        Set_Value_Type(y, storage::Node(y.Tree_Ptr).N_Type);
        break;
    case frontend::Lit_Octal:
    case frontend::Lit_Decimal:
    case frontend::Lit_Hex:
    case frontend::Lit_Char: {
        y.Tree_Ptr = frontend::Str_2_Num(storage::Str_To_Text(text), sub, false);
        Set_Value_Type(y, semantic::Mk_Iconst(semantic::Const_Value(y.Tree_Ptr, 0), 0));
        // Pass III keeps the radix and the character form for the Pascal text.
        if (In_Pass(Pass::III) && sub != frontend::Lit_Decimal)
            storage::Node(y.Tree_Ptr).Op =
                sub == frontend::Lit_Char ? base::Op_Char_Const : base::Op_Radix_Const;
        break;
    }
    default:
        // Subkind 8, and any literal of no known subkind: a long zero of type int.
        y.Tree_Ptr = semantic::Mk_Long_Const(0);
        Set_Value_Type(y, Known_Int());
        break;
    }
    Not_Var(y);
}

// 219 and 220: a member access; through "->" the operand is dereferenced first.
void Member(Parse_Value& y, bool arrow) {
    const uint32_t name = Rhs(3).V_Name;
    int16_t t = Value_Type(Rhs(1));
    uint32_t left = Rhs(1).Tree_Ptr;
    uint8_t op = base::Op_Dot;
    if (arrow) {
        if (In_Pass(Pass::I)) semantic::Name_Deref_Operand(left, t);
        semantic::Deref(t);
        op = base::Op_Arrow;
        // An array name stands for its address: a->x is written as a[0].x.
        if (left != Nil_Node && storage::Node(left).Op == base::Op_Addr) {
            const uint32_t inner = storage::Node(left).Left;
            if (inner != Nil_Node && storage::Node(inner).Op == base::Op_Var_Leaf &&
                semantic::Type_Class(storage::Node(inner).N_Type) == semantic::Ty_Array) {
                left = Mk_Tree(inner, semantic::Mk_Int_Const(0), base::Op_Subscript);
                op = base::Op_Dot;
            }
        }
    }
    Set_Value_Type(y, semantic::Dot_Exp(t, name));
    y.Tree_Ptr = Mk_Tree(left, semantic::Fieldleaf(name, t), op);
    if (In_Pass(Pass::II)) Mark_Not_Bool(y);
    Not_Var(y);
}

// 225 and 226: sizeof; Pass I only asks for a Pascal name of the operand's type.
void Sizeof(Parse_Value& y, bool type_name) {
    const Parse_Value& operand = Rhs(type_name ? 3 : 2);
    const int16_t t = Value_Type(operand);
    if (In_Pass(Pass::I)) {
        if (!type_name && t != semantic::Nil_Type)
            storage::Edit_Rec<storage::Type_Rec>(t, [](storage::Type_Rec& r) { r.Needs_Name = 1; });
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
    Set_Value_Type(y, Known_Int());
    Not_Var(y);
}

// 238: a cast. Pass I retypes the operand's tree and adds no node.
void Cast(Parse_Value& y) {
    const int16_t t = Value_Type(Rhs(2));
    const uint32_t operand = Rhs(4).Tree_Ptr;
    if (In_Pass(Pass::I)) {
        if (operand != Nil_Node) storage::Node(operand).N_Type = t;
        y.Tree_Ptr = operand;
    } else {
        y.Tree_Ptr = Mk_Tree(Rhs(2).Tree_Ptr, operand, base::Op_Cast);
    }
    Set_Value_Type(y, t);
    Not_Var(y);
}

// The type of a unary operator on an operand of type t: a constant stays a constant
// of the value the operator gives, so a bound or an enumerator written -1 is -1.
int16_t Folded_Unary(uint8_t op, int16_t t) {
    if (t == semantic::Nil_Type) return t;
    const storage::Type_Rec r = storage::Get_Type(t);
    if (r.Class != semantic::Ty_Int_Const) return t;
    const int32_t v = r.I_Value();
    switch (op) {
    case base::Op_Neg:
        return semantic::Mk_Iconst(static_cast<int32_t>(0u - static_cast<uint32_t>(v)), 0);
    case base::Op_Compl: return semantic::Mk_Iconst(~v, 0);
    case base::Op_Not: return semantic::Mk_Iconst(v == 0 ? 1 : 0, 0);
    default: return t;
    }
}

// A unary operator on the operand $2: the value is the operand's.
void Unary(Parse_Value& y, uint8_t op) {
    y = Rhs(2);
    y.Tree_Ptr = Mk_Tree(Rhs(2).Tree_Ptr, Nil_Node, op);
}

// 240 to 271: a binary operator; the value starts as the left operand's.
void Binary(Parse_Value& y, int16_t t, uint8_t op, bool numeric) {
    const Parse_Value& l = Rhs(1);
    const Parse_Value& r = Rhs(3);
    if (In_Pass(Pass::II) && numeric) {
        Mark_Not_Bool(l);
        Mark_Not_Bool(r);
    }
    y.Tree_Ptr = Mk_Tree(l.Tree_Ptr, r.Tree_Ptr, op);
    Set_Value_Type(y, t);
    Not_Var(y);
}

int16_t Arith_Of_Operands() {
    return semantic::Arith_Type(semantic::Promote_Type(Value_Type(Rhs(1))),
                                semantic::Promote_Type(Value_Type(Rhs(3))));
}

void Additive(Parse_Value& y) {
    const Parse_Value l = Rhs(1);
    const Parse_Value& r = Rhs(3);
    int16_t t = semantic::Promote_Type(Value_Type(l));
    const uint8_t c = semantic::Type_Class(t);
    if (c != semantic::Ty_Pointer && c != semantic::Ty_Fn_Pointer)
        t = semantic::Arith_Type(semantic::Promote_Type(Value_Type(r)), t);
    y.Tree_Ptr = Mk_Tree(l.Tree_Ptr, r.Tree_Ptr, Rhs(2).Tok_Class);
    Set_Value_Type(y, t);
    if (In_Pass(Pass::II)) {
        Mark_Not_Bool(l);
        Mark_Not_Bool(r);
        if (y.Ptr_Var == -1) y.Ptr_Var = r.Ptr_Var;
        Ptr_Arith(y);
    }
    y.Is_Var = 0;
}

} // namespace

void Expr_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    Parse_Value& y = s.Yyval;
    const bool pass2 = In_Pass(Pass::II);
    switch (p) {
    case P_Paren_Expr:
        y = Rhs(2);
        y.Tree_Ptr = Mk_Tree(Rhs(2).Tree_Ptr, Nil_Node, base::Op_Paren);
        break;
    case P_Primary_Expr_Identifier: Identifier(y); break;
    case P_Primary_Expr_Literal: Literal(y); break;

    case P_Postfix_Expr_Index: {
        if (In_Pass(Pass::I)) semantic::Name_Subscript(Value_Type(Rhs(1)), Rhs(3).Tree_Ptr);
        int16_t t = Value_Type(y);
        semantic::Index_Exp(t);
        Set_Value_Type(y, t);
        y.Tree_Ptr = Mk_Tree(Rhs(1).Tree_Ptr, Rhs(3).Tree_Ptr, base::Op_Subscript);
        if (pass2) {
            Mark_Not_Bool(y);
            Ptr_Arith(y);
        }
        y.Ptr_Var = -1;
        break;
    }
    case P_Postfix_Expr_Call_No_Args:
    case P_Postfix_Expr_Call: {
        if (y.Is_Var && semantic::Call_Implicit(y.V_Type))
            Set_Value_Type(y, storage::Get_Var(y.V_Type).Vtype);
        int16_t t = Value_Type(y);
        semantic::Call_Type(t, y.Is_Var ? y.V_Type : -1);
        Set_Value_Type(y, t);
        const uint32_t args = p == P_Postfix_Expr_Call ? Rhs(3).Tree_Ptr : Nil_Node;
        y.Tree_Ptr = Mk_Tree(Rhs(1).Tree_Ptr, args, base::Op_Call);
        if (pass2) Mark_Not_Bool(y);
        Not_Var(y);
        break;
    }
    case P_Postfix_Expr_Member: Member(y, false); break;
    case P_Postfix_Expr_Arrow: Member(y, true); break;
    case P_Postfix_Expr_Incdec:
        y.Tree_Ptr = Mk_Tree(Rhs(1).Tree_Ptr, Nil_Node, Rhs(2).Tok_Class);
        if (pass2) Mark_Not_Bool(y);
        y.Is_Var = 0;
        break;

    // Operator tokens that stand for an operator of another code.
    case P_Incdec_Op_Inc: y.Tok_Class = base::Op_Post_Inc; break;
    case P_Incdec_Op_Dec: y.Tok_Class = base::Op_Post_Dec; break;
    case P_Prefix_Incdec_Inc: y.Tok_Class = base::Op_Pre_Inc; break;
    case P_Prefix_Incdec_Dec: y.Tok_Class = base::Op_Pre_Dec; break;
    case P_Mul_Op_Mul: y.Tok_Class = base::Op_Mul; break;
    case P_Unary_Op_Plus: y.Tok_Class = base::Op_Plus; break;
    case P_Add_Op_Sub: y.Tok_Class = base::Op_Sub; break;

    case P_Unary_Expr_Sizeof_Type: Sizeof(y, true); break;
    case P_Unary_Expr_Sizeof: Sizeof(y, false); break;
    case P_Unary_Expr_Prefix_Incdec: {
        const uint8_t op = Rhs(1).Tok_Class;
        Unary(y, op);
        if (pass2) Mark_Not_Bool(y);
        y.Is_Var = 0;
        break;
    }
    case P_Unary_Expr_Deref: {
        if (In_Pass(Pass::I)) semantic::Name_Deref_Operand(Rhs(2).Tree_Ptr, Value_Type(Rhs(2)));
        Unary(y, base::Op_Deref);
        int16_t t = Value_Type(y);
        semantic::Deref(t);
        Set_Value_Type(y, t);
        if (pass2) Mark_Not_Bool(y);
        Not_Var(y);
        break;
    }
    case P_Unary_Expr_Address:
        Unary(y, base::Op_Addr);
        Set_Value_Type(y, semantic::Mk_Ptr(Value_Type(y)));
        if (pass2) Mark_Address_Used(y);
        Not_Var(y);
        break;
    case P_Unary_Expr_Op: {
        const uint8_t op = Rhs(1).Tok_Class;
        Unary(y, op);
        Set_Value_Type(y, Folded_Unary(op, Value_Type(y)));
        if (pass2) Mark_Not_Bool_Unless(y, op == base::Op_Not);
        Not_Var(y);
        break;
    }
    case P_Cast_Expr_Cast: Cast(y); break;

    case P_Mul_Expr_Op: Binary(y, Arith_Of_Operands(), Rhs(2).Tok_Class, true); break;
    case P_Add_Expr_Op: Additive(y); break;
    case P_Shift_Expr_Op:
        Binary(y, semantic::Promote_Type(Value_Type(Rhs(1))), Rhs(2).Tok_Class, true);
        break;
    case P_Rel_Expr_Op: Binary(y, Known_Int(), Rhs(2).Tok_Class, true); break;
    case P_Eq_Expr_Op: Binary(y, Known_Int(), Rhs(2).Tok_Class, false); break;
    case P_Bit_And_Expr_Op: Binary(y, Arith_Of_Operands(), base::Op_And, false); break;
    case P_Bit_Xor_Expr_Op: Binary(y, Arith_Of_Operands(), base::Op_Xor, false); break;
    case P_Bit_Or_Expr_Op: Binary(y, Arith_Of_Operands(), base::Op_Or, false); break;
    case P_Log_And_Expr_Op:
    case P_Log_Or_Expr_Op:
        if (pass2) {
            Could_Be_Bool(Rhs(1));
            Could_Be_Bool(Rhs(3));
        }
        Binary(y, Known_Int(), p == P_Log_And_Expr_Op ? base::Op_Land : base::Op_Lor, false);
        break;
    case P_Cond_Expr_Ternary: {
        const Parse_Value& a = Rhs(3);
        const Parse_Value& b = Rhs(5);
        if (pass2) Could_Be_Bool(Rhs(1));
        // Two structs or unions give one of them: the type of the first.
        if (semantic::Name_Record_Choice(Value_Type(a)))
            Set_Value_Type(y, Value_Type(a));
        else
            Set_Value_Type(y, semantic::Arith_Type(semantic::Promote_Type(Value_Type(a)),
                                                   semantic::Promote_Type(Value_Type(b))));
        y.Tree_Ptr = Mk_Tree(Rhs(1).Tree_Ptr, Mk_Tree(a.Tree_Ptr, b.Tree_Ptr, base::Op_Branches),
                             base::Op_Cond);
        Not_Var(y);
        break;
    }
    case P_Assign_Expr_Op: {
        const uint8_t op = Rhs(2).Tok_Class;
        // Every assignment makes its target a number, &=, |= and ^= too: x |= c
        // computes with x's bits, which a Boolean x has not.
        if (pass2) Mark_Not_Bool(y);
        y.Tree_Ptr = Mk_Tree(Rhs(1).Tree_Ptr, Rhs(3).Tree_Ptr, op);
        y.Is_Var = 0;
        break;
    }
    case P_Comma_Expr_Error:
        base::Report_Warning("Skipped to here after error in expression");
        Error_Ok();
        Set_Value_Type(y, Known_Int());
        y.Tree_Ptr = semantic::Mk_Long_Const(0);
        Not_Var(y);
        break;
    case P_Comma_Expr_Append: {
        const uint32_t l = Rhs(1).Tree_Ptr;
        y = Rhs(3);
        y.Tree_Ptr = Mk_Tree(l, Rhs(3).Tree_Ptr, base::Op_Comma);
        Not_Var(y);
        break;
    }
    default: break;
    }
}

} // namespace parser
