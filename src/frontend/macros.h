// Macro records: one per macro name, reached from its identifier-table entry while
// the entry's kind is 1. Records, parameter nodes and pushed definitions are named
// by 32-bit indices into their own stores, 0 for nil; freed ones are reused. Nil
// reads as a fresh scratch record; an index never handed out ends the run as an
// internal-logic error.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/handle_names.h"

namespace frontend {

struct Macro_Rec {
    uint8_t Orig_Kind = 0;   // the entry's kind before the definition; 2 predefined
    bool Has_Params = false; // function-like, even with an empty parameter list
    bool Variadic = false;   // its last parameter takes the rest of the arguments
    bool Is_Const = false;   // no parameter list, one integer literal as body
    bool Busy = false;       // being expanded
    Str_H Comment;           // the #define line's comment in braces
    uint32_t Pushed = 0;     // Pushed_Def: earlier definitions saved under /p
    uint32_t Params = 0;     // Param_Node list
    Tok_H Body;              // token list, nil-terminated
};

struct Param_Node {
    Str_H Name;
    uint32_t Next = 0;
};

struct Pushed_Def {
    uint32_t Params = 0;
    Tok_H Body;
    uint32_t Next = 0; // the older pushed definition
    bool Has_Params = false;
    bool Variadic = false;
};

// Empties the three stores and the list of the main file's names.
void Init_Macros();

// A binding's macros: the names the main file defines, in the order of their first
// definitions (names a header defines are not noted).
void Note_Main_Macro(Str_H name);
const std::vector<Str_H>& Main_Macros();

// Constant macros that Pass I saw #undef'd somewhere in the file: a name of more
// than one value, or of none after its #undef, so their uses are expanded to the
// value then defined instead of naming the one Pascal constant.
void Note_Undefined_Const(Str_H name);
bool Undefined_Const(Str_H name);

uint32_t New_Macro();
Macro_Rec& Macro(uint32_t m); // Macro(0) is a scratch record
// Frees the record with its pushed definitions, parameters, body and comment.
void Free_Macro(uint32_t m);

uint32_t New_Param(Str_H name);
Param_Node& Param(uint32_t p);
void Free_Params(uint32_t& list); // list becomes nil

uint32_t New_Pushed();
Pushed_Def& Pushed(uint32_t p);
void Free_Pushed(uint32_t p); // the record only

bool Same_Macro_Params(uint32_t a, uint32_t b);
bool Same_Macro_Body(Tok_H a, Tok_H b);

// The macro record of an identifier entry, 0 when the entry is no macro.
uint32_t Entry_Macro(Ident_H entry);
// The macro record named by a token's text, 0 when it names no macro.
uint32_t Name_Macro(Str_H name);

// Records alive now (for tests).
uint32_t Live_Macros();

// End of a pass: every user macro is undefined (predefined ones stay), the
// preprocessor is back at the start of a line with no open conditional.
void Reset_Preprocessor();

} // namespace frontend
