// Token classes: the one-byte code every token carries. The parser's token number
// is the class code + 259 (end of file is 0); operator expression nodes reuse the
// codes of their tokens.
#pragma once
#include <cstdint>

#include "base/codes.h"

namespace frontend {

// Keywords (always reserved).
constexpr uint8_t Cls_Auto = 0;
constexpr uint8_t Cls_Static = 1;
constexpr uint8_t Cls_Extern = 2;
constexpr uint8_t Cls_Register = 3;
constexpr uint8_t Cls_Typedef = 4;
constexpr uint8_t Cls_Char = 5;
constexpr uint8_t Cls_Float = 6;
constexpr uint8_t Cls_Double = 7;
constexpr uint8_t Cls_Int = 8;
constexpr uint8_t Cls_Short = 9;
constexpr uint8_t Cls_Long = 10;
constexpr uint8_t Cls_Unsigned = 11;
constexpr uint8_t Cls_Signed = 12;
constexpr uint8_t Cls_Void = 13;
constexpr uint8_t Cls_Const = 14;
constexpr uint8_t Cls_Volatile = 15;
constexpr uint8_t Cls_Struct = 16;
constexpr uint8_t Cls_Union = 17;
constexpr uint8_t Cls_Enum = 18;
constexpr uint8_t Cls_If = 19;   // also the directive
constexpr uint8_t Cls_Else = 20; // also the directive
constexpr uint8_t Cls_While = 21;
constexpr uint8_t Cls_For = 22;
constexpr uint8_t Cls_Do = 23;
constexpr uint8_t Cls_Switch = 24;
constexpr uint8_t Cls_Case = 25;
constexpr uint8_t Cls_Default = 26;
constexpr uint8_t Cls_Break = 27;
constexpr uint8_t Cls_Continue = 28;
constexpr uint8_t Cls_Return = 29;
constexpr uint8_t Cls_Goto = 30;
constexpr uint8_t Cls_Sizeof = 31;

// Operators and punctuation.
// (named once with the operation codes of expression nodes)
using base::Cls_Amp;
using base::Cls_Amp2;
using base::Cls_Amp_Asg;
using base::Cls_And_And;
using base::Cls_Arrow;
using base::Cls_Assign;
using base::Cls_Bar;
using base::Cls_Bar_Asg;
using base::Cls_Caret;
using base::Cls_Caret_Asg;
using base::Cls_Colon;
using base::Cls_Comma;
using base::Cls_Dec;
using base::Cls_Dot;
using base::Cls_Ellipsis;
using base::Cls_Eq;
using base::Cls_Ge;
using base::Cls_Gt;
using base::Cls_Inc;
using base::Cls_Lbrace;
using base::Cls_Lbrack;
using base::Cls_Le;
using base::Cls_Lparen;
using base::Cls_Lt;
using base::Cls_Minus;
using base::Cls_Minus2;
using base::Cls_Minus_Asg;
using base::Cls_Ne;
using base::Cls_Not;
using base::Cls_Or_Or;
using base::Cls_Pct_Asg;
using base::Cls_Percent;
using base::Cls_Plus;
using base::Cls_Plus2;
using base::Cls_Plus_Asg;
using base::Cls_Quest;
using base::Cls_Rbrace;
using base::Cls_Rbrack;
using base::Cls_Rparen;
using base::Cls_Semi;
using base::Cls_Shl;
using base::Cls_Shl_Asg;
using base::Cls_Shr;
using base::Cls_Shr_Asg;
using base::Cls_Slash;
using base::Cls_Slash_Asg;
using base::Cls_Star;
using base::Cls_Star2;
using base::Cls_Star_Asg;
using base::Cls_Tilde;

constexpr uint8_t Cls_Literal = 82;   // "R": subkind tells which (below)
constexpr uint8_t Cls_Ident = 83;     // "S"
constexpr uint8_t Cls_Type_Name = 84; // "T": typedef name, set by the parser's token adapter
constexpr uint8_t Cls_Illegal = 85;   // "U"

// Dialect keywords, reserved only for some compiler vendors and never under /s.
constexpr uint8_t Cls_Near = 86;
constexpr uint8_t Cls_Huge = 87;
constexpr uint8_t Cls_Far = 88;
constexpr uint8_t Cls_Cdecl = 89;
constexpr uint8_t Cls_Pascal = 90;
constexpr uint8_t Cls_Fortran = 91;
constexpr uint8_t Cls_Interrupt = 92;

constexpr uint8_t Cls_Eof = 93;
constexpr uint8_t Cls_Eol = 94;
constexpr uint8_t Cls_Hash = 95;      // "#"
constexpr uint8_t Cls_Hash_Hash = 96; // "##"
constexpr uint8_t Cls_Dot_Dot = 97;   // ".."
constexpr uint8_t Cls_End = 98;       // the sentinel Tok_End

// Directive names ("if" and "else" use Cls_If and Cls_Else).
constexpr uint8_t Cls_Define = 99;
constexpr uint8_t Cls_Defined = 100;
constexpr uint8_t Cls_Undef = 101;
constexpr uint8_t Cls_Include = 102;
constexpr uint8_t Cls_Ifdef = 103;
constexpr uint8_t Cls_Ifndef = 104;
constexpr uint8_t Cls_Endif = 105;
constexpr uint8_t Cls_Elif = 106;
constexpr uint8_t Cls_Line = 107;
constexpr uint8_t Cls_Error = 108;
constexpr uint8_t Cls_Pragma = 109;

constexpr uint8_t Cls_Body_Hash = 110;      // "#" inside a macro body
constexpr uint8_t Cls_Body_Hash_Hash = 111; // "##" inside a macro body
constexpr uint8_t Cls_No_Expand = 112;      // "p": identifier never expanded again

// Predefined macros, held in their table entries.
constexpr uint8_t Cls_Line_Macro = 113; // __LINE__
constexpr uint8_t Cls_File_Macro = 114; // __FILE__
constexpr uint8_t Cls_Date_Macro = 115; // __DATE__
constexpr uint8_t Cls_Time_Macro = 116; // __TIME__
constexpr uint8_t Cls_Stdc_Macro = 117; // __STDC__

constexpr uint8_t Cls_Exit = 136;    // directive
constexpr uint8_t Cls_Message = 137; // directive
// Spare slots used while installing the compiler-vendor macros.
constexpr uint8_t Cls_Vendor_1 = 138;
constexpr uint8_t Cls_Vendor_2 = 139;
constexpr uint8_t Cls_Vendor_3 = 140;
// Specifiers that say nothing Pascal can use (inline, restrict, _Noreturn): the
// lexer drops them.
constexpr uint8_t Cls_Dropped = 141;

constexpr int Tok_Table_Size = 142;

// Literal subkinds (class Cls_Literal); every other token has Sub_None.
constexpr uint8_t Lit_Octal = 1; // also a lone "0"
constexpr uint8_t Lit_Decimal = 2;
constexpr uint8_t Lit_Float = 3;
constexpr uint8_t Lit_Hex = 4;
constexpr uint8_t Sub_None = 5;
constexpr uint8_t Lit_Char = 6;
constexpr uint8_t Lit_String = 7;
constexpr uint8_t Lit_Named = 9; // name of a constant macro standing for its value

// The parser's number for a token class.
constexpr int Parser_Token(uint8_t cls) {
    return cls == Cls_Eof ? 0 : cls + 259;
}

} // namespace frontend
