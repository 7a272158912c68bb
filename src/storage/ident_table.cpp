#include "storage/ident_table.h"

#include <array>

#include "storage/index_store.h"
#include "storage/string_store.h"

namespace storage {
namespace {

struct Ident_Table {
    std::array<uint32_t, Hash_Buckets + 1> Buckets{}; // index 1 to 521
    Index_Store<Ident_Entry> Entries{"Ident"};
    Index_Store<Tok_Cell> Cells{"Tok"};
};
Ident_Table St;

uint32_t Lookup(int b, uint32_t s) {
    for (uint32_t e = St.Buckets[b]; e != Nil_Ident; e = St.Entries.At(e).Hash_Next)
        if (Str_Equal(St.Entries.At(e).Name, s)) return e;
    return Nil_Ident;
}

uint32_t Lookup_Chars(int b, const char* chars, uint32_t n) {
    for (uint32_t e = St.Buckets[b]; e != Nil_Ident; e = St.Entries.At(e).Hash_Next)
        if (Str_Equal_Chars(chars, n, St.Entries.At(e).Name)) return e;
    return Nil_Ident;
}

uint32_t Add_Entry(int b, uint32_t s) {
    const uint32_t e = St.Entries.Make();
    Ident_Entry& ent = St.Entries.At(e);
    ent.Name = s;
    ent.Kind = Kind_New;
    ent.Hash_Next = St.Buckets[b];
    St.Buckets[b] = e;
    return e;
}

} // namespace

void HASH_INIT() {
    St = Ident_Table{};
}

uint32_t Intern_Str(uint32_t s) {
    int b = Str_Hash(s);
    uint32_t e = Lookup(b, s);
    return e != Nil_Ident ? e : Add_Entry(b, s);
}

uint32_t Intern_Chars(const char* chars, uint32_t n) {
    int b = Chars_Hash(chars, n);
    uint32_t e = Lookup_Chars(b, chars, n);
    return e != Nil_Ident ? e : Add_Entry(b, MKSTRPTR(chars, n));
}

uint32_t Intern_Text(std::string_view t) {
    return Intern_Chars(t.data(), static_cast<uint32_t>(t.size()));
}

uint32_t Find_Name(uint32_t s) {
    return Lookup(Str_Hash(s), s);
}

uint32_t Find_Text(std::string_view t) {
    const uint32_t n = static_cast<uint32_t>(t.size());
    return Lookup_Chars(Chars_Hash(t.data(), n), t.data(), n);
}

Ident_Entry& Ident(uint32_t e) {
    return St.Entries.At(e);
}

uint32_t Bucket_Head(int b) {
    if (b < 1 || b > Hash_Buckets) return Nil_Ident;
    return St.Buckets[b];
}

void New_Tok(uint32_t& t) {
    t = St.Cells.Make();
}

uint32_t Mk_Tok(uint8_t cls, uint8_t subkind, uint32_t name, bool white, uint32_t next) {
    uint32_t t = Nil_Tok;
    New_Tok(t);
    Tok_Cell& c = St.Cells.At(t);
    c.Class = cls;
    c.Subkind = subkind;
    c.Name = name;
    c.White = white;
    c.Next = next;
    return t;
}

void ZAP_TOK(uint32_t& t) {
    if (Tok_Live(t)) St.Cells.Drop(t);
    t = Nil_Tok;
}

void Zap_Tok_List(uint32_t& l) {
    // A cell already free ends the walk, so a list that runs into freed cells
    // (or around in a circle) is never freed twice.
    uint32_t t = l;
    while (Tok_Live(t)) {
        uint32_t next = St.Cells.At(t).Next;
        ZAP_TOK(t);
        t = next;
    }
    l = Nil_Tok;
}

Tok_Cell& Tok(uint32_t t) {
    return St.Cells.At(t);
}

bool Tok_Live(uint32_t t) {
    return St.Cells.Live(t);
}

void Undefine_All_Macros(const Macro_Store_Hooks& hooks) {
    for (int b = 1; b <= Hash_Buckets; ++b) {
        for (uint32_t e = St.Buckets[b]; e != Nil_Ident; e = St.Entries.At(e).Hash_Next) {
            Ident_Entry& ent = St.Entries.At(e);
            if (ent.Kind != Kind_Macro) continue;
            const uint32_t m = ent.Macro;
            const uint8_t orig = hooks.Orig_Kind(m);
            if (orig == Kind_Predefined) continue;
            ent.Kind = orig;
            ent.Macro = 0;
            hooks.Free_Macro(m);
        }
    }
}

} // namespace storage
