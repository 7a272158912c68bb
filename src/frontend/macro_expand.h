// Macro expansion in the token list: arguments are collected and expanded,
// substituted into a copy of the body with the "#" and "##" operators, and the
// result is rescanned and spliced in where the macro name was. Expand_Macro itself
// is declared with the lexer's hooks (lexer.h).
#pragma once
#include <cstdint>
#include <string>

#include "frontend/handle_names.h"

namespace frontend {

// One collected argument; the list runs from the last argument to the first.
struct Arg_Rec {
    uint32_t Next = 0;
    Str_H Param;  // the parameter's name
    Tok_H First;  // nil-terminated token list, nil when empty
    Tok_H Last;
    bool Variadic = false; // the rest of the arguments, for a "..." parameter
};
Arg_Rec& Arg(uint32_t a);
// Frees the records of the list with their token lists; args becomes nil.
void Free_Args(uint32_t& args);

// Collects the arguments of the call whose name is the cell (its successor is "(")
// and unlinks "(" ... ")" from the list. With variadic, the last parameter takes the
// rest of the arguments, commas and all, and may be left out. False, with the tokens
// left in place, when arguments are missing.
bool Collect_Args(uint32_t params, Tok_H cell, uint32_t& args, bool variadic = false);
// Replaces the parameters of a body copy; returns the new head (nil when empty).
Tok_H Substitute(Tok_H list, uint32_t args);
// Expands, pastes and marks the list and links rest behind it; returns the head.
Tok_H Rescan(Tok_H list, Tok_H rest);
// Turns target into the string literal spelling the argument.
void Stringize(Tok_H arg_first, Tok_H target);
// The "##" operator: left takes the pasted text and its class.
void Glue(Tok_H left, Tok_H right);
// Copies the cells of a list (not ready) and links rest behind; nil gives rest.
Tok_H Copy_Tokens(Tok_H list, Tok_H rest);
uint32_t Find_Arg(Str_H name, uint32_t args);
// Marks whether a directive line is being read (macro calls then end at its line
// end); returns the previous setting.
bool Set_In_Directive(bool on);

// The text tests of "##" results, by the kind asked for.
bool Glue_Ident_Ok(const std::string& s);
bool Glue_Decimal_Ok(const std::string& s);
bool Glue_Octal_Ok(const std::string& s);
bool Glue_Hex_Ok(const std::string& s);
bool Glue_Float_Ok(const std::string& s);

} // namespace frontend
