// The code sets every layer shares, each named once: type classes, the size codes
// of integer constants, the token classes (from the grammar), the operation codes of
// expression nodes and the kinds of cross-reference records.
#pragma once
#include <cstdint>

#include "token_classes.h"

namespace base {

// Type classes of type nodes.
constexpr uint8_t Ty_Storage = 0; // storage-class wrapper
constexpr uint8_t Ty_Char = 1;
constexpr uint8_t Ty_Integer = 2;
constexpr uint8_t Ty_Floating = 3;
constexpr uint8_t Ty_Pointer = 4;
constexpr uint8_t Ty_Array = 5;
constexpr uint8_t Ty_Struct = 6;
constexpr uint8_t Ty_Union = 7;
constexpr uint8_t Ty_Enum = 8;
constexpr uint8_t Ty_Enum_Const = 9;
constexpr uint8_t Ty_Int_Const = 10;
constexpr uint8_t Ty_Function = 11;
constexpr uint8_t Ty_Fn_Pointer = 12;
constexpr uint8_t Ty_Void = 13;
constexpr uint8_t Ty_Const = 14;    // const wrapper
constexpr uint8_t Ty_Volatile = 15; // volatile wrapper
constexpr int Class_Lists = 17;

// Size codes of integer constants: the type code of a scanned literal, the
// Const_Size of an integer-constant leaf, the kind of an #if operand.
constexpr uint8_t Const_Int = 0;   // int, signed 16 bits
constexpr uint8_t Const_Uint = 1;  // unsigned int, 16 bits
constexpr uint8_t Const_Long = 2;  // long, signed 32 bits
constexpr uint8_t Const_Ulong = 3; // unsigned long, 32 bits
constexpr uint8_t Const_Llong = 4;  // long long, signed 64 bits
constexpr uint8_t Const_Ullong = 5; // unsigned long long, 64 bits

// The token classes (Cls_*), named once in the grammar; operators and punctuation
// are the operator codes of #if expressions too.
using namespace token_classes;

// Operation codes of expression nodes (the Op of an expression node). Operators
// take the class of their token, except where one token serves two operators.
constexpr uint8_t Op_Char_Type_Name = 5; // type-name leaves, operand of sizeof or a cast
constexpr uint8_t Op_Float_Type_Name = 6;
constexpr uint8_t Op_Int_Type_Name = 8;
constexpr uint8_t Op_Void_Type_Name = 13; // the operand type of a (void) cast
constexpr uint8_t Op_Sizeof = 31;
constexpr uint8_t Op_Paren = Cls_Lparen;
constexpr uint8_t Op_Shl = Cls_Shl;
constexpr uint8_t Op_Shr = Cls_Shr;
constexpr uint8_t Op_Add = 35;  // binary "+"
constexpr uint8_t Op_Plus = 36; // unary "+"
constexpr uint8_t Op_Neg = 37;  // unary "-"
constexpr uint8_t Op_Sub = 38;  // binary "-"
constexpr uint8_t Op_Mul = 40;
constexpr uint8_t Op_Mod = Cls_Percent;
constexpr uint8_t Op_Div = Cls_Slash;
constexpr uint8_t Op_Xor = Cls_Caret;
constexpr uint8_t Op_And = 45; // binary "&"
constexpr uint8_t Op_Or = Cls_Bar;
constexpr uint8_t Op_Compl = Cls_Tilde;
constexpr uint8_t Op_Not = Cls_Not;
constexpr uint8_t Op_Lt = Cls_Lt;
constexpr uint8_t Op_Le = Cls_Le;
constexpr uint8_t Op_Ge = Cls_Ge;
constexpr uint8_t Op_Gt = Cls_Gt;
constexpr uint8_t Op_Eq = Cls_Eq;
constexpr uint8_t Op_Ne = Cls_Ne;
constexpr uint8_t Op_Land = Cls_And_And;
constexpr uint8_t Op_Lor = Cls_Or_Or;
constexpr uint8_t Op_Cond = Cls_Quest;     // its Right is an Op_Branches node
constexpr uint8_t Op_Branches = Cls_Colon; // the two alternatives of a conditional
constexpr uint8_t Op_Dot = Cls_Dot;        // member access with "."
constexpr uint8_t Op_Arrow = Cls_Arrow;    // member access with "->"
constexpr uint8_t Op_Comma = Cls_Comma;    // also separates call arguments
constexpr uint8_t Op_Assign = Cls_Assign;  // 72 to 81: the compound assignments
constexpr uint8_t Op_Plus_Asg = Cls_Plus_Asg;
constexpr uint8_t Op_Minus_Asg = Cls_Minus_Asg;
constexpr uint8_t Op_Star_Asg = Cls_Star_Asg;
constexpr uint8_t Op_Shl_Asg = Cls_Shl_Asg;
constexpr uint8_t Op_Shr_Asg = Cls_Shr_Asg;
constexpr uint8_t Op_Amp_Asg = Cls_Amp_Asg;
constexpr uint8_t Op_Slash_Asg = Cls_Slash_Asg;
constexpr uint8_t Op_Pct_Asg = Cls_Pct_Asg;
constexpr uint8_t Op_Bar_Asg = Cls_Bar_Asg;
constexpr uint8_t Op_Caret_Asg = Cls_Caret_Asg;
constexpr uint8_t Op_Var_Leaf = 83;
constexpr uint8_t Op_Type_Name_Tag = 84; // the type-name tag of a leaf made by the parser
constexpr uint8_t Op_Subscript = 118;
constexpr uint8_t Op_Call = 119;
constexpr uint8_t Op_Post_Inc = 120;
constexpr uint8_t Op_Post_Dec = 121;
constexpr uint8_t Op_Pre_Inc = 122;
constexpr uint8_t Op_Pre_Dec = 123;
constexpr uint8_t Op_Addr = 124;
constexpr uint8_t Op_Deref = 125;
constexpr uint8_t Op_Cast = 126;
constexpr uint8_t Op_Init_Cell = 127;
constexpr uint8_t Op_Int_Const = 128; // decimal, and in Pass I and II every integer constant
constexpr uint8_t Op_Float_Const = 129;
constexpr uint8_t Op_Radix_Const = 130; // octal or hexadecimal integer constant (Pass III)
constexpr uint8_t Op_String = 131;
constexpr uint8_t Op_Char_Const = 132;  // character constant (Pass III)
constexpr uint8_t Op_Named_Const = 133; // a constant macro used in Pass II or III
constexpr uint8_t Op_Ptr_Type_Name = 134;
constexpr uint8_t Op_Field_Leaf = 135;
// Designated initializers, placed before the initializer reaches the rest of the
// model: a designated element (Left the designators, Right the value), a member
// designator (Left its name) and an index designator (Left the index), each
// designator followed through Right by the next one.
constexpr uint8_t Op_Designation = 136;
constexpr uint8_t Op_Member_Designator = 137;
constexpr uint8_t Op_Index_Designator = 138;
// A compound literal of an aggregate type ((struct point){ 1, 2 }): N_Type its type,
// Right its initializer list.
constexpr uint8_t Op_Compound_Literal = 139;

// Kinds of cross-reference records (their Xkind).
constexpr uint8_t Xfunc = 0;
constexpr uint8_t Xother = 1;
constexpr uint8_t Xpfcall = 2;
constexpr uint8_t Xpfset = 3;

} // namespace base
