// Token classes: the one-byte code every token carries. The parser's token number
// is the class code + 259 (end of file is 0); operator expression nodes reuse the
// codes of their tokens.
#pragma once
#include <cstdint>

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
constexpr uint8_t Cls_Lparen = 32;    // "("
constexpr uint8_t Cls_Shl = 33;       // "<<"
constexpr uint8_t Cls_Shr = 34;       // ">>"
constexpr uint8_t Cls_Plus = 35;      // "+"
constexpr uint8_t Cls_Plus2 = 36;     // two-operand "+" (inside #if only)
constexpr uint8_t Cls_Minus = 37;     // "-"
constexpr uint8_t Cls_Minus2 = 38;    // two-operand "-" (inside #if only)
constexpr uint8_t Cls_Star = 39;      // "*"
constexpr uint8_t Cls_Star2 = 40;     // two-operand "*" (inside #if only)
constexpr uint8_t Cls_Percent = 41;   // "%"
constexpr uint8_t Cls_Slash = 42;     // "/"
constexpr uint8_t Cls_Caret = 43;     // "^"
constexpr uint8_t Cls_Amp = 44;       // "&"
constexpr uint8_t Cls_Amp2 = 45;      // two-operand "&" (inside #if only)
constexpr uint8_t Cls_Bar = 46;       // "|"
constexpr uint8_t Cls_Tilde = 47;     // "~"
constexpr uint8_t Cls_Not = 48;       // "!"
constexpr uint8_t Cls_Lt = 49;        // "<"
constexpr uint8_t Cls_Le = 50;        // "<="
constexpr uint8_t Cls_Ge = 51;        // ">="
constexpr uint8_t Cls_Gt = 52;        // ">"
constexpr uint8_t Cls_Eq = 53;        // "=="
constexpr uint8_t Cls_Ne = 54;        // "!="
constexpr uint8_t Cls_And_And = 55;   // "&&"
constexpr uint8_t Cls_Or_Or = 56;     // "||"
constexpr uint8_t Cls_Quest = 57;     // "?"
constexpr uint8_t Cls_Colon = 58;     // ":"
constexpr uint8_t Cls_Rparen = 59;    // ")"
constexpr uint8_t Cls_Dot = 60;       // "."
constexpr uint8_t Cls_Arrow = 61;     // "->"
constexpr uint8_t Cls_Inc = 62;       // "++"
constexpr uint8_t Cls_Dec = 63;       // "--"
constexpr uint8_t Cls_Comma = 64;     // ","
constexpr uint8_t Cls_Semi = 65;      // ";"
constexpr uint8_t Cls_Ellipsis = 66;  // "..."
constexpr uint8_t Cls_Lbrace = 67;    // "{"
constexpr uint8_t Cls_Rbrace = 68;    // "}"
constexpr uint8_t Cls_Lbrack = 69;    // "["
constexpr uint8_t Cls_Rbrack = 70;    // "]"
constexpr uint8_t Cls_Assign = 71;    // "="
constexpr uint8_t Cls_Plus_Asg = 72;  // "+="
constexpr uint8_t Cls_Minus_Asg = 73; // "-="
constexpr uint8_t Cls_Star_Asg = 74;  // "*="
constexpr uint8_t Cls_Shl_Asg = 75;   // "<<="
constexpr uint8_t Cls_Shr_Asg = 76;   // ">>="
constexpr uint8_t Cls_Amp_Asg = 77;   // "&="
constexpr uint8_t Cls_Slash_Asg = 78; // "/="
constexpr uint8_t Cls_Pct_Asg = 79;   // "%="
constexpr uint8_t Cls_Bar_Asg = 80;   // "|="
constexpr uint8_t Cls_Caret_Asg = 81; // "^="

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
