// Grammar actions: run by Reduce for each production, keyed by production number.
// They read the right-hand-side values (Rhs), write Yyval and steer the token
// adapter's typedef-name test.
#pragma once
#include <cstdint>

namespace parser {

void Grammar_Action(int16_t p);
// Declarations and the translation unit: productions 2 to 153.
void Decl_Action(int16_t p);
// Statements: productions 154 to 210.
void Stmt_Action(int16_t p);
// Expressions: productions 211 to 291.
void Expr_Action(int16_t p);

} // namespace parser
