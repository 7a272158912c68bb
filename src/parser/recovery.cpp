#include "parser/recovery.h"

#include <vector>

#include "base/diagnostics.h"
#include "frontend/lexer.h"
#include "parser/lr_tables.h"
#include "parser/parse.h"

namespace parser {
namespace {

struct Recovery_State {
    Class_Set Expected_Set;
    int Expected_Count = 0;
    uint8_t Last_Inserted = 0;
    int16_t Insert_Mark = 0; // the state of the last insertion; 0 once a token is read
    bool Skipped_Last = false;
    // A recovery has started at the end of the file and no token was shifted since.
    bool Eof_Recovery = false;
    // The state the recovery popped last, -1 once a token is shifted.
    int16_t Popped_From = -1;
};
Recovery_State Rs;

constexpr int16_t Token_Of(uint8_t cls) {
    return static_cast<int16_t>(frontend::Parser_Token(cls));
}
constexpr int16_t Error_Token = -1;

[[noreturn]] void Unrecoverable() {
    base::Report_Error(base::Err::G, "Unrecoverable syntax error");
    base::Abort_Run();
}

// The lookahead becomes an illegal token, which no state shifts, so that skipping
// discards it. The end of the file is never discarded: nothing can be read after it.
void Make_Lookahead_Illegal() {
    if (Par().Lookahead == 0) return;
    Edit_Par().Lval.Tok_Class = frontend::Cls_Illegal;
    Edit_Par().Lookahead = Token_Of(frontend::Cls_Illegal);
}

// The token cls is taken as read in the current state, which goes to target; the
// lookahead is kept.
void Insert(uint8_t cls, int16_t target) {
    Parser_State& p = Edit_Par();
    Rs.Last_Inserted = cls;
    Rs.Insert_Mark = p.Cur_State;
    base::Report_Warning("Inserted " + frontend::Tok_Class_Text(cls));
    p.Yyval.Tok_Cell = Nil_Tok; // an inserted token has no cell of its own
    p.Yyval.Tok_Class = cls;
    p.Yyval.Set_Name(frontend::Tok_Name(cls));
    p.Cur_State = target;
}

// The parser, in the state top over the rest of the stack, shifts token after the
// reductions it makes on it (worked out on a copy of the stack).
bool Would_Shift(int16_t top, int16_t token) {
    const Parser_State& p = Par();
    std::vector<int16_t> stack(p.State_Stack + 1, p.State_Stack + p.Sp + 1);
    if (stack.empty()) return false;
    stack.back() = top;
    for (int steps = 0; steps < 1000; ++steps) {
        const int16_t top = stack.back();
        if (Shift_Target(top, token) != -1) return true;
        int16_t d = tables::Default_Reduction[top];
        if (d == tables::Depends_On_Lookahead) d = Lookahead_Reduction(top, token);
        if (d <= 0) return false;
        const size_t len = tables::Prod_Length[d];
        if (len >= stack.size()) return false;
        stack.resize(stack.size() - len);
        stack.push_back(Goto_Target(stack.back(), tables::Prod_Lhs[d]));
    }
    return false;
}

// The error token, shifted in the current state when it can be, then skipping to a
// token that can follow it.
bool Shift_Error() {
    Parser_State& p = Edit_Par();
    const int16_t from = p.Cur_State;
    const int16_t t = Shift_Target(from, Error_Token);
    if (t == -1) return false;
    p.Yyval = p.Lval;
    p.Cur_State = t;
    Rs.Expected_Set.reset();
    Rs.Expected_Set.set(frontend::Cls_Semi);
    Rs.Expected_Set.set(frontend::Cls_Eof);
    Add_Shiftable(t);
    if (Rs.Expected_Count == 0) {
        Rs.Expected_Set.set(frontend::Cls_Lbrace);
        Rs.Expected_Set.set(frontend::Cls_Rbrace);
    }
    // The "}" that closes what holds the broken part (a struct's last member without
    // its ";") is not skipped: the ";" the error token wants is put before it.
    const int16_t semi = Shift_Target(t, Token_Of(frontend::Cls_Semi));
    const int16_t rbrace = Token_Of(frontend::Cls_Rbrace);
    const bool closes = semi != -1 && Shift_Target(t, rbrace) == -1 && Would_Shift(from, rbrace);
    if (closes) Rs.Expected_Set.set(frontend::Cls_Rbrace);
    // A lookahead that follows the error token directly (the ";" that ends a broken
    // member, "int;") is taken: shifting it is progress, and skipping it would lose
    // the declaration after it.
    if (Shift_Target(t, p.Lookahead) != -1) {
        Rs.Skipped_Last = false;
        return true;
    }
    if (!(closes && p.Lookahead == rbrace)) {
        if (Rs.Insert_Mark != 0) Make_Lookahead_Illegal();
        Skip(Rs.Expected_Set);
    }
    if (closes && p.Lookahead == rbrace) {
        // The error token's state is pushed here, as the main loop would, for the
        // ";" to be read after it.
        p.Value_In_Place = false;
        Push_State();
        Insert(frontend::Cls_Semi, semi);
    }
    return true;
}

// Pops the stack down to the nearest state that shifts the error token and shifts it
// there; false, with the stack untouched, when no state does.
bool Error_Shift_Below() {
    Parser_State& p = Edit_Par();
    for (int i = p.Sp; i >= 1; --i) {
        if (Shift_Target(p.State_Stack[i], Error_Token) == -1) continue;
        p.Sp = i;
        p.Cur_State = p.State_Stack[i];
        Rs.Popped_From = -1;
        return Shift_Error();
    }
    return false;
}

} // namespace

void Init_Recovery() {
    Rs = Recovery_State{};
}

void Token_Was_Read() {
    Rs.Insert_Mark = 0;
}

void Token_Was_Shifted() {
    Rs.Eof_Recovery = false;
    Rs.Popped_From = -1;
}

void Error_Ok() {
    Edit_Par().Err_State = 0;
    Edit_Par().Err_Flag = false;
}

void Add_Shiftable(int16_t state) {
    Rs.Expected_Count = 0;
    for (int c = 0; c <= frontend::Cls_Illegal; ++c) {
        if (Shift_Target(state, Token_Of(static_cast<uint8_t>(c))) != -1) {
            Rs.Expected_Set.set(static_cast<size_t>(c));
            ++Rs.Expected_Count;
        }
    }
}

std::string Expected_Text() {
    std::string text;
    for (int c = 0; c <= frontend::Cls_Eof; ++c) {
        if (!Rs.Expected_Set.test(static_cast<size_t>(c))) continue;
        // Appended piece by piece: " " + text trips a false -Wrestrict of GCC 12 at -O3.
        text += ' ';
        text += frontend::Tok_Class_Text(static_cast<uint8_t>(c));
    }
    return text;
}

void Syntax_Error() {
    Parser_State& p = Edit_Par();
    p.Err_Flag = true;
    switch (p.Err_State) {
    case 0:
        ++p.Error_Count;
        Rs.Expected_Set.reset();
        Add_Shiftable(p.Cur_State);
        if (Rs.Expected_Count > 5)
            base::Report_Error(base::Err::G, "Syntax error");
        else
            base::Report_Error(base::Err::G, "Expected" + Expected_Text());
        Recover();
        break;
    case 1:
    case 2: Recover(); break;
    default:
        if (p.Lookahead == -1 || p.Lookahead == 0) {
            p.Abort = true;
            return;
        }
        Read_Lookahead();
        // A state that can do nothing with the next token either (only the "*" after
        // an empty pointer modifier, say) would discard the rest of the file: the
        // nearest state below that takes the error token resumes instead.
        if (!Would_Shift(p.Cur_State, p.Lookahead) && Error_Shift_Below()) break;
        // The main loop pushes the current state again: take its entry off first, so
        // that discarding tokens leaves the stack as it was.
        p.Yyval = p.Value_Stack[p.Sp];
        --p.Sp;
        break;
    }
}

void Recover() {
    Parser_State& p = Edit_Par();
    ++p.Err_State;
    // At the end of the file nothing more can be read, so a second recovery there
    // cannot get further than the first; an error production's Error_Ok does not
    // change that.
    if (p.Lookahead == 0) {
        if (p.Err_State > 1 || Rs.Eof_Recovery) Unrecoverable();
        Rs.Eof_Recovery = true;
    }
    for (;;) {
        if (Shift_Error()) return;
        // A token to insert: ";" where it fits, else the only token that fits.
        int16_t target = Shift_Target(p.Cur_State, Token_Of(frontend::Cls_Semi));
        int k = frontend::Cls_Semi;
        if (target == -1) {
            int count = 0;
            for (int c = 0; c <= frontend::Cls_Type_Name; ++c) {
                const int16_t s = Shift_Target(p.Cur_State, Token_Of(static_cast<uint8_t>(c)));
                if (s != -1) {
                    ++count;
                    k = c;
                    target = s;
                }
            }
            if (count != 1) target = -1;
        }
        if (target != -1) {
            const bool brace_misplaced =
                k == frontend::Cls_Rbrace && p.Lookahead != Token_Of(frontend::Cls_Semi);
            const bool repeated = k == Rs.Last_Inserted && Rs.Insert_Mark == p.Cur_State;
            if (!brace_misplaced && !repeated) {
                Insert(static_cast<uint8_t>(k), target);
                return;
            }
        }
        if (Pop_Or_Reduce()) return;
    }
}

bool Error_Shift_Instead(int16_t p) {
    Parser_State& s = Edit_Par();
    if (s.Err_State == 0 || p <= 0 || s.Lookahead == -1 ||
        Shift_Target(s.Cur_State, Error_Token) == -1 || Would_Shift(s.Cur_State, s.Lookahead))
        return false;
    return Shift_Error();
}

bool Pop_Or_Reduce() {
    Parser_State& p = Edit_Par();
    if (p.Sp <= 1) Unrecoverable();
    const int16_t d = Reduction_Of(p.Cur_State);
    // An empty reduction that leads back into the state just popped would only
    // repeat the same error (a member list's "int 5;" between the "*" the recovery
    // inserted and the empty pointer modifier before it): the state is popped instead,
    // down to one that can shift the error token.
    const bool back = d > 0 && tables::Prod_Length[d] == 0 &&
                      Goto_Target(p.Cur_State, tables::Prod_Lhs[d]) == Rs.Popped_From;
    if (d > 0 && !back) {
        p.Chosen_Prod = d;
        p.Err_Flag = false;
        return true;
    }
    Rs.Popped_From = p.Cur_State;
    --p.Sp;
    p.Cur_State = p.State_Stack[p.Sp];
    return false;
}

void Skip(const Class_Set& sync) {
    Parser_State& p = Edit_Par();
    for (;;) {
        p.After_Member_Op = false;
        if (Rs.Insert_Mark == 0) Rs.Insert_Mark = 1;
        while (p.Lookahead != 0 && !(p.Lval.Tok_Class < sync.size() && sync.test(p.Lval.Tok_Class)))
            Read_Lookahead();
        const bool read = Rs.Insert_Mark == 0;
        if (!Rs.Skipped_Last && !read && p.Lookahead != 0) {
            Make_Lookahead_Illegal();
            continue;
        }
        Rs.Skipped_Last = read;
        return;
    }
}

} // namespace parser
