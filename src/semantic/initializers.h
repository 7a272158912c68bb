// Initializers: a declarator followed by "=" and its initializer. A scalar keeps its
// initializer tree in Init_Code; an array, struct or union gets a static record named
// "Init" and four digits that holds the tree and is written once as a Pascal typed
// constant, and the variable's Init_Code names that record. Open arrays take their
// size from the initializer, with the braces of inner aggregates left out as C
// allows.
#pragma once
#include <cstdint>

namespace semantic {

// Before the initializer is parsed: completes v's type from Cur_Type (outside Pass
// III) and makes the Init record of an array, struct or union.
void Init_Declare(int16_t v);
// With the parsed initializer tree: declares v (and its Init record) and attaches
// the tree. Returns the record that holds the initializer: in Pass III the stored
// record of the declaration, otherwise v.
int16_t Finish_Declare(int16_t v, uint32_t init);
// A record named "Init" and n in four digits, not yet entered in a scope.
int16_t Mk_Init_Var(int16_t n);
// Gives an open array (the Init record k and the variable v) its size from init.
void Set_Up_Init(int16_t k, int16_t v, uint32_t init);
// The number of cells of a list.
int32_t Count_Elems(uint32_t cell);
// The number of elements of type e that the list from cell provides.
int32_t Walk_Init(int16_t e, uint32_t cell);
// The first cell after those that initialize one object of type t; missing trailing
// members of a struct become cells holding 0.
uint32_t Use_Up_One(int16_t t, uint32_t cell);
// old with the type stop under its wrappers replaced by repl.
int16_t Copy_Class(int16_t old, int16_t stop, int16_t repl);

// The element of one object is given by its own braces, or is a string for a char
// array: it takes exactly one cell.
bool Takes_One_Cell(int16_t t, uint32_t elem);

} // namespace semantic
