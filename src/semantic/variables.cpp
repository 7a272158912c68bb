#include "semantic/variables.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "semantic/binding_model.h"
#include "semantic/identifiers.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/xref.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

struct Vlist_Cell {
    uint32_t Next = 0;
    Node_H Var;
};

struct Vars_State {
    Name_Entry Table[Name_Entries];
    Model_Lists L;
    std::vector<Node_H> Scopes;   // Scope_Vars of each open scope, the file scope first
    std::vector<uint32_t> Serials; // the serial number of each open scope
    uint32_t Last_Serial = 0;
    // Statics of inner blocks moved to the file scope: a file-level declaration of
    // the same name is another object and must not take their identity.
    std::unordered_set<Node_H> Moved_Statics;
    Str_H Main_Name;
    int Main_Hash = 0;
    std::vector<Vlist_Cell> Cells{Vlist_Cell{}}; // cell 0 is the nil address
    uint32_t Free_Cells = 0;
    Node_H No_Scope; // what Scope_Vars gives for a level that is not open
    // The newest record of each Unique_Id on the Perm and Glob chains of each
    // name-table entry, so that Get_Perm and Get_Glob need not walk the chains. The
    // chains grow only in front, where the index follows them; an entry whose chain
    // was changed anywhere else is marked Irregular and walked instead.
    std::unordered_map<uint64_t, Node_H> Stored_Index;
    std::vector<uint8_t> Stored_On = std::vector<uint8_t>(1024, 0); // 1 Perm, 2 Glob, by handle
    std::vector<Node_H> Perm_Members; // the records flagged 1 in Stored_On
    bool Irregular[Name_Entries] = {};
    // The last record of the file scope's chain, where Move_To_Global appends, and
    // the serial of the file scope it was found in.
    Node_H File_Tail;
    uint32_t File_Tail_Serial = 0;
    // The file scope's records, indexed as its chain changes, so that no declaration
    // walks the file scope: by name in chain order, and by the Pascal spelling each
    // has (the locals of inner blocks keep clear of them). Valid for the file scope of
    // Serial; anything that rewrites the chain otherwise makes it be built again.
    struct File_Index {
        bool Valid = false;
        uint32_t Serial = 0;
        std::unordered_map<Str_H, std::vector<Node_H>> Names;
        // Spellings are read when they are first asked for after a record came: the
        // records not spelled yet, the spelling and C name counted for each one
        // spelled (an empty spelling for a record that has none), and the C names
        // spelled with each spelling, with their counts.
        std::vector<Node_H> Unspelled;
        std::unordered_map<Node_H, std::pair<std::string, Str_H>> Spelled;
        std::unordered_map<std::string, std::unordered_map<Str_H, int>> Spellings;
    } File;
    // The declarator visible by name while its initializer is read, nil none.
    Node_H Shown;
    // The C name of the function being defined, nil outside a definition, and the
    // spellings of the statics its blocks moved to the file scope so far.
    Str_H Defined_Function;
    std::unordered_set<std::string> Function_Statics;
};
Vars_State Vs;

constexpr uint8_t On_Perm = 1;
constexpr uint8_t On_Glob = 2;

using storage::Rec_Edit;
using storage::Rec_View;

Name_Entry& Entry_Of(const Var_Rec& v) {
    return Name_Table(v.Hash_No);
}

int Entry_Index(const Var_Rec& v) {
    return v.Hash_No < Name_Entries ? v.Hash_No : 0;
}

uint64_t Stored_Key(uint8_t chain, int entry, int32_t u) {
    return (uint64_t{chain} << 48) | (uint64_t{static_cast<uint32_t>(entry)} << 32) |
           static_cast<uint32_t>(u);
}

uint8_t& Stored_Flag(Node_H h) {
    static uint8_t none = 0;
    if (h.Index() < 0) {
        none = 0;
        return none;
    }
    const size_t i = static_cast<size_t>(h.Index());
    if (i >= Vs.Stored_On.size()) Vs.Stored_On.resize(std::max(i + 1, 2 * Vs.Stored_On.size()), 0);
    return Vs.Stored_On[i];
}

// h, whose Hash_Chain is about to be set, is already on a stored chain: that chain
// changes behind its head, so its entry is walked from now on.
void Note_Chain_Write(Node_H h, const Var_Rec& v) {
    if (Stored_Flag(h) != 0) Vs.Irregular[Entry_Index(v)] = true;
}

// h goes in front of the Perm (On_Perm) or Glob (On_Glob) chain of its entry.
void Push_Stored(uint8_t chain, Node_H h, const Var_Rec& v) {
    Note_Chain_Write(h, v);
    Vs.Stored_Index[Stored_Key(chain, Entry_Index(v), v.Unique_Id)] = h;
    Stored_Flag(h) = chain;
    if (chain == On_Perm) Vs.Perm_Members.push_back(h);
}

// The record of Unique_Id of the record v (handle h) on a stored chain, else h.
Node_H Stored_Lookup(uint8_t chain, Node_H h, const Var_Rec& v, Node_H head) {
    const int e = Entry_Index(v);
    if (Vs.Irregular[e]) return Perm(v.Unique_Id, head, h);
    auto it = Vs.Stored_Index.find(Stored_Key(chain, e, v.Unique_Id));
    const Node_H r = it == Vs.Stored_Index.end() ? h : it->second;
    assert(r == Perm(v.Unique_Id, head, h));
    return r;
}

int Cur_Level() {
    return static_cast<int>(Vs.Scopes.size());
}

// The index of the open file scope, built again when it describes another one.
Vars_State::File_Index& File_Index() {
    Vars_State::File_Index& x = Vs.File;
    const uint32_t serial = Vs.Serials.empty() ? 0 : Vs.Serials.front();
    if (x.Valid && x.Serial == serial) return x;
    x = Vars_State::File_Index{};
    x.Valid = true;
    x.Serial = serial;
    for (Node_H w = Vs.Scopes.empty() ? Nil_Handle : Vs.Scopes.front(); w != Nil_Handle;) {
        const Rec_View<Var_Rec> o(w);
        x.Names[o->Name].push_back(w);
        x.Unspelled.push_back(w);
        w = o->Chain;
    }
    return x;
}

// The file scope gained h: in front of its chain, or (at_end) behind it.
void Index_File_Record(Node_H h, Str_H name, bool at_end) {
    Vars_State::File_Index& x = File_Index();
    std::vector<Node_H>& same = x.Names[name];
    same.insert(at_end ? same.end() : same.begin(), h);
    x.Unspelled.push_back(h);
}

// The file scope lost h, one of its newest records.
void Unindex_File_Record(Node_H h, Str_H name) {
    Vars_State::File_Index& x = File_Index();
    std::vector<Node_H>& same = x.Names[name];
    std::erase(same, h);
    if (same.empty()) x.Names.erase(name);
    const auto it = x.Spelled.find(h);
    if (it == x.Spelled.end()) {
        // h is one of the newest, so it is found from the back: a search from the
        // front would walk every record of the file scope not yet spelled.
        const auto u = std::find(x.Unspelled.rbegin(), x.Unspelled.rend(), h);
        if (u != x.Unspelled.rend()) x.Unspelled.erase(std::next(u).base());
        return;
    }
    const auto& [key, c_name] = it->second;
    if (!key.empty()) {
        auto& names = x.Spellings[key];
        if (--names[c_name] == 0) names.erase(c_name);
        if (names.empty()) x.Spellings.erase(key);
    }
    x.Spelled.erase(it);
}

bool Is_Extern(Node_H t) {
    return Is_Storage_Kind(t, Qk_Extern);
}

[[maybe_unused]] bool On_Glob_List(int32_t u) {
    for (Node_H w = Vs.L.Glob_List; w != Nil_Handle; w = Rec_View<Var_Rec>(w)->Chain)
        if (Rec_View<Var_Rec>(w)->Unique_Id == u) return true;
    return false;
}

void Mark_Exported(Node_H v) {
    Node_H x = Mk_Xref(Xother, v);
    storage::Rec_Edit<storage::Xother_Rec> r(x);
    r->Exported = 1;
}

// Removes the closed scope from the stack.
void Pop_Scope() {
    if (!Vs.Scopes.empty()) Vs.Scopes.pop_back();
    if (!Vs.Serials.empty()) Vs.Serials.pop_back();
}

// The next record of the scope being closed, read before anything changes.
Node_H Scope_Head() {
    return Vs.Scopes.empty() ? Nil_Handle : Vs.Scopes.back();
}

// A parameter N and a local n of an inner block are one Pascal scope: the locals
// stored for the function (list) are renumbered where their Pascal spellings meet
// a spelling of the function's own scope (its parameters and outermost records).
void Unique_Against_Function_Scope(Node_H list) {
    std::vector<std::string> taken;
    for (Node_H p = Scope_Head(); p != Nil_Handle; p = Rec_View<Var_Rec>(p)->Chain) {
        Var_Rec r;
        Get_Glob_Perm(p, r);
        if (r.Name != Nil_Str) taken.push_back(Final_Key(r.Name, r.Clash_No));
    }
    if (taken.empty()) return;
    std::vector<Node_H> locals;
    for (Node_H l = list; l != Nil_Handle; l = Rec_View<Var_Rec>(l)->Chain)
        locals.push_back(Get_Glob_Perm(l));
    auto key_of = [](Node_H h) {
        const Rec_View<Var_Rec> r(h);
        return r->Name == Nil_Str ? std::string() : Final_Key(r->Name, r->Clash_No);
    };
    auto in_use = [&](const std::string& k, Node_H self) {
        for (const std::string& t : taken)
            if (t == k) return true;
        for (Node_H o : locals)
            if (o != self && key_of(o) == k) return true;
        return false;
    };
    for (Node_H h : locals) {
        if (Rec_View<Var_Rec>(h)->Name == Nil_Str) continue;
        Rec_Edit<Var_Rec> r(h);
        bool clash = false;
        for (const std::string& t : taken)
            if (t == Final_Key(r->Name, r->Clash_No)) clash = true;
        for (int n = 0; clash && n < 255; ++n) {
            ++r->Clash_No;
            clash = in_use(Final_Key(r->Name, r->Clash_No), h);
        }
    }
}

// The spelling and C name a file-scope record has as it is stored (so with its final
// renaming number outside Pass I); an empty spelling for one without a name.
std::pair<std::string, Str_H> Stored_Spelling(Node_H w) {
    Var_Rec r;
    Get_Glob_Perm(w, r);
    if (r.Name == Nil_Str || r.No_Decl == No_Decl_Label) return {};
    return {Final_Key(r.Name, r.Clash_No), r.Name};
}

// The Pascal spellings of the file scope's names, with the C names spelled so.
const std::unordered_map<std::string, std::unordered_map<Str_H, int>>& File_Spellings() {
    Vars_State::File_Index& x = File_Index();
    for (Node_H w : x.Unspelled) {
        auto spelling = Stored_Spelling(w);
        if (!spelling.first.empty()) ++x.Spellings[spelling.first][spelling.second];
        x.Spelled[w] = std::move(spelling);
    }
    x.Unspelled.clear();
#ifndef NDEBUG
    // What a walk over the chain finds now.
    std::unordered_map<std::string, std::unordered_map<Str_H, int>> walked;
    for (Node_H w = Vs.Scopes.empty() ? Nil_Handle : Vs.Scopes.front(); w != Nil_Handle;
         w = Rec_View<Var_Rec>(w)->Chain) {
        const auto spelling = Stored_Spelling(w);
        if (!spelling.first.empty()) ++walked[spelling.first][spelling.second];
    }
    assert(walked == x.Spellings);
#endif
    return x.Spellings;
}

// A local of a block inside a function body is declared for the whole routine in
// Pascal, where it would hide a file-level name spelled alike also outside its
// block: it takes a renaming number that no file-level name is spelled with. With
// only_other_spellings (a routine's parameters and outermost locals) the name is
// renamed only when the file-level name has another C spelling: Pascal ignores case,
// so a local n would hide the constant N or a parameter point the type Point. The
// name of the routine itself is its result variable in Pascal, so a parameter or
// local spelled exactly like it is renamed too (int value(char value)).
void Unhide_File_Name(Node_H h, bool only_other_spellings) {
    const Rec_View<Var_Rec> v(h);
    if (v->Name == Nil_Str || v->No_Decl == No_Decl_Label) return;
    const auto& taken = File_Spellings();
    const std::string key = Final_Key(v->Name, v->Clash_No);
    const auto found = taken.find(key);
    if (found == taken.end()) return;
    // A name spelled exactly alike hides the file-level one in C as well, but not a
    // static of one of the routine's own blocks, which C shows inside its block.
    if (only_other_spellings && found->second.size() == 1 &&
        found->second.begin()->first == v->Name && v->Name != Vs.Defined_Function &&
        !Vs.Function_Statics.contains(key))
        return;
    Rec_Edit<Var_Rec> e(h);
    for (int n = 0; n < 255; ++n) {
        ++e->Clash_No;
        const std::string k = Final_Key(e->Name, e->Clash_No);
        if (!taken.contains(k) && !Is_Reserved_Word(k)) break;
    }
}

// The statics (and block externs) of a block just left are file-level names in
// Pascal, declared with the program's globals: a local of the routine stored before
// them and spelled like one of them would hide it in the whole routine, where C
// shows the static, so the local takes a number no file-level name is spelled with.
void Unhide_Moved_Statics(const std::unordered_set<std::string>& moved) {
    for (Node_H w = Vs.L.Glob_List; w != Nil_Handle; w = Rec_View<Var_Rec>(w)->Chain) {
        const Rec_View<Var_Rec> r(w);
        if (r->Name == Nil_Str || !moved.contains(Final_Key(r->Name, r->Clash_No))) continue;
        Unhide_File_Name(w, false);
        Mk_Unique(false, true, w, Vs.L.Glob_List);
    }
}

} // namespace

Name_Entry& Name_Table(int index) {
    if (index < 0 || index >= Name_Entries) index = 0;
    return Vs.Table[index];
}

Model_Lists& Lists() {
    return Vs.L;
}

bool Is_Storage_Kind(Node_H t, uint8_t q_kind) {
    if (t == Nil_Handle) return false;
    const storage::Rec_View<storage::Type_Rec> r(t);
    return r->Class == Ty_Storage && r->Q_Kind() == q_kind;
}

Node_H New_Var(Str_H name, Node_H t) {
    Var_Rec v;
    v.Name = name;
    v.File_No = Cur_File_No();
    v.Vtype = t;
    if (name != Nil_Str) {
        v.Hash_No = static_cast<uint16_t>(storage::Str_Hash(name));
        v.Unique_Id = Vs.L.Next_Unique++;
    }
    Node_H h = storage::New_Rec(v);
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    if (name != Nil_Str) Mk_Unique(true, false, h, Nil_Handle);
    return h;
}

namespace {

// The newest record of the current scope named as v and of its namespace (label or
// not), leaving out the statics moved to the file scope; -1 when there is none.
Node_H Same_Name_In_Scope(const Var_Rec& v) {
    const bool label = v.No_Decl == No_Decl_Label;
    auto fits = [&](Node_H w, const Var_Rec& o) {
        return o.Name == v.Name && (o.No_Decl == No_Decl_Label) == label &&
               !Vs.Moved_Statics.count(w);
    };
    auto walk = [&]() {
        for (Node_H w = Vs.Scopes.back(); w != Nil_Handle;) {
            const Rec_View<Var_Rec> o(w);
            if (fits(w, *o)) return w;
            w = o->Chain;
        }
        return Nil_Handle;
    };
    if (Cur_Level() != 1) return walk();
    Node_H r;
    const auto& names = File_Index().Names;
    auto it = names.find(v.Name);
    if (it != names.end()) {
        for (Node_H w : it->second) {
            if (fits(w, *Rec_View<Var_Rec>(w))) {
                r = w;
                break;
            }
        }
    }
    assert(r == walk());
    return r;
}

} // namespace

Node_H Variable_Decl(Node_H h) {
    if (h == Nil_Handle || Vs.Scopes.empty()) return h;
    // A copy, completed below and written back once the indexes have the record.
    Var_Rec v = storage::Get_Rec<Var_Rec>(h);
    if (v.Name != Nil_Str) {
        const Node_H w = Same_Name_In_Scope(v);
        if (w != Nil_Handle) {
            const Rec_View<Var_Rec> o(w);
            v.Unique_Id = o->Unique_Id;
            v.Needs_Forward = o->Needs_Forward;
            // A file-level object declared again without initializer (int n = 7; int n;
            // or extern int a[];) is the one defined before, with its value and the
            // type its initializer completed.
            if (Cur_Level() == 1 && !Has_Init(v.Init_Code) && Has_Init(o->Init_Code)) {
                v.Init_Code = o->Init_Code;
                v.Vtype = o->Vtype;
            }
            // A function declared again without its parameters (int f();) keeps the
            // parameters an earlier prototype gave, as C's composite type does.
            Type_Rec nt, ot;
            const bool fn = Strip_Wrappers(v.Vtype, nt) != Nil_Handle && nt.Class == Ty_Function &&
                            Strip_Wrappers(o->Vtype, ot) != Nil_Handle && ot.Class == Ty_Function;
            if (fn && nt.PList() == Nil_Handle && ot.PList() != Nil_Handle) v.Vtype = o->Vtype;
            // Declared again after its definition (int f(int x) { ... } then
            // int f(int);), it is the function defined, with the parameters its body
            // names (a declaration of another result type is no such redeclaration).
            if (fn && o->Defined && !v.Defined &&
                Unclassify(nt.Ret_Type()) == Unclassify(ot.Ret_Type())) {
                v.Vtype = o->Vtype;
                v.Defined = 1;
            }
        }
    }
    if (Cur_Level() == 1) Index_File_Record(h, v.Name, false);
    Name_Entry& e = Entry_Of(v);
    v.Hash_Chain = e.Var_Head;
    e.Var_Head = h;
    if (Vs.Scopes.back() == Nil_Handle && Cur_Level() == 1) Vs.File_Tail = Nil_Handle;
    v.Chain = Vs.Scopes.back();
    Vs.Scopes.back() = h;
    storage::Put_Rec(h, v);
    // A file-level name of one of the translator's own headers: the support unit
    // provides it.
    if (v.Name != Nil_Str && v.No_Decl != No_Decl_Label && Cur_Level() == 1 && Reading_Library())
        Mark_Library(h);
    // A binding declares what the main file declares, not its headers.
    if (base::Lp64() && v.Name != Nil_Str && Cur_Level() == 1 && Reading_Main_File())
        Mark_Main_Record(h);
    Type_Rec t;
    if (v.Name != Nil_Str && Strip_Wrappers(v.Vtype, t) != Nil_Handle && t.Class == Ty_Function)
        Note_Function_Declared(v.Name);
    if (base::In_Pass(base::Pass::III)) return Get_Glob_Perm(h);
    return h;
}

void Show_Declarator(Node_H h) {
    Hide_Declarator();
    if (h == Nil_Handle) return;
    if (Rec_View<Var_Rec>(h)->Name == Nil_Str) return;
    Rec_Edit<Var_Rec> v(h);
    Name_Entry& e = Entry_Of(*v);
    v->Hash_Chain = e.Var_Head;
    e.Var_Head = h;
    Vs.Shown = h;
}

void Hide_Declarator() {
    const Node_H h = Vs.Shown;
    Vs.Shown = Nil_Handle;
    if (h == Nil_Handle) return;
    const Rec_View<Var_Rec> v(h);
    Name_Entry& e = Entry_Of(*v);
    if (e.Var_Head == h) {
        e.Var_Head = v->Hash_Chain;
        return;
    }
    // Names declared since (a broken initializer) lie above it.
    for (Node_H w = e.Var_Head; w != Nil_Handle;) {
        const Node_H next = Rec_View<Var_Rec>(w)->Hash_Chain;
        if (next == h) {
            Rec_Edit<Var_Rec>(w)->Hash_Chain = v->Hash_Chain;
            return;
        }
        w = next;
    }
}

Node_H Declare_Name(Str_H name) {
    if (base::In_Pass(base::Pass::III) && Block_Level() == 1) {
        // Pass II made a record here, which used up a number even where it took the
        // identity of an earlier one (a constant macro defined again after #undef):
        // the lookup uses up that number too, so the identities after it still match.
        const int32_t next = Vs.L.Next_Unique + 1;
        const Node_H v = Lookup_Var(name);
        Vs.L.Next_Unique = next;
        return v;
    }
    return Variable_Decl(New_Var(name, Nil_Handle));
}

Node_H Declare_Label_Name(Str_H name) {
    Node_H h = New_Var(name, Nil_Handle);
    storage::Edit_Rec<Var_Rec>(h, [](Var_Rec& v) { v.No_Decl = No_Decl_Label; });
    return Variable_Decl(h);
}

void Block_Entry() {
    Vs.Scopes.push_back(Nil_Handle);
    Vs.Serials.push_back(++Vs.Last_Serial);
}

int Block_Level() {
    return Cur_Level();
}

uint32_t Scope_Serial(int level) {
    if (level < 1 || level > Cur_Level()) return 0;
    return Vs.Serials[static_cast<size_t>(level - 1)];
}

Node_H Scope_Vars(int level) {
    if (level < 1 || level > Cur_Level()) return Nil_Handle;
    return Vs.Scopes[static_cast<size_t>(level - 1)];
}

Node_H& Edit_Scope_Vars(int level) {
    if (level < 1 || level > Cur_Level()) {
        Vs.No_Scope = Nil_Handle;
        return Vs.No_Scope;
    }
    // The caller may rewrite the file scope's chain.
    if (level == 1) {
        Vs.File_Tail = Nil_Handle;
        Vs.File.Valid = false;
    }
    return Vs.Scopes[static_cast<size_t>(level - 1)];
}

Node_H Newest_Named(int level, Str_H name) {
    auto fits = [name](const Var_Rec& o) { return o.Name == name && o.No_Decl != No_Decl_Label; };
    if (level == 1 && Cur_Level() >= 1) {
        const auto& names = File_Index().Names;
        const auto it = names.find(name);
        if (it == names.end()) return Nil_Handle;
        for (Node_H w : it->second)
            if (fits(*Rec_View<Var_Rec>(w))) return w;
        return Nil_Handle;
    }
    for (Node_H w = Scope_Vars(level); w != Nil_Handle;) {
        const Rec_View<Var_Rec> o(w);
        if (fits(*o)) return w;
        w = o->Chain;
    }
    return Nil_Handle;
}

void Prepend_To_Scope(Node_H h) {
    if (Vs.Scopes.empty()) return;
    Rec_Edit<Var_Rec> v(h);
    if (Vs.Scopes.back() == Nil_Handle && Cur_Level() == 1) Vs.File_Tail = Nil_Handle;
    v->Chain = Vs.Scopes.back();
    Vs.Scopes.back() = h;
    if (Cur_Level() == 1) Index_File_Record(h, v->Name, false);
}

void Drop_Newest_To(Node_H saved) {
    if (Vs.Scopes.empty()) return;
    Node_H& newest = Vs.Scopes.back();
    while (newest != Nil_Handle && newest != saved) {
        const Node_H h = newest;
        const Rec_View<Var_Rec> r(h);
        Name_Entry& e = Name_Table(r->Hash_No);
        if (e.Var_Head == h) e.Var_Head = r->Hash_Chain;
        if (Cur_Level() == 1) {
            Unindex_File_Record(h, r->Name);
            if (Vs.File_Tail == h) Vs.File_Tail = Nil_Handle;
        }
        newest = r->Chain;
    }
}

void Block_Ignore(bool keep) {
    for (Node_H h = Scope_Head(); h != Nil_Handle;) {
        const Rec_View<Var_Rec> v(h);
        Node_H next = v->Chain;
        if (v->Unique_Id >= Vs.L.Base_Unique) {
            Name_Entry& e = Entry_Of(*v);
            if (e.Var_Head == h) e.Var_Head = v->Hash_Chain;
            if (!keep && !Move_To_Global(h, Cur_Level())) {
                Node_H d = h;
                storage::Dispose(d);
            }
        }
        h = next;
    }
    Pop_Scope();
}

void Block_Exit() {
    if (base::In_Pass(base::Pass::III)) {
        Block_Ignore(false);
        return;
    }
    std::unordered_set<int32_t> listed;
    bool listed_ready = false;
    std::unordered_set<std::string> moved; // the spellings of the statics moved out
    for (Node_H h = Scope_Head(); h != Nil_Handle;) {
        const Rec_View<Var_Rec> v(h);
        const Node_H next = v->Chain;
        Progress_Mark();
        if (v->Unique_Id < Vs.L.Base_Unique) {
            h = next;
            continue;
        }
        Name_Entry& e = Entry_Of(*v);
        if (e.Var_Head != h) {
            h = next;
            continue;
        }
        e.Var_Head = v->Hash_Chain;
        if (!listed_ready) {
            // The Unique_Ids of Glob_List, which changes below only by the records
            // put in front of it.
            for (Node_H w = Vs.L.Glob_List; w != Nil_Handle;) {
                const Rec_View<Var_Rec> o(w);
                listed.insert(o->Unique_Id);
                w = o->Chain;
            }
            listed_ready = true;
        }
        assert(listed.count(v->Unique_Id) == (On_Glob_List(v->Unique_Id) ? 1u : 0u));
        if (Move_To_Global(h, Cur_Level())) {
            if (v->Name != Nil_Str) {
                Var_Rec stored;
                Get_Glob_Perm(h, stored);
                moved.insert(Final_Key(stored.Name, stored.Clash_No));
            }
            h = next;
            continue;
        }
        if (listed.count(v->Unique_Id)) {
            h = next;
            continue;
        }
        {
            Rec_Edit<Var_Rec> e(h);
            Name_Entry& f = Entry_Of(*e);
            Push_Stored(On_Perm, h, *e);
            e->Hash_Chain = f.Perm_Head;
            f.Perm_Head = h;
        }
        // Levels: the file scope, a function's parameters, its body, inner blocks.
        if (Cur_Level() > 1) Unhide_File_Name(h, Cur_Level() <= 3);
        if (Cur_Level() > 1) Mk_Unique(false, true, h, Vs.L.Glob_List);
        Rec_Edit<Var_Rec>(h)->Chain = Vs.L.Glob_List;
        Vs.L.Glob_List = h;
        listed.insert(v->Unique_Id);
        h = next;
    }
    // Glob_List holds the routine's locals only inside a function definition.
    if (!moved.empty() && Vs.Defined_Function != Nil_Str) {
        Vs.Function_Statics.insert(moved.begin(), moved.end());
        Unhide_Moved_Statics(moved);
    }
    Pop_Scope();
}

void Store_Globals() {
    // The records of Glob_List by Unique_Id, in list order: the list changes below
    // only by the records put in front of it.
    std::unordered_map<int32_t, std::vector<Node_H>> by_id;
    for (Node_H w = Vs.L.Glob_List; w != Nil_Handle;) {
        const Rec_View<Var_Rec> o(w);
        by_id[o->Unique_Id].push_back(w);
        w = o->Chain;
    }
    Spelling_Index spellings;
    Index_Spellings(spellings, Vs.L.Glob_List);
    for (Node_H h = Scope_Head(); h != Nil_Handle;) {
        const Rec_View<Var_Rec> v(h);
        const Node_H next = v->Chain;
        if (v->Unique_Id < Vs.L.Base_Unique) {
            h = next;
            continue;
        }
        Name_Entry& e = Entry_Of(*v);
        if (e.Var_Head == h) e.Var_Head = v->Hash_Chain;
        if (Move_To_Global(h, Cur_Level())) {
            h = next;
            continue;
        }
        bool add = true;
        for (Node_H w : by_id[v->Unique_Id]) {
            const Rec_View<Var_Rec> o(w);
            const uint8_t fw = o->File_No != 0 ? o->File_No : Cur_File_No();
            const uint8_t fv = v->File_No != 0 ? v->File_No : fw;
            const bool ve = Is_Extern(v->Vtype);
            const bool we = Is_Extern(o->Vtype);
            add = false;
            if (!ve && !we) {
                // Two definitions: the stored (later) one keeps the initializer of
                // the earlier one, as in `int x = 5; int x;`.
                if (Has_Init(v->Init_Code) && !Has_Init(o->Init_Code)) {
                    Rec_Edit<Var_Rec> s(w);
                    s->Init_Code = v->Init_Code;
                    s->Vtype = v->Vtype;
                }
                break;
            }
            if (ve && !we) {
                if (fw != fv) Mark_Exported(w);
                break;
            }
            if (we && !ve) {
                if (fw != fv) Mark_Exported(h);
                Rec_Edit<Var_Rec> s(w);
                s->Vtype = v->Vtype;
                s->File_No = fv;
                if (Has_Init(v->Init_Code) && !Has_Init(s->Init_Code)) s->Init_Code = v->Init_Code;
            }
        }
        if (add) {
            // A function's parameters, stored with its scope.
            if (Cur_Level() == 2) Unhide_File_Name(h, true);
            Mk_Unique_Indexed(h, spellings);
            {
                Rec_Edit<Var_Rec> s(h);
                Name_Entry& f = Entry_Of(*s);
                Push_Stored(On_Glob, h, *s);
                s->Hash_Chain = f.Glob_Head;
                f.Glob_Head = h;
                s->Chain = Vs.L.Glob_List;
                Vs.L.Glob_List = h;
            }
            std::vector<Node_H>& same = by_id[v->Unique_Id];
            same.insert(same.begin(), h);
            Index_Push(spellings, h);
        }
        h = next;
    }
    Pop_Scope();
}

void Store_Globals_Detached() {
    if (Vs.Scopes.empty()) return;
    std::vector<Node_H> below(Vs.Scopes.begin(), Vs.Scopes.end() - 1);
    std::vector<uint32_t> serials(Vs.Serials.begin(), Vs.Serials.end() - 1);
    Vs.Scopes.erase(Vs.Scopes.begin(), Vs.Scopes.end() - 1);
    Vs.Serials.erase(Vs.Serials.begin(), Vs.Serials.end() - 1);
    Store_Globals();
    Vs.Scopes.insert(Vs.Scopes.begin(), below.begin(), below.end());
    Vs.Serials.insert(Vs.Serials.begin(), serials.begin(), serials.end());
}

bool Ext_Or_Static(Node_H h) {
    Node_H r = base::In_Pass(base::Pass::III) ? Get_Glob_Perm(h) : h;
    Node_H t = Rec_View<Var_Rec>(r)->Vtype;
    if (t == Nil_Handle) return false;
    const storage::Rec_View<storage::Type_Rec> tr(t);
    if (tr->Class == Ty_Function) {
        Rec_Edit<Var_Rec> v(h);
        v->Vtype = Mk_Class(Qk_Extern, v->Vtype);
        return true;
    }
    if (tr->Class == Ty_Storage) {
        uint8_t k = tr->Q_Kind();
        return k == Qk_Static || k == Qk_Extern || k == Qk_Typedef;
    }
    return false;
}

namespace {

// The last record of the file scope's chain: the one Move_To_Global appended last
// while it still ends the chain, otherwise found by walking the chain.
Node_H File_Scope_Tail() {
    Node_H t = Vs.File_Tail;
    const bool known = t != Nil_Handle && Vs.File_Tail_Serial == Vs.Serials.front() &&
                       Rec_View<Var_Rec>(t)->Chain == Nil_Handle;
#ifdef NDEBUG
    if (known) return t;
#endif
    Node_H last = Vs.Scopes.front();
    for (Node_H n = Rec_View<Var_Rec>(last)->Chain; n != Nil_Handle;
         n = Rec_View<Var_Rec>(n)->Chain)
        last = n;
    assert(!known || last == t);
    return last;
}

} // namespace

bool Move_To_Global(Node_H h, int scope_level) {
    // Ext_Or_Static changes the record, so it is asked only below the file scope.
    if (scope_level <= 1 || Vs.Scopes.empty() || !Ext_Or_Static(h)) return false;
    Rec_Edit<Var_Rec> v(h);
    v->Chain = Nil_Handle;
    if (Vs.Scopes.front() == Nil_Handle) {
        Vs.Scopes.front() = h;
    } else {
        Node_H last = File_Scope_Tail();
        storage::Edit_Rec<Var_Rec>(last, [h](Var_Rec& r) { r.Chain = h; });
    }
    Vs.File_Tail = h;
    Vs.File_Tail_Serial = Vs.Serials.front();
    Index_File_Record(h, v->Name, true);
    if (Is_Storage_Kind(v->Vtype, Qk_Static)) Vs.Moved_Statics.insert(h);
    Node_H l = h;
    for (Node_H n = v->Hash_Chain; n != Nil_Handle; n = Rec_View<Var_Rec>(n)->Hash_Chain)
        l = n;
    if (l == h) {
        Entry_Of(*v).Var_Head = h;
    } else {
        Note_Chain_Write(h, *v);
        Note_Chain_Write(l, *v);
        v->Hash_Chain = Nil_Handle;
        storage::Edit_Rec<Var_Rec>(l, [h](Var_Rec& r) { r.Hash_Chain = h; });
    }
    return true;
}

Node_H Perm(int32_t u, Node_H head, Node_H d) {
    for (Node_H h = head; h != Nil_Handle;) {
        const Rec_View<Var_Rec> v(h);
        if (v->Unique_Id == u) return h;
        h = v->Hash_Chain;
    }
    return d;
}

Node_H Get_Perm(Node_H h) {
    if (h == Nil_Handle) return h;
    const Rec_View<Var_Rec> v(h);
    return Stored_Lookup(On_Perm, h, *v, Entry_Of(*v).Perm_Head);
}

Node_H Get_Glob(Node_H h) {
    if (h == Nil_Handle) return h;
    const Rec_View<Var_Rec> v(h);
    return Stored_Lookup(On_Glob, h, *v, Entry_Of(*v).Glob_Head);
}

Node_H Get_Glob_Perm(Node_H h, Var_Rec& r) {
    r = storage::Get_Rec<Var_Rec>(h);
    if (h == Nil_Handle) return h;
    const Node_H p = Stored_Lookup(On_Perm, h, r, Entry_Of(r).Perm_Head);
    if (p != h) r = storage::Get_Rec<Var_Rec>(p);
    const Node_H g = Stored_Lookup(On_Glob, p, r, Entry_Of(r).Glob_Head);
    if (g != p) r = storage::Get_Rec<Var_Rec>(g);
    return g;
}

Node_H Get_Glob_Perm(Node_H h) {
    if (h == Nil_Handle) return h;
    const Node_H p = Get_Perm(h);
    const Rec_View<Var_Rec> r(p);
    return Stored_Lookup(On_Glob, p, *r, Entry_Of(*r).Glob_Head);
}

void Clear_Perm_Chains() {
    for (int i = 0; i < Name_Entries; ++i)
        Vs.Table[i].Perm_Head = Nil_Handle;
    for (Node_H h : Vs.Perm_Members)
        if (Stored_Flag(h) == On_Perm) Stored_Flag(h) = 0;
    Vs.Perm_Members.clear();
    std::erase_if(Vs.Stored_Index, [](const auto& e) { return (e.first >> 48) == On_Perm; });
}

void Set_Defined_Function(Node_H fn) {
    Vs.Defined_Function = fn == Nil_Handle ? Nil_Str : Rec_View<Var_Rec>(fn)->Name;
    Vs.Function_Statics.clear();
}

void Process_Func_Body(Node_H fn, bool no_return_value, int32_t label_count) {
    if (fn == Nil_Handle) {
        // No record for the function: its scope still closes.
        Vs.L.Glob_List = Nil_Handle;
        if (base::In_Pass(base::Pass::I))
            Store_Globals();
        else
            Block_Ignore(true);
        Vs.L.Glob_List = Nil_Handle;
        return;
    }
    Check_Main(fn);
    storage::Edit_Rec<Var_Rec>(fn, [](Var_Rec& v) { v.Defined = 1; });
    Node_H x = Mk_Xref(Xfunc, fn);
    if (base::In_Pass(base::Pass::I)) {
        Node_H t = Rec_View<Var_Rec>(fn)->Vtype;
        Node_H ret;
        if (t != Nil_Handle) {
            if (Rec_View<Type_Rec>(t)->Class == Ty_Storage &&
                Rec_View<Type_Rec>(t)->Q_Type() != Nil_Handle)
                t = Rec_View<Type_Rec>(t)->Q_Type();
            const Rec_View<Type_Rec> tr(t);
            if (tr->Class == Ty_Function) ret = tr->Ret_Type();
        }
        {
            Rec_Edit<storage::Xfunc_Rec> r(x);
            r->Returns_Value = no_return_value ? 0 : 1;
            r->Is_Proc = no_return_value && Is_Void(ret) ? 1 : 0;
        }
        Vs.L.Glob_List = Nil_Handle;
        Store_Globals();
    } else {
        const Jump_Counts c = Cur_Jump_Counts();
        const Node_H locals = Registers_First();
        {
            Rec_Edit<storage::Xfunc_Rec> r(x);
            r->Label_Count = label_count;
            r->Continue_Count = c.Continue_Count;
            r->Break_Count = c.Break_Count;
            r->Fall_Count = c.Fall_Count;
            r->Local_List = locals;
        }
        Unique_Against_Function_Scope(locals);
        Block_Ignore(true);
    }
    Vs.L.Glob_List = Nil_Handle;
}

Node_H Registers_First() {
    Node_H prev = Vs.L.Glob_List;
    if (prev == Nil_Handle) return Nil_Handle;
    Node_H cur = Rec_View<Var_Rec>(prev)->Chain;
    while (cur != Nil_Handle) {
        const Node_H next = Rec_View<Var_Rec>(cur)->Chain;
        if (Is_Storage_Kind(Rec_View<Var_Rec>(cur)->Vtype, Qk_Register)) {
            storage::Edit_Rec<Var_Rec>(prev, [next](Var_Rec& p) { p.Chain = next; });
            Rec_Edit<Var_Rec>(cur)->Chain = Vs.L.Glob_List;
            Vs.L.Glob_List = cur;
        } else {
            prev = cur;
        }
        cur = next;
    }
    return Vs.L.Glob_List;
}

void Check_Main(Node_H fn) {
    if (fn == Nil_Handle) return;
    if (Vs.Main_Name == Nil_Str) {
        storage::Text_To_Str(Vs.Main_Name, "main");
        Vs.Main_Hash = storage::Str_Hash(Vs.Main_Name);
    }
    const Rec_View<Var_Rec> v(fn);
    if (v->Hash_No == Vs.Main_Hash && storage::Str_Equal(v->Name, Vs.Main_Name))
        Vs.L.Program_Flag = true;
}

uint32_t Mk_Vlist(uint32_t next, Node_H v) {
    uint32_t c = Vs.Free_Cells;
    if (c != 0) {
        Vs.Free_Cells = Vs.Cells[c].Next;
    } else {
        Vs.Cells.push_back(Vlist_Cell{});
        c = static_cast<uint32_t>(Vs.Cells.size() - 1);
    }
    Vs.Cells[c] = Vlist_Cell{next, v};
    return c;
}

uint32_t Vlist_Next(uint32_t cell) {
    return cell < Vs.Cells.size() ? Vs.Cells[cell].Next : 0;
}

Node_H Vlist_Var(uint32_t cell) {
    return cell != 0 && cell < Vs.Cells.size() ? Vs.Cells[cell].Var : Nil_Handle;
}

uint32_t Append_Vlist(uint32_t a, uint32_t b) {
    if (a == 0 || a >= Vs.Cells.size()) return b;
    uint32_t last = a;
    while (Vlist_Next(last) != 0)
        last = Vs.Cells[last].Next;
    Vs.Cells[last].Next = b;
    return a;
}

void Unlink(uint32_t& list) {
    while (list != 0 && list < Vs.Cells.size()) {
        uint32_t next = Vs.Cells[list].Next;
        Vs.Cells[list] = Vlist_Cell{Vs.Free_Cells, Nil_Handle};
        Vs.Free_Cells = list;
        list = next;
    }
    list = 0;
}

void Init_Vlist() {
    Vs.Cells.assign(1, Vlist_Cell{});
    Vs.Free_Cells = 0;
}

Node_H Append_Chain(Node_H a, Node_H b) {
    if (a == Nil_Handle) return b;
    Node_H last = a;
    for (Node_H n = Rec_View<Var_Rec>(last)->Chain; n != Nil_Handle;
         n = Rec_View<Var_Rec>(n)->Chain)
        last = n;
    storage::Edit_Rec<Var_Rec>(last, [b](Var_Rec& r) { r.Chain = b; });
    return a;
}

void Init_Variables() {
    Vs = Vars_State{};
}

} // namespace semantic
