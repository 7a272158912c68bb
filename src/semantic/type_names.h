// Spelling of types for generated Pascal type names: base types by their full
// names or short codes (chosen by the char signing, the int size and the 8087
// types), and composite types from their structure (P_SInteger, point_Tag, S_sIPChar,
// A_SInteger_NMAX, FC_SInteger ...).
#pragma once
#include <cstdint>
#include <string>
#include "semantic/handle_names.h"

namespace semantic {

// The text built for one generated name, and whether the type can be named at all:
// a nil type inside, an untagged struct or union without members and an unshared
// function type clear OK. The text is never cut.
struct Name_Buffer {
    std::string Text;
    bool OK = true;
};

// Appends the spelling of t: the type's own Pascal name when it has one (its
// Tdefname, "_" left out), a wrapper's prefix and the wrapped type, a base type's
// full name (or its short code), or the composite spelling.
void Type_Spell(Name_Buffer& buf, Node_H t, bool short_code);
// Appends the composite spelling of t from its structure, whatever names it has:
// what a generated name is made of. Wrappers and base types have none and clear OK.
void Type_Spell_Composite(Name_Buffer& buf, Node_H t);

// Gives the type t and its shared typedef wrapper one Pascal name (Tdefname): the
// one either already has, else a name spelled from t's structure. A spelling that
// already names another type gets "_" and a number from 1. Types that cannot be
// spelled, wrappers and base types get none.
void Type_Id(Node_H t);
// At the end of Pass I: names every type that needs a Pascal type identifier
// (pointer targets, shared anonymous types, tagged aggregates, the parameter and
// return types of file-level functions) and stores the names on Tname_List.
void Do_Typedefs();

} // namespace semantic
