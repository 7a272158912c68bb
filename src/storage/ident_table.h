// Identifier table and token cells. Every identifier, reserved word, operator
// spelling and macro name is interned here once: equal texts give the same entry and
// so the same string handle. Entries and token cells are named by 32-bit indices,
// 0 for nil; references returned by Ident() and Tok() stay valid for the run. Nil
// reads as a fresh scratch record; an index never handed out ends the run as an
// internal-logic error.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/index_store.h"
#include "storage/string_store.h"

namespace storage {

constexpr uint32_t Nil_Ident = 0;
constexpr uint32_t Nil_Tok = 0;

// Values of Ident_Entry::Kind.
constexpr uint8_t Kind_Reserved = 0; // reserved word or other installed spelling
constexpr uint8_t Kind_Macro = 1;
constexpr uint8_t Kind_Predefined = 2; // only as a macro record's orig kind
constexpr uint8_t Kind_Ordinary = 3;
constexpr uint8_t Kind_New = 4; // just made by Intern_Str / Intern_Chars

struct Ident_Entry {
    uint32_t Name = 0;      // string handle of the text
    uint32_t Hash_Next = 0; // next entry of the bucket
    uint8_t Tok_Class = 0;  // set by the caller
    uint8_t Kind = Kind_New;
    uint32_t Macro = 0; // the macro record (an index into the macro store) while Kind is 1
};

// A token cell of the lexer's token list.
struct Tok_Cell {
    uint32_t Next = Nil_Tok;
    uint32_t Name = 0; // string handle
    uint8_t Class = 0;
    uint8_t Subkind = 0;
    bool White = false;
    bool Ready = false;
};

// Empties all 521 buckets and the token-cell free list; every entry and cell made
// before is invalid.
void Hash_Init();

// The entry whose text equals s; else a new entry that keeps s itself as its name.
uint32_t Intern_Str(uint32_t s);
// The entry whose text is the n characters; else a new string and a new entry.
uint32_t Intern_Chars(const char* chars, uint32_t n);
uint32_t Intern_Text(std::string_view t); // Intern_Chars of a text
// The entry whose text equals s; Nil_Ident for a text never interned.
uint32_t Find_Name(uint32_t s);
uint32_t Find_Text(std::string_view t);
// The interned string of a text for a name the translator makes up (a type name,
// a tag); an entry made here becomes an ordinary identifier.
uint32_t Intern_Ordinary(std::string_view t);

// The table's state. It is declared here only so that Ident and Tok, called for
// every token, compile to a bounds check and two loads at the caller.
struct Ident_Table {
    // The buckets and their chains fix the order in which names are walked; the
    // index beside them, an open-addressed table from a text's hash to its entry,
    // serves lookups, which would otherwise walk chains that grow with the number of
    // names. Each slot keeps the hash and the length, compared before the text; the
    // texts are copied into Keys, so a name string changed later cannot move a key.
    struct Key_Slot {
        uint32_t Hash = 0;
        uint32_t Len = 0;
        uint32_t Off = 0;    // where the text starts in Keys
        uint32_t Entry = 0;  // Nil_Ident for an empty slot
    };
    std::array<uint32_t, Hash_Buckets + 1> Buckets{}; // index 1 to 521
    std::vector<Key_Slot> Index = std::vector<Key_Slot>(1024);
    uint32_t Index_Used = 0;
    std::string Keys;
    Index_Store<Ident_Entry> Entries{"Ident"};
    Index_Store<Tok_Cell> Cells{"Tok"};
};
extern Ident_Table Ident_St;

// The entry's fields. Ident(Nil_Ident) is a scratch entry that reads as a fresh one.
inline Ident_Entry& Ident(uint32_t e) {
    return Ident_St.Entries.At(e);
}
// The newest entry of bucket b (1 to 521), or Nil_Ident; follow Hash_Next for the rest.
uint32_t Bucket_Head(int b);

// Token cells: New_Tok gives the last freed cell first, else a new one, with every
// field cleared; the caller sets them.
void New_Tok(uint32_t& t);
// A new cell with every field given (Ready false).
uint32_t Mk_Tok(uint8_t cls, uint8_t subkind, uint32_t name, bool white, uint32_t next = Nil_Tok);
void Zap_Tok(uint32_t& t); // frees t (nothing for nil or a cell already free)
// Frees every cell of the list, following Next up to nil (or a cell already free);
// l becomes nil.
void Zap_Tok_List(uint32_t& l);
// The cell's fields. Tok(Nil_Tok) is a scratch cell that reads as a fresh one.
inline Tok_Cell& Tok(uint32_t t) {
    return Ident_St.Cells.At(t);
}
inline bool Tok_Live(uint32_t t) {
    return Ident_St.Cells.Live(t);
}

// What Undefine_All_Macros needs from the macro store, which belongs to the
// preprocessor: the kind a macro's name had before its definition (2 for a
// predefined macro), and the freeing of a macro record with everything it holds
// (its pushed earlier definitions first to last, parameter lists, body token lists,
// comment string, and the records themselves).
struct Macro_Store_Hooks {
    std::function<uint8_t(uint32_t macro)> Orig_Kind;
    std::function<void(uint32_t macro)> Free_Macro;
};

// The end-of-pass reset: walks buckets 1 to 521, each from its newest entry; every
// macro name whose record's orig kind is not 2 gets that kind back and its record is
// freed through the hooks. Predefined macros stay as they are.
void Undefine_All_Macros(const Macro_Store_Hooks& hooks);

} // namespace storage
