// Initializers: a declarator followed by "=" and its initializer. A scalar keeps its
// initializer tree in Init_Code; an array, struct or union gets a static record named
// "Init" and four digits that holds the tree and is written once as a Pascal typed
// constant, and the variable's Init_Code names that record. Open arrays take their
// size from the initializer, with the braces of inner aggregates left out as C
// allows.
#pragma once
#include <cstdint>
#include <string_view>
#include "semantic/handle_names.h"

namespace semantic {

// Before the initializer is parsed: completes v's type from Cur_Type (outside Pass
// III) and makes the Init record of an array, struct or union.
void Init_Declare(Node_H v);
// With the parsed initializer tree: declares v (and its Init record) and attaches
// the tree. Returns the record that holds the initializer: in Pass III the stored
// record of the declaration, otherwise v.
Node_H Finish_Declare(Node_H v, Expr_H init);
// A record named "Init" and n in four digits, not yet entered in a scope.
Node_H Mk_Init_Var(int32_t n);
// A record named prefix and n in four digits (more when n needs them), an ordinary
// identifier not yet entered in a scope.
Node_H Mk_Numbered_Var(std::string_view prefix, int32_t n);
// Gives an open array (the Init record k and the variable v) its size from init.
void Set_Up_Init(Node_H k, Node_H v, Expr_H init);
// The number of cells of a list.
int32_t Count_Elems(Expr_H cell);
// The number of elements of type e that the list from cell provides.
int32_t Walk_Init(Node_H e, Expr_H cell);
// The first cell after those that initialize one object of type t; missing trailing
// members of a struct become cells holding 0.
Expr_H Use_Up_One(Node_H t, Expr_H cell);
// old with the type stop under its wrappers replaced by repl.
Node_H Copy_Class(Node_H old, Node_H stop, Node_H repl);

// A value that only the running program has: a variable's value or address (other
// than a function's), a call, an assignment or an increment somewhere in the tree.
bool Has_Run_Time_Value(Expr_H n, int depth = 0);

// The element of one object is given by its own braces, or is a string for a char
// array: it takes exactly one cell.
bool Takes_One_Cell(Node_H t, Expr_H elem);

} // namespace semantic
