// Expression statements and call arguments: a C expression used as a statement is
// written in the direct Pascal forms (assignment, Inc, Succ, procedure call) rather
// than through the value-position helpers; a comma expression becomes several
// statements. Also the argument lists of calls, with the warning comments of calls
// that do not match the declared parameters.
#pragma once
#include <cstdint>
#include <string>

#include "pascal/type_text.h"
#include "pascal/handle_names.h"

namespace pascal {

// Writes the statement of expression n (nil: nothing); the caller ends it with ";".
void Mk_Ex_Stmt(Expr_H n);
// Before a statement: the hidden locals of its compound literals are filled, each
// in a line of its own (nothing when it has none).
void Write_Literal_Fills();
// Writes the parts of the comma node n as statements separated by "; ".
void Mk_Comma_Stmt(Expr_H n);
// The object written target, of the aggregate type t, given the initializer list
// (its designations placed): it is cleared, then each value the list gives is
// assigned to its member or element in C's order, as statements separated by "; ".
void Mk_Member_Init(const std::string& target, Node_H t, Expr_H list);
// The assignment that gives the global v its initializer at the start of the main
// body, "x := 5" ("@fp:=@f" for a procedure variable).
std::string Init_Assignment_Text(Node_H v);

// The argument list text of a call of callee (its variable record, -1 when the callee
// is no plain identifier) with the argument tree args (a left-leaning chain of comma
// nodes); io is set for printf and scanf. A list that cannot be passed becomes a
// comment beginning with "{", written straight after the callee's name. fn_type is
// the type of a callee that is no plain identifier ((*fp)(x), ops[i](x)), whose
// parameters then convert the arguments.
std::string Mk_Param_List(Node_H callee, Expr_H args, bool io, Node_H fn_type = Nil_Handle);
// The record of callee's declared parameter number pos (from 1) in out; true when
// the argument lies beyond a non-empty declared parameter list.
bool Get_Param_Type(Node_H callee, int pos, Expr_Type& out, Node_H fn_type = Nil_Handle);

} // namespace pascal
