// Macro expansion in the token list: arguments are collected and expanded,
// substituted into a copy of the body with the "#" and "##" operators, and the
// result is rescanned and spliced in where the macro name was. Expand_Macro itself
// is declared with the lexer's hooks (lexer.h).
#pragma once
#include <cstdint>
#include <string>

namespace frontend {

// One collected argument; the list runs from the last argument to the first.
struct Arg_Rec {
    uint32_t Next = 0;
    uint32_t Param = 0; // string handle of the parameter's name
    uint32_t First = 0; // nil-terminated token list, nil when empty
    uint32_t Last = 0;
    bool Variadic = false; // the rest of the arguments, for a "..." parameter
};
Arg_Rec& Arg(uint32_t a);
// Frees the records of the list with their token lists; args becomes nil.
void Free_Args(uint32_t& args);

// Collects the arguments of the call whose name is the cell (its successor is "(")
// and unlinks "(" ... ")" from the list. With variadic, the last parameter takes the
// rest of the arguments, commas and all, and may be left out. False, with the tokens
// left in place, when arguments are missing.
bool Collect_Args(uint32_t params, uint32_t cell, uint32_t& args, bool variadic = false);
// Replaces the parameters of a body copy; returns the new head (0 when empty).
uint32_t Substitute(uint32_t list, uint32_t args);
// Expands, pastes and marks the list and links rest behind it; returns the head.
uint32_t Rescan(uint32_t list, uint32_t rest);
// Turns target into the string literal spelling the argument.
void Stringize(uint32_t arg_first, uint32_t target);
// The "##" operator: left takes the pasted text and its class.
void Glue(uint32_t left, uint32_t right);
// Copies the cells of a list (not ready) and links rest behind; nil gives rest.
uint32_t Copy_Tokens(uint32_t list, uint32_t rest);
uint32_t Find_Arg(uint32_t name, uint32_t args);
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
