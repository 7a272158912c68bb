// Compound literals of aggregates inside functions ((struct pt){ k, 2 } as an
// argument, a return value, an operand of &): in C each is an object of its block,
// initialized each time the statement that holds it runs. Each becomes a hidden
// local of the routine (named "Lit" and the number of its record) that takes the
// literal's place in the tree; Pass III fills it just before the statement.
#pragma once
#include <cstdint>
#include <vector>

#include "semantic/handle_names.h"

namespace semantic {

// Where the tree stands: a whole statement (an expression statement, a return, the
// condition of an if, the expression of a switch, the first clause of a for), or
// the initializer of a local declaration. The literal that an assignment statement
// or a declaration takes whole (x = (T){ ... }, T v = (T){ ... }) stays theirs.
enum class Literal_Place : uint8_t { Statement, Initializer };

// Declares the hidden locals of the compound literals of tree and puts a leaf of
// each in its literal's place. Called in every pass at the same points, so that the
// records match. A literal whose values would be computed too early (one in an
// operand that C evaluates after another, or only sometimes: after &&, ||, a
// comma or in a branch of ?:, unless its values are constants) is left as it is.
void Declare_Literals(Expr_H tree, Literal_Place place);

// A hidden local to be filled before its statement: the record, its type and the
// literal's initializer list.
struct Literal_Fill {
    Node_H Var;
    Node_H Type;
    Expr_H List;
};
// The fills that Declare_Literals gave in Pass III since the last call, innermost
// literals first; the list is emptied.
std::vector<Literal_Fill> Take_Literal_Fills();

// Start-up: no fill pending.
void Init_Compound_Literals();

} // namespace semantic
