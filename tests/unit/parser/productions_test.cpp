// The production names the grammar actions are written against: each still names a
// production of its left-hand side and right-hand-side length, so a grammar edit
// cannot move an action to a production whose operands lie elsewhere on the stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "parse_tables.h"
#include "productions.h"

namespace {

using namespace parser;
namespace tb = parser::tables;

struct Pinned {
    // Used directly as an index into the parse tables, so its range is checked before any lookup.
    int16_t prod;
    // Made from the constant's own spelling by PIN, so a row cannot pair one constant with the
    // name of another.
    const char* name;
    // Kept as a spelling and not as a nonterminal number, so that renumbering the nonterminals
    // leaves the rows valid.
    const char* lhs;
    // Count of symbols on the right-hand side. It is 0 for an empty production such as
    // P_Block_Item_List_Empty and 5 for P_Cond_Expr_Ternary, whose three operands and the two
    // tokens "?" and ":" each count.
    int len;
};

// Every production an action or a parser test names, with the left-hand side and
// length the code relies on.
#define PIN(p, lhs, len)                                                                           \
    { p, #p, lhs, len }
const Pinned Pins[] = {
    PIN(P_Program, "Program", 1),
    PIN(P_Block_Item_List_Empty, "Block_Item_List", 0),
    PIN(P_Declaration_Specs_Only, "Declaration", 2),
    PIN(P_Declaration_Error, "Declaration", 3),
    PIN(P_Declaration_Stray_Rparen, "Declaration", 1),
    PIN(P_Kr_Param_Decls_Empty, "Kr_Param_Decls", 0),
    PIN(P_Local_Declaration_Specs_Only, "Local_Declaration", 2),
    PIN(P_Kr_Param_Decl_Specs_Only, "Kr_Param_Decl", 2),
    PIN(P_Kr_Param_Decl_Declarators, "Kr_Param_Decl", 3),
    PIN(P_Kr_Param_Decl_Error, "Kr_Param_Decl", 2),
    PIN(P_Member_Decl_List_Error, "Member_Decl_List", 3),
    PIN(P_Opt_Ptr_Modifier_Empty, "Opt_Ptr_Modifier", 0),
    PIN(P_Param_Decl_Declarator, "Param_Decl", 2),
    PIN(P_Param_Decl_Abstract, "Param_Decl", 2),
    PIN(P_Opt_Decl_Specs_Empty, "Opt_Decl_Specs", 0),
    PIN(P_Type_Spec_Typedef_Name, "Type_Spec", 1),
    PIN(P_Type_Spec_Struct_Spec, "Type_Spec", 1),
    PIN(P_Type_Spec_Enum_Spec, "Type_Spec", 1),
    PIN(P_Simple_Spec_Char, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Float, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Double, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Int, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Short, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Long, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Unsigned, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Signed, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Void, "Simple_Spec", 1),
    PIN(P_Struct_Or_Union_Struct, "Struct_Or_Union", 1),
    PIN(P_Struct_Or_Union_Union, "Struct_Or_Union", 1),
    PIN(P_Struct_Tag_Open, "Struct_Tag_Open", 2),
    PIN(P_Struct_Open, "Struct_Open", 2),
    PIN(P_Member_Declarator_Declarator, "Member_Declarator", 1),
    PIN(P_Member_Declarator_Bits, "Member_Declarator", 3),
    PIN(P_Enum_Keyword, "Enum_Keyword", 1),
    PIN(P_Func_Declarator_Open, "Func_Declarator_Open", 2),
    PIN(P_Func_Direct_Declarator_No_Params, "Func_Direct_Declarator", 2),
    PIN(P_Func_Direct_Declarator_Kr_Params, "Func_Direct_Declarator", 3),
    PIN(P_Func_Direct_Declarator_Proto_Params, "Func_Direct_Declarator", 3),
    PIN(P_Direct_Declarator_Function, "Direct_Declarator", 1),
    PIN(P_Function_Declarator_Direct, "Function_Declarator", 1),
    PIN(P_Function_Declarator_Pointer, "Function_Declarator", 2),
    PIN(P_Array_Function_Declarator_Direct, "Array_Function_Declarator", 1),
    PIN(P_Array_Function_Declarator_Pointer, "Array_Function_Declarator", 2),
    PIN(P_Array_Declarator_Unsized, "Array_Declarator", 3),
    PIN(P_Array_Declarator_Sized, "Array_Declarator", 4),
    PIN(P_Plain_Init_Declarator, "Plain_Init_Declarator", 1),
    PIN(P_Init_Declarator_Head, "Init_Declarator_Head", 2),
    PIN(P_Init_Declarator_Initialized, "Init_Declarator", 2),
    PIN(P_Initializer_Seq_First, "Initializer_Seq", 1),
    PIN(P_Initializer_Seq_Append, "Initializer_Seq", 3),
    PIN(P_Initializer_Seq_Designated_First, "Initializer_Seq", 2),
    PIN(P_Initializer_Seq_Designated_Append, "Initializer_Seq", 4),
    PIN(P_Designation, "Designation", 2),
    PIN(P_Designator_List_First, "Designator_List", 1),
    PIN(P_Designator_List_Append, "Designator_List", 2),
    PIN(P_Designator_Index, "Designator", 3),
    PIN(P_Designator_Member, "Designator", 2),
    PIN(P_Initializer_Braced, "Initializer", 3),
    PIN(P_Initializer_List_Initializer_Seq, "Initializer_List", 1),
    PIN(P_Initializer_List_Trailing_Comma, "Initializer_List", 2),
    PIN(P_Direct_Declarator_Array, "Direct_Declarator", 4),
    PIN(P_Abstract_Func_Open, "Abstract_Func_Open", 2),
    PIN(P_Direct_Abstract_Func, "Direct_Abstract", 2),
    PIN(P_Direct_Abstract_Func_Params, "Direct_Abstract", 3),
    PIN(P_Direct_Abstract_Bare_Func_Params, "Direct_Abstract", 3),
    PIN(P_Empty_Abstract, "Empty_Abstract", 0),
    PIN(P_Opt_Abstract_Declarator_Abstract, "Opt_Abstract_Declarator", 1),
    PIN(P_Opt_Abstract_Declarator_Empty, "Opt_Abstract_Declarator", 1),
    PIN(P_Block_Item_Statement, "Block_Item", 1),
    PIN(P_Simple_Stmt_Expr, "Simple_Stmt", 1),
    PIN(P_Simple_Stmt_Compound, "Simple_Stmt", 1),
    PIN(P_Simple_Stmt_Do, "Simple_Stmt", 1),
    PIN(P_Simple_Stmt_Break, "Simple_Stmt", 2),
    PIN(P_Simple_Stmt_Continue, "Simple_Stmt", 2),
    PIN(P_Simple_Stmt_Goto, "Simple_Stmt", 3),
    PIN(P_Simple_Stmt_Return, "Simple_Stmt", 1),
    PIN(P_Simple_Stmt_Empty, "Simple_Stmt", 1),
    PIN(P_Closed_Body_Simple, "Closed_Body", 1),
    PIN(P_Closed_Body_While, "Closed_Body", 1),
    PIN(P_Closed_Body_For, "Closed_Body", 1),
    PIN(P_Closed_Body_If_Else, "Closed_Body", 1),
    PIN(P_Closed_Body_Switch, "Closed_Body", 1),
    PIN(P_Open_Body_While, "Open_Body", 1),
    PIN(P_Open_Body_For, "Open_Body", 1),
    PIN(P_Open_Body_If, "Open_Body", 1),
    PIN(P_Open_Body_If_Else, "Open_Body", 1),
    PIN(P_Open_Body_Switch, "Open_Body", 1),
    PIN(P_If_Head, "If_Head", 4),
    PIN(P_If_Else_Head, "If_Else_Head", 3),
    PIN(P_If_Else_Closed, "If_Else_Closed", 2),
    PIN(P_If_Else_Open, "If_Else_Open", 2),
    PIN(P_If_Open, "If_Open", 2),
    PIN(P_Statement_Open, "Statement", 1),
    PIN(P_Expr_Stmt, "Expr_Stmt", 2),
    PIN(P_While_Head, "While_Head", 4),
    PIN(P_While_Closed, "While_Closed", 2),
    PIN(P_While_Open, "While_Open", 2),
    PIN(P_Do_Head, "Do_Head", 1),
    PIN(P_Do_Stmt, "Do_Stmt", 7),
    PIN(P_For_Tail_No_Step, "For_Tail", 2),
    PIN(P_For_Tail_Step, "For_Tail", 3),
    PIN(P_For_Head_Bare, "For_Head", 4),
    PIN(P_For_Head_Cond, "For_Head", 5),
    PIN(P_For_Head_Init, "For_Head", 5),
    PIN(P_For_Head_Init_Cond, "For_Head", 6),
    PIN(P_For_Closed, "For_Closed", 2),
    PIN(P_For_Scope, "For_Scope", 0),
    PIN(P_For_Decl, "For_Decl", 2),
    PIN(P_Closed_Body_For_Decl, "Closed_Body", 1),
    PIN(P_Open_Body_For_Decl, "Open_Body", 1),
    PIN(P_For_Decl_Head_Bare, "For_Decl_Head", 4),
    PIN(P_For_Decl_Head_Cond, "For_Decl_Head", 5),
    PIN(P_For_Decl_Closed, "For_Decl_Closed", 2),
    PIN(P_For_Decl_Open, "For_Decl_Open", 2),
    PIN(P_For_Open, "For_Open", 2),
    PIN(P_Switch_Head, "Switch_Head", 4),
    PIN(P_Switch_Closed, "Switch_Closed", 2),
    PIN(P_Switch_Open, "Switch_Open", 2),
    PIN(P_Return_Stmt_Bare, "Return_Stmt", 2),
    PIN(P_Return_Stmt_Value, "Return_Stmt", 3),
    PIN(P_Label_Name, "Label", 2),
    PIN(P_Label_Case, "Label", 3),
    PIN(P_Label_Case_Error, "Label", 2),
    PIN(P_Label_Default, "Label", 2),
    PIN(P_Comma_Expr_Error, "Comma_Expr", 1),
    PIN(P_Paren_Expr, "Paren_Expr", 3),
    PIN(P_Primary_Expr_Identifier, "Primary_Expr", 1),
    PIN(P_Primary_Expr_Literal, "Primary_Expr", 1),
    PIN(P_Postfix_Expr_Index, "Postfix_Expr", 4),
    PIN(P_Postfix_Expr_Call_No_Args, "Postfix_Expr", 3),
    PIN(P_Postfix_Expr_Call, "Postfix_Expr", 4),
    PIN(P_Postfix_Expr_Member, "Postfix_Expr", 3),
    PIN(P_Postfix_Expr_Arrow, "Postfix_Expr", 3),
    PIN(P_Postfix_Expr_Incdec, "Postfix_Expr", 2),
    PIN(P_Incdec_Op_Inc, "Incdec_Op", 1),
    PIN(P_Incdec_Op_Dec, "Incdec_Op", 1),
    PIN(P_Unary_Expr_Sizeof_Type, "Unary_Expr", 4),
    PIN(P_Unary_Expr_Sizeof, "Unary_Expr", 2),
    PIN(P_Unary_Expr_Prefix_Incdec, "Unary_Expr", 2),
    PIN(P_Unary_Expr_Deref, "Unary_Expr", 2),
    PIN(P_Unary_Expr_Address, "Unary_Expr", 2),
    PIN(P_Unary_Expr_Op, "Unary_Expr", 2),
    PIN(P_Prefix_Incdec_Inc, "Prefix_Incdec", 1),
    PIN(P_Prefix_Incdec_Dec, "Prefix_Incdec", 1),
    PIN(P_Unary_Op_Plus, "Unary_Op", 1),
    PIN(P_Cast_Expr_Cast, "Cast_Expr", 4),
    PIN(P_Postfix_Expr_Compound_Literal, "Postfix_Expr", 6),
    PIN(P_Mul_Expr_Op, "Mul_Expr", 3),
    PIN(P_Mul_Op_Mul, "Mul_Op", 1),
    PIN(P_Add_Expr_Op, "Add_Expr", 3),
    PIN(P_Add_Op_Sub, "Add_Op", 1),
    PIN(P_Shift_Expr_Op, "Shift_Expr", 3),
    PIN(P_Rel_Expr_Op, "Rel_Expr", 3),
    PIN(P_Eq_Expr_Op, "Eq_Expr", 3),
    PIN(P_Bit_And_Expr_Op, "Bit_And_Expr", 3),
    PIN(P_Bit_Xor_Expr_Op, "Bit_Xor_Expr", 3),
    PIN(P_Bit_Or_Expr_Op, "Bit_Or_Expr", 3),
    PIN(P_Log_And_Expr_Op, "Log_And_Expr", 3),
    PIN(P_Log_Or_Expr_Op, "Log_Or_Expr", 3),
    PIN(P_Cond_Expr_Ternary, "Cond_Expr", 5),
    PIN(P_Assign_Expr_Op, "Assign_Expr", 3),
    PIN(P_Comma_Expr_Append, "Comma_Expr", 3),
    PIN(P_Abstract_Declarator_Pointer, "Abstract_Declarator", 2),
    PIN(P_Block_Item_List_Append, "Block_Item_List", 2),
    PIN(P_Compound_Item_List_Empty, "Compound_Item_List", 0),
    PIN(P_Compound_Stmt, "Compound_Stmt", 3),
    PIN(P_Decl_Spec_List_Append, "Decl_Spec_List", 2),
    PIN(P_Decl_Specs, "Decl_Specs", 1),
    PIN(P_Declaration_Init_Declarators, "Declaration", 3),
    PIN(P_Declarator_Base_Identifier, "Declarator_Base", 1),
    PIN(P_Declarator_Base_Paren, "Declarator_Base", 3),
    PIN(P_Declarator_List_Append, "Declarator_List", 3),
    PIN(P_Declarator_List_First, "Declarator_List", 1),
    PIN(P_Declarator_Pointer, "Declarator", 2),
    PIN(P_Direct_Abstract_Array, "Direct_Abstract", 4),
    PIN(P_Direct_Abstract_Bare_Array, "Direct_Abstract", 4),
    PIN(P_Direct_Abstract_Bare_Func, "Direct_Abstract", 2),
    PIN(P_Direct_Abstract_Bare_Unsized_Array, "Direct_Abstract", 3),
    PIN(P_Direct_Abstract_Unsized_Array, "Direct_Abstract", 3),
    PIN(P_Direct_Declarator_Unsized_Array, "Direct_Declarator", 3),
    PIN(P_Enum_Spec_Body, "Enum_Spec", 4),
    PIN(P_Enum_Spec_Tag, "Enum_Spec", 2),
    PIN(P_Enum_Spec_Tag_Body, "Enum_Spec", 5),
    PIN(P_Enumerator_List_Enumerator_Seq, "Enumerator_List", 1),
    PIN(P_Enumerator_List_Trailing_Comma, "Enumerator_List", 2),
    PIN(P_Enumerator_Name, "Enumerator", 1),
    PIN(P_Enumerator_Seq_Append, "Enumerator_Seq", 3),
    PIN(P_Enumerator_Seq_Append_No_Comma, "Enumerator_Seq", 2),
    PIN(P_Enumerator_Seq_First, "Enumerator_Seq", 1),
    PIN(P_Enumerator_Valued, "Enumerator", 3),
    PIN(P_Ext_Decl_List_Append, "Ext_Decl_List", 2),
    PIN(P_Function_Def, "Function_Def", 2),
    PIN(P_Function_Head, "Function_Head", 2),
    PIN(P_Function_Header_Kr_Params, "Function_Header", 2),
    PIN(P_Function_Header_Array_Result, "Function_Header", 2),
    PIN(P_Array_Function_Head, "Array_Function_Head", 2),
    PIN(P_No_Kr_Param_Decls, "No_Kr_Param_Decls", 0),
    PIN(P_Ident_List_Append, "Ident_List", 3),
    PIN(P_Ident_List_First, "Ident_List", 1),
    PIN(P_Init_Declarator_List_Append, "Init_Declarator_List", 3),
    PIN(P_Init_Declarator_List_First, "Init_Declarator_List", 1),
    PIN(P_Kr_Param_Decls_Append, "Kr_Param_Decls", 2),
    PIN(P_Local_Declaration_Init_Declarators, "Local_Declaration", 3),
    PIN(P_Member_Decl_Declarators, "Member_Decl", 3),
    PIN(P_Member_Decl_Anonymous, "Member_Decl", 2),
    PIN(P_Member_Decl_List_Append, "Member_Decl_List", 2),
    PIN(P_Member_Decl_List_Empty, "Member_Decl_List", 0),
    PIN(P_Member_Declarator_List_Append, "Member_Declarator_List", 3),
    PIN(P_Member_Declarator_Unnamed_Bits, "Member_Declarator", 2),
    PIN(P_Member_List, "Member_List", 1),
    PIN(P_Param_List_Append, "Param_List", 3),
    PIN(P_Paren_Abstract, "Paren_Abstract", 3),
    PIN(P_Pointer_Append, "Pointer", 2),
    PIN(P_Pointer_Part_Star, "Pointer_Part", 2),
    PIN(P_Pointer_Part_Star_Specs, "Pointer_Part", 3),
    PIN(P_Proto_Params, "Proto_Params", 1),
    PIN(P_Simple_Spec_Cdecl, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Const, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Fortran, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Interrupt, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Long_Long, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Bool, "Simple_Spec", 1),
    PIN(P_Simple_Spec_List_Append, "Simple_Spec_List", 2),
    PIN(P_Simple_Spec_Pascal, "Simple_Spec", 1),
    PIN(P_Simple_Spec_Volatile, "Simple_Spec", 1),
    PIN(P_Storage_Class_Auto, "Storage_Class", 1),
    PIN(P_Storage_Class_Extern, "Storage_Class", 1),
    PIN(P_Storage_Class_Register, "Storage_Class", 1),
    PIN(P_Storage_Class_Static, "Storage_Class", 1),
    PIN(P_Storage_Class_Typedef, "Storage_Class", 1),
    PIN(P_Stray_Block, "Stray_Block", 3),
    PIN(P_Struct_Spec_Body, "Struct_Spec", 3),
    PIN(P_Struct_Spec_Tag, "Struct_Spec", 1),
    PIN(P_Struct_Spec_Tag_Body, "Struct_Spec", 3),
    PIN(P_Struct_Tag, "Struct_Tag", 2),
    PIN(P_Type_Name, "Type_Name", 2),
    // The productions the parser runs no action for.
    PIN(P_Abstract_Declarator_Direct, "Abstract_Declarator", 1),
    PIN(P_Abstract_Declarator_Pointer_Only, "Abstract_Declarator", 2),
    PIN(P_Accept, "Accept", 2),
    PIN(P_Add_Expr_Mul, "Add_Expr", 1),
    PIN(P_Add_Op_Add, "Add_Op", 1),
    PIN(P_Assign_Expr_Cond, "Assign_Expr", 1),
    PIN(P_Assign_Op_Add, "Assign_Op", 1),
    PIN(P_Assign_Op_And, "Assign_Op", 1),
    PIN(P_Assign_Op_Div, "Assign_Op", 1),
    PIN(P_Assign_Op_Mod, "Assign_Op", 1),
    PIN(P_Assign_Op_Mul, "Assign_Op", 1),
    PIN(P_Assign_Op_Or, "Assign_Op", 1),
    PIN(P_Assign_Op_Plain, "Assign_Op", 1),
    PIN(P_Assign_Op_Shl, "Assign_Op", 1),
    PIN(P_Assign_Op_Shr, "Assign_Op", 1),
    PIN(P_Assign_Op_Sub, "Assign_Op", 1),
    PIN(P_Assign_Op_Xor, "Assign_Op", 1),
    PIN(P_Bit_And_Expr_Eq, "Bit_And_Expr", 1),
    PIN(P_Bit_Or_Expr_Bit_Xor, "Bit_Or_Expr", 1),
    PIN(P_Bit_Xor_Expr_Bit_And, "Bit_Xor_Expr", 1),
    PIN(P_Block_Item_Declaration, "Block_Item", 1),
    PIN(P_Cast_Expr_Unary, "Cast_Expr", 1),
    PIN(P_Closed_Stmt_Labelled, "Closed_Stmt", 2),
    PIN(P_Closed_Stmt_Unlabelled, "Closed_Stmt", 1),
    PIN(P_Comma_Expr_First, "Comma_Expr", 1),
    PIN(P_Compound_Item_List_Append, "Compound_Item_List", 2),
    PIN(P_Cond_Expr_Log_Or, "Cond_Expr", 1),
    PIN(P_Decl_Spec_List_First, "Decl_Spec_List", 1),
    PIN(P_Decl_Spec_Storage_Class, "Decl_Spec", 1),
    PIN(P_Decl_Spec_Type_Spec, "Decl_Spec", 1),
    PIN(P_Declarator_Direct, "Declarator", 1),
    PIN(P_Direct_Abstract_Paren, "Direct_Abstract", 1),
    PIN(P_Direct_Declarator_Base, "Direct_Declarator", 1),
    PIN(P_Empty_Stmt, "Empty_Stmt", 1),
    PIN(P_Eq_Expr_Rel, "Eq_Expr", 1),
    PIN(P_Eq_Op_Eq, "Eq_Op", 1),
    PIN(P_Eq_Op_Ne, "Eq_Op", 1),
    PIN(P_Expr, "Expr", 1),
    PIN(P_Expr_No_Comma, "Expr_No_Comma", 1),
    PIN(P_Ext_Decl_Declaration, "Ext_Decl", 1),
    PIN(P_Ext_Decl_Function_Def, "Ext_Decl", 1),
    PIN(P_Ext_Decl_List_Empty, "Ext_Decl_List", 0),
    PIN(P_Ext_Decl_Stray_Block, "Ext_Decl", 1),
    PIN(P_Init_Declarator_Plain, "Init_Declarator", 1),
    PIN(P_Initializer_Expr, "Initializer", 1),
    PIN(P_Label_List_Append, "Label_List", 2),
    PIN(P_Label_List_First, "Label_List", 1),
    PIN(P_Log_And_Expr_Bit_Or, "Log_And_Expr", 1),
    PIN(P_Log_Or_Expr_Log_And, "Log_Or_Expr", 1),
    PIN(P_Member_Declarator_List_First, "Member_Declarator_List", 1),
    PIN(P_Mul_Expr_Cast, "Mul_Expr", 1),
    PIN(P_Mul_Op_Div, "Mul_Op", 1),
    PIN(P_Mul_Op_Mod, "Mul_Op", 1),
    PIN(P_Open_Stmt_Labelled, "Open_Stmt", 2),
    PIN(P_Open_Stmt_Unlabelled, "Open_Stmt", 1),
    PIN(P_Opt_Decl_Specs_Decl_Specs, "Opt_Decl_Specs", 1),
    PIN(P_Opt_Ptr_Modifier_Far, "Opt_Ptr_Modifier", 1),
    PIN(P_Opt_Ptr_Modifier_Huge, "Opt_Ptr_Modifier", 1),
    PIN(P_Opt_Ptr_Modifier_Near, "Opt_Ptr_Modifier", 1),
    PIN(P_Param_List_First, "Param_List", 1),
    PIN(P_Param_Type_List_Ellipsis, "Param_Type_List", 3),
    PIN(P_Param_Type_List_Param_List, "Param_Type_List", 1),
    PIN(P_Param_Type_List_Trailing_Comma, "Param_Type_List", 2),
    PIN(P_Pointer_Pointer_Part, "Pointer", 1),
    PIN(P_Postfix_Expr_Primary, "Postfix_Expr", 1),
    PIN(P_Primary_Expr_Paren, "Primary_Expr", 1),
    PIN(P_Rel_Expr_Shift, "Rel_Expr", 1),
    PIN(P_Rel_Op_Ge, "Rel_Op", 1),
    PIN(P_Rel_Op_Gt, "Rel_Op", 1),
    PIN(P_Rel_Op_Le, "Rel_Op", 1),
    PIN(P_Rel_Op_Lt, "Rel_Op", 1),
    PIN(P_Shift_Expr_Add, "Shift_Expr", 1),
    PIN(P_Shift_Op_Shl, "Shift_Op", 1),
    PIN(P_Shift_Op_Shr, "Shift_Op", 1),
    PIN(P_Simple_Spec_List_First, "Simple_Spec_List", 1),
    PIN(P_Statement_Closed, "Statement", 1),
    PIN(P_Type_Spec_Simple_Spec, "Type_Spec", 1),
    PIN(P_Unary_Expr_Postfix, "Unary_Expr", 1),
    PIN(P_Unary_Op_Bit_Not, "Unary_Op", 1),
    PIN(P_Unary_Op_Minus, "Unary_Op", 1),
    PIN(P_Unary_Op_Not, "Unary_Op", 1),
};
#undef PIN

// Looks up each pinned number in the tables and compares name, left-hand side and length. The
// three checks cover different slips: the name shows a number that now belongs to another
// production, and the other two show a production that kept its name but changed its shape.
TEST(ProductionNames, KeepTheLeftHandSideAndLengthTheActionsRelyOn) {
    for (const Pinned& c : Pins) {
        // The range checks are ASSERTs because the lines below index the tables with this number.
        // An EXPECT would report a bad number and then still read outside the valid entries.
        // Numbering starts at 1, so 0 is refused too.
        ASSERT_GE(c.prod, 1) << c.name;
        // The bound is inclusive: Num_Productions is itself the number of the last production.
        ASSERT_LE(c.prod, tb::Num_Productions) << c.name;
        // The only check that can tell apart productions of equal shape. P_For_Head_Cond and
        // P_For_Head_Init are both a For_Head of length 5, so if their numbers were swapped the
        // two checks below would still pass. From here on the checks are EXPECTs, so one run lists
        // each row that a renumbering has moved.
        EXPECT_STREQ(tb::Production_Name[c.prod], c.name);
        // Takes two steps, since Prod_Lhs gives the number of a nonterminal and Nonterminal_Name
        // its spelling. EXPECT_STREQ compares the characters; comparing the pointers would say
        // nothing about the names.
        EXPECT_STREQ(tb::Nonterminal_Name[tb::Prod_Lhs[c.prod]], c.lhs) << c.name;
        // A reduction takes this many entries off the parser stack, so an action that finds its
        // operands by their distance from the top depends on it. One symbol more or less in the
        // grammar shifts those distances even when name and left-hand side stay the same.
        EXPECT_EQ(tb::Prod_Length[c.prod], c.len) << c.name;
    }
}

// A production named anywhere in the translator's sources must be pinned above, so
// that a new action cannot rely on a production whose shape nothing checks.
TEST(ProductionNames, EveryNameTheSourcesUseIsPinned) {
    // Filled from the tables and not from Pins, so that a production without a row is still
    // recognised as one when the sources mention it. Only the presence of a name is used below,
    // not its number.
    std::map<std::string, int16_t> known;
    // The counter has to step one past Num_Productions for the loop to end, so the count must stay
    // below 32767, the largest int16_t.
    for (int16_t p = 1; p <= tb::Num_Productions; ++p)
        known[tb::Production_Name[p]] = p;
    // Names in the spelling PIN produced, which is the spelling the scan finds in the sources. A
    // row given twice counts once.
    std::set<std::string> pinned;
    for (const Pinned& c : Pins)
        pinned.insert(c.name);
    // The match is greedy and takes the whole rest of an identifier: P_Declaration_Specs_Only is
    // found as one name and not as a shorter one. Nothing ties the match to the start of a word,
    // so the tail of a longer identifier can match as well; the lookup in known sorts such finds
    // out.
    const std::regex word("P_[A-Za-z0-9_]+");
    // Counts occurrences, not distinct names, and serves only to show that the scan found
    // something.
    int used = 0;
    // ZARV_SOURCE_DIR has to be defined by the build as the path of the source tree. Only its src
    // folder is scanned, so the names in this test do not count as uses.
    const std::filesystem::path src = std::filesystem::path(ZARV_SOURCE_DIR) / "src";
    // Visits subfolders too, so sources in a new folder below src are covered without a change
    // here. If src does not exist, the iterator throws and the test fails.
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        // The extension includes its dot and is compared exactly, so a source with another suffix,
        // such as ".hpp", would need to be added here. Folders meet the same test; skipping one's
        // own entry does not keep the iterator from entering it.
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::string line;
        // Lines are searched as plain text, so a production named in a comment or a string needs a
        // row just as one named in code does. The line number starts at 1 to match what an editor
        // shows.
        for (int no = 1; std::getline(in, line); ++no)
            for (std::sregex_iterator m(line.begin(), line.end(), word), end; m != end; ++m) {
                // Drops matches that are not production names in the tables. The group bounds are
                // an example: P_First_Decl fits the pattern, but the production with its number is
                // called P_Program.
                if (!known.count(m->str())) continue;
                // Counted before the check, so a name without a row still proves that the scan
                // works.
                ++used;
                // An EXPECT lets the scan go on, so a single run lists each place that names an
                // unpinned production, with its file and line.
                EXPECT_TRUE(pinned.count(m->str()))
                    << e.path().string() << ":" << no << ": " << m->str() << " is not pinned";
            }
    }
    // Without this the test would pass with nothing checked, for example if src held no .cpp or .h
    // files or the names in the tables lost their P_ prefix.
    EXPECT_GT(used, 0) << "no production names found under " << src;
}

// The declaration, statement and expression groups must follow one another from P_Program to the
// last production. A number in that range then belongs to exactly one group, and comparing it with
// the bounds is enough to find which.
TEST(ProductionNames, GroupsCoverTheActionProductionsInOrder) {
    EXPECT_EQ(P_First_Decl, P_Program);
    // Both bounds are inclusive. If P_Last_Decl were 100, P_First_Stmt would have to be 101: a
    // higher value would leave a production in no group, a lower one would put it in two.
    EXPECT_EQ(P_Last_Decl + 1, P_First_Stmt);
    EXPECT_EQ(P_Last_Stmt + 1, P_First_Expr);
    // A production added after the last expression production raises Num_Productions and fails
    // here until P_Last_Expr is moved as well.
    EXPECT_EQ(P_Last_Expr, tb::Num_Productions);
    // The sums above still hold when a border slides, as long as both of its bounds move together.
    // These four checks fix where the borders lie by the left-hand sides on either side of them.
    EXPECT_STREQ(tb::Nonterminal_Name[tb::Prod_Lhs[P_Last_Decl]], "Compound_Stmt");
    EXPECT_STREQ(tb::Nonterminal_Name[tb::Prod_Lhs[P_First_Stmt]], "Block_Item");
    // Only the left-hand side is compared. Label has four pinned productions, so changing which of
    // them comes last does not fail this check, while ending the group with another nonterminal
    // does.
    EXPECT_STREQ(tb::Nonterminal_Name[tb::Prod_Lhs[P_Last_Stmt]], "Label");
    EXPECT_STREQ(tb::Nonterminal_Name[tb::Prod_Lhs[P_First_Expr]], "Paren_Expr");
}

} // namespace
