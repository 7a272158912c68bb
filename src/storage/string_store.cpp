#include "storage/string_store.h"

#include "storage/index_store.h"

namespace storage {
namespace {

struct Cursor {
    Str_H Str;
    uint32_t Pos = 0;       // index of the next character
    uint32_t Remaining = 0; // characters still to read
};

struct String_Store {
    Index_Store<std::string> Recs{"Str"};
    Cursor Cur, Saved;
};
String_Store St;

// The text of s; none for nil and freed strings. A handle never made ends the run.
const std::string* Text_Of(Str_H s) {
    return St.Recs.Live_Rec(s.Index());
}

std::string* Text_For_Write(Str_H s) {
    return const_cast<std::string*>(Text_Of(s));
}

Str_H New_Str() {
    return Str_H{St.Recs.Make()};
}

std::string& Rec(Str_H s) {
    return St.Recs.At(s.Index());
}

} // namespace

void Str_Init() {
    St = String_Store{};
}

void Init_Str(Str_H& s) {
    s = New_Str();
}

void Init_Str_Ch(Str_H& s, char ch) {
    s = New_Str();
    Rec(s).push_back(ch);
}

Str_H Mk_Str_Ptr(const char* chars, uint32_t n) {
    Str_H s = New_Str();
    if (n > 0) Rec(s).assign(chars, n);
    return s;
}

void Text_To_Str(Str_H& s, std::string_view t) {
    s = Mk_Str_Ptr(t.data(), static_cast<uint32_t>(t.size()));
}

void Clone_Str(Str_H src, Str_H& dst) {
    std::string copy = Str_To_Text(src);
    dst = New_Str();
    Rec(dst) = std::move(copy);
}

void Zap_Str(Str_H& s) {
    if (Text_Of(s) != nullptr) {
        Rec(s).clear();
        St.Recs.Drop(s.Index());
    }
    s = Nil_Str;
}

void Cat_Char(Str_H s, char ch) {
    if (std::string* t = Text_For_Write(s)) t->push_back(ch);
}

void Cat_Str(Str_H s, Str_H t) {
    std::string* dst = Text_For_Write(s);
    const std::string* src = Text_Of(t);
    if (dst == nullptr || src == nullptr) return;
    if (s == t) {
        std::string copy = *src;
        dst->append(copy);
    } else {
        dst->append(*src);
    }
}

void Cat_Text(Str_H s, std::string_view t) {
    if (std::string* dst = Text_For_Write(s)) dst->append(t);
}

uint32_t Str_Len(Str_H s) {
    const std::string* t = Text_Of(s);
    return t ? static_cast<uint32_t>(t->size()) : 0;
}

std::string Str_To_Text(Str_H s) {
    const std::string* t = Text_Of(s);
    return t ? *t : std::string();
}

bool Str_Live(Str_H s) {
    return St.Recs.Live(s.Index());
}

std::string_view Str_View(Str_H s) {
    const std::string* t = Text_Of(s);
    return t ? std::string_view(*t) : std::string_view();
}

bool Str_Equal(Str_H a, Str_H b) {
    const std::string* ta = Text_Of(a);
    const std::string* tb = Text_Of(b);
    if (ta == nullptr) return tb == nullptr || tb->empty();
    if (tb == nullptr) return ta->empty();
    return *ta == *tb;
}

bool Str_Equal_Chars(const char* chars, uint32_t n, Str_H s) {
    const std::string* t = Text_Of(s);
    if (t == nullptr) return n == 0;
    return t->size() == n && (n == 0 || t->compare(0, n, chars, n) == 0);
}

bool Str_Equal_Text(Str_H s, std::string_view t) {
    Open_Str(s);
    if (Str_Len(s) != t.size()) return false;
    for (char c : t) {
        if (Peek_Str_Char() != c) return false;
        Next_Str_Char();
    }
    return true;
}

void Open_Str(Str_H s) {
    St.Cur = Cursor{s, 0, Str_Len(s)};
}

char Peek_Str_Char() {
    const std::string* t = Text_Of(St.Cur.Str);
    // Pos is checked against the present size too, as the string may have become shorter since it
    // was opened.
    if (t == nullptr || St.Cur.Remaining == 0 || St.Cur.Pos >= t->size()) return '\0';
    return (*t)[St.Cur.Pos];
}

char Next_Str_Char() {
    char c = Peek_Str_Char();
    if (St.Cur.Remaining > 0 && Text_Of(St.Cur.Str) != nullptr &&
        St.Cur.Pos < Str_Len(St.Cur.Str)) {
        ++St.Cur.Pos;
        --St.Cur.Remaining;
    }
    return c;
}

void Poke_Str_Char(char ch) {
    std::string* t = Text_For_Write(St.Cur.Str);
    if (t == nullptr || St.Cur.Remaining == 0 || St.Cur.Pos >= t->size()) return;
    (*t)[St.Cur.Pos] = ch;
}

void Save_Str_Cursor() {
    St.Saved = St.Cur;
}

void Restore_Str_Cursor() {
    St.Cur = St.Saved;
}

int Chars_Hash(const char* chars, uint32_t n) {
    if (n == 0) return 1;
    const uint32_t c1 = static_cast<unsigned char>(chars[0]);
    if (n == 1) return static_cast<int>(c1 % Hash_Buckets) + 1;
    // Only the length, the first character and the last of the first eight count. For "abc" v is
    // 16 * 3 + 99 * 97 = 9651, which leaves 273 modulo 521 and gives bucket 274.
    const uint32_t cl = static_cast<unsigned char>(chars[(n < 8 ? n : 8) - 1]);
    const uint32_t v = (16u * n + cl * c1) % 65536u;
    return static_cast<int>(v % Hash_Buckets) + 1;
}

int Text_Hash(std::string_view t) {
    return Chars_Hash(t.data(), static_cast<uint32_t>(t.size()));
}

int Str_Hash(Str_H s) {
    const std::string* t = Text_Of(s);
    if (t == nullptr) return 1;
    return Chars_Hash(t->data(), static_cast<uint32_t>(t->size()));
}

uint32_t Str_Handles_Made() {
    return St.Recs.Slots();
}

} // namespace storage
