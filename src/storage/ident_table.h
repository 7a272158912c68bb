// Identifier table and token cells. Every identifier, reserved word, operator
// spelling and macro name is interned here once: equal texts give the same entry and
// so the same string handle. Entries and token cells are named by handles of their
// own (Nil_Ident, Nil_Tok); references returned by Ident() and Tok() stay valid for the run. Nil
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

// Values of Ident_Entry::Kind.
constexpr uint8_t Kind_Reserved = 0; // reserved word or other installed spelling
constexpr uint8_t Kind_Macro = 1;
constexpr uint8_t Kind_Predefined = 2; // only as a macro record's orig kind
constexpr uint8_t Kind_Ordinary = 3;
constexpr uint8_t Kind_New = 4; // just made by Intern_Str / Intern_Chars

struct Ident_Entry {
    Str_H Name;        // the text
    Ident_H Hash_Next; // next entry of the bucket
    uint8_t Tok_Class = 0;  // set by the caller
    uint8_t Kind = Kind_New;
    uint32_t Macro = 0; // the macro record (an index into the macro store) while Kind is 1
};

// A token cell of the lexer's token list.
struct Tok_Cell {
    Tok_H Next;
    Str_H Name;
    uint8_t Class = 0;
    uint8_t Subkind = 0;
    bool White = false;
    bool Ready = false;
};

// Empties all 521 buckets and the token-cell free list; every entry and cell made
// before is invalid.
void Hash_Init();

// The entry whose text equals s; else a new entry that keeps s itself as its name.
Ident_H Intern_Str(Str_H s);
// The entry whose text is the n characters; else a new string and a new entry.
Ident_H Intern_Chars(const char* chars, uint32_t n);
Ident_H Intern_Text(std::string_view t); // Intern_Chars of a text
// The entry whose text equals s; Nil_Ident for a text never interned.
Ident_H Find_Name(Str_H s);
Ident_H Find_Text(std::string_view t);
// The interned string of a text for a name the translator makes up (a type name,
// a tag); an entry made here becomes an ordinary identifier.
Str_H Intern_Ordinary(std::string_view t);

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
        Ident_H Entry;       // Nil_Ident for an empty slot
    };
    std::array<Ident_H, Hash_Buckets + 1> Buckets{}; // index 1 to 521
    std::vector<Key_Slot> Index = std::vector<Key_Slot>(1024);
    uint32_t Index_Used = 0;
    std::string Keys;
    Index_Store<Ident_Entry> Entries{"Ident"};
    Index_Store<Tok_Cell> Cells{"Tok"};
};
extern Ident_Table Ident_St;

// The entry's fields. Ident(Nil_Ident) is a scratch entry that reads as a fresh one.
inline Ident_Entry& Ident(Ident_H e) {
    return Ident_St.Entries.At(e.Index());
}
// The newest entry of bucket b (1 to 521), or Nil_Ident; follow Hash_Next for the rest.
Ident_H Bucket_Head(int b);

// Token cells: New_Tok gives the last freed cell first, else a new one, with every
// field cleared; the caller sets them.
void New_Tok(Tok_H& t);
// A new cell with every field given (Ready false).
Tok_H Mk_Tok(uint8_t cls, uint8_t subkind, Str_H name, bool white, Tok_H next = Nil_Tok);
void Zap_Tok(Tok_H& t); // frees t (nothing for nil or a cell already free)
// Frees every cell of the list, following Next up to nil (or a cell already free);
// l becomes nil.
void Zap_Tok_List(Tok_H& l);
// The cell's fields. Tok(Nil_Tok) is a scratch cell that reads as a fresh one.
inline Tok_Cell& Tok(Tok_H t) {
    return Ident_St.Cells.At(t.Index());
}
inline bool Tok_Live(Tok_H t) {
    return Ident_St.Cells.Live(t.Index());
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
