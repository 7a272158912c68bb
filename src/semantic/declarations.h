// Declarations: the declaration-specifier type and its stack, the completion of
// declarators into typed variable records, function parameters in both styles,
// struct/union/enum tags, enumeration constants, typedef names and labels.
#pragma once
#include <cstdint>

#include "semantic/variables.h" // the variable-list cells

namespace semantic {

// ---- Specifiers ----

// The type built from the specifiers of the declaration being parsed, -1 when none.
int16_t Cur_Type();
// Saves Cur_Type and makes t current; Pop_Decl_Spec restores the saved value (an
// unmatched pop leaves Cur_Type as it is).
void Push_Decl_Spec(int16_t t);
void Pop_Decl_Spec();
// Levels on the specifier stack (for tests).
int Decl_Spec_Depth();

// ---- Declarators ----

// Completes v's type (its declarator skeleton) from Cur_Type, with the warnings of a
// void, undefined or missing specifier type, and enters v in the current scope.
// The result is what Variable_Decl gives (the stored record in Pass III).
int16_t General_Declare(int16_t v);
// A declarator without initializer: a static gets the initializer 0.
void Partial_Declare(int16_t v);
// The end of a declaration with the declarator list and the specifier type t; with
// build the declarators are first completed with Cur_Type.
void Walk_Var_List(uint32_t list, int16_t t, bool build);

// ---- Parameters ----

// Attaches a prototype's (or identifier list's) parameter chain to the function
// record fn; a single unnamed void parameter counts as none.
void Set_Up_Params(int16_t fn, int16_t params);
// Merges the declarations between an old-style heading and its body into fn's
// parameter records.
void Walk_Params(uint32_t decls, int16_t fn);
// Declares fn's parameters in the current scope, the first one newest.
void Fixup_Params(int16_t fn);
// The same for a parameter chain, giving each copy its parameter's Unique_Id
// without using up numbers (Pass III, at a function heading in the file scope).
// The result is what Drop_Params_Kept needs to take the copies away again.
int16_t Fixup_Params_Kept(int16_t params);
// The parameter chain of the function type of fn's record, -1 when none.
int16_t Plist_Of(int16_t fn);
// At the end of the function: the copies leave the file scope, so a parameter's
// name does not stay visible there (it would hide a typedef of that name).
void Drop_Params_Kept(int16_t saved);

// ---- Tags ----

// Kind is the class of the tag's type: Ty_Struct, Ty_Union or Ty_Enum.
int16_t Declare_Tag(uint32_t name, uint8_t kind);
int16_t Lookup_Tag(uint32_t name, uint8_t kind);
// Gives the tag record's type its members; the completed type.
int16_t Complete_Tag(int16_t tag_rec, int16_t fields);

// ---- Enumerators ----

int16_t Mk_Enumerator(uint32_t name, int32_t value);

// ---- Labels ----

// Declares the label name; with a label number (Pass II) also records it for fn.
void Declare_Label(uint32_t name, int16_t fn, int16_t lab_val);
// The number of fn's label of that name; "Undeclared label" and 0 when none.
int16_t Lookup_Label(uint32_t name, int16_t fn);

// ---- Start-up ----

// Empties the specifier stack (Cur_Type -1) and the tag renaming table.
void Init_Decl_Specs();

} // namespace semantic
