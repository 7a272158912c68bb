// The types of a binding (/b): C's layout of each type on x86_64 Linux (LP64), the
// Pascal text that names or spells a type for Free Pascal with {$PACKRECORDS C},
// and the Const and Type sections of the types unit that declare every type the
// binding's declarations name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/handles.h"

namespace pascal {

using storage::Node_H;

// sizeof and _Alignof of a type as gcc lays it out (#pragma pack honoured).
struct C_Place {
    uint64_t Size = 0;
    uint32_t Align = 1;
};
C_Place C_Layout(Node_H t);

// Start-up of a binding's types: nothing needed yet.
void Init_Binding_Types();

// A reference to t where Pascal takes any type (a member, the target of "^"): a
// type identifier, or the type written out. Every named type it uses is noted, to
// be declared in the Type section.
std::string Binding_Ref(Node_H t);
// The same where Pascal takes only a type identifier (a parameter, a result).
std::string Binding_Ident(Node_H t);
// The parameter list of a function type in parentheses ("" for none), and whether
// the list ends in "...".
std::string Binding_Params(Node_H fn, bool& varargs);
// A typedef record of the main file: its name is declared as a Pascal type.
void Need_Typedef(Node_H v);
// A type the unit declares although nothing names it (a struct of the main file).
void Need_Type(Node_H t);

// The Type section, "Type" and one declaration per noted type, in an order where a
// type comes after the types its size needs; empty when nothing is noted. Every
// enumeration it declares or writes out adds its enumerators to Enum_Consts.
std::vector<std::string> Binding_Type_Lines();
// "    NAME = value;" for each enumerator of the enumerations met, in order.
const std::vector<std::string>& Enum_Consts();

} // namespace pascal
