#include "frontend/lexer.h"

#include <array>

#include "base/chars.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "frontend/constants.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "frontend/token_replay.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

Lexer_State St;

storage::Tok_Cell& C(Tok_H t) {
    return storage::Tok(t);
}

// Tok_Name, for the scanner's own use.
inline Str_H Class_Name(uint8_t cls) {
    const Ident_H e = cls < Tok_Table_Size ? St.Tok_Table[cls] : Nil_Ident;
    return e != Nil_Ident ? storage::Ident(e).Name : Nil_Str;
}

// Blanks skipped between tokens: Pause_Char, TAB, form feed, space.
bool Skip_Blank(char c) {
    return c == Pause_Char || c == '\t' || c == '\f' || c == ' ';
}
using base::Is_Digit;

Ident_H Intern(const std::string& text) {
    return storage::Intern_Chars(text.data(), static_cast<uint32_t>(text.size()));
}

void Remember_Entry(Str_H s, Ident_H e) {
    std::vector<Ident_H>& v = St.Name_Entry;
    if (s.Index() >= v.size()) v.resize(std::max<size_t>(s.Index() + 1, 2 * v.size()), Nil_Ident);
    v[s.Index()] = e;
}

// The entry of an identifier's text. Identifiers met lately are found through a
// small table by a cheap hash of the text, which costs less than hashing them into
// the identifier table again; a hit counts only when the entry's name is the text.
Ident_H Intern_Identifier(const std::string& text) {
    uint32_t h = 0;
    for (const char c : text)
        h = h * 31u + static_cast<unsigned char>(c);
    Ident_H& slot = St.Recent_Idents[h & (Lexer_State::Recent_Size - 1)];
    if (slot != Nil_Ident && slot.Index() <= storage::Ident_St.Entries.Slots() &&
        storage::Str_View(storage::Ident(slot).Name) == text)
        return slot;
    slot = Intern(text);
    Remember_Entry(storage::Ident(slot).Name, slot);
    return slot;
}

// Reserved words, in the order of installation.
struct Word {
    const char* Text;
    uint8_t Cls;
};

const Word Keywords[] = {
    {"while", Cls_While},       {"do", Cls_Do},
    {"for", Cls_For},           {"if", Cls_If},
    {"else", Cls_Else},         {"switch", Cls_Switch},
    {"case", Cls_Case},         {"default", Cls_Default},
    {"break", Cls_Break},       {"continue", Cls_Continue},
    {"return", Cls_Return},     {"goto", Cls_Goto},
    {"sizeof", Cls_Sizeof},     {"struct", Cls_Struct},
    {"union", Cls_Union},       {"enum", Cls_Enum},
    {"signed", Cls_Signed},     {"unsigned", Cls_Unsigned},
    {"void", Cls_Void},         {"int", Cls_Int},
    {"char", Cls_Char},         {"float", Cls_Float},
    {"double", Cls_Double},     {"short", Cls_Short},
    {"long", Cls_Long},         {"auto", Cls_Auto},
    {"register", Cls_Register}, {"static", Cls_Static},
    {"extern", Cls_Extern},     {"typedef", Cls_Typedef},
    {"const", Cls_Const},       {"volatile", Cls_Volatile},
};

const Word Operators[] = {
    {".", Cls_Dot},       {"->", Cls_Arrow},     {"++", Cls_Inc},       {"--", Cls_Dec},
    {"<<", Cls_Shl},      {">>", Cls_Shr},       {"+", Cls_Plus},       {"-", Cls_Minus},
    {"*", Cls_Star},      {"%", Cls_Percent},    {"/", Cls_Slash},      {"^", Cls_Caret},
    {"&", Cls_Amp},       {"|", Cls_Bar},        {"~", Cls_Tilde},      {"!", Cls_Not},
    {"<", Cls_Lt},        {"<=", Cls_Le},        {">=", Cls_Ge},        {">", Cls_Gt},
    {"==", Cls_Eq},       {"!=", Cls_Ne},        {"&&", Cls_And_And},   {"||", Cls_Or_Or},
    {"=", Cls_Assign},    {"+=", Cls_Plus_Asg},  {"-=", Cls_Minus_Asg}, {"*=", Cls_Star_Asg},
    {"<<=", Cls_Shl_Asg}, {">>=", Cls_Shr_Asg},  {"&=", Cls_Amp_Asg},   {"/=", Cls_Slash_Asg},
    {"%=", Cls_Pct_Asg},  {"|=", Cls_Bar_Asg},   {"^=", Cls_Caret_Asg}, {"(", Cls_Lparen},
    {")", Cls_Rparen},    {"{", Cls_Lbrace},     {"}", Cls_Rbrace},     {"[", Cls_Lbrack},
    {"]", Cls_Rbrack},    {"?", Cls_Quest},      {",", Cls_Comma},      {":", Cls_Colon},
    {";", Cls_Semi},      {"...", Cls_Ellipsis}, {"#", Cls_Hash},       {"##", Cls_Hash_Hash},
    {"..", Cls_Dot_Dot},
};

const Word Directives[] = {
    {"define", Cls_Define}, {"defined", Cls_Defined}, {"include", Cls_Include},
    {"ifdef", Cls_Ifdef},   {"ifndef", Cls_Ifndef},   {"endif", Cls_Endif},
    {"elif", Cls_Elif},     {"undef", Cls_Undef},     {"line", Cls_Line},
    {"error", Cls_Error},   {"pragma", Cls_Pragma},   {"message", Cls_Message},
    {"exit", Cls_Exit},
};

const Word Class_Names[] = {
    {"<eof>", Cls_Eof},
    {"<identifier>", Cls_Ident},
    {"<literal>", Cls_Literal},
    {"<typedefname>", Cls_Type_Name},
};

// Dialect keywords of a compiler vendor: near/huge/far, pascal, fortran, cdecl,
// interrupt.
struct Dialect {
    bool Near_Huge_Far, Pascal, Fortran, Cdecl, Interrupt;
};

Dialect Vendor_Dialect(uint8_t vendor) {
    switch (vendor) {
    case base::V_Mix:
    case base::V_Power: return {true, true, false, false, true};
    case base::V_Knowsoft: return {true, true, true, false, false};
    case base::V_Prospero: return {false, true, true, false, false};
    case base::V_Microsoft: return {true, true, true, true, false};
    case base::V_Turbo:
    case base::V_Borland: return {true, true, false, true, true};
    case base::V_Zortech:
    case base::V_Zorland: return {true, true, false, true, false};
    case base::V_Unix:
    case base::V_Ansi: return {false, false, false, false, false};
    default: return {true, false, false, false, false}; // lattice and none chosen
    }
}

void Install_Dialect_Keywords() {
    if (base::Opt().Ansi_Mode) return;
    Dialect d = Vendor_Dialect(base::Opt().Vendor);
    auto add = [](const char* text, uint8_t cls) {
        Install(text, cls);
        St.Keyword_Set.set(cls);
    };
    if (d.Near_Huge_Far) {
        add("near", Cls_Near);
        add("huge", Cls_Huge);
        add("far", Cls_Far);
    }
    if (d.Pascal) add("pascal", Cls_Pascal);
    if (d.Fortran) add("fortran", Cls_Fortran);
    if (d.Cdecl) add("cdecl", Cls_Cdecl);
    if (d.Interrupt) add("interrupt", Cls_Interrupt);
}

// The function specifiers and the restrict qualifier, which change nothing in the
// translation: reserved spellings in every dialect, the plain words "inline" and
// "restrict" except for the DOS compiler vendors, whose programs may use them as
// names.
// The C99 keywords of the reserved spellings, in every dialect: _Bool, and the two
// words "long long" as one token (their text names the class in messages).
void Install_C99_Keywords() {
    Install("_Bool", Cls_Bool);
    St.Keyword_Set.set(Cls_Bool);
    Install("long long", Cls_Long_Long);
}

void Install_Dropped_Keywords() {
    auto add = [](const char* text) {
        Install(text, Cls_Dropped);
        St.Keyword_Set.set(Cls_Dropped);
    };
    for (const char* w : {"_Noreturn", "__inline", "__inline__", "__restrict", "__restrict__"})
        add(w);
    const uint8_t v = base::Opt().Vendor;
    if (v == base::V_None || v == base::V_Unix || v == base::V_Ansi || base::Opt().Ansi_Mode) {
        add("inline");
        add("restrict");
    }
}

bool Is_Directive(uint8_t cls) {
    return cls == Cls_If || cls == Cls_Else || cls == Cls_Define ||
           (cls >= Cls_Undef && cls <= Cls_Pragma) || cls == Cls_Exit || cls == Cls_Message;
}

// One Get_Char; with /o also the blanks after it, so that blanks between the
// characters of an operator are ignored.
void Advance() {
    Get_Char();
}
void Advance_Star() {
    Get_Char();
    if (base::Opt().Merge_Ops)
        while (Skip_Blank(Next_Char()))
            Get_Char();
}

// Operator scanning: after the first character has been taken, a follower gives a
// longer operator.
uint8_t Follow(uint8_t alone, char c1, uint8_t cls1, char c2 = 0, uint8_t cls2 = 0, char c3 = 0,
               uint8_t cls3 = 0) {
    char c = Next_Char();
    if (c1 != 0 && c == c1) {
        Advance();
        return cls1;
    }
    if (c2 != 0 && c == c2) {
        Advance();
        return cls2;
    }
    if (c3 != 0 && c == c3) {
        Advance();
        return cls3;
    }
    return alone;
}

void Scan_Literal(storage::Tok_Cell& t, char quote) {
    const bool is_char = quote == '\'';
    t.Class = Cls_Literal;
    t.Subkind = is_char ? Lit_Char : Lit_String;
    std::string text(1, quote);
    Set_Raw_Mode(true);
    // The opening quote is Next_Char: the reader stands right after it.
    char end = 0;
    for (;;) {
        char c = Get_0_Char();
        if (c == '\\') {
            char d = Get_0_Char();
            if (d != Eol_Char && d != Eof_Char) {
                text += c;
                text += d;
                continue;
            }
            text += c;
            c = d;
        }
        if (c == Eol_Char || c == Eof_Char) {
            base::Report_Error(base::Err::G, is_char ? "char constant exceeds source line"
                                                    : "String constant exceeds source line");
            // Closed with its quote, so that the text converts; the line end or end
            // of file still becomes a token of its own.
            text += quote;
            end = c;
            break;
        }
        text += c;
        if (c == quote) break;
    }
    t.Name = storage::Ident(Intern(text)).Name;
    Set_Next_Char(end);
    Set_Raw_Mode(false);
}

void Scan_Identifier(storage::Tok_Cell& t) {
    std::string text(1, Get_Char());
    if (text[0] == '$' && base::Opt().Ansi_Mode) {
        t.Name = storage::Ident(Intern(text)).Name;
        return;
    }
    t.Class = Cls_Ident;
    while (St.Id_Char[static_cast<uint8_t>(Next_Char())]) {
        // A run of identifier characters that lies in the line buffer is taken in
        // one step, as the Get_Char calls for it would: none of them is a "?", "\"
        // or "/", so none starts a trigraph, splice or comment.
        const std::string& line = Line_Buf();
        const int32_t col = Col();
        int32_t end = col;
        while (end < Line_Len() &&
               St.Id_Char[static_cast<uint8_t>(line[static_cast<size_t>(end)])])
            ++end;
        if (col < 0 || end == col) {
            text += Get_Char();
            continue;
        }
        text += Next_Char();
        text.append(line, static_cast<size_t>(col), static_cast<size_t>(end - col - 1));
        Set_Next_Char(line[static_cast<size_t>(end - 1)]);
        Set_Col(end);
    }
    storage::Ident_Entry& ent = storage::Ident(Intern_Identifier(text));
    if (ent.Kind == storage::Kind_New) ent.Kind = storage::Kind_Ordinary;
    t.Name = ent.Name;
}

void Scan_Number_Token(storage::Tok_Cell& t, char first) {
    t.Class = Cls_Literal;
    std::string text;
    uint8_t cls = Cls_Literal;
    t.Subkind = Scan_Number(first, text, cls);
    t.Class = cls;
    t.Name = storage::Ident(Intern(text)).Name;
}

// Scans one token into the cell: the dispatch on the first character.
void Scan(storage::Tok_Cell& t) {
    t.Class = Cls_Illegal;
    t.Name = Nil_Str;
    t.Subkind = Sub_None;
    const char c = Next_Char();
    uint8_t cls = Cls_Illegal;
    if (St.Id_Start[static_cast<uint8_t>(c)]) {
        Scan_Identifier(t);
        return;
    }
    if (Is_Digit(c)) {
        Scan_Number_Token(t, Get_Char());
        return;
    }
    switch (c) {
    case '.':
        Advance();
        if (Is_Digit(Next_Char())) {
            Scan_Number_Token(t, '.');
            return;
        }
        if (Next_Char() == '.') {
            Advance();
            if (Next_Char() == '.') {
                Advance();
                cls = Cls_Ellipsis;
            } else {
                cls = Cls_Dot_Dot;
            }
        } else {
            cls = Cls_Dot;
        }
        break;
    case '\'':
    case '"': Scan_Literal(t, c); return;
    case '!':
        Advance_Star();
        cls = Follow(Cls_Not, '=', Cls_Ne);
        break;
    case '#':
        Advance();
        cls = Follow(Cls_Hash, '#', Cls_Hash_Hash);
        break;
    case '%':
        Advance_Star();
        cls = Follow(Cls_Percent, '=', Cls_Pct_Asg);
        break;
    case '&':
        Advance_Star();
        cls = Follow(Cls_Amp, '&', Cls_And_And, '=', Cls_Amp_Asg);
        break;
    case '(':
        Advance();
        cls = Cls_Lparen;
        break;
    case ')':
        Advance();
        cls = Cls_Rparen;
        break;
    case '*':
        Advance_Star();
        cls = Follow(Cls_Star, '=', Cls_Star_Asg);
        break;
    case '+':
        Advance_Star();
        cls = Follow(Cls_Plus, '+', Cls_Inc, '=', Cls_Plus_Asg);
        break;
    case ',':
        Advance();
        cls = Cls_Comma;
        break;
    case '-':
        Advance_Star();
        cls = Follow(Cls_Minus, '-', Cls_Dec, '=', Cls_Minus_Asg, '>', Cls_Arrow);
        break;
    case '/':
        Advance_Star();
        cls = Follow(Cls_Slash, '=', Cls_Slash_Asg);
        break;
    case ':':
        Advance();
        cls = Cls_Colon;
        break;
    case ';':
        Advance();
        cls = Cls_Semi;
        break;
    case '?':
        Advance();
        cls = Cls_Quest;
        break;
    case '<':
    case '>': {
        const bool lt = c == '<';
        Advance_Star();
        if (Next_Char() == c) {
            Advance_Star();
            cls = Follow(lt ? Cls_Shl : Cls_Shr, '=', lt ? Cls_Shl_Asg : Cls_Shr_Asg);
        } else {
            cls = Follow(lt ? Cls_Lt : Cls_Gt, '=', lt ? Cls_Le : Cls_Ge);
        }
        break;
    }
    case '=':
        Advance_Star();
        cls = Follow(Cls_Assign, '=', Cls_Eq);
        break;
    case '[':
        Advance();
        cls = Cls_Lbrack;
        break;
    case ']':
        Advance();
        cls = Cls_Rbrack;
        break;
    case '{':
        Advance();
        cls = Cls_Lbrace;
        break;
    case '}':
        Advance();
        cls = Cls_Rbrace;
        break;
    case '^':
        Advance_Star();
        cls = Follow(Cls_Caret, '=', Cls_Caret_Asg);
        break;
    case '|':
        Advance_Star();
        cls = Follow(Cls_Bar, '|', Cls_Or_Or, '=', Cls_Bar_Asg);
        break;
    case '~':
        Advance();
        cls = Cls_Tilde;
        break;
    default: {
        char ch = Get_Char();
        if (ch == Eol_Char) {
            t.Class = Cls_Eol;
        } else if (ch == Eof_Char) {
            t.Class = Cls_Eof;
        } else {
            t.Name = storage::Ident(Intern(std::string(1, ch))).Name;
        }
        return;
    }
    }
    t.Class = cls;
    t.Name = Class_Name(cls);
}

// A reserved word, also while a macro of that name is defined: a name the macro
// leaves in place is still the keyword or the directive name.
bool Is_Reserved(const storage::Ident_Entry& ent) {
    return ent.Kind == storage::Kind_Reserved ||
           (ent.Kind == storage::Kind_Macro &&
            Macro(ent.Macro).Orig_Kind == storage::Kind_Reserved);
}

// The entry of an identifier token's name.
Ident_H Entry_Of(Tok_H t) {
    return Entry_Of_Name(C(t).Name);
}

// Scans and preprocesses at the link until the token there is ready.
Tok_H Prep_Ready(Link l, bool keep_eol);

Tok_H Next_Ready(Link l) {
    for (;;)
        if (const Tok_H t = Prep_Ready(l, false)) return t;
}

// The class that an operator and the operator after it merge into; 0 when none.
constexpr uint8_t Merged(uint8_t first, uint8_t second) {
    switch (first) {
    case Cls_Shl: return second == Cls_Assign ? Cls_Shl_Asg : 0;
    case Cls_Shr: return second == Cls_Assign ? Cls_Shr_Asg : 0;
    case Cls_Plus: return second == Cls_Plus ? Cls_Inc : second == Cls_Assign ? Cls_Plus_Asg : 0;
    case Cls_Minus:
        return second == Cls_Minus    ? Cls_Dec
               : second == Cls_Assign ? Cls_Minus_Asg
               : second == Cls_Gt     ? Cls_Arrow
                                      : 0;
    case Cls_Star: return second == Cls_Assign ? Cls_Star_Asg : 0;
    case Cls_Percent: return second == Cls_Assign ? Cls_Pct_Asg : 0;
    case Cls_Slash: return second == Cls_Assign ? Cls_Slash_Asg : 0;
    case Cls_Caret: return second == Cls_Assign ? Cls_Caret_Asg : 0;
    case Cls_Amp: return second == Cls_Assign ? Cls_Amp_Asg : second == Cls_Amp ? Cls_And_And : 0;
    case Cls_Bar: return second == Cls_Assign ? Cls_Bar_Asg : second == Cls_Bar ? Cls_Or_Or : 0;
    case Cls_Not: return second == Cls_Assign ? Cls_Ne : 0;
    case Cls_Lt: return second == Cls_Lt ? Cls_Shl : second == Cls_Assign ? Cls_Le : 0;
    case Cls_Gt: return second == Cls_Gt ? Cls_Shr : second == Cls_Assign ? Cls_Ge : 0;
    case Cls_Assign: return second == Cls_Assign ? Cls_Eq : 0;
    default: return 0;
    }
}

// The classes that Merged can join with some operator after them, so that the
// other tokens leave at once.
constexpr std::array<bool, 256> Merge_Starts = [] {
    std::array<bool, 256> a{};
    for (int c = 0; c < 256; ++c) {
        const auto cls = static_cast<uint8_t>(c);
        a[static_cast<size_t>(c)] = Merged(cls, cls) != 0 || Merged(cls, Cls_Assign) != 0;
    }
    return a;
}();

void Merge_Operators(Tok_H r) {
    const base::Options& o = base::Opt();
    if (!o.Merge_Ops && o.Ansi_Mode) return;
    for (;;) {
        uint8_t cls = C(r).Class;
        if (Merged(cls, cls) == 0 && Merged(cls, Cls_Assign) == 0) return;
        Tok_H n = Next_Ready(r);
        if (!o.Merge_Ops && C(n).White) return;
        uint8_t m = Merged(cls, C(n).Class);
        if (m == 0) return;
        Remove_Tok(r);
        C(r).Class = m;
        C(r).Name = Class_Name(m);
    }
}

// "long" right after "long" makes one token: long long.
void Merge_Long_Long(Tok_H r) {
    const Tok_H n = Next_Ready(r);
    const storage::Tok_Cell& next = C(n);
    if (next.Class != Cls_Ident && next.Class != Cls_No_Expand) return;
    const Ident_H e = Entry_Of(n);
    if (e == Nil_Ident) return;
    const storage::Ident_Entry& ent = storage::Ident(e);
    if (!Is_Reserved(ent) || ent.Tok_Class != Cls_Long) return;
    Remove_Tok(r);
    C(r).Class = Cls_Long_Long;
    C(r).Name = Class_Name(Cls_Long_Long);
}

void Join_Strings(Tok_H r) {
    std::string text = storage::Str_To_Text(C(r).Name);
    Convert_Str(text);
    for (;;) {
        Tok_H n = Next_Ready(r);
        if (C(n).Class != Cls_Literal || C(n).Subkind != Lit_String) break;
        std::string more = storage::Str_To_Text(C(n).Name);
        Convert_Str(more);
        text += more;
        Remove_Tok(r);
    }
    C(r).Name = storage::Mk_Str_Ptr(text.data(), static_cast<uint32_t>(text.size()));
}

} // namespace

namespace {

// The entry remembered for the name string s, nil when none is. It counts only while
// it still has s as its name; entries are never freed, and the text of a name
// string is never changed.
inline Ident_H Remembered_Entry(Str_H s) {
    if (s.Index() >= St.Name_Entry.size()) return Nil_Ident;
    const Ident_H e = St.Name_Entry[s.Index()];
    return e != Nil_Ident && e.Index() <= storage::Ident_St.Entries.Slots() &&
                   storage::Ident(e).Name == s
               ? e
               : Nil_Ident;
}

// Entry_Of_Name with the remembered case inline, for the lexer's common path.
inline Ident_H Entry_Fast(Str_H s) {
    const Ident_H e = Remembered_Entry(s);
    return e != Nil_Ident ? e : Entry_Of_Name(s);
}

} // namespace

Ident_H Entry_Of_Name(Str_H s) {
    if (const Ident_H e = Remembered_Entry(s)) return e;
    const Ident_H e = storage::Find_Name(s);
    if (e != Nil_Ident && storage::Ident(e).Name == s) Remember_Entry(s, e);
    return e;
}

const Lexer_State& Lex() {
    return St;
}
Lexer_State& Edit_Lex() {
    return St;
}

void Init_Lexer() {
    St = Lexer_State{};
    for (int c = 'A'; c <= 'Z'; ++c)
        St.Id_Start.set(static_cast<size_t>(c));
    for (int c = 'a'; c <= 'z'; ++c)
        St.Id_Start.set(static_cast<size_t>(c));
    St.Id_Start.set('_');
    St.Id_Char = St.Id_Start;
    for (int c = '0'; c <= '9'; ++c)
        St.Id_Char.set(static_cast<size_t>(c));
    storage::Hash_Init();
    storage::Str_Init();
    storage::New_Tok(St.Tok_End);
    storage::Tok_Cell& e = C(St.Tok_End);
    e.Class = Cls_End;
    e.Subkind = Sub_None;
    e.Name = Nil_Str;
    e.White = false;
    e.Next = storage::Nil_Tok;
}

Ident_H Install(const std::string& text, uint8_t cls) {
    Ident_H e = Intern(text);
    storage::Ident_Entry& ent = storage::Ident(e);
    ent.Kind = storage::Kind_Reserved;
    ent.Tok_Class = cls;
    St.Tok_Table[cls] = e;
    return e;
}

Str_H Tok_Name(uint8_t cls) {
    if (cls >= Tok_Table_Size || St.Tok_Table[cls] == Nil_Ident) return Nil_Str;
    return storage::Ident(St.Tok_Table[cls]).Name;
}

std::string Tok_Class_Text(uint8_t cls) {
    return storage::Str_To_Text(Tok_Name(cls));
}

std::string Tok_Text(Tok_H t) {
    return storage::Str_To_Text(C(t).Name);
}

namespace {

// The token classes' texts: Tok_Table and the entries of every reserved word,
// operator, directive, predefined macro and class name, then the /d macros.
void Install_Words() {
    // "$" belongs to identifiers except under /s.
    St.Id_Start.set('$', !base::Opt().Ansi_Mode);
    St.Id_Char.set('$', !base::Opt().Ansi_Mode);
    for (Ident_H& slot : St.Tok_Table)
        slot = Nil_Ident;
    St.Keyword_Set.reset();
    for (const Word& w : Keywords)
        Install(w.Text, w.Cls);
    for (int c = 0; c <= Cls_Sizeof; ++c)
        St.Keyword_Set.set(static_cast<size_t>(c));
    Install_Dialect_Keywords();
    Install_Dropped_Keywords();
    Install_C99_Keywords();
    for (const Word& w : Operators) {
        Ident_H e = Install(w.Text, w.Cls);
        // The two-operand forms inside #if share the text of their operator.
        if (w.Cls == Cls_Plus) St.Tok_Table[Cls_Plus2] = e;
        if (w.Cls == Cls_Minus) St.Tok_Table[Cls_Minus2] = e;
        if (w.Cls == Cls_Star) St.Tok_Table[Cls_Star2] = e;
        if (w.Cls == Cls_Amp) St.Tok_Table[Cls_Amp2] = e;
    }
    for (const Word& w : Directives)
        Install(w.Text, w.Cls);
    Init_Glue_Tables();
    Install_Predefined_Macros();
    for (const Word& w : Class_Names)
        Install(w.Text, w.Cls);
    Define_Cmdline_Macros();
}

} // namespace

void Pre_Init() {
    Install_Words();
    St.Defined_Str = Tok_Name(Cls_Defined);
    Init_If_Tables();
    if (St.Tok_Head == Nil_Tok) storage::New_Tok(St.Tok_Head);
    storage::Tok_Cell& h = C(St.Tok_Head);
    h.Class = Cls_End;
    h.Subkind = Sub_None;
    h.Name = Nil_Str;
    h.White = false;
    h.Next = St.Tok_End;
    St.Tok_Cursor = St.Tok_Head;
    St.At_Line_Start = true;
    St.If_Depth = 0;
}

Tok_H Tok_At(Link l) {
    return C(l).Next;
}

void Remove_Tok(Link l) {
    Tok_H t = C(l).Next;
    if (t == St.Tok_End || t == storage::Nil_Tok) return;
    C(l).Next = C(t).Next;
    storage::Zap_Tok(t);
}

namespace {

// Raw_Token, giving the cell at the link.
Tok_H Scan_At(Link l) {
    storage::Tok_Cell& link = C(l);
    if (link.Next != St.Tok_End) return link.Next;
    Tok_H t = St.Spare_Cell;
    St.Spare_Cell = storage::Nil_Tok;
    storage::Tok_Cell* spare = storage::Ident_St.Cells.Live_Rec(t.Index());
    if (spare == nullptr) {
        storage::New_Tok(t);
        spare = &C(t);
    }
    storage::Tok_Cell& cell = *spare;
    cell = storage::Tok_Cell{};
    link.Next = t;
    storage::Tok_Cell& end = C(St.Tok_End);
    const bool end_white = end.White;
    end.White = false;
    cell.Next = St.Tok_End;
    const char c = Next_Char();
    cell.White = c == '\t' || c == '\f' || c == ' ' || c == Eol_Char || end_white;
    while (Skip_Blank(Next_Char()))
        Get_Char();
    Scan(cell);
    return t;
}

} // namespace

Tok_H Raw_Token(Link l) {
    return Scan_At(l);
}

namespace {

// Prep_Token; returns the token at the link when it is ready now, 0 when the
// caller must look again (a directive, a line end or an expansion went first).
Tok_H Prep_Ready(Link l, bool keep_eol) {
    Tok_H t = Scan_At(l);
    storage::Tok_Cell* first = &C(t);
    if (first->Ready) return t;
    if (first->Class == Cls_Hash) {
        if (St.At_Line_Start) {
            St.At_Line_Start = false;
            Raw_Token(t);
            Remove_Tok(l);
            Tok_H n = Tok_At(l);
            uint8_t cls = C(n).Class;
            if (cls == Cls_Ident) {
                // A directive name is not expanded: a macro defined over a reserved
                // word still names its directive.
                Ident_H e = Entry_Of(n);
                if (e != Nil_Ident && Is_Reserved(storage::Ident(e))) cls = storage::Ident(e).Tok_Class;
            }
            if (cls == Cls_Eol) {
                // the null directive
            } else if (Is_Directive(cls)) {
                Run_Directive(l, cls);
            } else {
                base::Report_Error(base::Err::PP, "Unknown preprocessor directive");
            }
        } else {
            base::Report_Error(base::Err::PP, "Preprocessor directive not first token on line");
        }
        Skip_Line(l);
        t = Tok_At(l);
        first = &C(t);
    }
    St.At_Line_Start = false;
    storage::Tok_Cell& cell = *first;
    if (cell.Class == Cls_Ident) {
        const Ident_H e = Entry_Fast(cell.Name);
        const storage::Ident_Entry* ent = e != Nil_Ident ? &storage::Ident(e) : nullptr;
        if (ent && ent->Kind == storage::Kind_Macro) {
            const uint32_t m = ent->Macro;
            if (Is_Const_Macro(m)) {
                cell.Class = Cls_Literal;
                cell.Subkind = Lit_Named;
                cell.Ready = true;
                return t;
            }
            Tok_H cont = storage::Nil_Tok;
            // A call is processed tokens: line ends dropped inside it start no line
            // for the rest of the line of its ")".
            if (Expand_Macro(t, cont)) St.At_Line_Start = false;
            if (cont == t) {
                // An empty expansion: the name goes, its blank stays with the next token.
                bool white = C(t).White;
                Remove_Tok(l);
                if (white) C(Tok_At(l)).White = true;
                return Nil_Tok;
            }
            C(t).Ready = true;
            return Nil_Tok;
        }
    }
    if (cell.Class == Cls_Eol) {
        St.At_Line_Start = true;
        cell.White = true;
        if (!keep_eol) {
            Remove_Tok(l);
            C(Tok_At(l)).White = true;
        }
        return Nil_Tok;
    }
    cell.Ready = true;
    return t;
}

} // namespace

void Prep_Token(Link l, bool keep_eol) {
    Prep_Ready(l, keep_eol);
}

namespace {

// The next token scanned and preprocessed from the source.
Tok_H Scan_Token() {
    for (;;) {
        Tok_H r = Next_Ready(St.Tok_Cursor);
        if (St.Tok_Cursor != St.Tok_Head) {
            // The cell the parser is done with serves the next token scanned, which
            // saves freeing it and taking it back.
            Tok_H old = St.Tok_Cursor;
            if (St.Spare_Cell == storage::Nil_Tok && storage::Tok_Live(old))
                St.Spare_Cell = old;
            else
                storage::Zap_Tok(old);
        }
        C(St.Tok_Head).Next = r;
        St.Tok_Cursor = r;
        storage::Tok_Cell& t = C(r);
        switch (t.Class) {
        case Cls_Literal:
            if (t.Subkind == Lit_String) Join_Strings(r);
            break;
        case Cls_Ident:
        case Cls_No_Expand: {
            t.Class = Cls_Ident;
            const Ident_H e = Entry_Fast(t.Name);
            if (e != Nil_Ident) {
                const storage::Ident_Entry& ent = storage::Ident(e);
                if (Is_Reserved(ent) && St.Keyword_Set.test(ent.Tok_Class)) t.Class = ent.Tok_Class;
            }
            if (t.Class == Cls_Dropped) continue;
            if (t.Class == Cls_Long) Merge_Long_Long(r);
            break;
        }
        case Cls_Illegal:
        case Cls_Hash:
        case Cls_Hash_Hash:
        case Cls_Body_Hash:
        case Cls_Body_Hash_Hash:
            base::Report_Error(base::Err::PP, "Illegal token");
            t.Class = Cls_Illegal;
            break;
        case Cls_Eol: continue;
        case Cls_Dot_Dot:
            base::Report_Warning(".. illegal . assumed");
            t.Class = Cls_Dot;
            t.Name = Tok_Name(Cls_Dot);
            break;
        default:
            if (Merge_Starts[t.Class]) Merge_Operators(r);
            break;
        }
        return r;
    }
}

} // namespace

Tok_H Get_Token() {
    if (Replaying()) return Replay_Token();
    Record_Token_Begin();
    const Tok_H r = Scan_Token();
    Record_Token(r);
    return r;
}

void Skip_Line(Link l) {
    for (;;) {
        Raw_Token(l);
        uint8_t cls = C(Tok_At(l)).Class;
        if (cls == Cls_Eol || cls == Cls_Eof) return;
        Remove_Tok(l);
    }
}

void Skip_To(Link l, const Class_Set& classes) {
    for (;;) {
        Raw_Token(l);
        uint8_t cls = C(Tok_At(l)).Class;
        if (classes.test(cls) || cls == Cls_Eof) return;
        Remove_Tok(l);
    }
}

void Next_Skip_Eol(Link l) {
    Raw_Token(l);
    bool dropped = false;
    while (C(Tok_At(l)).Class == Cls_Eol) {
        Remove_Tok(l);
        Raw_Token(l);
        dropped = true;
    }
    if (dropped) {
        C(Tok_At(l)).White = true;
        // A dropped line end still ends its line, so a "#" after it starts a
        // directive (a function-like macro name at the end of a line, not a call).
        St.At_Line_Start = true;
    }
}

} // namespace frontend
