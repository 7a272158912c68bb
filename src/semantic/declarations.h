// Declarations: the declaration-specifier type and its stack, and the
// variable-list cells that carry declarator and enumerator lists.
#pragma once
#include <cstdint>

namespace semantic {

// The type built from the specifiers of the declaration being parsed, -1 when none.
int16_t Cur_Type();
// Saves Cur_Type and makes t current; Pop_Decl_Spec restores the saved value.
void Push_Decl_Spec(int16_t t);
void Pop_Decl_Spec();
// Empties the specifier stack; Cur_Type becomes -1.
void Init_Decl_Specs();

// Variable-list cells: the address of the next cell (0 ends) and a record handle.
uint32_t Mk_Vlist(uint32_t next, int16_t v);
uint32_t Vlist_Next(uint32_t cell);
int16_t Vlist_Var(uint32_t cell);

} // namespace semantic
