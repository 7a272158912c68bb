#include "frontend/directives.h"

#include <cstdio>
#include <string>
#include <unordered_set>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "frontend/conditionals.h"
#include "frontend/lexer.h"
#include "frontend/macro_expand.h"
#include "frontend/macros.h"
#include "frontend/pragmas.h"
#include "frontend/reader.h"
#include "frontend/token_replay.h"
#include "frontend/tokens.h"
#include "platform/console.h"
#include "semantic/prep_hooks.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

using storage::Tok;

uint8_t Cls(Tok_H t) {
    return Tok(t).Class;
}
bool Is_Line_End(Tok_H t) {
    return Cls(t) == Cls_Eol || Cls(t) == Cls_Eof;
}
Tok_H Prep_After(Tok_H cell) {
    return Prep_Finished(cell);
}

// Pads to five columns for the console lines; a longer number is printed in full.
std::string Right5(int32_t n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5ld", static_cast<long>(n));
    return buf;
}

// A literal's text without its surrounding quotes.
std::string Unquoted(const std::string& s) {
    // A missing closing quote is tolerated. Escapes are not decoded, so the backslashes of a path
    // stay in the name.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    if (!s.empty() && s.front() == '"') return s.substr(1);
    return s;
}

// The comment of a #define line in Pascal form, blanked out of the line. A comment
// that runs on past the line leaves "/*" at its end so the reader keeps skipping it.
// A "/*" or "//" inside a string or character literal is part of the literal. A "//"
// comment runs to the line end; one that a splice continues is left to the reader.
Str_H Take_Define_Comment() {
    const std::string& line = Line_Buf();
    const int32_t len = Line_Len();
    int32_t from = Col() < 1 ? 1 : Col();
    int32_t open = 0;
    for (int32_t i = from; i + 1 <= len; ++i) {
        const char c = line[i - 1];
        if (c == '"' || c == '\'') {
            // Step to the closing quote (or the line end), over escapes.
            ++i;
            while (i <= len && line[i - 1] != c)
                i += line[i - 1] == '\\' ? 2 : 1;
            continue;
        }
        if (c == '/' && (line[i] == '*' || line[i] == '/')) {
            open = i;
            break;
        }
    }
    if (open == 0) return Nil_Str;
    const bool to_line_end = line[open] == '/';
    if (to_line_end && line[len - 1] == '\\') return Nil_Str;
    std::string text;
    int32_t i = open + 2;
    bool closed = false;
    while (i <= len) {
        if (!to_line_end && i + 1 <= len && line[i - 1] == '*' && line[i] == '/') {
            closed = true;
            break;
        }
        const char c = line[i - 1];
        text += c == '}' ? '|' : c;
        ++i;
    }
    closed = closed || to_line_end;
    const int32_t end = closed && !to_line_end ? i + 1 : len;
    for (int32_t k = open; k <= end; ++k)
        Put_Line_Char(k, ' ');
    if (!closed && len >= 2) {
        Put_Line_Char(len - 1, '/');
        Put_Line_Char(len, '*');
    }
    // "{$" would open a compiler directive: the text is kept apart from the brace.
    Str_H s;
    storage::Text_To_Str(s, (text.starts_with('$') ? "{ " : "{") + text + "}");
    return s;
}

bool Is_Int_Literal(Tok_H t) {
    if (Cls(t) != Cls_Literal) return false;
    const uint8_t k = Tok(t).Subkind;
    return k == Lit_Octal || k == Lit_Decimal || k == Lit_Hex;
}

// The class set where a failed parameter is skipped to.
Class_Set Skip_Set(bool stop_at_ident) {
    Class_Set s;
    s.set(Cls_Rparen);
    s.set(Cls_Comma);
    s.set(Cls_Eol);
    s.set(Cls_Eof);
    // Stopping at a name is for places where a name was expected: in "(1 a, b)" reading goes on at
    // a. After a missing comma names are skipped as well, so "(a b, c)" goes on at the comma.
    if (stop_at_ident) s.set(Cls_Ident);
    return s;
}

// The name a "..." parameter goes by in the body.
Str_H Va_Args_Name() {
    return storage::Ident(storage::Intern_Text("__VA_ARGS__")).Name;
}

void New_Macro_Entry(Ident_H entry, uint8_t orig, uint32_t params, Tok_H body,
                     bool has_params) {
    const uint32_t m = New_Macro();
    Macro_Rec& r = Macro(m);
    r.Orig_Kind = orig;
    r.Params = params;
    r.Body = body;
    r.Has_Params = has_params;
    storage::Ident(entry).Kind = storage::Kind_Macro;
    storage::Ident(entry).Macro = m;
}

} // namespace

Tok_H Prep_Finished(Link l) {
    for (;;) {
        Prep_Token(l, true);
        const Tok_H t = Tok_At(l);
        // After an empty expansion the link may reach the unscanned end: go on.
        if (Tok(t).Ready || Is_Line_End(t)) return t;
    }
}

namespace {

// A definition as read from its line: the parameters, the body and the comment.
struct Macro_Def {
    bool Has_Params = false;
    bool Variadic = false;
    bool Failed = false; // a malformed parameter list: the definition is dropped
    uint32_t Params = 0, Params_Tail = 0;
    Tok_H Body = Nil_Tok;
    Str_H Comment = Nil_Str;
};

void Add_Param(Macro_Def& d, Str_H name) {
    const uint32_t node = New_Param(name);
    if (d.Params == 0)
        d.Params = node;
    else
        Param(d.Params_Tail).Next = node;
    d.Params_Tail = node;
}

void Drop_Def(Macro_Def& d) {
    Free_Params(d.Params);
    storage::Zap_Tok_List(d.Body);
    storage::Zap_Str(d.Comment);
}

// The parameter list of a function-like definition, read from the "(" after cur;
// cur ends at the closing ")" (or before the line end).
void Define_Params(Tok_H& cur, Macro_Def& d) {
    d.Has_Params = true;
    const Tok_H lp = Raw_Token(cur);
    if (Cls(lp) != Cls_Lparen) base::Report_Error(base::Err::Internal, "DO_DEFINE");
    cur = lp;
    std::unordered_set<Str_H> seen; // parameter names so far
    for (;;) {
        const Tok_H t = Raw_Token(cur);
        const uint8_t c = Cls(t);
        if (c == Cls_Ident || c == Cls_Ellipsis) {
            // "..." is the parameter __VA_ARGS__; "name..." names it.
            const Str_H pname = c == Cls_Ident ? Tok(t).Name : Va_Args_Name();
            if (!seen.insert(pname).second) base::Report_Warning("Duplicate macro parameter");
            Add_Param(d, pname);
            cur = t;
            Tok_H sep = Raw_Token(cur);
            if (c == Cls_Ident && Cls(sep) == Cls_Ellipsis) {
                cur = sep;
                sep = Raw_Token(cur);
            }
            d.Variadic = Cls(cur) == Cls_Ellipsis;
            if (Cls(sep) == Cls_Rparen) {
                cur = sep;
                return;
            }
            if (Cls(sep) == Cls_Comma && !d.Variadic) {
                cur = sep;
                continue;
            }
            base::Report_Error(base::Err::PP, d.Variadic ? "Missing ) after ... in macro argument list"
                                                        : "Missing , in macro argument list");
            d.Failed = true;
            Skip_To(cur, Skip_Set(false));
        } else if (c == Cls_Rparen && cur == lp && d.Params == 0) {
            cur = t;
            return;
        } else if (Is_Line_End(t)) {
            return;
        } else {
            base::Report_Error(base::Err::PP, "Missing identifier in macro argument list");
            d.Failed = true;
            Skip_To(cur, Skip_Set(true));
        }
        // After a skip: go on at the separator, or end at ")" or the line end.
        const Tok_H s = Tok_At(cur);
        if (Cls(s) == Cls_Rparen) {
            cur = s;
            return;
        }
        if (Is_Line_End(s)) return;
        if (Cls(s) == Cls_Comma) cur = s;
    }
}

// The body: the raw tokens after cur up to the line end, cut out of the list.
Tok_H Define_Body(Tok_H cur) {
    Tok_H last = cur;
    for (;;) {
        const Tok_H t = Raw_Token(last);
        if (Is_Line_End(t)) break;
        if (Cls(t) == Cls_Hash) Tok(t).Class = Cls_Body_Hash;
        if (Cls(t) == Cls_Hash_Hash) Tok(t).Class = Cls_Body_Hash_Hash;
        last = t;
    }
    if (last == cur) return Nil_Tok;
    const Tok_H body = Tok_At(cur);
    Tok(cur).Next = Tok_At(last);
    Tok(last).Next = Nil_Tok;
    Tok(body).White = false;
    return body;
}

// A definition of a name that is already a macro: pushed with /p, otherwise the old
// definition stays (with the warning that says how the two differ).
void Redefine(Macro_Rec& r, Macro_Def& d) {
    if (base::Opt().Push_Macros) {
        // A predefined macro keeps the pushed body past the end of the pass, so the
        // next pass reads other tokens.
        if (r.Orig_Kind == storage::Kind_Predefined) Note_Pass_Dependence();
        const uint32_t pd = New_Pushed();
        Pushed_Def& p = Pushed(pd);
        p.Params = r.Params;
        p.Body = r.Body;
        p.Next = r.Pushed;
        p.Has_Params = r.Has_Params;
        p.Variadic = r.Variadic;
        r.Is_Const = r.Is_Const && r.Has_Params == d.Has_Params &&
                     Same_Macro_Params(r.Params, d.Params) && Same_Macro_Body(r.Body, d.Body);
        r.Pushed = pd;
        r.Params = d.Params;
        r.Body = d.Body;
        r.Has_Params = d.Has_Params;
        r.Variadic = d.Variadic;
        storage::Zap_Str(r.Comment);
        storage::Zap_Str(d.Comment);
        return;
    }
    if (r.Orig_Kind == storage::Kind_Predefined) {
        base::Report_Warning("Attempt to redefine a predefined macro");
        Drop_Def(d);
        return;
    }
    if (r.Has_Params == d.Has_Params && r.Variadic == d.Variadic &&
        Same_Macro_Params(r.Params, d.Params)) {
        if (!Same_Macro_Body(r.Body, d.Body))
            base::Report_Warning("Attempt to redefine macro with different body");
    } else {
        base::Report_Warning("Attempt to redefine macro with different arguments");
    }
    Free_Params(d.Params);
    storage::Zap_Tok_List(d.Body);
    storage::Zap_Str(r.Comment);
    r.Comment = d.Comment;
}

// Installs the definition of the name (its identifier entry).
void Install_Define(Ident_H entry, Str_H name, Macro_Def& d) {
    if (const uint32_t m = Entry_Macro(entry)) {
        Redefine(Macro(m), d);
        return;
    }
    New_Macro_Entry(entry, storage::Ident(entry).Kind, d.Params, d.Body, d.Has_Params);
    Macro_Rec& r = Macro(Entry_Macro(entry));
    r.Variadic = d.Variadic;
    if (!d.Has_Params && d.Body != Nil_Tok && Tok(d.Body).Next == Nil_Tok && Is_Int_Literal(d.Body)) {
        r.Is_Const = true;
        r.Comment = d.Comment;
        Note_Const_Macro(name);
        const Model_Call call;
        semantic::Declare_Const_Macro_Name(name);
    } else if (base::Lp64()) {
        r.Comment = d.Comment; // a binding writes every macro with its comment
    } else {
        storage::Zap_Str(d.Comment);
    }
}

} // namespace

void Do_Define(Tok_H cell) {
    Macro_Def d;
    d.Comment = Take_Define_Comment();
    const Tok_H name_tok = Raw_Token(cell);
    if (Cls(name_tok) != Cls_Ident) {
        storage::Zap_Str(d.Comment);
        base::Report_Error(base::Err::PP, "Missing identifier in #define");
        return;
    }
    const Str_H name = Tok(name_tok).Name;
    const Ident_H entry = storage::Intern_Str(name);
    if (storage::Ident(entry).Kind == storage::Kind_Reserved &&
        storage::Ident(entry).Tok_Class == Cls_Defined) {
        storage::Zap_Str(d.Comment);
        base::Report_Error(base::Err::PP, "Attempt to redefine preprocessor keyword");
        return;
    }
    // Parameters: only with "(" directly after the name.
    Tok_H cur = name_tok;
    if (Next_Char() == '(') Define_Params(cur, d);
    d.Body = Define_Body(cur);
    if (d.Failed) {
        Drop_Def(d);
        return;
    }
    Install_Define(entry, name, d);
    if (base::Lp64() && In_Main_File()) Note_Main_Macro(name);
    Note_Macro_Change(name);
}

void Do_Undef(Tok_H cell) {
    const Tok_H t = Raw_Token(cell);
    if (Cls(t) != Cls_Ident) {
        base::Report_Error(base::Err::PP, "Missing identifier in #undef");
        return;
    }
    const Ident_H entry = storage::Intern_Str(Tok(t).Name);
    const uint32_t m = Entry_Macro(entry);
    if (m == 0) return;
    Macro_Rec& r = Macro(m);
    if (r.Orig_Kind == storage::Kind_Predefined) {
        base::Report_Error(base::Err::PP, "Attempt to undefine predefined macro");
        return;
    }
    if (r.Is_Const && base::In_Pass(base::Pass::I)) Note_Undefined_Const(Tok(t).Name);
    Free_Params(r.Params);
    storage::Zap_Tok_List(r.Body);
    if (base::Opt().Push_Macros && r.Pushed != 0) {
        const uint32_t pd = r.Pushed;
        const Pushed_Def d = Pushed(pd);
        r.Params = d.Params;
        r.Body = d.Body;
        r.Has_Params = d.Has_Params;
        r.Variadic = d.Variadic;
        r.Pushed = d.Next;
        Free_Pushed(pd);
        Note_Macro_Change(storage::Ident(entry).Name);
        return;
    }
    storage::Ident(entry).Kind = r.Orig_Kind;
    storage::Ident(entry).Macro = 0;
    Free_Macro(m);
    Note_Macro_Change(storage::Ident(entry).Name);
}

void Do_Include(Link l) {
    const Tok_H cell = Tok_At(l);
    while (Is_Blank(Next_Char()))
        Get_Char();
    const char c = Next_Char();
    if (c == Eol_Char || c == Eof_Char) {
        base::Report_Error(base::Err::PP, "#include not followed by a filename");
        return;
    }
    if (c == '"' || c == '<') {
        const char close = c == '"' ? '"' : '>';
        std::string name;
        bool closed = false;
        for (;;) {
            const char ch = Get_0_Char();
            if (ch == close) {
                closed = true;
                break;
            }
            if (ch == Eol_Char || ch == Eof_Char) {
                base::Report_Error(base::Err::PP, "Filename exceeds source line");
                break;
            }
            name += ch;
        }
        Set_Next_Char(Eol_Char);
        Skip_Line(cell);
        // Not included: the rest of the line after the name goes too. When the name
        // ran to the line end there is no rest, and the next line must stay.
        if (!Include_File(name, c == '"') && closed) Tok(Tok_At(cell)).Class = Cls_Illegal;
        return;
    }

    const Tok_H t = Prep_After(cell);
    if (Cls(t) == Cls_Literal && Tok(t).Subkind == Lit_String) {
        const std::string name = Unquoted(Tok_Text(t));
        Skip_Line(cell);
        Include_File(name, true);
        return;
    }
    if (Cls(t) == Cls_Lt) {
        // The name is the text of the tokens up to ">", as they were spelt.
        Tok_H cur = t;
        Tok_H u = Prep_After(cur);
        if (Cls(u) == Cls_Gt || Is_Line_End(u)) {
            base::Report_Error(base::Err::PP, "#include not followed by filename");
            return;
        }
        std::string name;
        while (!Is_Line_End(u) && Cls(u) != Cls_Gt) {
            if (!name.empty() && Tok(u).White) name += ' ';
            name += Tok_Text(u);
            cur = u;
            u = Prep_After(cur);
        }
        if (Cls(u) != Cls_Gt) base::Report_Warning("Missing > in #include");
        const int32_t count = Line_Count();
        const int32_t src = Src_Line();
        Skip_Line(cell);
        if (Include_File(name, false))
            Con_Line_Kept(Right5(count) + "  ===" + Right5(src) + "  ===    0 #include <" + name +
                          ">");
        return;
    }
    base::Report_Error(base::Err::PP, "#include not followed by filename");
}

void Do_Line(Link l) {
    const Tok_H cell = Tok_At(l);
    const Tok_H t = Prep_After(cell);
    const std::string digits = Tok_Text(t);
    bool ok = Cls(t) == Cls_Literal && Tok(t).Subkind == Lit_Decimal && !digits.empty();
    int64_t n = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            ok = false;
            break;
        }
        n = n * 10 + (ch - '0');
        if (n > INT32_MAX) n = INT32_MAX;
    }
    if (!ok) {
        base::Report_Error(base::Err::PP, "#line not followed by number");
        return;
    }
    const int32_t old = Line_Count();
    // The line after the directive is line n, as in C.
    Set_Line_Count(static_cast<int32_t>(n) - 1);
    Set_C_Line(static_cast<int32_t>(n));
    const Tok_H f = Prep_After(t);
    const std::string head =
        Right5(old) + "  ===" + Right5(Src_Line()) + "  ===     " + " #line " + std::to_string(n);
    if (Cls(f) == Cls_Literal && Tok(f).Subkind == Lit_String) {
        const std::string name = Unquoted(Tok_Text(f));
        Set_Cur_File_Name(name);
        Con_Line_Kept(head + " \"" + name + "\"");
    } else if (Is_Line_End(f)) {
        Con_Line_Kept(head);
    } else {
        base::Report_Error(base::Err::PP, "#line number not followed by filename");
    }
    Skip_Line(cell);
}

void Do_Error(Tok_H cell) {
    std::string msg;
    Tok_H cur = cell;
    for (;;) {
        const Tok_H t = Prep_After(cur);
        if (Is_Line_End(t)) break;
        if (Tok(t).White) msg += ' ';
        msg += Tok_Text(t);
        cur = t;
    }
    base::Report_Error(base::Err::PP, msg);
    base::Abort_Run();
}

// Judges by the first characters only and does not check the rest. "0" is called decimal here,
// though Scan_Number would say octal; the value is the same. What fits no literal form becomes a
// single identifier token.
Token_Kind Cmdline_Value_Kind(const std::string& v) {
    if (v == "0") return {Cls_Literal, Lit_Decimal};
    if (v.size() >= 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) return {Cls_Literal, Lit_Hex};
    if (!v.empty() && v[0] == '0') return {Cls_Literal, Lit_Octal};
    if (!v.empty() && v[0] >= '1' && v[0] <= '9') return {Cls_Literal, Lit_Decimal};
    if (!v.empty() && v[0] == '"') return {Cls_Literal, Lit_String};
    return {Cls_Ident, Sub_None};
}

void Define_Cmdline_Macro(const std::string& name, const std::optional<std::string>& value) {
    const Ident_H entry = storage::Intern_Text(name);
    if (const uint32_t old = Entry_Macro(entry)) Free_Macro(old);
    storage::Ident(entry).Tok_Class = Cls_Ident;
    const std::string v = value ? *value : std::string("1");
    Tok_H body = Nil_Tok;
    if (!v.empty()) {
        const Token_Kind k = Cmdline_Value_Kind(v);
        body = storage::Mk_Tok(k.Class, k.Subkind, storage::Ident(storage::Intern_Text(v)).Name,
                               false);
    }
    New_Macro_Entry(entry, storage::Kind_Predefined, 0, body, false);
}

void Define_Cmdline_Macros() {
    // Cmd_Defines is newest first: the definition given first on the command line
    // is made last and stays.
    for (const base::Cmd_Define& d : base::Opt().Cmd_Defines)
        Define_Cmdline_Macro(d.Name, d.Value);
}

// Accepts 0, so the result of Entry_Macro can be passed on without a test.
bool Is_Const_Macro(uint32_t macro) {
    return macro != 0 && Macro(macro).Is_Const;
}

namespace {
// Keeps the directive mark for the time a directive runs, also when it ends the run.
struct Directive_Scope {
    // Set_In_Directive returns the former state, and the destructor puts exactly that back instead
    // of simply clearing the mark.
    bool Old = Set_In_Directive(true);
    ~Directive_Scope() { Set_In_Directive(Old); }
};
} // namespace

void Run_Directive(Link l, uint8_t cls) {
    const Tok_H cell = Tok_At(l);
    const Directive_Scope scope;
    switch (cls) {
    case Cls_Eol: break;
    case Cls_Define: Do_Define(cell); break;
    case Cls_Undef: Do_Undef(cell); break;
    case Cls_Include: Do_Include(l); break;
    case Cls_Ifdef: Do_Ifdef(l); break;
    case Cls_Ifndef: Do_Ifndef(l); break;
    case Cls_If: Do_If(l); break;
    case Cls_Elif: Do_Else_Elif(l, false); break;
    case Cls_Else: Do_Else_Elif(l, true); break;
    case Cls_Endif: Do_Endif(); break;
    case Cls_Line: Do_Line(l); break;
    case Cls_Error: Do_Error(cell); break;
    case Cls_Pragma: Do_Pragma(cell); break;
    case Cls_Message:
        Con_Line_Kept("");
        Con_Line_Kept(Line_Buf());
        break;
    case Cls_Exit: base::Abort_Run();
    default: break;
    }
}

} // namespace frontend
