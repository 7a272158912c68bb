// Grammar actions: run by Reduce for each production, keyed by the production
// names of the generated productions.h. They read the right-hand-side values
// (Rhs), write Yyval and steer the token adapter's typedef-name test.
#pragma once
#include <cstdint>

namespace parser {

void Grammar_Action(int16_t p);
// Declarations and the translation unit: the group P_First_Decl to P_Last_Decl.
void Decl_Action(int16_t p);
// Statements: P_First_Stmt to P_Last_Stmt.
void Stmt_Action(int16_t p);
// Expressions: P_First_Expr to P_Last_Expr.
void Expr_Action(int16_t p);

} // namespace parser
