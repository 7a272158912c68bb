// Numeric and character constants: the lexical form of numbers, the conversion of
// integer and character literal texts into typed constants, and the escapes of
// string literals.
#pragma once
#include <cstdint>
#include <string>

#include "base/codes.h"
#include "frontend/handle_names.h"

namespace frontend {

// Integer type codes of constants (also the Const_Size of their nodes).
using base::Const_Int;
using base::Const_Long;
using base::Const_Uint;
using base::Const_Llong;
using base::Const_Ulong;
using base::Const_Ullong;

// Reads the rest of a number whose first character (a digit or ".") has been taken
// with Get_Char. text receives the normal form ("0X" prefix, suffixes "U", "L",
// "UL"); cls becomes Cls_Illegal on the errors that make the token illegal.
// Returns the literal subkind (Lit_Octal, Lit_Decimal, Lit_Float, Lit_Hex).
uint8_t Scan_Number(char first, std::string& text, uint8_t& cls);

// The type code after the suffix letter "U" or "L"; any other letter is an internal
// error.
uint8_t Do_Let(uint8_t t, char letter);

// Value and type code of an integer or character literal text (subkind Lit_Char,
// Lit_Decimal, Lit_Hex, anything else octal), with the warnings of the conversion.
// The value is the 16-bit value (sign- or zero-extended) for codes 0 and 1.
struct Int_Const {
    uint8_t Size = Const_Int;
    int64_t Value = 0; // 16, 32 or 64 bits by the size
};
Int_Const Convert_Const(const std::string& text, uint8_t subkind, bool force_long);

// The integer-constant leaf (Op_Int_Const) for a literal text; force_long is set by #if.
Expr_H Str_2_Num(const std::string& text, uint8_t subkind, bool force_long);

// Replaces a string literal's text (quotes, raw escapes) by the bytes it denotes,
// without the quotes. A text that does not start with a double quote is unchanged.
void Convert_Str(std::string& text);

} // namespace frontend
