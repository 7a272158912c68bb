// Grammar actions: run by Reduce for each production, keyed by the production
// names of the generated productions.h. They read the right-hand-side values
// (Rhs), write Yyval and steer the token adapter's typedef-name test.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "parse_tables.h"
#include "parser/parse.h"

namespace parser {

// Per production: whether it has an action. Reduce runs none, and opens no node-store
// bracket, for the others: their value is Yyval as Reduce starts it.
extern const std::array<bool, tables::Num_Productions + 1> Has_Action_Table;
inline bool Has_Action(int16_t p) {
    return p >= 0 && p <= tables::Num_Productions && Has_Action_Table[static_cast<size_t>(p)];
}

void Grammar_Action(int16_t p);
// Declarations and the translation unit: the group P_First_Decl to P_Last_Decl.
void Decl_Action(int16_t p);
// Initializers: the init-declarator and the initializer lists (productions 119 and
// 121 to 127), called by Decl_Action.
void Init_Action(int16_t p);
// The value of a constant expression (an array bound, an enumerator's value, a
// bit field's width): the value of its constant, or the value its tree folds to,
// dflt when it has none; name is the constant macro it was written as (nil none).
int32_t Folded_Value(const Parse_Value& v, int32_t dflt, storage::Str_H& name);
int32_t Folded_Value(const Parse_Value& v, int32_t dflt);
// Statements: P_First_Stmt to P_Last_Stmt.
void Stmt_Action(int16_t p);
// Expressions: P_First_Expr to P_Last_Expr.
void Expr_Action(int16_t p);

} // namespace parser
