#include "storage/ident_table.h"

#include <cstring>
#include <string>
#include <vector>

namespace storage {

Ident_Table Ident_St;

namespace {

Ident_Table& St = Ident_St;

// FNV-1a over the bytes of the text.
uint32_t Key_Hash(std::string_view t) {
    uint32_t h = 2166136261u;
    for (const char c : t) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// The slot holding the text t, or the empty slot where it would go.
Ident_Table::Key_Slot& Find_Slot(std::string_view t, uint32_t h) {
    const size_t mask = St.Index.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        Ident_Table::Key_Slot& k = St.Index[i];
        if (k.Entry == Nil_Ident) return k;
        if (k.Hash == h && k.Len == t.size() &&
            (t.empty() || std::memcmp(St.Keys.data() + k.Off, t.data(), t.size()) == 0))
            return k;
    }
}

Ident_H Lookup(std::string_view t) {
    return Find_Slot(t, Key_Hash(t)).Entry;
}

// Doubles the index once it is half full, so that probe runs stay short.
void Grow_Index() {
    std::vector<Ident_Table::Key_Slot> old(St.Index.size() * 2);
    old.swap(St.Index);
    const size_t mask = St.Index.size() - 1;
    for (const Ident_Table::Key_Slot& k : old) {
        if (k.Entry == Nil_Ident) continue;
        size_t i = k.Hash & mask;
        while (St.Index[i].Entry != Nil_Ident)
            i = (i + 1) & mask;
        St.Index[i] = k;
    }
}

// A new entry for the text t held by the string s, first in its bucket.
Ident_H Add_Entry(std::string_view t, Str_H s) {
    const int b = Text_Hash(t);
    const Ident_H e{St.Entries.Make()};
    Ident_Entry& ent = Ident(e);
    ent.Name = s;
    ent.Kind = Kind_New;
    ent.Hash_Next = St.Buckets[b];
    St.Buckets[b] = e;
    if (2 * (St.Index_Used + 1) > St.Index.size()) Grow_Index();
    const uint32_t h = Key_Hash(t);
    Ident_Table::Key_Slot& k = Find_Slot(t, h);
    k = Ident_Table::Key_Slot{h, static_cast<uint32_t>(t.size()),
                              static_cast<uint32_t>(St.Keys.size()), e};
    St.Keys.append(t);
    ++St.Index_Used;
    return e;
}

} // namespace

void Hash_Init() {
    Ident_St = Ident_Table{};
}

Ident_H Intern_Str(Str_H s) {
    const std::string_view t = Str_View(s);
    const Ident_H e = Lookup(t);
    return e != Nil_Ident ? e : Add_Entry(t, s);
}

Ident_H Intern_Chars(const char* chars, uint32_t n) {
    const std::string_view t(chars, n);
    const Ident_H e = Lookup(t);
    return e != Nil_Ident ? e : Add_Entry(t, Mk_Str_Ptr(chars, n));
}

Ident_H Intern_Text(std::string_view t) {
    return Intern_Chars(t.data(), static_cast<uint32_t>(t.size()));
}

Ident_H Find_Name(Str_H s) {
    return Lookup(Str_View(s));
}

Ident_H Find_Text(std::string_view t) {
    return Lookup(t);
}

Str_H Intern_Ordinary(std::string_view t) {
    Ident_Entry& e = Ident(Intern_Text(t));
    if (e.Kind == Kind_New) e.Kind = Kind_Ordinary;
    return e.Name;
}

Ident_H Bucket_Head(int b) {
    if (b < 1 || b > Hash_Buckets) return Nil_Ident;
    return St.Buckets[b];
}

void New_Tok(Tok_H& t) {
    t = Tok_H{St.Cells.Make()};
}

Tok_H Mk_Tok(uint8_t cls, uint8_t subkind, Str_H name, bool white, Tok_H next) {
    Tok_H t;
    New_Tok(t);
    Tok_Cell& c = Tok(t);
    c.Class = cls;
    c.Subkind = subkind;
    c.Name = name;
    c.White = white;
    c.Next = next;
    return t;
}

void Zap_Tok(Tok_H& t) {
    if (Tok_Live(t)) St.Cells.Drop(t.Index());
    t = Nil_Tok;
}

void Zap_Tok_List(Tok_H& l) {
    // A cell already free ends the walk, so a list that runs into freed cells
    // (or around in a circle) is never freed twice.
    Tok_H t = l;
    while (Tok_Live(t)) {
        Tok_H next = Tok(t).Next;
        Zap_Tok(t);
        t = next;
    }
    l = Nil_Tok;
}

void Undefine_All_Macros(const Macro_Store_Hooks& hooks) {
    for (int b = 1; b <= Hash_Buckets; ++b) {
        for (Ident_H e = St.Buckets[b]; e != Nil_Ident; e = Ident(e).Hash_Next) {
            Ident_Entry& ent = Ident(e);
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
