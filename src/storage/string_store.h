// String store: the texts of names, literals, macro spellings and generated Pascal
// pieces, named by string handles (Nil_Str counts as the empty string).
// Strings have any length. Freed strings are recycled before new ones are made.
// One read cursor, with one saved copy, lets the scanners walk a string.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/handles.h"

namespace storage {

constexpr int Hash_Buckets = 521;

// Empties the store and resets the cursor. Every handle made before is invalid.
void Str_Init();

// Making and freeing.
void Init_Str(Str_H& s);            // a new empty string
void Init_Str_Ch(Str_H& s, char ch); // a new string of the one character
Str_H Mk_Str_Ptr(const char* chars, uint32_t n);
void Text_To_Str(Str_H& s, std::string_view t);
void Clone_Str(Str_H src, Str_H& dst);
void Zap_Str(Str_H& s); // frees s (nothing for nil); s becomes nil

// Changing. Appending to nil or to a freed handle does nothing.
void Cat_Char(Str_H s, char ch);
void Cat_Str(Str_H s, Str_H t); // leaves the read cursor as it was
void Cat_Text(Str_H s, std::string_view t);

// Reading. Nil and freed handles read as the empty string; a handle the store never
// made ends the run as an internal-logic error.
uint32_t Str_Len(Str_H s);
std::string Str_To_Text(Str_H s); // the whole text; leaves the read cursor as it was
bool Str_Equal(Str_H a, Str_H b);
bool Str_Equal_Chars(const char* chars, uint32_t n, Str_H s);
// Opens the read cursor on s and leaves it after the characters that matched.
bool Str_Equal_Text(Str_H s, std::string_view t);
bool Str_Live(Str_H s); // s names a string that has not been freed
// The text of s, valid until s is changed or freed.
std::string_view Str_View(Str_H s);

// The read cursor. Next/Peek give character 0 when nothing remains to read.
void Open_Str(Str_H s);
char Next_Str_Char();
char Peek_Str_Char();
void Poke_Str_Char(char ch); // overwrites what Peek_Str_Char would give
void Save_Str_Cursor();      // one saved copy, not a stack
void Restore_Str_Cursor();

// Bucket numbers 1 to 521; the same value for the same characters.
int Str_Hash(Str_H s);
int Text_Hash(std::string_view t);
int Chars_Hash(const char* chars, uint32_t n);

// Store figures (for tests and the benchmark).
uint32_t Str_Handles_Made(); // handles taken from fresh memory, not from the free list

} // namespace storage
