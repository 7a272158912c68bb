#include "frontend/macros.h"

#include <algorithm>

#include "frontend/lexer.h"
#include "storage/ident_table.h"
#include "storage/index_store.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

struct Macro_State {
    storage::Index_Store<Macro_Rec> Macros{"Macro"};
    storage::Index_Store<Param_Node> Params{"Param"};
    storage::Index_Store<Pushed_Def> Pushed{"Pushed"};
    std::vector<Str_H> Main_Names; // a binding's macros of the main file
    std::vector<Str_H> Undefined_Consts; // constant macros Pass I saw #undef'd
};
Macro_State St;

} // namespace

void Init_Macros() {
    St = Macro_State{};
}

void Note_Main_Macro(Str_H name) {
    if (std::find(St.Main_Names.begin(), St.Main_Names.end(), name) == St.Main_Names.end())
        St.Main_Names.push_back(name);
}

const std::vector<Str_H>& Main_Macros() {
    return St.Main_Names;
}

void Note_Undefined_Const(Str_H name) {
    if (!Undefined_Const(name)) St.Undefined_Consts.push_back(name);
}

bool Undefined_Const(Str_H name) {
    return std::find(St.Undefined_Consts.begin(), St.Undefined_Consts.end(), name) !=
           St.Undefined_Consts.end();
}

uint32_t New_Macro() {
    return St.Macros.Make();
}
Macro_Rec& Macro(uint32_t m) {
    return St.Macros.At(m);
}

void Free_Macro(uint32_t m) {
    if (m != 0) St.Macros.Check(m);
    if (!St.Macros.Live(m)) return;
    Macro_Rec& r = Macro(m);
    uint32_t p = r.Pushed;
    while (p != 0) {
        Pushed_Def& d = Pushed(p);
        const uint32_t next = d.Next;
        Free_Params(d.Params);
        storage::Zap_Tok_List(d.Body);
        Free_Pushed(p);
        p = next;
    }
    Free_Params(r.Params);
    storage::Zap_Tok_List(r.Body);
    storage::Zap_Str(r.Comment);
    r = Macro_Rec{};
    St.Macros.Drop(m);
}

uint32_t New_Param(Str_H name) {
    const uint32_t p = St.Params.Make();
    St.Params.At(p).Name = name;
    return p;
}
Param_Node& Param(uint32_t p) {
    return St.Params.At(p);
}
void Free_Params(uint32_t& list) {
    while (list != 0) {
        const uint32_t next = Param(list).Next;
        St.Params.Drop(list);
        list = next;
    }
}

uint32_t New_Pushed() {
    return St.Pushed.Make();
}
Pushed_Def& Pushed(uint32_t p) {
    return St.Pushed.At(p);
}
void Free_Pushed(uint32_t p) {
    St.Pushed.Drop(p);
}

bool Same_Macro_Params(uint32_t a, uint32_t b) {
    while (a != 0 && b != 0) {
        // Handles are compared, not texts, so equal names must have been given the same handle.
        if (Param(a).Name != Param(b).Name) return false;
        a = Param(a).Next;
        b = Param(b).Next;
    }
    return a == 0 && b == 0;
}

bool Same_Macro_Body(Tok_H a, Tok_H b) {
    while (a != Nil_Tok && b != Nil_Tok) {
        const storage::Tok_Cell x = storage::Tok(a);
        const storage::Tok_Cell y = storage::Tok(b);
        if (x.White != y.White || x.Class != y.Class) return false;
        if ((x.Name == Nil_Str) != (y.Name == Nil_Str)) return false;
        if (x.Name != Nil_Str && !storage::Str_Equal(x.Name, y.Name)) return false;
        a = x.Next;
        b = y.Next;
    }
    return a == Nil_Tok && b == Nil_Tok;
}

uint32_t Entry_Macro(Ident_H entry) {
    if (entry == storage::Nil_Ident) return 0;
    const storage::Ident_Entry& e = storage::Ident(entry);
    return e.Kind == storage::Kind_Macro ? e.Macro : 0;
}

uint32_t Name_Macro(Str_H name) {
    if (name == Nil_Str) return 0;
    return Entry_Macro(Entry_Of_Name(name));
}

uint32_t Live_Macros() {
    return St.Macros.In_Use();
}

void Reset_Preprocessor() {
    storage::Macro_Store_Hooks hooks;
    hooks.Orig_Kind = [](uint32_t m) { return Macro(m).Orig_Kind; };
    hooks.Free_Macro = [](uint32_t m) { Free_Macro(m); };
    storage::Undefine_All_Macros(hooks);
    Edit_Lex().At_Line_Start = true;
    Edit_Lex().If_Depth = 0;
}

} // namespace frontend
