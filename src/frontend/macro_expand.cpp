#include "frontend/macro_expand.h"

#include <coroutine>
#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/chars.h"
#include "base/diagnostics.h"
#include "base/run_end.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "frontend/tokens.h"
#include "storage/ident_table.h"
#include "storage/index_store.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

using storage::Tok;

uint8_t Cls(Tok_H t) {
    return Tok(t).Class;
}
Str_H Interned(const std::string& s) {
    return storage::Ident(storage::Intern_Text(s)).Name;
}

// The kinds of "##" operands, which index Glue_Table: a name, a number of each
// literal subkind (the kind of a number is its subkind), and any other token.
enum class Glue_Operand : uint8_t { Name, Octal, Decimal, Float, Hex, Other };
static_assert(static_cast<uint8_t>(Glue_Operand::Octal) == Lit_Octal &&
              static_cast<uint8_t>(Glue_Operand::Decimal) == Lit_Decimal &&
              static_cast<uint8_t>(Glue_Operand::Float) == Lit_Float &&
              static_cast<uint8_t>(Glue_Operand::Hex) == Lit_Hex &&
              static_cast<uint8_t>(Glue_Operand::Other) == Sub_None);
constexpr int Glue_Operands = 6;

// A "##" result: class, subkind, and whether its text must be tested.
struct Glue_Entry {
    uint8_t Class;
    uint8_t Subkind;
    bool Check;
};
// The result classes (a name, a number, an illegal token) and subkinds the table
// names; a name's subkind is 0.
constexpr uint8_t S = Cls_Ident, R = Cls_Literal, U = Cls_Illegal;
constexpr uint8_t Nam = 0, Oct = Lit_Octal, Dec = Lit_Decimal, Flo = Lit_Float, Hex = Lit_Hex,
                  Non = Sub_None;
constexpr bool Y = true, N = false; // tested, or not
// Row: the left operand's kind; column: the right one's, both in the order of
// Glue_Operand (Name, Octal, Decimal, Float, Hex, Other).
constexpr Glue_Entry Glue_Table[Glue_Operands][Glue_Operands] = {
    {{S, Nam, Y}, {S, Nam, Y}, {S, Nam, Y}, {S, Nam, Y}, {S, Nam, Y}, {U, Nam, N}},
    {{R, Oct, Y}, {R, Oct, Y}, {R, Oct, Y}, {R, Flo, Y}, {U, Oct, N}, {R, Flo, Y}},
    {{R, Dec, Y}, {R, Dec, Y}, {R, Dec, Y}, {R, Flo, Y}, {U, Dec, N}, {R, Flo, Y}},
    {{R, Flo, Y}, {R, Flo, Y}, {R, Flo, Y}, {R, Flo, Y}, {U, Flo, N}, {R, Flo, Y}},
    {{R, Hex, Y}, {R, Hex, Y}, {R, Hex, Y}, {R, Hex, Y}, {U, Hex, N}, {R, Flo, Y}},
    {{U, Non, N}, {U, Flo, N}, {U, Flo, N}, {U, Flo, N}, {U, Non, N}, {U, Non, N}},
};

// Expansion nests as deep as the input's macros do (a chain of definitions, calls
// inside arguments), so Expand, Substitute and Rescan run as coroutines whose frames
// live on the heap: a call pushes the callee on an explicit stack and the driver
// resumes whatever is on top, so the native stack stays flat at any depth.
struct Co {
    struct promise_type {
        Tok_H Value;
        std::exception_ptr Exc;
        Co get_return_object() {
            return Co{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(Tok_H v) { Value = v; }
        void unhandled_exception() { Exc = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;
    Handle H;

    // Awaiting a call: the callee goes on the stack and runs next; its result is
    // read and its frame freed when the caller resumes.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    Tok_H await_resume() const {
        const Tok_H v = H.promise().Value;
        H.destroy();
        return v;
    }
};

struct Expand_State {
    storage::Index_Store<Arg_Rec> Args{"Arg"};
    bool Collect_Failed = false; // the last Expand_Macro found "(" but no usable arguments
    bool In_Directive = false;   // a directive line is being read: its line end ends it
    // The list the last Rescan made: its last cell, and its third-last cell when
    // every cell up to that one is settled (no pass over a longer list can change
    // it), else nil.
    Tok_H Rescan_Last;
    Tok_H Rescan_Settled;
    // The same for the expansion the last successful Expand_Macro spliced in; nil unknown.
    Tok_H Exp_Last;
    Tok_H Exp_Settled;
    std::vector<Co::Handle> Co_Stack; // the frames of the running expansion, callee last
    // The links each running rescan has passed, the latest last: a rescan's own
    // begin where it started, above those of the rescan that called it.
    std::vector<Tok_H> Path;
    uint32_t Depth = 0;               // expansions open now, one inside the other
    // Matching parentheses of calls inside arguments, found while collecting the
    // outer call: the inner call's collection skips from "(" to its ")" instead of
    // walking the same tokens once per level of nesting. Each "(" and ")" names
    // the other; a pair holds while Edits (splices and pastes that may change the
    // tokens between them) stays at its stamp.
    struct Paren_Pair {
        Tok_H Other;
        uint32_t Stamp;
    };
    std::unordered_map<Tok_H, Paren_Pair> Parens;
    uint32_t Edits = 0;
    // Tokens made by the expansion met in the text now running (with all it expands
    // inside), and by all the expansions of the source line Line_Stamp names.
    uint64_t Made = 0;
    uint64_t Line_Made = 0;
    uint64_t Line_Stamp = 0;
};
Expand_State St;

// Tokens that expansion may make for one macro met in the source text, and for one
// source line; a bomb of definitions that double at every level ends there.
constexpr uint64_t Max_Expansion_Tokens = 2000000;
constexpr uint64_t Max_Line_Tokens = 4000000;

// An expansion met in the source text starts; its line's count goes on while the
// reader stays on that line.
void Start_Budget() {
    St.Made = 0;
    if (St.Line_Stamp != Lines_Read()) {
        St.Line_Stamp = Lines_Read();
        St.Line_Made = 0;
    }
}

// Counts n tokens made; past a limit the translation stops. A request to stop the
// run is looked at here too, since a long expansion reads no source line.
void Spend(uint64_t n) {
    St.Made += n;
    St.Line_Made += n;
    if (St.Made > Max_Expansion_Tokens || St.Line_Made > Max_Line_Tokens) {
        base::Report_Error(base::Err::PP, "Macro expansion too large");
        base::Abort_Run();
    }
}

// Forgets the pair a cell belongs to (the cell is going away).
void Forget_Paren(Tok_H t) {
    const auto it = St.Parens.find(t);
    if (it == St.Parens.end()) return;
    St.Parens.erase(it->second.Other);
    St.Parens.erase(t);
}

void Zap(Tok_H& t) {
    if (!St.Parens.empty()) Forget_Paren(t);
    storage::Zap_Tok(t);
}

void Forget_Parens() {
    if (St.Parens.empty()) return;
    if (St.Parens.bucket_count() > 64)
        St.Parens = {};
    else
        St.Parens.clear();
}

// The ")" matching a "(" seen before, nil when unknown or no longer sure.
Tok_H Known_Match(Tok_H lp) {
    if (St.Parens.empty()) return Nil_Tok;
    const auto it = St.Parens.find(lp);
    if (it == St.Parens.end() || it->second.Stamp != St.Edits) return Nil_Tok;
    const Tok_H rp = it->second.Other;
    return Cls(rp) == Cls_Rparen ? rp : Nil_Tok;
}

void Record_Parens(Tok_H lp, Tok_H rp) {
    St.Parens[lp] = {rp, St.Edits};
    St.Parens[rp] = {lp, St.Edits};
}

void Co::await_suspend(std::coroutine_handle<>) const {
    St.Co_Stack.push_back(H);
}

// Runs a call to its end; an exception ends every frame it started and goes on.
Tok_H Run_Co(Co c) {
    std::vector<Co::Handle>& stack = St.Co_Stack;
    const size_t base = stack.size();
    if (base == 0) {
        Start_Budget();
        St.Path.clear(); // what frames ended by an exception left
    }
    stack.push_back(c.H);
    for (;;) {
        const Co::Handle top = stack.back();
        base::Check_Interrupt(); // ends every frame as an error would
        top.resume();
        if (!top.done()) continue; // it pushed a callee
        if (top.promise().Exc) {
            const std::exception_ptr e = top.promise().Exc;
            while (stack.size() > base) {
                stack.back().destroy();
                stack.pop_back();
            }
            if (base == 0) Forget_Parens();
            std::rethrow_exception(e);
        }
        stack.pop_back();
        if (stack.size() == base) break;
    }
    const Tok_H v = c.H.promise().Value;
    c.H.destroy();
    if (base == 0) Forget_Parens();
    return v;
}

// Expansions inside expansions beyond this many end in an error.
constexpr uint32_t Max_Expand_Depth = 100000;

// Counts an open expansion for as long as its frame lives.
struct Depth_Guard {
    Depth_Guard() { ++St.Depth; }
    ~Depth_Guard() {
        if (St.Depth > 0) --St.Depth;
    }
    Depth_Guard(const Depth_Guard&) = delete;
    Depth_Guard& operator=(const Depth_Guard&) = delete;
};

// Expanded arguments in a substituted body, from their first cell to their last
// settled one: the rescan of the body steps over them as over its own expansions.
using Span_List = std::vector<std::pair<Tok_H, Tok_H>>;

Co Substitute_Co(Tok_H list, uint32_t args, Span_List* spans);
Co Rescan_Co(Tok_H list, Tok_H rest, const Span_List* seeds);
// Gives t when a body was substituted, nil otherwise.
Co Expand_Co(Tok_H t, Tok_H& cont);

uint32_t New_Arg() {
    return St.Args.Make();
}

// Frees the records only; their tokens stay where they are.
void Drop_Arg_Recs(uint32_t args) {
    while (args != 0) {
        const uint32_t next = Arg(args).Next;
        St.Args.Drop(args);
        args = next;
    }
}

// The arguments of one call by parameter name, with the number of times each
// parameter appears in the body, so that a body and a parameter list of any length
// are matched in time linear in their sum.
class Arg_Index {
  public:
    struct Slot {
        Str_H Name;
        uint32_t Arg;
        uint32_t Uses;
    };
    Arg_Index(uint32_t args, Tok_H body) {
        // The list runs from the last argument to the first; with a repeated name
        // the one met first here is the one Find_Arg gives.
        for (uint32_t a = args; a != 0; a = Arg(a).Next)
            if (Find(Arg(a).Param) == nullptr) {
                Slots.push_back({Arg(a).Param, a, 0});
                if (!Where.empty() || Slots.size() > Few) Index_Last();
            }
        for (Tok_H t = body; t != Nil_Tok; t = Tok(t).Next)
            if (Slot* s = Of(t)) ++s->Uses;
    }
    Slot* Find(Str_H name) {
        if (Where.empty()) {
            for (Slot& s : Slots)
                if (s.Name == name) return &s;
            return nullptr;
        }
        const auto it = Where.find(name);
        return it == Where.end() ? nullptr : &Slots[it->second];
    }
    // The slot of a body token that names a parameter.
    Slot* Of(Tok_H t) {
        if (t == Nil_Tok || Cls(t) != Cls_Ident) return nullptr;
        return Find(Tok(t).Name);
    }
    uint32_t Arg_Of(Tok_H t) {
        const Slot* s = Of(t);
        return s == nullptr ? 0 : s->Arg;
    }

  private:
    static constexpr size_t Few = 8; // searched in order up to this many
    void Index_Last() {
        if (Where.empty())
            for (size_t i = 0; i < Slots.size(); ++i)
                Where.emplace(Slots[i].Name, i);
        else
            Where.emplace(Slots.back().Name, Slots.size() - 1);
    }
    std::vector<Slot> Slots;
    std::unordered_map<Str_H, size_t> Where;
};

// The cell of the list starting at from whose successor is rest.
Tok_H Last_Before(Tok_H from, Tok_H rest) {
    Tok_H p = from;
    while (Tok(p).Next != rest && Tok(p).Next != Nil_Tok)
        p = Tok(p).Next;
    return p;
}

Tok_H New_Dummy(Tok_H next) {
    Tok_H d = Nil_Tok;
    storage::New_Tok(d);
    Tok(d).Class = Cls_Eol;
    Tok(d).Name = Nil_Str;
    Tok(d).Next = next;
    return d;
}

// The kind of a "##" operand; force is set for operands whose result must be tested.
// An illegal token keeps the kind of the number it was meant to be.
Glue_Operand Operand_Kind(Tok_H t, bool& force) {
    const uint8_t c = Cls(t);
    if (c == Cls_Ident || c == Cls_No_Expand) return Glue_Operand::Name;
    const uint8_t k = Tok(t).Subkind;
    if (c == Cls_Literal) {
        if (k >= Lit_Octal && k <= Lit_Hex) return static_cast<Glue_Operand>(k);
        force = true;
        return Glue_Operand::Other;
    }
    if (c == Cls_Illegal) {
        force = true;
        return k <= Sub_None ? static_cast<Glue_Operand>(k) : Glue_Operand::Other;
    }
    return Glue_Operand::Other;
}

using base::Is_Digit;
using base::Is_Hex;
using base::Is_Letter;
using base::Is_Octal;

// At most one "U" and one "L", either case, from position i to the end.
bool Suffix_Ok(const std::string& s, size_t i) {
    bool u = false, l = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if ((c == 'u' || c == 'U') && !u)
            u = true;
        else if ((c == 'l' || c == 'L') && !l)
            l = true;
        else
            return false;
    }
    return true;
}

} // namespace

bool Glue_Ident_Ok(const std::string& s) {
    if (s.empty() || !(Is_Letter(s[0]) || s[0] == '_')) return false;
    for (char c : s)
        if (!(Is_Letter(c) || Is_Digit(c) || c == '_')) return false;
    return true;
}

bool Glue_Decimal_Ok(const std::string& s) {
    if (s.empty() || s[0] < '1' || s[0] > '9') return false;
    size_t i = 1;
    while (i < s.size() && Is_Digit(s[i]))
        ++i;
    return Suffix_Ok(s, i);
}

bool Glue_Octal_Ok(const std::string& s) {
    if (s.empty() || s[0] != '0') return false;
    size_t i = 1;
    while (i < s.size() && Is_Octal(s[i]))
        ++i;
    return Suffix_Ok(s, i);
}

bool Glue_Hex_Ok(const std::string& s) {
    if (s.size() < 2 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
    size_t i = 2;
    while (i < s.size() && Is_Hex(s[i]))
        ++i;
    return Suffix_Ok(s, i);
}

bool Glue_Float_Ok(const std::string& s) {
    if (s.size() < 2) return false;
    bool dot = false, exp = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (Is_Digit(c)) continue;
        if (c == '.') {
            if (dot || exp) return false;
            dot = true;
        } else if (c == 'e' || c == 'E') {
            if (exp || i == 0) return false;
            exp = true;
            if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) ++i;
        } else if (c == 'f' || c == 'F' || c == 'l' || c == 'L') {
            if (i + 1 != s.size()) return false;
        } else {
            return false;
        }
    }
    return dot || exp;
}

Arg_Rec& Arg(uint32_t a) {
    return St.Args.At(a);
}

void Free_Args(uint32_t& args) {
    for (uint32_t a = args; a != 0; a = Arg(a).Next) {
        if (!St.Parens.empty())
            for (Tok_H p = Arg(a).First; p != Nil_Tok; p = Tok(p).Next)
                Forget_Paren(p);
        storage::Zap_Tok_List(Arg(a).First);
    }
    Drop_Arg_Recs(args);
    args = 0;
}

bool Set_In_Directive(bool on) {
    const bool old = St.In_Directive;
    St.In_Directive = on;
    return old;
}

void Init_Glue_Tables() {
    St = Expand_State{};
}

uint32_t Find_Arg(Str_H name, uint32_t args) {
    for (uint32_t a = args; a != 0; a = Arg(a).Next)
        if (Arg(a).Param == name) return a;
    return 0;
}

Tok_H Copy_Tokens(Tok_H list, Tok_H rest) {
    Tok_H head, tail;
    uint32_t n = 0;
    for (Tok_H p = list; p != Nil_Tok; p = Tok(p).Next) {
        if ((++n & 1023) == 0) {
            Spend(1024);
            base::Check_Interrupt();
        }
        Tok_H c;
        storage::New_Tok(c);
        const storage::Tok_Cell& src = Tok(p);
        storage::Tok_Cell& dst = Tok(c);
        dst.Name = src.Name;
        dst.Class = src.Class;
        dst.Subkind = src.Subkind;
        dst.White = src.White;
        dst.Ready = false;
        dst.Next = Nil_Tok;
        if (head == Nil_Tok)
            head = c;
        else
            Tok(tail).Next = c;
        tail = c;
    }
    Spend(n & 1023);
    if (head == Nil_Tok) return rest;
    Tok(tail).Next = rest;
    return head;
}

void Stringize(Tok_H arg_first, Tok_H target) {
    std::string s = "\"";
    for (Tok_H p = arg_first; p != Nil_Tok; p = Tok(p).Next) {
        if (p != arg_first && Tok(p).White) s += ' ';
        // Quotes and backslashes are escaped inside literals, as in C; outside them
        // only a stray token can hold one (a lone backslash or quote), and it is
        // escaped too so that the result is always a well-formed literal.
        for (char c : Tok_Text(p)) {
            if (c == '"' || c == '\\') s += '\\';
            s += c;
        }
    }
    s += '"';
    storage::Tok_Cell& c = Tok(target);
    c.Class = Cls_Literal;
    c.Subkind = Lit_String;
    c.Name = Interned(s);
}

void Glue(Tok_H left, Tok_H right) {
    ++St.Edits;
    const std::string text = Tok_Text(left) + Tok_Text(right);
    bool force = false;
    const auto lk = static_cast<size_t>(Operand_Kind(left, force));
    const auto rk = static_cast<size_t>(Operand_Kind(right, force));
    const Glue_Entry g = Glue_Table[lk][rk];
    uint8_t cls = g.Class, sub = g.Subkind;
    bool tested = false;
    if (force || g.Check) {
        if (cls == Cls_Ident) {
            tested = true;
            if (!Glue_Ident_Ok(text)) cls = Cls_Illegal;
        } else if (cls == Cls_Literal) {
            tested = true;
            switch (sub) {
            case Lit_Decimal:
                if (!Glue_Decimal_Ok(text)) cls = Cls_Illegal, sub = Lit_Float;
                break;
            case Lit_Octal:
                if (Glue_Octal_Ok(text)) break;
                if (text == "0x" || text == "0X")
                    cls = Cls_Illegal, sub = Lit_Hex;
                else if (Glue_Hex_Ok(text))
                    sub = Lit_Hex;
                else
                    cls = Cls_Illegal, sub = Lit_Float;
                break;
            case Lit_Hex:
                if (!Glue_Hex_Ok(text)) cls = Cls_Illegal;
                break;
            case Lit_Float:
                if (!Glue_Float_Ok(text)) cls = Cls_Illegal;
                break;
            default: tested = false; break;
            }
        }
    }
    Ident_H entry = storage::Intern_Text(text);
    if (!tested && cls == Cls_Illegal && storage::Ident(entry).Kind == storage::Kind_Reserved) {
        cls = storage::Ident(entry).Tok_Class;
        sub = Sub_None;
    }
    storage::Tok_Cell& c = Tok(left);
    c.Class = cls;
    c.Subkind = sub;
    c.Name = storage::Ident(entry).Name;
}

namespace {

// Reads the tokens of one macro call after its "(", line ends dropped, and keeps the
// separators and parentheses it passes for freeing once the call is taken apart.
class Arg_Scanner {
  public:
    explicit Arg_Scanner(Tok_H lp) : Cur(lp), Junk{lp} {}

    // The next token of the call; nil when the list ends before ")".
    Tok_H Next() {
        if (Tok(Cur).Next == Nil_Tok) return End();
        if (St.In_Directive) {
            Raw_Token(Cur);
            if (Cls(Tok(Cur).Next) == Cls_Eol) return End();
        } else {
            Next_Skip_Eol(Cur);
        }
        const Tok_H t = Tok(Cur).Next;
        // A call left open at the end of the file: the reader ends the run, but do
        // not rely on it to stop this loop.
        if (Cls(t) == Cls_Eof && ++Eofs > 8) return End();
        return t;
    }

    // One argument: the tokens up to the "," or ")" at parenthesis depth 0 (with rest,
    // the ")" only), which is the result (nil when the list ended first). first and
    // last are nil for an empty one.
    Tok_H Scan_Arg(Tok_H& first, Tok_H& last, bool rest = false) {
        first = last = Nil_Tok;
        int depth = 0;
        for (;;) {
            const Tok_H t = Next();
            if (t == Nil_Tok) return Nil_Tok;
            const uint8_t c = Cls(t);
            if (depth == 0 && ((c == Cls_Comma && !rest) || c == Cls_Rparen)) {
                Take(t);
                return t;
            }
            if (first == Nil_Tok) first = t;
            if (c == Cls_Lparen) {
                if (const Tok_H rp = Known_Match(t)) {
                    last = Cur = rp;
                    continue;
                }
                ++depth;
                // Only the parentheses of a call can be collected again.
                Open.push_back(Cls(Cur) == Cls_Ident ? t : Nil_Tok);
            }
            if (c == Cls_Rparen) {
                --depth;
                if (Open.back() != Nil_Tok) Record_Parens(Open.back(), t);
                Open.pop_back();
            }
            last = Cur = t;
        }
    }

    // Skips to the ")" at depth 0, which is the result (nil when the list ended first).
    Tok_H Skip_Surplus() {
        int depth = 0;
        for (;;) {
            const Tok_H t = Next();
            if (t == Nil_Tok) return Nil_Tok;
            Take(t);
            if (Cls(t) == Cls_Lparen) ++depth;
            if (Cls(t) == Cls_Rparen) {
                if (depth == 0) return t;
                --depth;
            }
        }
    }

    // A token that is no part of any argument: it is freed with the call.
    void Take(Tok_H t) {
        Junk.push_back(t);
        Cur = t;
    }
    bool Ended() const { return Done; }
    void Free_Junk() {
        for (Tok_H j : Junk)
            Zap(j);
    }

  private:
    Tok_H End() {
        Done = true;
        return Nil_Tok;
    }
    Tok_H Cur;
    std::vector<Tok_H> Junk;
    std::vector<Tok_H> Open; // the "(" met and not yet closed; nil for one not of a call
    int Eofs = 0;
    bool Done = false; // the list ran out before ")"
};

} // namespace

bool Collect_Args(uint32_t params, Tok_H cell, uint32_t& args, bool variadic) {
    args = 0;
    const Tok_H lp = Tok(cell).Next;
    Arg_Scanner scan(lp);
    Tok_H rp = Nil_Tok;
    if (params == 0) {
        const Tok_H t = scan.Next();
        if (t != Nil_Tok && Cls(t) == Cls_Rparen) {
            rp = t;
            scan.Take(t);
        } else if (t != Nil_Tok) {
            rp = scan.Skip_Surplus();
            if (rp != Nil_Tok) base::Report_Warning("Ignoring surplus arguments in macro call");
        }
    } else {
        Tok_H sep = Nil_Tok;
        bool all = false; // every parameter has its argument
        auto add = [&](uint32_t p, Tok_H first, Tok_H last) {
            const uint32_t a = New_Arg();
            Arg(a).Param = Param(p).Name;
            Arg(a).First = first;
            Arg(a).Last = last;
            Arg(a).Next = args;
            Arg(a).Variadic = variadic && Param(p).Next == 0;
            args = a;
        };
        for (uint32_t p = params; p != 0; p = Param(p).Next) {
            const bool rest = variadic && Param(p).Next == 0;
            Tok_H first, last;
            sep = scan.Scan_Arg(first, last, rest);
            if (sep == Nil_Tok) break;
            add(p, first, last);
            all = Param(p).Next == 0;
            if (Cls(sep) == Cls_Rparen) {
                // The arguments of "..." may be left out altogether.
                const uint32_t q = Param(p).Next;
                if (variadic && q != 0 && Param(q).Next == 0) {
                    add(q, Nil_Tok, Nil_Tok);
                    all = true;
                }
                break;
            }
        }
        if (all && Cls(sep) == Cls_Comma) {
            rp = scan.Skip_Surplus();
            if (rp != Nil_Tok) base::Report_Warning("Ignoring surplus arguments in macro call");
        } else if (all) {
            rp = sep;
        }
    }
    if (rp == Nil_Tok || scan.Ended()) {
        base::Report_Error(base::Err::PP, "Missing arguments in macro call");
        Drop_Arg_Recs(args);
        args = 0;
        return false;
    }

    const Tok_H after = Tok(rp).Next;
    for (uint32_t a = args; a != 0; a = Arg(a).Next) {
        if (Arg(a).First == Nil_Tok) {
            if (!Arg(a).Variadic) base::Report_Warning("Null macro argument");
            continue;
        }
        Tok(Arg(a).Last).Next = Nil_Tok;
        Tok(Arg(a).First).White = false;
    }
    Tok(cell).Next = after;
    scan.Free_Junk();
    return true;
}

// Removes the placeholders Substitute left for empty operands of "##": a paste with
// an empty operand gives the other operand unchanged, and two empty ones give
// nothing. A "##" with no operand on its other side stays, as it would without them.
void Drop_Placeholders(Tok_H d, const std::vector<Tok_H>& holders) {
    auto is_holder = [&](Tok_H t) {
        for (Tok_H h : holders)
            if (h == t) return true;
        return false;
    };
    Tok_H before = Nil_Tok; // the cell before link, 0 when unknown
    Tok_H link = d;
    while (Tok(link).Next != Nil_Tok) {
        Tok_H p = Tok(link).Next;
        if (!is_holder(p)) {
            before = link;
            link = p;
            continue;
        }
        const Tok_H nx = Tok(p).Next;
        if (nx != Nil_Tok && Cls(nx) == Cls_Body_Hash_Hash && Tok(nx).Next != Nil_Tok) {
            // "empty ## y" gives y, standing where the empty operand stood.
            const Tok_H y = Tok(nx).Next;
            Tok(y).White = Tok(p).White;
            Tok(link).Next = y;
            Tok_H h = nx;
            Zap(h);
        } else if (link != d && Cls(link) == Cls_Body_Hash_Hash && before != Nil_Tok && before != d) {
            // "x ## empty" gives x.
            Tok(before).Next = nx;
            Tok_H h = link;
            Zap(h);
            link = before;
            before = Nil_Tok;
        } else {
            Tok(link).Next = nx;
        }
        Zap(p);
    }
}

namespace {

Co Substitute_Co(Tok_H list, uint32_t args, Span_List* spans) {
    Arg_Index index(args, list);
    const Tok_H d = New_Dummy(list);
    Tok_H link = d;
    std::vector<Tok_H> holders; // stand-ins for empty operands of "##"
    // A copy of an argument as written, for an operand of "##"; an empty argument
    // gives a placeholder cell carrying the white flag.
    auto operand_copy = [&](uint32_t a, Tok_H rest, bool white) {
        Tok_H cp = Copy_Tokens(Arg(a).First, rest);
        if (cp == rest) {
            cp = New_Dummy(rest);
            holders.push_back(cp);
        }
        Tok(cp).White = white;
        return cp;
    };
    while (Tok(link).Next != Nil_Tok) {
        const Tok_H x = Tok(link).Next;
        const Tok_H nx = Tok(x).Next;
        const uint8_t c = Cls(x);
        if (c == Cls_Body_Hash && index.Arg_Of(nx)) {
            Stringize(Arg(index.Arg_Of(nx)).First, x);
            Tok(x).Next = Tok(nx).Next;
            Tok_H gone = nx;
            Zap(gone);
            link = x;
            continue;
        }
        if (c == Cls_Comma && nx != Nil_Tok && Cls(nx) == Cls_Body_Hash_Hash) {
            // ", ## __VA_ARGS__": the comma goes when the variable arguments are
            // empty, and nothing is pasted when they are not.
            const Tok_H va = Tok(nx).Next;
            const uint32_t a = index.Arg_Of(va);
            if (a != 0 && Arg(a).Variadic) {
                Tok_H paste = nx;
                Zap(paste);
                if (Arg(a).First == Nil_Tok) {
                    Tok(link).Next = Tok(va).Next;
                    Tok_H comma = x, param = va;
                    Zap(comma);
                    Zap(param);
                } else {
                    Tok(x).Next = va;
                    link = x;
                }
                continue;
            }
        }
        if (c == Cls_Body_Hash_Hash && index.Arg_Of(nx)) {
            const Tok_H rest = Tok(nx).Next;
            const Tok_H cp = operand_copy(index.Arg_Of(nx), rest, Tok(x).White);
            Tok(x).Next = cp;
            Tok_H gone = nx;
            Zap(gone);
            link = Last_Before(x, rest);
            continue;
        }
        if (const uint32_t a = index.Arg_Of(x)) {
            if (nx != Nil_Tok && Cls(nx) == Cls_Body_Hash_Hash) {
                const Tok_H nn = Tok(nx).Next;
                const Tok_H cp = operand_copy(a, nx, Tok(x).White);
                Tok(link).Next = cp;
                Tok_H gone = x;
                Zap(gone);
                if (const uint32_t b = index.Arg_Of(nn)) {
                    const Tok_H rest = Tok(nn).Next;
                    const Tok_H cp2 = operand_copy(b, rest, Tok(nn).White);
                    Tok(nx).Next = cp2;
                    Tok_H gone2 = nn;
                    Zap(gone2);
                    link = Last_Before(nx, rest);
                } else {
                    link = nx;
                }
                continue;
            }
            // The only use of an argument takes its tokens themselves, not a copy:
            // a call nested in arguments is then not copied once per level.
            Tok_H own;
            if (index.Of(x)->Uses == 1) {
                own = Arg(a).First;
                Arg(a).First = Arg(a).Last = Nil_Tok;
            } else {
                own = Copy_Tokens(Arg(a).First, Nil_Tok);
            }
            const Tok_H exp = co_await Rescan_Co(own, Nil_Tok, nullptr);
            if (exp != Nil_Tok) {
                const Tok_H tail = St.Rescan_Last != Nil_Tok ? St.Rescan_Last : Last_Before(exp, Nil_Tok);
                if (spans != nullptr && St.Rescan_Settled != Nil_Tok)
                    spans->emplace_back(exp, St.Rescan_Settled);
                Tok(exp).White = Tok(x).White;
                Tok(tail).Next = nx;
                Tok(link).Next = exp;
                link = tail;
            } else {
                Tok(link).Next = nx;
            }
            Tok_H gone = x;
            Zap(gone);
            continue;
        }
        link = x;
    }
    if (!holders.empty()) Drop_Placeholders(d, holders);
    const Tok_H head = Tok(d).Next;
    Tok_H dd = d;
    Zap(dd);
    co_return head;
}

Co Rescan_Co(Tok_H list, Tok_H rest, const Span_List* seeds) {
    St.Rescan_Last = St.Rescan_Settled = Nil_Tok;
    if (list == Nil_Tok) co_return rest;
    const Tok_H d = New_Dummy(list);
    std::unordered_set<Tok_H> failed; // calls whose arguments were missing: reported once
    // Expansions made by earlier passes (and the expanded arguments of a body), from
    // their first cell to their last settled one: a finished inner rescan left them
    // so that no later pass can paste or expand them, so later passes step over them
    // instead of walking them again.
    // A paste that removes a span's first cell, or a call that takes arguments,
    // forgets the spans it may have cut.
    std::unordered_map<Tok_H, Tok_H> spans;
    if (seeds != nullptr)
        for (const auto& [first, settled] : *seeds)
            spans.emplace(first, settled);
    // One walk from the front: after an expansion it steps back to the cell before
    // the expansion, which its first token may have made a call or a paste, and goes
    // on over the expansion (stepping over its settled part) and the rest, so each
    // cell is looked at a bounded number of times however many macros the list names.
    std::vector<Tok_H>& path = St.Path;
    const size_t path_base = path.size();
    auto step_back = [&](Tok_H& link) {
        if (path.size() == path_base) return;
        link = path.back();
        path.pop_back();
    };
    uint32_t steps = 0;
    Tok_H link = d;
    while (Tok(link).Next != Nil_Tok) {
        // A long list takes many steps that make no token: the walk itself looks
        // for a request to stop.
        if ((++steps & 4095) == 0) base::Check_Interrupt();
        const Tok_H x = Tok(link).Next;
        if (!spans.empty()) {
            const auto it = spans.find(x);
            if (it != spans.end()) {
                path.push_back(link);
                link = it->second;
                continue;
            }
        }
        // Pasting comes first, so the operands of "##" are not expanded.
        for (;;) {
            const Tok_H h = Tok(x).Next;
            if (h == Nil_Tok || Cls(h) != Cls_Body_Hash_Hash) break;
            const Tok_H r = Tok(h).Next;
            if (r == Nil_Tok) break;
            if (!spans.empty()) {
                spans.erase(h);
                spans.erase(r);
            }
            Glue(x, r);
            Tok(x).Next = Tok(r).Next;
            Tok_H g1 = h, g2 = r;
            Zap(g1);
            Zap(g2);
        }
        if (Cls(x) == Cls_Ident && Name_Macro(Tok(x).Name) != 0 && !failed.contains(x)) {
            const bool takes_args = Macro(Name_Macro(Tok(x).Name)).Has_Params;
            Tok_H cont = Nil_Tok;
            const bool ok = co_await Expand_Co(x, cont) != Nil_Tok;
            if (ok || cont == x) ++St.Edits;
            if (takes_args && (ok || cont == x)) spans.clear();
            if (cont == x) {
                const Tok_H succ = Tok(x).Next;
                if (succ != Nil_Tok) Tok(succ).White = Tok(x).White;
                Tok(link).Next = succ;
                Tok_H gone = x;
                Zap(gone);
                step_back(link);
                continue;
            }
            if (ok) {
                if (St.Exp_Settled != Nil_Tok) spans[x] = St.Exp_Settled;
                step_back(link);
                continue;
            }
            if (St.Collect_Failed) failed.insert(x);
        }
        path.push_back(link);
        link = x;
    }
    path.resize(path_base);
    // Marks the cells ready; the cells of spans are ready already.
    Tok_H last, before, third;
    for (Tok_H link = d; Tok(link).Next != Nil_Tok;) {
        const Tok_H x = Tok(link).Next;
        const auto it = spans.empty() ? spans.end() : spans.find(x);
        if (it != spans.end()) {
            third = before = Nil_Tok;
            last = link = it->second;
            continue;
        }
        Tok(x).Ready = true;
        third = before;
        before = last;
        last = link = x;
    }
    const Tok_H head = Tok(d).Next;
    Tok_H dd = d;
    Zap(dd);
    St.Rescan_Last = last;
    St.Rescan_Settled = failed.empty() ? third : Nil_Tok;
    if (head == Nil_Tok) co_return rest;
    Tok(last).Ready = false;
    Tok(last).Next = rest;
    co_return head;
}

Co Expand_Co(Tok_H t, Tok_H& cont) {
    St.Collect_Failed = false;
    St.Exp_Last = St.Exp_Settled = Nil_Tok;
    Tok_H last, settled;
    const bool white = Tok(t).White;
    cont = Tok(t).Next;
    const Ident_H entry = Entry_Of_Name(Tok(t).Name);
    const uint32_t m = Entry_Macro(entry);
    if (m == 0) co_return Nil_Tok;
    if (Macro(m).Busy) {
        Tok(t).Class = Cls_No_Expand;
        co_return Nil_Tok;
    }
    // Past the limit the translation stops, as at an error directive.
    if (St.Depth >= Max_Expand_Depth) {
        base::Report_Error(base::Err::PP, "Macro expansion too deep");
        base::Abort_Run();
    }
    const Depth_Guard guard;
    Tok_H result = Nil_Tok;
    if (Macro(m).Has_Params) {
        // Inside an expansion the list may end right after the name.
        // A directive's line end ends the directive, so a call there cannot go on
        // to the next line.
        if (Tok(t).Next != Nil_Tok) {
            if (St.In_Directive)
                Raw_Token(t);
            else
                Next_Skip_Eol(t);
        }
        cont = Tok(t).Next;
        if (cont == Nil_Tok || Cls(cont) != Cls_Lparen) co_return Nil_Tok;
        uint32_t args = 0;
        if (!Collect_Args(Macro(m).Params, t, args, Macro(m).Variadic)) {
            St.Collect_Failed = true;
            cont = Tok(t).Next;
            co_return Nil_Tok;
        }
        cont = Tok(t).Next;
        if (Macro(m).Body == Nil_Tok) {
            Free_Args(args);
            cont = t;
            co_return Nil_Tok;
        }
        Span_List spans;
        const Tok_H copy = co_await Substitute_Co(Copy_Tokens(Macro(m).Body, Nil_Tok), args, &spans);
        Free_Args(args);
        if (copy == Nil_Tok) {
            cont = t;
            co_return t;
        }
        Macro(m).Busy = true;
        result = co_await Rescan_Co(copy, cont, &spans);
        last = St.Rescan_Last;
        settled = St.Rescan_Settled;
    } else {
        if (Macro(m).Body == Nil_Tok) {
            cont = t;
            co_return Nil_Tok;
        }
        Macro(m).Busy = true;
        if (Macro(m).Orig_Kind == storage::Kind_Predefined) {
            // Predefined macros are not rescanned; __LINE__ and __FILE__ get their text now.
            result = Copy_Tokens(Macro(m).Body, cont);
            // A body pushed over them with /p has its own text and stays as written.
            const uint8_t cls =
                Tok(Macro(m).Body).Name == Nil_Str ? storage::Ident(entry).Tok_Class : Cls_Ident;
            if (cls == Cls_Line_Macro) {
                const int16_t n = static_cast<int16_t>(static_cast<uint16_t>(C_Line()));
                Tok(result).Name = Interned(std::to_string(n));
            } else if (cls == Cls_File_Macro) {
                std::string s = "\"";
                for (char c : Cur_File_Name()) {
                    if (c == '\\') s += '\\';
                    s += c;
                }
                s += '"';
                Tok(result).Name = Interned(s);
            }
        } else {
            result = co_await Rescan_Co(Copy_Tokens(Macro(m).Body, Nil_Tok), cont, nullptr);
            last = St.Rescan_Last;
            settled = St.Rescan_Settled;
        }
    }
    Macro(m).Busy = false;
    if (result == cont) {
        cont = t;
        co_return t;
    }
    // The cell of the name takes the first token, so links held by callers stay valid.
    const storage::Tok_Cell first = Tok(result);
    Tok(t) = first;
    Tok(t).White = white;
    Tok_H gone = result;
    Zap(gone);
    St.Exp_Last = last == result ? t : last;
    St.Exp_Settled = settled == result ? t : settled;
    co_return t;
}

} // namespace

Tok_H Substitute(Tok_H list, uint32_t args) {
    return Run_Co(Substitute_Co(list, args, nullptr));
}

Tok_H Rescan(Tok_H list, Tok_H rest) {
    return Run_Co(Rescan_Co(list, rest, nullptr));
}

bool Expand_Macro(Tok_H t, Tok_H& cont) {
    return Run_Co(Expand_Co(t, cont)) != Nil_Tok;
}

} // namespace frontend
