// What a binding (/b) needs to know beyond the model: which file-level records and
// which struct and union definitions the main file itself holds, as against the
// headers it includes, how #pragma pack lays out its structs, and the "..." of its
// parameter lists. The marks are made only under /b.
#pragma once
#include <cstdint>

#include "semantic/handle_names.h"

namespace semantic {

// Start-up: no marks.
void Init_Binding_Marks();

// The record v (by its Unique_Id) was declared in the main file.
void Mark_Main_Record(Node_H v);
bool Main_Record(Node_H v);
// The struct or union type t was defined (given its members) in the main file.
void Mark_Main_Type(Node_H t);
bool Main_Type(Node_H t);

// #pragma pack: the largest alignment of the members of structs defined from now
// on (0: their natural alignment), and the value a struct or union was defined under.
void Set_Struct_Pack(uint8_t n);
// Records the pack value in force for the struct or union t being defined.
void Note_Struct_Pack(Node_H t);
uint8_t Struct_Pack(Node_H t);

// GNU's packed attribute: it packs the struct or union defined last (after_body) or
// the next one defined.
void Pack_Struct(bool after_body);

// Gives generated type names to the types a binding must name that the program's
// naming leaves unnamed: the types of the main file's variables, written after "^"
// in the unit. scope is the file scope's newest record.
void Name_Binding_Types(Node_H scope, void (*name_type)(Node_H t));

// The name of the parameter record that stands for "..." at the end of a binding's
// parameter list, and whether a list (its first record) ends in one.
Str_H Ellipsis_Name();
bool Ends_In_Ellipsis(Node_H plist);

} // namespace semantic
