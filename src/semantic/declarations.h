// Declarations: the declaration-specifier type and its stack, and the
// variable-list cells that carry declarator and enumerator lists.
#pragma once
#include <cstdint>

#include "semantic/variables.h" // the variable-list cells

namespace semantic {

// The type built from the specifiers of the declaration being parsed, -1 when none.
int16_t Cur_Type();
// Saves Cur_Type and makes t current; Pop_Decl_Spec restores the saved value.
void Push_Decl_Spec(int16_t t);
void Pop_Decl_Spec();
// Empties the specifier stack; Cur_Type becomes -1.
void Init_Decl_Specs();

// Completes v's type from Cur_Type and enters v in the current scope.
void General_Declare(int16_t v);
// The standard typedef names of /t, declared at start-up.
void Declare_Std_Typedefs();

} // namespace semantic
