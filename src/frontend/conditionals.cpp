#include "frontend/conditionals.h"

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "frontend/constants.h"
#include "frontend/directives.h"
#include "frontend/lexer.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "frontend/token_replay.h"
#include "frontend/tokens.h"
#include "semantic/const_eval.h"
#include "semantic/prep_hooks.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace frontend {
namespace {

using semantic::Const_Leaf;
using storage::Tok;

constexpr uint8_t Cls_Operand = 255; // the evaluator's class of a value just read

uint8_t Cls(Tok_H t) {
    return Tok(t).Class;
}
bool Is_Line_End(Tok_H t) {
    return Cls(t) == Cls_Eol || Cls(t) == Cls_Eof || Cls(t) == Cls_End;
}

int Precedence_Table[256];

struct Operand {
    bool Pair = false; // the two branches of a conditional
    Const_Leaf A, B;
};

// A pending operator. Unused marks an operator whose value no longer depends on
// the operand being read after it: "&&" after 0, "||" after non-zero, "?" after 0
// (its first branch), ":" after a true condition (its second branch).
struct Pending_Op {
    uint8_t Op = 0;
    bool Unused = false;
};

struct Evaluator {
    std::vector<Operand> Vals;
    std::vector<Pending_Op> Ops;
    bool Expect = true;
    int Pending = -1;
    bool Error = false;
};

void Fail(Evaluator& e, const char* msg) {
    base::Report_Error(base::Err::PP, msg);
    e.Error = true;
    e.Vals.clear();
    e.Ops.clear();
}

Tok_H Prep_At(Tok_H link) {
    return Prep_Finished(link);
}

bool Is_Name(Tok_H t) {
    return Cls(t) == Cls_Ident || Cls(t) == Cls_No_Expand;
}

// The value of an integer or character literal text, in long arithmetic.
Const_Leaf Literal_Value(const std::string& text, uint8_t subkind) {
    const Int_Const c = Convert_Const(text, subkind, true);
    // #if computes in long: a long long constant keeps its low 32 bits.
    if (c.Size >= Const_Llong)
        return semantic::Mk_Const_Leaf(c.Size == Const_Llong ? Const_Long : Const_Ulong,
                                       static_cast<int32_t>(c.Value));
    return semantic::Mk_Const_Leaf(c.Size, static_cast<int32_t>(c.Value));
}

// The subkind of a constant macro's body text.
uint8_t Text_Subkind(const std::string& s) {
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return Lit_Hex;
    if (s.size() >= 2 && s[0] == '0') return Lit_Octal;
    return Lit_Decimal;
}

// `defined`: "(" name ")" or a name, read without expansion. cur is left on the
// last token taken.
uint8_t Read_Defined(Evaluator& e, Tok_H& cur, Operand& v) {
    Str_H name = Nil_Str;
    const Tok_H n = Raw_Token(cur);
    if (Cls(n) == Cls_Lparen) {
        const Tok_H id = Raw_Token(n);
        if (!Is_Name(id)) {
            Fail(e, "Missing identifier");
            return Cls_Eol;
        }
        const Tok_H rp = Raw_Token(id);
        if (Cls(rp) != Cls_Rparen) {
            Fail(e, "Missing )");
            return Cls_Eol;
        }
        cur = rp;
        name = Tok(id).Name;
    } else if (Is_Name(n)) {
        cur = n;
        name = Tok(n).Name;
    } else {
        base::Report_Error(base::Err::PP, "Missing identifier");
        v.A = semantic::Mk_Long_Leaf(0);
        return Cls_Operand;
    }
    bool known = Name_Macro(name) != 0;
    if (!known && !base::Opt().Ansi_Mode) {
        // The answer may differ from pass to pass: the later passes read the file again.
        Note_Pass_Dependence();
        known = semantic::Symbol_Known(name);
    }
    v.A = semantic::Mk_Long_Leaf(known ? 1 : 0);
    return Cls_Operand;
}

uint8_t If_Read(Evaluator& e, Tok_H& cur, Operand& v) {
    if (e.Pending >= 0) {
        const uint8_t c = static_cast<uint8_t>(e.Pending);
        e.Pending = -1;
        return c;
    }
    const Tok_H t = Prep_At(cur);
    if (Is_Line_End(t)) return Cls_Eol;
    cur = t;
    const uint8_t c = Cls(t);
    if (Is_Name(t)) {
        const Ident_H entry = storage::Find_Name(Tok(t).Name);
        if (entry != storage::Nil_Ident && storage::Ident(entry).Kind == storage::Kind_Reserved) {
            const uint8_t rc = storage::Ident(entry).Tok_Class;
            if (rc == Cls_Defined) return Read_Defined(e, cur, v);
            if (rc == Cls_Sizeof) {
                Fail(e, "sizeof illegal in #if");
                return Cls_Illegal;
            }
        }
        v.A = semantic::Mk_Long_Leaf(0);
        return Cls_Operand;
    }
    if (c == Cls_Literal) {
        const uint8_t sub = Tok(t).Subkind;
        switch (sub) {
        case Lit_Octal:
        case Lit_Decimal:
        case Lit_Hex:
        case Lit_Char: v.A = Literal_Value(Tok_Text(t), sub); break;
        case Lit_Named: {
            const uint32_t m = Name_Macro(Tok(t).Name);
            const Tok_H body = m != 0 ? Macro(m).Body : Nil_Tok;
            const std::string s = body != Nil_Tok ? Tok_Text(body) : std::string("0");
            v.A = Literal_Value(s, Text_Subkind(s));
            break;
        }
        case Lit_Float:
            base::Report_Error(base::Err::PP, "Float operations illegal in #if");
            v.A = semantic::Mk_Long_Leaf(0);
            break;
        default:
            base::Report_Error(base::Err::PP, "Illegal literal in #if");
            v.A = semantic::Mk_Long_Leaf(0);
            break;
        }
        return Cls_Operand;
    }
    // "a ? b : c" is read as "a ? (b) : c".
    if (c == Cls_Quest) {
        e.Pending = Cls_Lparen;
        return Cls_Quest;
    }
    if (c == Cls_Colon) {
        e.Pending = Cls_Colon;
        return Cls_Rparen;
    }
    if (c >= Cls_Lparen && c <= Cls_Rparen) return c;
    return Cls_Illegal;
}

bool Is_Unary(uint8_t op) {
    return op == Cls_Plus || op == Cls_Minus || op == Cls_Tilde || op == Cls_Not;
}

// Whether the operands now being reduced lie in a part of the expression whose
// value is never used, as C leaves it unevaluated.
bool Unused_Part(const Evaluator& e) {
    for (const Pending_Op& p : e.Ops)
        if (p.Unused) return true;
    return false;
}

// Arithmetic of an unused part still gives a leaf of the right kind, but never
// reports: a zero divisor or a bad shift count is replaced by a harmless one.
Const_Leaf Quiet_Right(uint8_t op, Const_Leaf r) {
    if ((op == Cls_Slash || op == Cls_Percent) && semantic::Leaf_Value(r) == 0) {
        r.Value = 1;
    } else if (op == Cls_Shl || op == Cls_Shr) {
        r.Value = 0;
    }
    return r;
}

void Reduce(Evaluator& e) {
    const uint8_t op = e.Ops.back().Op;
    e.Ops.pop_back();
    if (op == Cls_Lparen) return Fail(e, "Unmatched () in #if");
    if (e.Vals.empty()) return Fail(e, "Missing operand if #if");
    const Operand r = e.Vals.back();
    e.Vals.pop_back();
    Operand res;
    if (Is_Unary(op)) {
        if (r.Pair) return Fail(e, "Illegal #if expression");
        res.A = semantic::Eval_Unary(op, r.A);
        e.Vals.push_back(res);
        return;
    }
    if (e.Vals.empty()) return Fail(e, "Missing operand in #if");
    const Operand l = e.Vals.back();
    e.Vals.pop_back();
    if (op == Cls_Colon) {
        if (e.Ops.empty() || e.Ops.back().Op != Cls_Quest)
            return Fail(e, ": not matched by ? in #if");
        if (l.Pair || r.Pair) return Fail(e, "Illegal #if expression");
        res.Pair = true;
        res.A = l.A;
        res.B = r.A;
    } else if (op == Cls_Quest) {
        if (!r.Pair) return Fail(e, "? not matched by : in #if");
        if (l.Pair) return Fail(e, "Illegal #if expression");
        res.A = semantic::Eval_Cond(l.A, r.A, r.B);
    } else {
        if (l.Pair || r.Pair) return Fail(e, "Illegal #if expression");
        res.A = semantic::Eval_Binary(op, l.A, Unused_Part(e) ? Quiet_Right(op, r.A) : r.A);
    }
    e.Vals.push_back(res);
}

void If_Operator(Evaluator& e, uint8_t cls) {
    if (e.Expect) {
        if (!Is_Unary(cls)) return Fail(e, "Illegal operator in #if");
        e.Ops.push_back({cls, false});
        return;
    }
    switch (cls) {
    case Cls_Plus: cls = Cls_Plus2; break;
    case Cls_Minus: cls = Cls_Minus2; break;
    case Cls_Star: cls = Cls_Star2; break;
    case Cls_Amp: cls = Cls_Amp2; break;
    case Cls_Tilde:
    case Cls_Not: return Fail(e, "Illegal operator in #if");
    default: break;
    }
    const int p = If_Precedence(cls);
    if (p < 0) return Fail(e, "Illegal operator in #if");
    while (!e.Ops.empty() && If_Precedence(e.Ops.back().Op) >= p) {
        Reduce(e);
        if (e.Error) return;
    }
    // The left operand is complete on top of the operand stack; it decides whether
    // the operand that follows is used.
    bool unused = false;
    if (!e.Vals.empty() && !e.Vals.back().Pair) {
        const bool left = semantic::Leaf_True(e.Vals.back().A);
        if (cls == Cls_And_And || cls == Cls_Quest) unused = !left;
        if (cls == Cls_Or_Or) unused = left;
    }
    if (cls == Cls_Colon && !e.Ops.empty() && e.Ops.back().Op == Cls_Quest && e.Vals.size() >= 2) {
        // The first branch is complete: the condition below it now decides for the second.
        const Operand& cond = e.Vals[e.Vals.size() - 2];
        e.Ops.back().Unused = false;
        unused = !cond.Pair && semantic::Leaf_True(cond.A);
    }
    e.Ops.push_back({cls, unused});
    e.Expect = true;
}

void If_Step(Evaluator& e, uint8_t cls, const Operand& v) {
    switch (cls) {
    case Cls_Illegal: return Fail(e, "Illegal operator in #if");
    case Cls_Eol:
        while (!e.Ops.empty() && !e.Error)
            Reduce(e);
        return;
    case Cls_Operand:
        e.Vals.push_back(v);
        e.Expect = false;
        return;
    case Cls_Lparen:
        if (!e.Expect) return Fail(e, "Missing operator in #if");
        e.Ops.push_back({Cls_Lparen, false});
        return;
    case Cls_Rparen:
        if (e.Expect) return Fail(e, "Missing operand in #if");
        while (!e.Ops.empty() && e.Ops.back().Op != Cls_Lparen) {
            Reduce(e);
            if (e.Error) return;
        }
        if (e.Ops.empty()) return Fail(e, "Mismatched () in #if");
        e.Ops.pop_back();
        e.Expect = false;
        return;
    default: If_Operator(e, cls); return;
    }
}

// The condition of the tokens after the cell.
bool Evaluate(Tok_H cell) {
    Evaluator e;
    Tok_H cur = cell;
    for (;;) {
        Operand v;
        const uint8_t cls = If_Read(e, cur, v);
        if (e.Error) return false;
        If_Step(e, cls, v);
        if (e.Error) return false;
        if (cls == Cls_Eol) break;
    }
    if (e.Vals.empty()) {
        base::Report_Error(base::Err::PP, "Missing expression in #if");
        return false;
    }
    const Operand top = e.Vals.back();
    e.Vals.pop_back();
    if (top.Pair) {
        base::Report_Error(base::Err::PP, "Unmatched () in #if");
        return false;
    }
    if (!e.Vals.empty()) {
        base::Report_Error(base::Err::PP, "Missing operator in #if");
        return false;
    }
    return semantic::Leaf_True(top.A);
}

// Removes the tokens at the link up to the line end (kept), scanning raw.
void Drop_To_Eol(Tok_H cell) {
    for (;;) {
        const Tok_H t = Raw_Token(cell);
        if (Is_Line_End(t)) return;
        Remove_Tok(cell);
    }
}

// The directive class of the name after a "#" in skipped text; Cls_Ident when the
// name is no directive.
uint8_t Directive_Class(Tok_H t) {
    const uint8_t c = Cls(t);
    if (c == Cls_Eol || c == Cls_Eof) return Cls_Eol;
    if (c != Cls_Ident) return Cls_Illegal;
    const Ident_H entry = storage::Find_Name(Tok(t).Name);
    if (entry == storage::Nil_Ident) return Cls_Ident;
    const storage::Ident_Entry& en = storage::Ident(entry);
    const bool reserved =
        en.Kind == storage::Kind_Reserved ||
        (en.Kind == storage::Kind_Macro && Macro(en.Macro).Orig_Kind == storage::Kind_Reserved);
    if (!reserved) return Cls_Ident;
    const uint8_t rc = en.Tok_Class;
    if (rc == Cls_If || rc == Cls_Else || rc == Cls_Define ||
        (rc >= Cls_Undef && rc <= Cls_Pragma) || rc == Cls_Exit || rc == Cls_Message)
        return rc;
    return Cls_Ident;
}

// The marker lines around skipped text copied with /a in pass III.
void Copy_Begin() {
    if (!(base::Opt().Skip_Echo && Pass3_Copy())) return;
    Copy_Text(Copy_Op::Newline_If_Open);
    Copy_Text(Copy_Op::Str, "{ ** Start of skipped input **");
    Copy_Text(Copy_Op::Newline);
    Set_Copy_Skipped(true);
}
void Copy_End() {
    if (!Copy_Skipped()) return;
    Set_Copy_Skipped(false);
    Copy_Text(Copy_Op::Str, "** End of skipped input ** }");
    Copy_Text(Copy_Op::Newline);
}

// Moves to the first token of the next line, dropping the rest of this one. The
// class of the directive found there ("#" first), 0 for an ordinary line, Cls_Eof
// at the end of the file.
uint8_t Next_Skipped_Line(Tok_H cell) {
    Drop_To_Eol(cell);
    if (Cls(Tok_At(cell)) != Cls_Eol) return Cls_Eof;
    Remove_Tok(cell);
    const Tok_H t = Raw_Token(cell);
    if (Cls(t) == Cls_Eof || Cls(t) == Cls_End) return Cls_Eof;
    if (Cls(t) != Cls_Hash) return 0;
    const uint8_t d = Directive_Class(Raw_Token(t));
    if (d == Cls_Ident || d == Cls_Illegal) {
        base::Report_Warning("Unknown preprocessor directive found while skipping");
        return 0;
    }
    return d;
}

bool Opens_Conditional(uint8_t d) {
    return d == Cls_If || d == Cls_Ifdef || d == Cls_Ifndef;
}

// Skips lines, and whole conditionals nested in them, up to the next #else, #elif or
// #endif of the conditional being skipped; returns its class, Cls_Eof at the end.
uint8_t Next_Branch_Line(Tok_H cell) {
    int depth = 0;
    for (;;) {
        const uint8_t d = Next_Skipped_Line(cell);
        if (d == Cls_Eof) return d;
        if (Opens_Conditional(d)) {
            ++depth;
        } else if (d == Cls_Endif) {
            if (depth == 0) return d;
            --depth;
        } else if ((d == Cls_Else || d == Cls_Elif) && depth == 0) {
            return d;
        }
    }
}

// Puts a token of the class and name after the cell.
void Insert_After(Tok_H cell, uint8_t cls, Str_H name) {
    const Tok_H t = storage::Mk_Tok(cls, Sub_None, name, true, Tok(cell).Next);
    Tok(cell).Next = t;
}

} // namespace

int If_Precedence(uint8_t cls) {
    return Precedence_Table[cls];
}

void Init_If_Tables() {
    for (int& p : Precedence_Table)
        p = -1;
    const struct {
        uint8_t Cls;
        int Prec;
    } table[] = {
        {Cls_Lparen, 0},   {Cls_Quest, 1},  {Cls_Colon, 2},   {Cls_Or_Or, 3},  {Cls_And_And, 4},
        {Cls_Bar, 5},      {Cls_Caret, 6},  {Cls_Amp2, 7},    {Cls_Eq, 8},     {Cls_Ne, 8},
        {Cls_Lt, 9},       {Cls_Gt, 9},     {Cls_Le, 9},      {Cls_Ge, 9},     {Cls_Shl, 10},
        {Cls_Shr, 10},     {Cls_Plus2, 11}, {Cls_Minus2, 11}, {Cls_Star2, 12}, {Cls_Slash, 12},
        {Cls_Percent, 12}, {Cls_Tilde, 13}, {Cls_Not, 13},    {Cls_Minus, 13}, {Cls_Plus, 13},
        {Cls_Rparen, 14},
    };
    for (const auto& r : table)
        Precedence_Table[r.Cls] = r.Prec;
}

void Do_If(Link l) {
    const Tok_H cell = Tok_At(l);
    if (Evaluate(cell))
        ++Edit_Lex().If_Depth;
    else
        Skip_False(cell);
}

void Do_Ifdef(Link l) {
    const Tok_H cell = Tok_At(l);
    Insert_After(cell, Cls_Ident, storage::Ident(storage::Intern_Text("defined")).Name);
    Do_If(l);
}

void Do_Ifndef(Link l) {
    const Tok_H cell = Tok_At(l);
    Insert_After(cell, Cls_Ident, storage::Ident(storage::Intern_Text("defined")).Name);
    Insert_After(cell, Cls_Not, Tok_Name(Cls_Not));
    Do_If(l);
}

void Do_Else_Elif(Link l, bool is_else) {
    if (Lex().If_Depth == 0) {
        base::Report_Warning("#else/#elif not matched by #if");
        return;
    }
    Skip_Rest(Tok_At(l), is_else);
}

void Do_Endif() {
    if (Lex().If_Depth == 0) {
        base::Report_Warning("#endif not matched by #if");
        return;
    }
    --Edit_Lex().If_Depth;
}

void Skip_False(Tok_H cell) {
    Copy_Begin();
    const uint8_t d = Next_Branch_Line(cell);
    if (d == Cls_Else) {
        ++Edit_Lex().If_Depth;
    } else if (d == Cls_Elif) {
        // The #elif line is the last skipped line; its condition decides what follows.
        Copy_End();
        Remove_Tok(cell); // the "#"
        Do_If(cell);
        return;
    }
    Drop_To_Eol(cell);
    Copy_End();
}

void Skip_Rest(Tok_H cell, bool after_else) {
    Copy_Begin();
    for (uint8_t d; (d = Next_Branch_Line(cell)) == Cls_Else || d == Cls_Elif;) {
        if (after_else)
            base::Report_Warning("#elif found in #else arm");
        else if (d == Cls_Else)
            after_else = true;
    }
    Drop_To_Eol(cell);
    if (Lex().If_Depth > 0) --Edit_Lex().If_Depth;
    Copy_End();
}

} // namespace frontend
