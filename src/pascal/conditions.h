// Conditions: the Boolean Pascal text of a C expression used as a condition, its
// negation for the Until of a do-while loop, and the conditional operator ?:.
#pragma once
#include <cstdint>
#include <string>

#include "pascal/type_text.h"
#include "pascal/handle_names.h"

namespace pascal {

// The condition text of n: (x<>0), (a<b), f, (x+1)<>0, (p<>Nil), (True). The record
// ends as Boolean with Is_Bool_Like set; Has_Side_Effect is the expression's.
void Mk_Bool_Expr_Str(Expr_H n, std::string& text, Expr_Type& e);
// The negated condition of n, as Mk_Not_Expr_Str writes it.
std::string Not_Expr_Text(Expr_H n);
// Writes the negated condition of n: the operand of !, the opposite comparison, or
// " Not (" + the condition + ")".
void Mk_Not_Expr_Str(Expr_H n);
// The text of the ?: node n (its Right holds the two branches).
void If_Then_Else(Expr_H n, std::string& text, Expr_Type& e);
// n is c ? a : b between structs or unions that If_Then_Else cannot choose by
// address (a branch is a call): the condition's text and the two branches, for an
// assignment or a return to become an If statement.
bool Record_Choice_Stmt(Expr_H n, std::string& cond, Expr_H& a, Expr_H& b);

} // namespace pascal
