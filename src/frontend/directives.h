// Directives other than the conditional ones: #define, #undef, #include, #line,
// #error, #pragma, #message, #exit; and the macros of switch /d.
// A "directive cell" is the cell of the directive's name; the tokens after it hang
// at the link of that cell. Run_Directive (lexer.h) dispatches here.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "frontend/lexer.h"

namespace frontend {

// Processes the token at the link with Prep_Token (line ends kept) until it is a
// finished token or a line end; an empty macro expansion brings the next token up.
Tok_H Prep_Finished(Link l);

void Do_Define(Tok_H cell);
void Do_Undef(Tok_H cell);
void Do_Include(Link l);
void Do_Line(Link l);
[[noreturn]] void Do_Error(Tok_H cell);

// One /d macro; no value means "1", an empty value an empty body.
void Define_Cmdline_Macro(const std::string& name, const std::optional<std::string>& value);

// The token class and subkind a /d value is given by its first characters.
struct Token_Kind {
    uint8_t Class = 0;
    uint8_t Subkind = 0;
};
Token_Kind Cmdline_Value_Kind(const std::string& value);

} // namespace frontend
