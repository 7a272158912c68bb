#include "parser/actions.h"

#include <array>

#include "productions.h"

namespace parser {
namespace {

// The productions whose action does nothing: the chain productions that pass their
// symbol's value on (most of them the precedence levels of the expressions), the
// operator tokens whose class is already the operator's code, and the lists whose
// items did their work when they were reduced. They have no case in the switches of
// the action groups; a case added there must take its production off this list.
constexpr int16_t No_Action[] = {
    P_Accept, P_Ext_Decl_List_Empty, P_Ext_Decl_Declaration, P_Ext_Decl_Function_Def,
    P_Ext_Decl_Stray_Block, P_Opt_Ptr_Modifier_Empty, P_Opt_Ptr_Modifier_Near,
    P_Opt_Ptr_Modifier_Huge, P_Opt_Ptr_Modifier_Far, P_Pointer_Pointer_Part,
    P_Param_Type_List_Param_List, P_Param_Type_List_Trailing_Comma,
    P_Param_List_First, P_Opt_Decl_Specs_Decl_Specs, P_Decl_Spec_List_First,
    P_Decl_Spec_Storage_Class, P_Decl_Spec_Type_Spec, P_Simple_Spec_List_First,
    P_Type_Spec_Simple_Spec, P_Direct_Declarator_Base, P_Direct_Declarator_Function,
    P_Declarator_Direct, P_Function_Declarator_Direct, P_Array_Function_Declarator_Direct, P_Init_Declarator_Plain,
    P_Initializer_Expr, P_Direct_Abstract_Paren, P_Abstract_Declarator_Direct,
    P_Abstract_Declarator_Pointer_Only, P_Empty_Abstract, P_Member_Declarator_List_First,
    P_Compound_Item_List_Append, P_Block_Item_Declaration, P_Label_List_First,
    P_Label_List_Append, P_Closed_Stmt_Unlabelled, P_Closed_Stmt_Labelled,
    P_Open_Stmt_Unlabelled, P_Open_Stmt_Labelled, P_Statement_Closed, P_Empty_Stmt,
    P_Primary_Expr_Paren, P_Postfix_Expr_Primary, P_Unary_Expr_Postfix, P_Unary_Op_Minus,
    P_Unary_Op_Not, P_Unary_Op_Bit_Not, P_Cast_Expr_Unary, P_Mul_Expr_Cast, P_Mul_Op_Div,
    P_Mul_Op_Mod, P_Add_Expr_Mul, P_Add_Op_Add, P_Shift_Expr_Add, P_Shift_Op_Shl,
    P_Shift_Op_Shr, P_Rel_Expr_Shift, P_Rel_Op_Lt, P_Rel_Op_Le, P_Rel_Op_Ge, P_Rel_Op_Gt,
    P_Eq_Expr_Rel, P_Eq_Op_Eq, P_Eq_Op_Ne, P_Bit_And_Expr_Eq, P_Bit_Xor_Expr_Bit_And,
    P_Bit_Or_Expr_Bit_Xor, P_Log_And_Expr_Bit_Or, P_Log_Or_Expr_Log_And, P_Cond_Expr_Log_Or,
    P_Assign_Expr_Cond, P_Assign_Op_Plain, P_Assign_Op_Add, P_Assign_Op_Sub, P_Assign_Op_Mul,
    P_Assign_Op_Div, P_Assign_Op_Mod, P_Assign_Op_Shr, P_Assign_Op_Shl, P_Assign_Op_And,
    P_Assign_Op_Or, P_Assign_Op_Xor, P_Expr_No_Comma, P_Comma_Expr_First, P_Expr,
    P_Designation, P_Designator_List_First, P_For_Decl,
};

} // namespace

const std::array<bool, tables::Num_Productions + 1> Has_Action_Table = [] {
    std::array<bool, tables::Num_Productions + 1> t{};
    t.fill(true);
    t[0] = false;
    for (const int16_t p : No_Action) t[static_cast<size_t>(p)] = false;
    return t;
}();

void Grammar_Action(int16_t p) {
    if (p >= P_First_Decl && p <= P_Last_Decl)
        Decl_Action(p);
    else if (p >= P_First_Stmt && p <= P_Last_Stmt)
        Stmt_Action(p);
    else if (p >= P_First_Expr && p <= P_Last_Expr)
        Expr_Action(p);
}

} // namespace parser
