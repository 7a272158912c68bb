#include "semantic/identifiers.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "output/writer.h"
#include "semantic/declarations.h"
#include "semantic/model_hooks.h"
#include "semantic/support_names.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

struct Reserved_Cell {
    uint32_t Next = 0;
    std::string Word; // lower case
};

struct Ids_State {
    std::vector<Reserved_Cell> Cells{Reserved_Cell{}}; // cell 0 is the nil address
    uint16_t Param_Counter = 1;
    // Records the lookup declared for undeclared names, with their names, until a
    // call retypes them.
    std::vector<std::pair<Node_H, Str_H>> Implicit;
    // Names called without a declaration, and names declared as functions, in Pass I.
    std::unordered_set<Str_H> Called_Undeclared;
    std::unordered_set<Str_H> Declared_Functions;
    std::unordered_set<Str_H> Reported_Undeclared; // in Pass III
    // Names Pass I found used without a declaration (called or not), and the
    // records Pass III declared for such names.
    std::unordered_set<Str_H> Used_Undeclared;
    std::unordered_map<Node_H, Str_H> Implicit_Records;
    std::unordered_set<std::string> Implied;          // C names, until reported
    // The generated type names by their Pascal spelling (Final_Key), for the list
    // that starts at Tname_Head. The list is made once, at the end of Pass I, and
    // its records are renumbered no more, so the index stays true to it.
    Node_H Tname_Head;
    std::unordered_map<std::string, std::vector<Node_H>> Tnames;
};
Ids_State Is;

// Turbo Pascal's reserved words and standard names, in their order of entry.
const char* const Pascal_Words[] = {
    "abs", "absolute", "addr", "and", "append", "arctan", "array", "assign", "attach", "begin",
    "blockread", "blockwrite", "boolean", "byte", "case", "char", "chdir", "chr", "close", "concat",
    "const", "copy", "cos", "cseg", "dec", "delete", "dispose", "div", "do", "double", "downto",
    "dseg", "else", "end", "eof", "eoln", "erase", "exit", "exp", "external", "false", "file",
    "filepos", "filesize", "fillchar", "flush", "for", "forward", "frac", "freemem", "function",
    "getdir", "getmem", "goto", "halt", "hi", "if", "implementation", "in", "inc", "inline",
    "input", "insert", "int", "integer", "interface", "interrupt", "ioresult", "label", "length",
    "ln", "lo", "log", "longint", "mark", "maxavail", "memavail", "mkdir", "mod", "move", "new",
    "nil", "not", "odd", "of", "ofs", "or", "ord", "output", "packed", "paramcount", "paramstr",
    "pi", "pointer", "pos", "pred", "procedure", "program", "ptr", "random", "randomize", "read",
    "readln", "real", "record", "release", "rename", "repeat", "reset", "rewrite", "rmdir", "round",
    "runerror", "seek", "seekeof", "seekeoln", "seg", "set", "settextbuf", "shl", "shortint", "shr",
    "sin", "single", "sizeof", "sptr", "sqr", "sqrt", "sseg", "str", "string", "succ", "swap",
    "system", "text", "then", "to", "true", "trunc", "truncate", "type", "unit", "until", "upcase",
    "uses", "val", "var", "while", "with", "word", "write", "writeln", "xor",
    // The words Free Pascal's Turbo Pascal mode reserves beyond Turbo Pascal's.
    "asm", "constructor", "destructor", "exports", "inherited", "library", "object", "threadvar",
    // Support-unit names that the name table below may not list.
    "LDouble", "LLongint", "SWord", "SInteger", "SgnChar", "UnsChar", "Char_Size", "ITE_Cnd"};

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool Reserved_Text(const std::string& lc) {
    int b = storage::Text_Hash(lc);
    for (uint32_t c = Name_Table(b).Reserved_List; c != 0; c = Is.Cells[c].Next)
        if (Is.Cells[c].Word == lc) return true;
    return false;
}

// The naming fields shared by variable records and member records.
struct Named {
    bool Field = false;
    Str_H Name = Nil_Str;
    Str_H Lc = Nil_Str;
    uint8_t Clash = 0;
    Node_H Chain;
};

Named Get_Named_As(bool field, Node_H h) {
    if (field) {
        const storage::Rec_View<storage::Field_Rec> f(h);
        return Named{true, f->Field_Name, f->Lc_Name, f->Clash_No, f->Chain};
    }
    const storage::Rec_View<storage::Var_Rec> v(h);
    return Named{false, v->Name, v->Lc_Name, v->Clash_No, v->Chain};
}

Named Get_Named(Node_H h) {
    return Get_Named_As(storage::Node_Kind(h) == storage::Kind_Field_Rec, h);
}

void Put_Named(Node_H h, const Named& n) {
    if (n.Field) {
        storage::Edit_Rec<Field_Rec>(h, [&n](Field_Rec& f) {
            f.Lc_Name = n.Lc;
            f.Clash_No = n.Clash;
        });
    } else {
        storage::Edit_Rec<Var_Rec>(h, [&n](Var_Rec& v) {
            v.Lc_Name = n.Lc;
            v.Clash_No = n.Clash;
        });
    }
}

std::string Key_Of(const Named& n) {
    return n.Name == Nil_Str ? std::string() : Final_Key(n.Name, n.Clash);
}

// Two records with interned lower-case spellings are spelled alike in Pascal. Without
// renaming numbers and within the significant characters that is the same interned
// string; otherwise the spellings are built and compared.
bool Same_Spelling(const Named& a, const Named& b) {
    if (a.Clash == 0 && b.Clash == 0 && storage::Str_Len(a.Lc) <= Significant_Chars &&
        storage::Str_Len(b.Lc) <= Significant_Chars)
        return a.Lc == b.Lc;
    return Key_Of(a) == Key_Of(b);
}

#ifndef NDEBUG
// A generated type name other than v is spelled as n, walking Tname_List.
bool Tname_Met_Walk(Node_H v, const Named& n) {
    for (Node_H t = Lists().Tname_List; t != Nil_Handle;) {
        Named r = Get_Named_As(false, t);
        if (t != v && r.Name != Nil_Str) {
            if (r.Lc == Nil_Str) {
                Canon_Name(r.Lc, r.Name);
                Put_Named(t, r);
            }
            if (Same_Spelling(r, n)) return true;
        }
        t = r.Chain;
    }
    return false;
}
#endif

// Tname_Met_Walk through the index of the type names' spellings, built on the
// first question about a new list. A record's spelling is its Final_Key, which is
// what Same_Spelling compares once both have their lower-case names; the build
// gives every record of the list its lower-case name, as a whole walk would.
bool Tname_Met(Node_H v, const Named& n) {
    const Node_H head = Lists().Tname_List;
    if (head == Nil_Handle) return false;
    if (Is.Tname_Head != head) {
        Is.Tname_Head = head;
        Is.Tnames.clear();
        for (Node_H t = head; t != Nil_Handle;) {
            Named r = Get_Named_As(false, t);
            if (r.Name != Nil_Str) {
                if (r.Lc == Nil_Str) {
                    Canon_Name(r.Lc, r.Name);
                    Put_Named(t, r);
                }
                Is.Tnames[Key_Of(r)].push_back(t);
            }
            t = r.Chain;
        }
    }
    bool met = false;
    const auto it = Is.Tnames.find(Key_Of(n));
    if (it != Is.Tnames.end())
        for (Node_H t : it->second)
            met = met || t != v;
    assert(met == Tname_Met_Walk(v, n));
    return met;
}

// The spellings of the chain from scope, made on the first renaming a call needs, so
// that each number tried costs one lookup instead of a walk of the chain. A record's
// spelling depends only on its name and its renaming number.
struct Chain_Spellings {
    bool Made = false;
    std::unordered_map<std::string, std::vector<Node_H>> By_Key;
    std::unordered_map<Node_H, std::string> Key_At;
};

void Make_Spellings(Chain_Spellings& cs, Node_H scope) {
    cs.Made = true;
    for (Node_H o = scope; o != Nil_Handle;) {
        Named n = Get_Named(o);
        std::string k = Key_Of(n);
        cs.By_Key[k].push_back(o);
        cs.Key_At.emplace(o, std::move(k));
        o = n.Chain;
    }
}

// Record w of the chain is now spelled key.
void Respell(Chain_Spellings& cs, Node_H w, const std::string& key) {
    auto at = cs.Key_At.find(w);
    if (at == cs.Key_At.end()) return;
    std::erase(cs.By_Key[at->second], w);
    at->second = key;
    cs.By_Key[key].push_back(w);
}

// Another record of the chain from scope (or v itself, spelled vkey) already has the
// spelling.
bool Spelling_Taken(Chain_Spellings& cs, const std::string& key, Node_H self, Node_H v,
                    const std::string& vkey, Node_H scope) {
    if (self != v && vkey == key) return true;
    if (!cs.Made) Make_Spellings(cs, scope);
    auto it = cs.By_Key.find(key);
    if (it == cs.By_Key.end()) return false;
    for (Node_H o : it->second)
        if (o != self && o != v) return true;
    return false;
}

// The first steps of a uniqueness check: v's own spelling, moved off a reserved word
// and off the generated type names. False when v has no name to make unique.
bool Spell_Own(bool check_reserved, bool check_tnames, Node_H v, Named& n) {
    Progress_Mark();
    if (v == Nil_Handle) return false;
    n = Get_Named(v);
    if (n.Name == Nil_Str) return false;
    Str_H s = Canon_Name(n.Lc, n.Name);
    if (storage::Str_Len(s) == 0) return false;
    if (check_reserved && Is_Reserved(s)) ++n.Clash;
    if (check_tnames) {
        for (int guard = 0; guard < 256 && Tname_Met(v, n); ++guard)
            ++n.Clash;
    }
    Put_Named(v, n);
    return true;
}

// Mk_Unique comparing Pascal spellings (lower case, first 63 characters), so that a
// renaming number never makes one spelling meet another: a record renumbered to
// avoid v goes on up until its spelling is free among v and the chain from scope.
void Unique_In(bool check_reserved, bool check_tnames, Node_H v, Node_H list, Node_H scope) {
    Named n;
    if (!Spell_Own(check_reserved, check_tnames, v, n)) return;
    Chain_Spellings spellings;
    std::string vkey;
    for (Node_H w = list; w != Nil_Handle;) {
        Named o = Get_Named_As(n.Field, w);
        if (w != v && o.Name != Nil_Str) {
            const bool had_lc = o.Lc != Nil_Str;
            Canon_Name(o.Lc, o.Name);
            if (Same_Spelling(o, n)) {
                if (vkey.empty()) vkey = Key_Of(n);
                std::string k;
                for (int guard = 0; guard < 256; ++guard) {
                    ++o.Clash;
                    k = Key_Of(o);
                    if (!Spelling_Taken(spellings, k, w, v, vkey, scope) && !Reserved_Text(k))
                        break;
                }
                Put_Named(w, o);
                if (spellings.Made) Respell(spellings, w, k);
            } else if (!had_lc) {
                Put_Named(w, o);
            }
        }
        w = o.Chain;
    }
}

void Index_Insert(Spelling_Index& ix, const std::string& key, Node_H h) {
    std::vector<Node_H>& same = ix.By_Key[key];
    const int32_t o = ix.Order[h];
    auto at = same.begin();
    while (at != same.end() && ix.Order[*at] < o)
        ++at;
    same.insert(at, h);
}

void Index_Erase(Spelling_Index& ix, const std::string& key, Node_H h) {
    auto it = ix.By_Key.find(key);
    if (it == ix.By_Key.end()) return;
    std::erase(it->second, h);
}

} // namespace

void Index_Spellings(Spelling_Index& ix, Node_H list) {
    ix = Spelling_Index{};
    int32_t order = 0;
    for (Node_H w = list; w != Nil_Handle;) {
        const Named o = Get_Named_As(false, w);
        ix.Order[w] = order++;
        if (o.Name != Nil_Str) {
            if (o.Lc == Nil_Str) ix.No_Lc.push_back(w);
            Index_Insert(ix, Key_Of(o), w);
        }
        w = o.Chain;
    }
}

void Index_Push(Spelling_Index& ix, Node_H v) {
    const Named n = Get_Named_As(false, v);
    ix.Order[v] = --ix.Front;
    if (n.Name == Nil_Str) return;
    if (n.Lc == Nil_Str) ix.No_Lc.insert(ix.No_Lc.begin(), v);
    Index_Insert(ix, Key_Of(n), v);
}

// Unique_In over the indexed chain: only the records spelled as v are visited, and
// a renumbered record's new spelling is checked against the index.
void Mk_Unique_Indexed(Node_H v, Spelling_Index& ix) {
    Named n;
    if (!Spell_Own(false, true, v, n)) return;
    // The chain's walk gives every record its Lc_Name.
    for (Node_H w : ix.No_Lc) {
        if (w == v) continue;
        Named o = Get_Named_As(false, w);
        Canon_Name(o.Lc, o.Name);
        Put_Named(w, o);
    }
    std::erase_if(ix.No_Lc, [v](Node_H w) { return w != v; });
    const std::string vkey = Key_Of(n);
    auto it = ix.By_Key.find(vkey);
    if (it == ix.By_Key.end()) return;
    const std::vector<Node_H> same = it->second;
    auto taken = [&](const std::string& k, Node_H self) {
        if (self != v && k == vkey) return true;
        auto f = ix.By_Key.find(k);
        if (f == ix.By_Key.end()) return false;
        for (Node_H o : f->second)
            if (o != self && o != v) return true;
        return false;
    };
    // A record whose every renaming number gives a spelling in use keeps its own
    // number (the 256 steps come back to it). The spellings a number gives depend
    // only on the name's significant characters, and this pass only takes spellings,
    // so once a record of those characters has found none free, none of the later
    // ones will: they are passed by without trying the numbers again.
    std::unordered_set<std::string> exhausted;
    for (Node_H w : same) {
        if (w == v) continue;
        auto [at, fresh] = ix.Stems.try_emplace(w);
        if (fresh) at->second = Key_Stem(Get_Named_As(false, w).Name);
        const std::string& stem = at->second;
        if (exhausted.contains(stem)) continue;
        Named o = Get_Named_As(false, w);
        const std::string old_key = Key_Of(o);
        bool found = false;
        for (int guard = 0; guard < 256 && !found; ++guard) {
            ++o.Clash;
            const std::string k = Key_With_Number(stem, o.Clash);
            found = !taken(k, w) && !Reserved_Text(k);
        }
        if (!found) exhausted.insert(stem);
        Put_Named(w, o);
        Index_Erase(ix, old_key, w);
        Index_Insert(ix, Key_Of(o), w);
    }
}

void Mk_Ident(Str_H& key, Str_H name) {
    std::string t = storage::Str_To_Text(name);
    for (char& c : t) {
        if (c == '$')
            c = 'd';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    key = Nil_Str;
    storage::Text_To_Str(key, t);
}

Str_H Canon_Name(Str_H& lc, Str_H name) {
    if (lc != Nil_Str) return lc;
    Ident_H e = storage::Intern_Str(name);
    if (storage::Ident(e).Kind == storage::Kind_New)
        storage::Ident(e).Kind = storage::Kind_Ordinary;
    Str_H key = Nil_Str;
    Mk_Ident(key, name);
    Ident_H k = storage::Intern_Str(key);
    if (storage::Ident(k).Kind == storage::Kind_New)
        storage::Ident(k).Kind = storage::Kind_Ordinary;
    if (storage::Ident(k).Name != key) {
        storage::Zap_Str(key);
        key = storage::Ident(k).Name;
    }
    lc = key;
    return lc;
}

void Reserve(std::string_view word) {
    std::string lc = Lower(std::string(word));
    if (lc.empty() || Reserved_Text(lc)) return;
    Name_Entry& e = Name_Table(storage::Text_Hash(lc));
    Is.Cells.push_back(Reserved_Cell{e.Reserved_List, lc});
    e.Reserved_List = static_cast<uint32_t>(Is.Cells.size() - 1);
}

bool Is_Reserved_Word(std::string_view word) {
    return Reserved_Text(Lower(std::string(word)));
}

bool Is_Reserved(Str_H lc) {
    return Reserved_Text(storage::Str_To_Text(lc));
}

void Mk_Unique(bool check_reserved, bool check_tnames, Node_H v, Node_H list) {
    Unique_In(check_reserved, check_tnames, v, list, list);
}

void Mk_Fields_Unique(Node_H f) {
    for (Node_H m = f; m != Nil_Handle; m = storage::Rec_View<storage::Field_Rec>(m)->Chain)
        Unique_In(true, true, m, storage::Rec_View<storage::Field_Rec>(m)->Chain, f);
}

namespace {

// The Pascal spelling of a name with its renaming number: "$" becomes "D", and the
// number goes in as "_n" where it keeps within the significant characters, with a
// "_" after it when the name goes on beyond them. With limit, the text stops once
// it holds that many characters (what follows cannot matter to a caller that cuts
// it there); lower gives it in lower case.
std::string Spell_Tag(Str_H name, uint8_t no, size_t limit, bool lower) {
    const std::string_view chars = storage::Str_View(name);
    char num[8] = {};
    size_t num_len = 0;
    int room = Significant_Chars;
    if (no != 0) {
        num[0] = '_';
        num_len = static_cast<size_t>(std::to_chars(num + 1, num + sizeof num, no).ptr - num);
        room -= static_cast<int>(num_len) - 1;
    }
    std::string text;
    text.reserve(std::min(chars.size(), limit) + num_len + 1);
    for (char c : chars) {
        if (text.size() >= limit) break;
        if (c == '$') c = 'D';
        if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        text += c;
        if (--room == 0 && num_len != 0) {
            text.append(num, num_len);
            text += '_';
        }
    }
    // Stopping early leaves room at 0 or below, so the number is not added twice.
    if (room > 0) text.append(num, num_len);
    return text;
}

} // namespace

std::string Tag_To_String(Str_H name, uint8_t no) {
    return Spell_Tag(name, no, std::string::npos, false);
}

std::string Key_Stem(Str_H name) {
    return Spell_Tag(name, 0, Significant_Chars, true);
}

std::string Key_With_Number(const std::string& stem, uint8_t no) {
    if (no == 0) return stem;
    // The number goes in where the room left for it ends, or after a shorter name;
    // only the significant characters of the name can show in the key.
    char num[8] = {'_'};
    const size_t num_len = static_cast<size_t>(std::to_chars(num + 1, num + sizeof num, no).ptr - num);
    const size_t at = static_cast<size_t>(Significant_Chars) + 1 - num_len;
    std::string k;
    k.reserve(static_cast<size_t>(Significant_Chars) + num_len + 1);
    if (stem.size() < at) {
        k = stem;
        k.append(num, num_len);
    } else {
        k.assign(stem, 0, at);
        k.append(num, num_len);
        k += '_';
        k.append(stem, at, std::string::npos);
    }
    if (k.size() > static_cast<size_t>(Significant_Chars)) k.resize(Significant_Chars);
    return k;
}

std::string Final_Key(Str_H name, uint8_t no) {
    return Key_With_Number(Key_Stem(name), no);
}

std::string Name_2_String(Node_H v) {
    if (v == Nil_Handle) return "...";
    Var_Rec r;
    Get_Glob_Perm(v, r);
    std::string text = Tag_To_String(r.Name, r.Clash_No);
    if (text.empty()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "Param%04u", static_cast<unsigned>(Is.Param_Counter));
        ++Is.Param_Counter;
        text = buf;
    }
    return text;
}

void Print_Name(Node_H v) {
    output::Out_P_Str(Name_2_String(v));
}

std::string Glob_Name(Str_H name) {
    const Name_Entry& e = Name_Table(storage::Str_Hash(name));
    for (Node_H head : {e.Glob_Head, e.Perm_Head}) {
        for (Node_H h = head; h != Nil_Handle;) {
            const storage::Rec_View<storage::Var_Rec> r(h);
            if (r->Name == name) return Name_2_String(h);
            h = r->Hash_Chain;
        }
    }
    return Tag_To_String(name, 0);
}

Node_H Lookup_Var(Str_H name) {
    const base::Pass pass = base::Current_Pass();
    for (Node_H h = Name_Table(storage::Str_Hash(name)).Var_Head; h != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> v(h);
        if (v->Name == name && v->No_Decl != No_Decl_Label) {
            if (pass != base::Pass::I) {
                if (v->Unique_Id == Lists().Next_Unique) ++Lists().Next_Unique;
                return Get_Glob_Perm(h);
            }
            if (v->File_No != 0 && v->File_No != Cur_File_No()) {
                Node_H x = Mk_Xref(Xother, h);
                storage::Rec_Edit<storage::Xother_Rec> r(x);
                r->Exported = 1;
            }
            // Unclassify's int for constants and nil is no function, so the
            // stripped record answers.
            Type_Rec t;
            if (Strip_Wrappers(v->Vtype, t) != Nil_Handle && t.Class == Ty_Function && t.Sharable())
                storage::Edit_Rec<Var_Rec>(h, [](Var_Rec& r) { r.Needs_Forward = 1; });
            return h;
        }
        h = v->Hash_Chain;
    }
    if (pass == base::Pass::I && !base::Opt().Default_Decls) {
        base::Report_Warning("Identifier not declared");
        Is.Used_Undeclared.insert(name);
    }
    if (pass == base::Pass::III) {
        Node_H v = New_Var(name, Nil_Handle);
        Push_Decl_Spec(Nil_Handle);
        General_Declare(v);
        Pop_Decl_Spec();
        v = Get_Glob_Perm(v);
        Is.Implicit.emplace_back(v, name);
        Is.Implicit_Records[v] = name;
        return v;
    }
    Node_H v = New_Var(name, Nil_Handle);
    Push_Decl_Spec(Mk_Class(Qk_Extern, Nil_Handle));
    General_Declare(v);
    Pop_Decl_Spec();
    storage::Edit_Rec<Var_Rec>(v, [](Var_Rec& r) { r.Needs_Forward = 1; });
    Is.Implicit.emplace_back(v, name);
    return v;
}

bool Call_Implicit(Node_H v) {
    if (v == Nil_Handle) return false;
    const Str_H name = storage::Rec_View<storage::Var_Rec>(v)->Name;
    for (size_t i = 0; i < Is.Implicit.size(); ++i) {
        if (Is.Implicit[i].first != v || Is.Implicit[i].second != name) continue;
        Is.Implicit.erase(Is.Implicit.begin() + static_cast<std::ptrdiff_t>(i));
        if (base::In_Pass(base::Pass::I)) Is.Called_Undeclared.insert(name);
        // Pass III's record may already be the function's own, defined later.
        const uint8_t c = Type_Class(storage::Rec_View<storage::Var_Rec>(v)->Vtype);
        if (c == Ty_Function || c == Ty_Fn_Pointer) return true;
        const Node_H fn = Mk_Func_Type(Known().Int_Type);
        const Node_H t = base::In_Pass(base::Pass::III) ? fn : Mk_Class(Qk_Extern, fn);
        storage::Edit_Rec<Var_Rec>(v, [t](Var_Rec& r) { r.Vtype = t; });
        return true;
    }
    return false;
}

void Note_Function_Declared(Str_H name) {
    if (base::In_Pass(base::Pass::I)) Is.Declared_Functions.insert(name);
}

bool Undeclared_Routine(Str_H name) {
    return Is.Called_Undeclared.count(name) != 0 && Is.Declared_Functions.count(name) == 0;
}

bool First_Undeclared_Call(Str_H name) {
    if (!base::In_Pass(base::Pass::III) || !Undeclared_Routine(name)) return false;
    return Is.Reported_Undeclared.insert(name).second;
}

bool First_Undeclared_Use(Node_H v) {
    if (!base::In_Pass(base::Pass::III)) return false;
    const auto found = Is.Implicit_Records.find(v);
    const Str_H name = storage::Rec_View<storage::Var_Rec>(v)->Name;
    // The handle of a record that went with its block may have been given again.
    if (found == Is.Implicit_Records.end() || found->second != name) return false;
    if (Is.Used_Undeclared.count(name) == 0 || Is.Called_Undeclared.count(name) != 0)
        return false;
    return Is.Reported_Undeclared.insert(name).second;
}

std::vector<std::string> Undeclared_Routine_Names() {
    std::vector<std::string> names;
    for (Str_H n : Is.Called_Undeclared)
        if (Undeclared_Routine(n)) names.push_back(storage::Str_To_Text(n));
    std::sort(names.begin(), names.end());
    return names;
}

void Set_Implied_Routines(const std::vector<std::string>& names) {
    Is.Implied = std::unordered_set<std::string>(names.begin(), names.end());
}

bool First_Implied_Call(Str_H name) {
    if (!base::In_Pass(base::Pass::III) || Is.Implied.empty()) return false;
    return Is.Implied.erase(storage::Str_To_Text(name)) != 0;
}

namespace {

// The newest visible record of the name: the first on its bucket's chain.
Node_H Newest_Visible(const storage::Var_Rec& r) {
    for (Node_H h = Name_Table(r.Hash_No).Var_Head; h != Nil_Handle;) {
        const storage::Rec_View<storage::Var_Rec> o(h);
        if (o->Name == r.Name) return h;
        h = o->Hash_Chain;
    }
    return Nil_Handle;
}

} // namespace

void Fixup_Function_Unique_Id(Node_H v) {
    if (v == Nil_Handle || !base::In_Pass(base::Pass::III)) return;
    const storage::Var_Rec r = *storage::Rec_View<storage::Var_Rec>(v);
    // With only the file scope open, the bucket's chain holds the file scope's records
    // in the order of its name index, which finds the newest without walking the
    // other names of the bucket (a file of many functions fills a bucket with them).
    const Node_H o = Block_Level() == 1 ? Newest_Named(1, r.Name) : Newest_Visible(r);
    assert(o == Newest_Visible(r));
    if (o != Nil_Handle)
        storage::Rec_Edit<storage::Var_Rec>(v)->Unique_Id = storage::Rec_View<storage::Var_Rec>(o)->Unique_Id;
}

void Reset_Param_Counter() {
    Is.Param_Counter = 1;
}

void Init_Identifiers() {
    Is = Ids_State{};
    for (int i = 0; i < Name_Entries; ++i)
        Name_Table(i).Reserved_List = 0;
    for (const char* w : Pascal_Words)
        Reserve(w);
    for (const Support_Name& n : Support_Name_List())
        if (n.Reserved) Reserve(n.Name);
}

} // namespace semantic
