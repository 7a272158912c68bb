// Actions of the expressions (the Expr group of the grammar).
//
// So far they give an expression only the type that constant expressions need in
// declarations (array bounds, bit-field widths, enumerator values): an integer or
// character literal and a constant macro's name have their integer-constant type;
// a unary operator on a constant gives the constant of its result; every other
// expression that is more than one operand has no type (-1), so a
// declaration never reads a type from something that is not one. The trees and the
// full typing arrive with the expression actions proper.
#include "base/diagnostics.h"
#include "frontend/constants.h"
#include "frontend/macros.h"
#include "frontend/tokens.h"
#include "parser/actions.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "productions.h"
#include "semantic/types.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace parser {
namespace {

uint32_t Of(int16_t h) {
    return static_cast<uint32_t>(static_cast<int32_t>(h));
}

// The subkind of a constant macro's body text.
uint8_t Text_Subkind(const std::string& s) {
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return frontend::Lit_Hex;
    if (s.size() >= 2 && s[0] == '0') return frontend::Lit_Octal;
    return frontend::Lit_Decimal;
}

// The type of a literal: the integer-constant type of its value (with the macro's
// name for a constant macro), the float type, or none.
int16_t Literal_Type(uint32_t text, uint8_t subkind) {
    switch (subkind) {
    case frontend::Lit_Octal:
    case frontend::Lit_Decimal:
    case frontend::Lit_Hex:
    case frontend::Lit_Char: {
        const frontend::Int_Const c =
            frontend::Convert_Const(storage::Str_To_Text(text), subkind, false);
        return semantic::Mk_Iconst(c.Value, 0);
    }
    case frontend::Lit_Named: {
        const uint32_t m = frontend::Name_Macro(text);
        const uint32_t body = m != 0 ? frontend::Macro(m).Body : 0;
        if (body == 0) return semantic::Nil_Type;
        const std::string s = storage::Str_To_Text(storage::Tok(body).Name);
        const frontend::Int_Const c = frontend::Convert_Const(s, Text_Subkind(s), false);
        return semantic::Mk_Iconst(c.Value, text);
    }
    case frontend::Lit_Float: return semantic::Known().Float_Type;
    default: return semantic::Nil_Type;
    }
}

// The type of a unary operator applied to an operand of type t: a constant stays a
// constant of the value the operator gives (`-1` is -1, so a bound or an enumerator
// written with a minus sign has its negative value); anything else keeps t.
int16_t Folded_Unary(uint8_t op, int16_t t) {
    if (t == semantic::Nil_Type) return t;
    const semantic::Type_Rec r = storage::Get_Type(t);
    if (r.Class != semantic::Ty_Int_Const) return t;
    const int32_t v = r.I_Value();
    switch (op) {
    case frontend::Cls_Minus:
        return semantic::Mk_Iconst(static_cast<int32_t>(0u - static_cast<uint32_t>(v)), 0);
    case frontend::Cls_Tilde: return semantic::Mk_Iconst(~v, 0);
    case frontend::Cls_Not: return semantic::Mk_Iconst(v == 0 ? 1 : 0, 0);
    default: return t;
    }
}

} // namespace

void Expr_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    Parse_Value& y = s.Yyval;
    switch (p) {
    case P_Paren_Expr: y = Rhs(2); break;
    case P_Primary_Expr_Literal: y.V_Name = Of(Literal_Type(Rhs(1).V_Name, s.Lit_Subkind)); break;
    case P_Unary_Expr_Op: {
        const uint8_t op = Rhs(1).Tok_Class;
        y = Rhs(2);
        y.V_Name = Of(Folded_Unary(op, static_cast<int16_t>(y.V_Name & 0xFFFFu)));
        break;
    }
    case P_Cast_Expr_Cast: y = Rhs(2); break;
    case P_Comma_Expr_Append: y = Rhs(3); break;
    case P_Unary_Expr_Sizeof_Type:
    case P_Unary_Expr_Sizeof:
    case P_Rel_Expr_Op:
    case P_Eq_Expr_Op:
    case P_Log_And_Expr_Op:
    case P_Log_Or_Expr_Op: y.V_Name = Of(semantic::Known().Int_Type); break;
    case P_Comma_Expr_Error:
        base::Report_Warning("Skipped to here after error in expression");
        Error_Ok();
        y.V_Name = Of(semantic::Known().Int_Type);
        break;
    case P_Primary_Expr_Identifier:
    case P_Postfix_Expr_Index:
    case P_Postfix_Expr_Call_No_Args:
    case P_Postfix_Expr_Call:
    case P_Postfix_Expr_Member:
    case P_Postfix_Expr_Arrow:
    case P_Postfix_Expr_Incdec:
    case P_Unary_Expr_Prefix_Incdec:
    case P_Unary_Expr_Deref:
    case P_Unary_Expr_Address:
    case P_Mul_Expr_Op:
    case P_Add_Expr_Op:
    case P_Shift_Expr_Op:
    case P_Bit_And_Expr_Op:
    case P_Bit_Xor_Expr_Op:
    case P_Bit_Or_Expr_Op:
    case P_Cond_Expr_Ternary:
    case P_Assign_Expr_Op: y.V_Name = Of(semantic::Nil_Type); break;
    default: break;
    }
}

} // namespace parser
