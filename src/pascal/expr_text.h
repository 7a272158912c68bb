// Expression translation: the Pascal text of a C expression tree, built bottom-up,
// with the type record of the result. Operators that Pascal lacks in value position
// (assignments, increments, the comma and the conditional operator) become calls of
// the support unit's helpers; pointer arithmetic becomes address arithmetic on
// PtrInt with explicit element sizes. The text is never cut.
#pragma once
#include <cstdint>
#include <string>

#include "pascal/type_text.h"
#include "pascal/handle_names.h"

namespace pascal {

// The text and record of the tree n. An unknown node kind leaves "<Exp>" and no
// type; the raw tokens *, &, : and ++/-- end the run as internal errors.
void Mk_Expr_Str(Expr_H n, std::string& text, Expr_Type& e);

// The text and record of the call node n as a plain call, for a call in statement
// position.
void Mk_Call_Str(Expr_H n, std::string& text, Expr_Type& e);

// 2 or 4 when the C type of the tree n after the promotions is unsigned of that many
// bytes, whose values Free Pascal may compute in a wider type; 0 otherwise.
uint8_t Wide_Size_Of(Expr_H n);
// The C integer type of the tree n after the promotions and the usual conversions.
Node_H Int_Type_Of(Expr_H n);

// The operand sets that decide where an operand text is put in parentheses.
bool In_Multiplicative_Set(uint8_t op);
bool In_Additive_Set(uint8_t op);
bool In_Comparison_Set(uint8_t op);
bool In_Logical_Set(uint8_t op);

// The text in parentheses when the node kind is in the set and the text is not
// already one parenthesised group.
std::string Wrap(const std::string& text, uint8_t op, bool (*in_set)(uint8_t));
// The same, putting the parentheses around text where it is.
void Wrap_In(std::string& text, uint8_t op, bool (*in_set)(uint8_t));
// The text is one parenthesised group: "(a+b)", not "(a)+(b)".
bool Is_One_Group(const std::string& text);

// Class tests of a record: numeric (integer, floating, integer constant, no type),
// integral (the same without floating), a pointer or pointer to function.
bool Is_Numeric(const Expr_Type& e);
bool Is_Integral(const Expr_Type& e);
bool Is_Pointer(const Expr_Type& e);
// A function or a pointer to one: a Pascal procedure or function value.
bool Is_Proc_Value(const Expr_Type& e);
// The expression n is the constant 0, also as a named constant (NULL).
bool Is_Null_Constant(Expr_H n);
// A null constant n given to a pointer target is Nil: as an integer it would be
// cut to the integer's width.
void Null_As_Nil(std::string& text, Expr_H n, const Expr_Type& target);

// The type name a helper is spelled with (SEq_ + it): Boolean for a Boolean text,
// otherwise Type_Name of the record's type.
std::string Helper_Type_Name(const Expr_Type& e);

// The variable is declared Boolean: every use was as a condition.
bool Is_Boolean_Var(Node_H v);

// The initializer of the variable v translated and converted to v's type: the
// value of its initialising assignment.
std::string Init_Value_Text(Node_H v);

// A call of a routine the file never declares is an error, at its first call: a
// dummy body would compute nothing. A routine of the C library names its header.
void Check_Declared(Expr_H callee);

// C's >> of a negative signed value shifts its sign in, where Pascal's Shr shifts in
// zeros: the routine that does for a value of the record e (SarLongint, SarInt64
// for 8 bytes), empty for an unsigned one.
std::string Sign_Shift_Name(const Expr_Type& e, const std::string& text);

// The text of a procedure or function value as Pascal assigns and calls it: without
// the "@" that a function name carries elsewhere.
std::string Without_At(const std::string& text);

// A procedure value is written as an address where it is a designator: "@f",
// "@o.fn", "@ops[2]" (so fpc does not call it), or as the Pointer that the
// conditional's helpers give; any other one (a call that returns a function
// pointer, a cast) has the procedure type itself.
bool Is_Address_Form(const std::string& text);

} // namespace pascal
