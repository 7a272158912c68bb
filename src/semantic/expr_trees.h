// Expression trees: the constructors of inner nodes and leaves, the values of
// constant leaves, and the routines that give the C type of subscripts,
// dereferences, member accesses, calls and arithmetic while a tree is built. The
// nodes themselves live in the expression-node arena (storage/expr_nodes.h).
#pragma once
#include <cstdint>
#include <vector>
#include <string>

#include "base/codes.h"
#include "storage/expr_nodes.h"
#include "semantic/handle_names.h"

namespace semantic {

using storage::Nil_Node;

// What a leaf is made from: the parser's value of the current symbol.
struct Leaf_Source {
    Node_H Var;  // an identifier's variable record (tag 83)
    Node_H Type; // a type name's type (tag 84)
    Str_H Text;        // the literal's text (129, 131); the macro's name (133)
    std::string Body;  // 133: the first token of the macro's body
};

// ---- Constructors ----

// An inner node; an assignment of a conditional is pushed into its branches.
Expr_H Mk_Tree(Expr_H l, Expr_H r, uint8_t op);
// An initializer-list cell.
Expr_H Mk_Init_Tree(Expr_H l, Expr_H r);
// A variable leaf typed with the record's Vtype.
Expr_H Varleaf(Node_H v);
// A field leaf for the member name of the struct or union t; a member that t does
// not have is replaced by a substitute made for the leaf alone.
Expr_H Fieldleaf(Str_H name, Node_H t);
// The leaf of the member record f itself.
Expr_H Fieldleaf_Of(Node_H f);
// A string leaf typed pointer to char.
Expr_H Leaf(Str_H str);
// Integer constants: long, and int at the size of plain int.
Expr_H Mk_Long_Const(int32_t v);
Expr_H Mk_Int_Const(int32_t v);
// A leaf of tag 83 (identifier), 84 (type name), 129 (floating literal), 131 (string
// literal) or 133 (named constant); nil after the internal error of a bad tag or an
// unnamed type.
Expr_H Mk_Leaf(const Leaf_Source& v, uint8_t tag);
// Turns a list built left-recursively (Left the list so far, Right the newest
// element) into one linked through Right in source order, elements in Left.
Expr_H Reverse_List(Expr_H n);
// n with the parentheses around it looked through; nil stays nil.
Expr_H Skip_Parens(Expr_H n);

// The subkind a named constant's body is scanned in: hexadecimal for "0x"/"0X",
// octal for "0" followed by anything else, decimal otherwise.
uint8_t Named_Const_Radix(const std::string& body);

// ---- Values ----

// The value of an integer-constant leaf (casts looked through); dflt otherwise.
int32_t Const_Value(Expr_H n, int32_t dflt);
// n is the integer constant 0 (a literal or a constant macro of that value), through
// parentheses.
bool Is_Zero_Constant(Expr_H n);
// The value kept in an integer-constant type, with its name; dflt for other types.
int32_t Get_Val(Node_H t, int32_t dflt, Str_H& i_name);
int32_t Get_Val(Node_H t, int32_t dflt);

// ---- Typing ----

void Index_Exp(Node_H& t);
void Deref(Node_H& t);
Node_H Dot_Exp(Node_H t, Str_H name);
// The member named name on the chain from f, -1 (with a warning) when absent.
Node_H Get_Field(Str_H name, Node_H f);
// The anonymous members (C11) that lead from the struct or union t to its member
// name, outermost first; empty when name is t's own member or no member at all.
std::vector<Node_H> Anonymous_Path(Node_H t, Str_H name);
// v is the variable called through, or -1.
void Call_Type(Node_H& t, Node_H v);
Node_H Arith_Type(Node_H a, Node_H b);

// A leaf: its payload (a record, a string, a value, a type) stands where other nodes
// have their left operand.
bool Is_Leaf_Op(uint8_t op);

// The operation is an assignment, a compound assignment, a call or an increment
// or decrement.
bool Is_Side_Effect_Op(uint8_t op);

// Start-up: the side-effect set; the untagged struct and union probes unmade.
void Init_Expr_Trees();

} // namespace semantic
