// Type names, conversions and literal text: the type record carried with each
// piece of translated Pascal text, the Pascal names of types used in casts and in
// the names of the support unit's helpers, the conversion of a text from one type
// class to another, the handling of enclosing parentheses, and the Pascal spelling
// of C character and string constants.
#pragma once
#include <cstdint>
#include <string>
#include "pascal/handle_names.h"

namespace pascal {

// Classes that exist only for translated text, beside the type classes.
constexpr uint8_t E_Boolean = 17;
constexpr uint8_t E_No_Type = 18;
constexpr uint8_t E_Extra_Arg = 19; // an argument beyond the declared parameters

// What a piece of translated text is.
struct Expr_Type {
    Node_H Full_Type;       // the type with wrappers stripped, nil none
    uint8_t E_Type = E_No_Type;   // type class, or one of the classes above
    bool Has_Side_Effect = false; // an assignment, call, increment or comma inside
    bool Is_Bool_Like = false;    // a Boolean, or the constant 0 or 1
    // 2 or 4: the value of an unsigned C type of that many bytes is right only modulo
    // the type's range (Free Pascal computes sums, products, shifts and negations in a
    // wider type, and some helpers give an unsigned value as signed); 0: in range.
    uint8_t Wide_Size = 0;
};

// The two fixed conversion targets.
Expr_Type Integer_Target();
Expr_Type Boolean_Target();

// The record of a text of type t (-1: no type); both flags cleared.
void Set_Type(Expr_Type& e, Node_H t);

// The "(" at position i is closed exactly by the ")" at position j.
bool Is_Bracketed(const std::string& s, size_t i, size_t j);
// Removes every pair of parentheses that encloses the whole text.
std::string Strip_Parens(const std::string& s);

// The Pascal name of a type in casts and helper names (SEq_Integer, Dummy_Char).
std::string Type_Name(Node_H t);
// The name to cast a value to the type t.
std::string Typecast_Name(Node_H t);
// The type whose Sizeof is one step of a pointer to t: Type_Name, except that an
// array (the row a pointer to an array steps over) is its own named type.
std::string Step_Name(Node_H t);

// The cast that widens a char text to an integer as C does: ShortInt for a signed
// char, so that -3 stays -3; Integer for an unsigned one and for a character
// constant, whose value is never negative.
std::string Char_Widening(const std::string& text, const Expr_Type& src);

// The text cut to its unsigned type (Word(...), Ulongint(...)) where its record says
// the value may lie outside that type; the record is then in range.
void Cut_Wide(std::string& text, Expr_Type& e);
// The same where the target would see the bits above the type (a wider integer, a
// real, a Boolean); whether it cut.
bool Cut_Wide_For(std::string& text, Expr_Type& e, const Expr_Type& target);

// Rewrites text, of the type src, as a value of the type target. A value outside its
// unsigned type is cut first where the target would see the bits above it: a wider
// integer, a real, a Boolean.
void Mk_Type_Match(std::string& text, const Expr_Type& src, const Expr_Type& target);

// The Pascal form of a C character constant of value v ('a', ^J, '''', #$1b).
std::string Char_Constant_Text(int32_t v);
// The text to put between "StrAddr('" and "')" for the bytes of a C string.
std::string String_Literal_Text(const std::string& s);

} // namespace pascal
