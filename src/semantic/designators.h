// Designated initializers ({ .x = 1, [3] = 7 }): the designations the grammar
// actions keep in an initializer list are placed where they designate, so that the
// list the rest of the model sees is positional: one element per member or array
// element up to the last one initialized, each aggregate element in its own braces,
// the ones left out as 0.
#pragma once
#include <cstdint>

#include "semantic/handle_names.h"

namespace semantic {

// A designated element: the designators (first to last, chained through Right) and
// the value they designate.
Expr_H Mk_Designation(Expr_H designators, Expr_H value);
// A designator of a member by name (".x") or of an element by index ("[3]"),
// followed by next (nil for the last one).
Expr_H Mk_Member_Designator(Str_H name, Expr_H next);
Expr_H Mk_Index_Designator(Expr_H index, Expr_H next);
// Appends the designator d after the chain (nil for none); returns the chain.
Expr_H Append_Designator(Expr_H chain, Expr_H d);

// The initializer init of an object of type t with its designations placed. An
// initializer without designations is returned as it is. One that cannot be placed
// soundly (a member t does not have, an index that is not constant or lies beyond
// the bound, a union member other than the first, an aggregate whose braces were
// left out in a designated list) is reported in Pass III and gives nil (zeros).
Expr_H Place_Designations(Node_H t, Expr_H init);

// The member of the union t that the placed list from cell gives its value to: the
// first, or the one a designation names (a member other than the first); value is
// the cell's value for it.
Node_H Union_Member(Node_H t, Expr_H cell, Expr_H& value);

} // namespace semantic
