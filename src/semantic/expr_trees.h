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

namespace semantic {

using storage::Nil_Node;

// What a leaf is made from: the parser's value of the current symbol.
struct Leaf_Source {
    int16_t Var = -1;  // an identifier's variable record (tag 83)
    int16_t Type = -1; // a type name's type (tag 84)
    uint32_t Text = 0; // the literal's text (129, 131); the macro's name (133)
    std::string Body;  // 133: the first token of the macro's body
};

// ---- Constructors ----

// An inner node; an assignment of a conditional is pushed into its branches.
uint32_t Mk_Tree(uint32_t l, uint32_t r, uint8_t op);
// An initializer-list cell.
uint32_t Mk_Init_Tree(uint32_t l, uint32_t r);
// A variable leaf typed with the record's Vtype.
uint32_t Varleaf(int16_t v);
// A field leaf for the member name of the struct or union t; a member that t does
// not have is replaced by a substitute made for the leaf alone.
uint32_t Fieldleaf(uint32_t name, int16_t t);
// The leaf of the member record f itself.
uint32_t Fieldleaf_Of(int16_t f);
// A string leaf typed pointer to char.
uint32_t Leaf(uint32_t str);
// Integer constants: long, and int at the size of plain int.
uint32_t Mk_Long_Const(int32_t v);
uint32_t Mk_Int_Const(int32_t v);
// A leaf of tag 83 (identifier), 84 (type name), 129 (floating literal), 131 (string
// literal) or 133 (named constant); nil after the internal error of a bad tag or an
// unnamed type.
uint32_t Mk_Leaf(const Leaf_Source& v, uint8_t tag);
// Turns a list built left-recursively (Left the list so far, Right the newest
// element) into one linked through Right in source order, elements in Left.
uint32_t Reverse_List(uint32_t n);
// n with the parentheses around it looked through; nil stays nil.
uint32_t Skip_Parens(uint32_t n);

// The subkind a named constant's body is scanned in: hexadecimal for "0x"/"0X",
// octal for "0" followed by anything else, decimal otherwise.
uint8_t Named_Const_Radix(const std::string& body);

// ---- Values ----

// The value of an integer-constant leaf (casts looked through); dflt otherwise.
int32_t Const_Value(uint32_t n, int32_t dflt);
// The value kept in an integer-constant type, with its name; dflt for other types.
int32_t Get_Val(int16_t t, int32_t dflt, uint32_t& i_name);
int32_t Get_Val(int16_t t, int32_t dflt);

// ---- Typing ----

void Index_Exp(int16_t& t);
void Deref(int16_t& t);
int16_t Dot_Exp(int16_t t, uint32_t name);
// The member named name on the chain from f, -1 (with a warning) when absent.
int16_t Get_Field(uint32_t name, int16_t f);
// The anonymous members (C11) that lead from the struct or union t to its member
// name, outermost first; empty when name is t's own member or no member at all.
std::vector<int16_t> Anonymous_Path(int16_t t, uint32_t name);
// v is the variable called through, or -1.
void Call_Type(int16_t& t, int16_t v);
int16_t Arith_Type(int16_t a, int16_t b);

// The operation is an assignment, a compound assignment, a call or an increment
// or decrement.
bool Is_Side_Effect_Op(uint8_t op);

// Start-up: the side-effect set; the untagged struct and union probes unmade.
void Init_Expr_Trees();

} // namespace semantic
