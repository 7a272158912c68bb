// Conditional compilation: #if, #ifdef, #ifndef, #elif, #else, #endif, the #if
// expression evaluator, and the skipping of branches that are not taken (copied
// into the Pascal output of pass III with /a).
#pragma once
#include <cstdint>

#include "frontend/lexer.h"

namespace frontend {

// The directive's name token is at the link; its condition follows it.
void Do_If(Link l);
void Do_Ifdef(Link l);
void Do_Ifndef(Link l);
void Do_Else_Elif(Link l, bool is_else);
void Do_Endif();

// The condition of the directive whose name cell is given was false: skips to the
// branch that is read next. The tokens hang at the link of that cell.
void Skip_False(Tok_H cell);
// A taken branch ended at #else or #elif: skips to the matching #endif.
void Skip_Rest(Tok_H cell, bool after_else);

// Precedence of an operator class inside #if; -1 for classes that are no operator.
int If_Precedence(uint8_t cls);

} // namespace frontend
