// Typed constants, local initialisation and array bounds: the value of a global
// initialised at its declaration, written after its "    = " in the shape of its
// type; the initialising assignment of a local at the start of its function body;
// and the comment that marks an array bound written as an expression.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pascal/type_text.h"
#include "pascal/handle_names.h"

namespace pascal {

// Start-up: the typed-constant writer and the initialising assignments (their
// value from the expression translation) are handed to the declaration printer.
void Init_Typed_Consts();

// Writes the value of the typed constant v: its initializer shaped like its type,
// as Boolean when v is used only as a condition.
void Typed_Const_Value(Node_H v);
// Writes init as a value of type t; level 0 is the outermost aggregate, and an
// aggregate at level 1 starts on a new line.
void Mk_In_Expr_Str(Expr_H init, Node_H t, int level);
// Writes the items of one aggregate of type t (an array or a struct), taking its
// values from the cells from cursor on and moving the cursor past them; missing
// values are written as 0 of their type.
void Pout_Comma_List(Expr_H& cursor, Node_H t, int level);

// The routines that an initializer names as values (f, &f, (T)f in a table of
// procedure variables), appended to out.
void Routines_Named(Expr_H init, std::vector<Node_H>& out);

// Pass III: the assignment of a local's initializer as a statement of the function
// body, "x:=5;".
void Do_Local_Init(Node_H v);
// Pass III: a bound that is not a plain constant is marked with a comment (and is
// an error when it cannot be folded to a constant).
// With the name of the declared array (0: none), a bound that does not fold makes it
// a variable-length array, which is not translated.
void Array_Bound_Check(Expr_H bound, Str_H name = Nil_Str);

} // namespace pascal
