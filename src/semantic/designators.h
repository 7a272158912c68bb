// Designated initializers ({ .x = 1, [3] = 7 }): the designations the grammar
// actions keep in an initializer list are placed where they designate, so that the
// list the rest of the model sees is positional: one element per member or array
// element up to the last one initialized, each aggregate element in its own braces,
// the ones left out as 0.
#pragma once
#include <cstdint>

namespace semantic {

// A designated element: the designators (first to last, chained through Right) and
// the value they designate.
uint32_t Mk_Designation(uint32_t designators, uint32_t value);
// A designator of a member by name (".x") or of an element by index ("[3]"),
// followed by next (nil for the last one).
uint32_t Mk_Member_Designator(uint32_t name, uint32_t next);
uint32_t Mk_Index_Designator(uint32_t index, uint32_t next);
// Appends the designator d after the chain (nil for none); returns the chain.
uint32_t Append_Designator(uint32_t chain, uint32_t d);

// The initializer init of an object of type t with its designations placed. An
// initializer without designations is returned as it is. One that cannot be placed
// soundly (a member t does not have, an index that is not constant or lies beyond
// the bound, a union member other than the first, an aggregate whose braces were
// left out in a designated list) is reported in Pass III and gives nil (zeros).
uint32_t Place_Designations(int16_t t, uint32_t init);

} // namespace semantic
