// Pascal identifiers: every variable and member record keeps its C spelling and a
// renaming number (Clash_No) that makes its Pascal spelling unique where Pascal
// needs it; reserved words and the support unit's names are never taken. Also the
// lookup of identifiers used in expressions.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "semantic/handle_names.h"

namespace semantic {

// Pascal distinguishes identifiers by their first 63 characters.
constexpr int Significant_Chars = 63;

// key := a new lower-case copy of name; "$" becomes "d".
void Mk_Ident(Str_H& key, Str_H name);
// The interned lower-case spelling of name, made and kept in lc on first use.
Str_H Canon_Name(Str_H& lc, Str_H name);

// Enters a reserved word (compared in lower case).
void Reserve(std::string_view word);
// The interned lower-case spelling is a reserved word.
bool Is_Reserved(Str_H lc);
// The word, compared in lower case, is a reserved word.
bool Is_Reserved_Word(std::string_view word);

// Gives v (a variable or member record) or the records of list a renaming number
// where their Pascal spellings clash.
void Mk_Unique(bool check_reserved, bool check_tnames, Node_H v, Node_H list);

// The records of a chain of variable records by their Pascal spellings, in chain
// order, for Mk_Unique over a long chain that grows only in front.
struct Spelling_Index {
    std::unordered_map<std::string, std::vector<Node_H>> By_Key;
    std::unordered_map<Node_H, int32_t> Order; // ascending in chain order
    std::vector<Node_H> No_Lc;                 // named records still without Lc_Name
    std::unordered_map<Node_H, std::string> Stems; // Key_Stem of a record's name, once asked for
    int32_t Front = 0;                          // the order of the chain's first record
};
// The index of the chain from list.
void Index_Spellings(Spelling_Index& ix, Node_H list);
// Mk_Unique(false, true, v, the indexed chain).
void Mk_Unique_Indexed(Node_H v, Spelling_Index& ix);
// Enters v, just put in front of the indexed chain.
void Index_Push(Spelling_Index& ix, Node_H v);
// Makes the members of the chain from f unique among themselves.
void Mk_Fields_Unique(Node_H f);

// The Pascal spelling of a name with renaming number no.
std::string Tag_To_String(Str_H name, uint8_t no);
// The Pascal spelling of a record ("..." for -1; Param0001 ... for unnamed ones).
std::string Name_2_String(Node_H v);
// Writes Name_2_String(v) to the Pascal output.
void Print_Name(Node_H v);
// The Pascal spelling of the stored record of that name: a global, else a stored
// local; the plain spelling of the name when there is none.
std::string Glob_Name(Str_H name);
// The Pascal spelling as Pascal compares it: lower case, the first 63 characters.
std::string Final_Key(Str_H name, uint8_t no);
// Final_Key(name, 0): the name's significant characters as Pascal compares them.
std::string Key_Stem(Str_H name);
// Final_Key(name, no) from Key_Stem(name).
std::string Key_With_Number(const std::string& stem, uint8_t no);

// The record of an identifier used in an expression; an undeclared one is declared
// implicitly (an extern int outside Pass III).
Node_H Lookup_Var(Str_H name);
// A record the lookup declared for an undeclared name is being called: it becomes
// a function returning int, as C declares it implicitly. False for other records.
bool Call_Implicit(Node_H v);
// A declaration or definition of a function named name (seen in Pass I).
void Note_Function_Declared(Str_H name);
// True when name is called in the file without a declaration and is declared and
// defined nowhere in it (a function defined after its first call counts as declared).
bool Undeclared_Routine(Str_H name);
// In Pass III: true at the first call of such a routine, so it is reported once.
bool First_Undeclared_Call(Str_H name);
// In Pass III: true at the first use of the record v that the lookup declared for a
// name used before any declaration and never called (C89 declares only a called
// name implicitly), so it is reported once; never under /f, which asks for default
// declarations.
bool First_Undeclared_Use(Node_H v);
// The C names of the routines Pass I saw called and declared nowhere, in order.
std::vector<std::string> Undeclared_Routine_Names();
// The routines whose declarations come from headers included for them, which the
// file does not include itself. In Pass III, First_Implied_Call is true at the first
// call of each, so it is reported once.
void Set_Implied_Routines(const std::vector<std::string>& names);
bool First_Implied_Call(Str_H name);
// In Pass III, before a function heading is declared: v takes the Unique_Id of the
// visible earlier declaration of its name.
void Fixup_Function_Unique_Id(Node_H v);

// Start-up: no reserved words, the unnamed-parameter counter 1; then the reserved
// words and the support unit's names are entered.
void Init_Identifiers();
// The unnamed-parameter counter back to 1.
void Reset_Param_Counter();

} // namespace semantic
