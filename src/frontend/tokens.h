// Token classes and literal subkinds: the one-byte codes every token carries. The
// classes and the parser's token number of each (Parser_Token) come from the grammar.
#pragma once
#include <cstdint>

#include "base/codes.h"

namespace frontend {

// The token classes, named once in the grammar (Cls_Auto, Cls_Plus, Cls_Ident, ...).
using namespace base::token_classes;

// The slots of Tok_Table: one per class.
constexpr int Tok_Table_Size = Class_Limit;

// Literal subkinds (class Cls_Literal); every other token has Sub_None.
constexpr uint8_t Lit_Octal = 1; // also a lone "0"
constexpr uint8_t Lit_Decimal = 2;
constexpr uint8_t Lit_Float = 3;
constexpr uint8_t Lit_Hex = 4;
constexpr uint8_t Sub_None = 5;
constexpr uint8_t Lit_Char = 6;
constexpr uint8_t Lit_String = 7;
constexpr uint8_t Lit_Named = 9; // name of a constant macro standing for its value

} // namespace frontend
