// Declarations: the declaration-specifier type and its stack, the completion of
// declarators into typed variable records, function parameters in both styles,
// struct/union/enum tags, enumeration constants, typedef names and labels.
#pragma once
#include <cstdint>

#include "semantic/variables.h" // the variable-list cells
#include "semantic/handle_names.h"

namespace semantic {

// ---- Specifiers ----

// The type built from the specifiers of the declaration being parsed, -1 when none.
Node_H Cur_Type();
// Saves Cur_Type and makes t current; Pop_Decl_Spec restores the saved value (an
// unmatched pop leaves Cur_Type as it is).
void Push_Decl_Spec(Node_H t);
void Pop_Decl_Spec();
// Levels on the specifier stack (for tests).
int Decl_Spec_Depth();

// ---- Declarators ----

// Completes v's type (its declarator skeleton) from Cur_Type, with the warnings of a
// void, undefined or missing specifier type, and enters v in the current scope.
// The result is what Variable_Decl gives (the stored record in Pass III).
Node_H General_Declare(Node_H v);
// A declarator without initializer: a static scalar gets the initializer 0.
void Partial_Declare(Node_H v);
// The end of a declaration with the declarator list and the specifier type t; with
// build the declarators are first completed with Cur_Type.
void Walk_Var_List(uint32_t list, Node_H t, bool build);

// ---- Parameters ----

// Attaches a prototype's (or identifier list's) parameter chain to the function
// record fn; a single unnamed void parameter counts as none. variadic: the list ends
// in "...".
void Set_Up_Params(Node_H fn, Node_H params, bool variadic = false);
// Merges the declarations between an old-style heading and its body into fn's
// parameter records.
void Walk_Params(uint32_t decls, Node_H fn);
// Declares fn's parameters in the current scope, the first one newest.
void Fixup_Params(Node_H fn);
// The same for a parameter chain, giving each copy its parameter's Unique_Id
// without using up numbers (Pass III, at a function heading in the file scope).
// The result is what Drop_Params_Kept needs to take the copies away again.
Node_H Fixup_Params_Kept(Node_H params);
// The parameter chain of the function type of fn's record, -1 when none.
Node_H Plist_Of(Node_H fn);
// The chain params, or -1 for a single unnamed void parameter: f(void) has none.
Node_H Without_Void_Param(Node_H params);
// At the end of the function: the copies leave the file scope, so a parameter's
// name does not stay visible there (it would hide a typedef of that name).
void Drop_Params_Kept(Node_H saved);

// ---- Tags ----

// Kind is the class of the tag's type: Ty_Struct, Ty_Union or Ty_Enum.
Node_H Declare_Tag(Str_H name, uint8_t kind);
Node_H Lookup_Tag(Str_H name, uint8_t kind);
// Gives the tag record's type its members; the completed type.
Node_H Complete_Tag(Node_H tag_rec, Node_H fields);

// ---- Enumerators ----

Node_H Mk_Enumerator(Str_H name, int32_t value);

// ---- Labels ----

// Declares the label name; with a label number (Pass II) also records it for fn.
void Declare_Label(Str_H name, Node_H fn, int32_t lab_val);
// The number of fn's label of that name; "Undeclared label" and 0 when none.
int32_t Lookup_Label(Str_H name, Node_H fn);

// ---- Start-up ----

// Empties the specifier stack (Cur_Type -1) and the tag renaming table.
void Init_Decl_Specs();

} // namespace semantic
