// Pascal declarations: parameter and local-variable lists with their Const and Var
// headers (Print_Plist), one declaration with its usage comments, procedure and
// function headings with their Label sections and locals (Print_Decl), and one
// global declaration with the header it needs (Print_Var_Decl).
#pragma once
#include <cstdint>
#include <string>
#include "pascal/handle_names.h"

namespace pascal {

// What the declarations need from the expression translation and the typed-constant
// writer, installed by those units; without them no initialising assignment is
// collected and a typed constant gets no value after its "    = ".
struct Print_Hooks {
    // The assignment of v's initializer, translated and converted to v's type.
    std::string (*Init_Assignment_Text)(Node_H v) = nullptr;
    // Writes the value of the typed constant v.
    void (*Typed_Const_Value)(Node_H v) = nullptr;
};
void Install_Print_Hooks(const Print_Hooks& h);

// Start-up: the full-heading switch set, the Var-header switch and the typed-constant
// flag clear, no storage-class comment pending, no hooks.
void Init_Print();

// Full-heading switch: a function heading is followed by its Label section and its
// locals.
void Set_Full_Heading(bool on);
bool Full_Heading();
// Var-header switch: the next plain variable declaration opens a "Var" section.
void Set_Var_Header(bool on);
bool Var_Header();
// The declaration just printed was a typed constant.
bool Typed_Const();
void Clear_Typed_Const();

// v is declared as a typed constant: outside Pass I, at file level, with an
// initializer whose root is an initializer list or a constant.
bool Is_Typed_Const(Node_H v);
// The function of type fn (or its stored record xfunc) is written as a procedure.
bool Is_Procedure(Node_H fn_type, Node_H xfunc);

// Writes the list from the record first on: each declaration after four blanks,
// separated by ";" and line ends; the last one is left open for the caller.
void Print_Plist(Node_H first);
// Writes one declaration of v, without the leading blanks and the final ";".
void Print_Decl(Node_H v);
// The Pascal spelling of the C label name in the function of record fn: its text,
// or the text with "_L" where that is a Pascal reserved word (begin:), a generated
// label's form, or the spelling of a parameter, local or global it would clash with.
std::string Label_Spelling(Str_H name, Node_H fn);
// Writes one global declaration of v: the "Const" or "Var" line it needs, four
// blanks, the declaration, ";" and the line end.
void Print_Var_Decl(Node_H v);

} // namespace pascal
