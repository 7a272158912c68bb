#include "storage/ident_table.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "storage/index_store.h"
#include "storage/string_store.h"

namespace storage {
namespace {

// Hashes texts of either kind, so that a lookup by characters needs no copy.
struct Text_Key_Hash {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
};

struct Ident_Table {
    // The buckets and their chains fix the order in which names are walked; the
    // index beside them, from the full text to its entry, serves lookups, which
    // would otherwise walk chains that grow with the number of names.
    std::array<uint32_t, Hash_Buckets + 1> Buckets{}; // index 1 to 521
    std::unordered_map<std::string, uint32_t, Text_Key_Hash, std::equal_to<>> Index;
    Index_Store<Ident_Entry> Entries{"Ident"};
    Index_Store<Tok_Cell> Cells{"Tok"};
};
Ident_Table St;

uint32_t Lookup(std::string_view t) {
    const auto it = St.Index.find(t);
    return it != St.Index.end() ? it->second : Nil_Ident;
}

// A new entry for the text t held by the string s, first in its bucket.
uint32_t Add_Entry(std::string_view t, uint32_t s) {
    const int b = Text_Hash(t);
    const uint32_t e = St.Entries.Make();
    Ident_Entry& ent = St.Entries.At(e);
    ent.Name = s;
    ent.Kind = Kind_New;
    ent.Hash_Next = St.Buckets[b];
    St.Buckets[b] = e;
    St.Index.emplace(std::string(t), e);
    return e;
}

} // namespace

void HASH_INIT() {
    St = Ident_Table{};
}

uint32_t Intern_Str(uint32_t s) {
    const std::string_view t = Str_View(s);
    const uint32_t e = Lookup(t);
    return e != Nil_Ident ? e : Add_Entry(t, s);
}

uint32_t Intern_Chars(const char* chars, uint32_t n) {
    const std::string_view t(chars, n);
    const uint32_t e = Lookup(t);
    return e != Nil_Ident ? e : Add_Entry(t, MKSTRPTR(chars, n));
}

uint32_t Intern_Text(std::string_view t) {
    return Intern_Chars(t.data(), static_cast<uint32_t>(t.size()));
}

uint32_t Find_Name(uint32_t s) {
    return Lookup(Str_View(s));
}

uint32_t Find_Text(std::string_view t) {
    return Lookup(t);
}

uint32_t Intern_Ordinary(std::string_view t) {
    Ident_Entry& e = Ident(Intern_Text(t));
    if (e.Kind == Kind_New) e.Kind = Kind_Ordinary;
    return e.Name;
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
