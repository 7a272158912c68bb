#include "parser/parse.h"

#include <cassert>

#include "base/diagnostics.h"
#include "base/run_end.h"
#include "frontend/lexer.h"
#include "parse_tables.h"
#include "parser/actions.h"
#include "parser/gnu_attributes.h"
#include "parser/lr_tables.h"
#include "parser/recovery.h"
#include "semantic/typedef_lookup.h"
#include "semantic/variables.h"
#include "storage/ident_table.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

namespace parser {
namespace {

Parser_State St;

// The gotos of the tables as one dense array (state × nonterminal), made once from
// the packed ones: each reduction takes one, and most reductions are chain steps whose
// only work is that goto. Every entry is a state of the tables or 0.
struct Dense_Gotos {
    int16_t To[tables::Num_States + 1][tables::Num_Nonterminals + 1] = {};
};
const Dense_Gotos Gotos = [] {
    Dense_Gotos d;
    for (int16_t s = 0; s <= tables::Num_States; ++s)
        for (int16_t a = 1; a <= tables::Num_Nonterminals; ++a) d.To[s][a] = Goto_Target(s, a);
    return d;
}();

// Per state: whether it reads a token, and the production of one symbol without an
// action it reduces by by default (0 for any other default). Made at start-up, once
// the actions' table is there.
struct State_Facts {
    bool Made = false;
    bool Reads[tables::Num_States + 1] = {};
    int16_t Chain[tables::Num_States + 1] = {};
};
State_Facts Facts;

void Make_State_Facts() {
    for (int16_t s = 0; s <= tables::Num_States; ++s) {
        Facts.Reads[s] = Reads_Token(s);
        const int16_t p = Default_Reduction(s);
        Facts.Chain[s] = p > 0 && tables::Prod_Length[p] == 1 && !Has_Action(p) ? p : 0;
    }
    Facts.Made = true;
}

// Reads_Token and the chain production of a state of the tables (0 outside them).
inline bool Reads_Of(int16_t state) {
    return static_cast<unsigned>(state) <= tables::Num_States && Facts.Reads[state];
}
inline int16_t Chain_Of(int16_t state) {
    return static_cast<unsigned>(state) <= tables::Num_States ? Facts.Chain[state] : 0;
}

// Goto_Target for a left-hand side of the tables; a state outside them leads to 0.
inline int16_t Goto_Of(int16_t state, int16_t lhs) {
    if (static_cast<unsigned>(state) > tables::Num_States) return 0;
    return Gotos.To[state][lhs];
}

// Inlined: the parse loop pushes at every step.
[[gnu::always_inline]] inline void Push() {
    if (St.Sp >= Stack_Size) base::Report_Error(base::Err::Internal, "Parser Stack Overflow");
    ++St.Sp;
    St.State_Stack[St.Sp] = St.Cur_State;
    if (St.Value_In_Place)
        St.Value_In_Place = false;
    else
        St.Value_Stack[St.Sp] = St.Yyval;
}

#ifndef NDEBUG
bool Same_Value(const Parse_Value& a, const Parse_Value& b) {
    return a.Tok_Cell == b.Tok_Cell && a.Ptr_Var == b.Ptr_Var && a.V_Type == b.V_Type &&
           a.Tree_Ptr == b.Tree_Ptr && a.Is_Var == b.Is_Var && a.Tok_Class == b.Tok_Class &&
           a.Spec_Words == b.Spec_Words && a.V_Name == b.V_Name;
}
#endif

// Debug builds still run the action of a production listed as having none, and
// check that it leaves the value alone.
void Check_No_Action([[maybe_unused]] int16_t p) {
#ifndef NDEBUG
    St.Yyval = St.Value_Stack[St.Sp + 1];
    const Parse_Value before = St.Yyval;
    storage::Sw_Ptr_Mark();
    Grammar_Action(p);
    storage::Sw_Ptr_Release();
    assert(Same_Value(before, St.Yyval) && "a production listed as having no action has one");
#endif
}

// The chain of reductions by productions of one symbol without an action that
// follows one of them (Cond_Expr from Primary_Expr, say), followed in place: each only
// a goto from the state below, as long as the state entered neither shifts the
// lookahead nor reduces otherwise. The loop would push and pop an entry for each.
void Chain_Steps() {
    for (;;) {
        const int16_t s = St.Cur_State;
        if (Reads_Of(s)) {
            if (St.Lookahead == -1) Read_Lookahead();
            if (Shift_Target(s, St.Lookahead) != -1) return;
        }
        const int16_t p = Chain_Of(s);
        if (p == 0) return;
        Check_No_Action(p);
        St.Cur_State = Goto_Of(St.State_Stack[St.Sp], tables::Prod_Lhs[p]);
    }
}

// With the lookahead known, where a chain ends depends only on the state below, the
// state it starts from and the lookahead: the ends met are remembered.
struct Chain_End {
    uint32_t Key = 0; // 1 + below, start and lookahead; 0 empty
    int16_t To = 0;
};
constexpr uint32_t Chain_Slots = 4096;
static_assert(tables::Num_States < 512 && tables::Max_Token < 512, "a chain key holds 9 bits each");
Chain_End Chain_Ends[Chain_Slots];

inline void Follow_Chain() {
    // Steps through states that reduce without reading, until one needs the lookahead.
    while (St.Lookahead < 0) {
        const int16_t s = St.Cur_State;
        if (Reads_Of(s)) {
            Read_Lookahead();
            break;
        }
        const int16_t p = Chain_Of(s);
        if (p == 0) return;
        Check_No_Action(p);
        St.Cur_State = Goto_Of(St.State_Stack[St.Sp], tables::Prod_Lhs[p]);
    }
    const int16_t low = St.State_Stack[St.Sp];
    if (static_cast<unsigned>(St.Cur_State) > tables::Num_States ||
        static_cast<unsigned>(low) > tables::Num_States) {
        Chain_Steps();
        return;
    }
    const auto below = static_cast<uint32_t>(low);
    const uint32_t key = 1u + ((below << 18) | (static_cast<uint32_t>(St.Cur_State) << 9) |
                               (static_cast<uint32_t>(St.Lookahead) & 511u));
    Chain_End& e = Chain_Ends[(key * 2654435761u) >> 20]; // the top 12 bits: 4096 slots
    if (e.Key == key) {
        St.Cur_State = e.To;
        return;
    }
    Chain_Steps();
    e.Key = key;
    e.To = St.Cur_State;
}

inline void Reduce() {
    int16_t p = Default_Reduction(St.Cur_State);
    if (p == tables::Depends_On_Lookahead) {
        if (St.Lookahead == -1) Read_Lookahead();
        p = Lookahead_Reduction(St.Cur_State, St.Lookahead);
    }
    if (p == tables::Accept) {
        St.Accepted = true;
        return;
    }
    if (St.Err_State > 0 && Error_Shift_Instead(p)) return;
    if (p == 0) {
        St.Yyval = St.Value_Stack[St.Sp]; // the value Push gave the top entry
        Syntax_Error();
        if (St.Abort || St.Err_Flag) return;
        p = St.Chosen_Prod;
    }
    St.Sp -= tables::Prod_Length[p];
    // Most reductions are chain productions of the expressions, which have no action.
    // The value such a reduction pushes already lies in the entry above the new top
    // (the first symbol's, or for an empty production the entry left there), so it
    // skips the dispatch, the node-store bracket and both copies of the value.
    if (Has_Action(p)) {
        St.Yyval = St.Value_Stack[St.Sp + 1];
        storage::Sw_Ptr_Mark();
        Grammar_Action(p);
        storage::Sw_Ptr_Release();
    } else {
        Check_No_Action(p);
        St.Value_In_Place = true;
    }
    St.Cur_State = Goto_Of(St.State_Stack[St.Sp], tables::Prod_Lhs[p]);
    if (tables::Prod_Length[p] == 1 && !Has_Action(p)) Follow_Chain();
}

} // namespace

const Parser_State& Par() {
    return St;
}
Parser_State& Edit_Par() {
    return St;
}

Parse_Value& Rhs(int i) {
    return St.Value_Stack[St.Sp + i];
}

void Init_Parser() {
    St = Parser_State{};
    Init_Recovery();
}

void Read_Lookahead() {
    St.Lookahead = Get_Parse_Token(St.Lval);
}

void Push_State() {
    Push();
}

int16_t Reduction_Of(int16_t state) {
    const int16_t p = Default_Reduction(state);
    if (p != tables::Depends_On_Lookahead) return p;
    return Lookahead_Reduction(state, St.Lookahead);
}

namespace {

// The identifier is __func__ and stands inside a function body.
bool Is_Func_Name(Str_H name) {
    if (St.Cur_Function == Nil_Handle || semantic::Block_Level() <= 2) return false;
    if (St.Func_Name == Nil_Str) St.Func_Name = storage::Ident(storage::Intern_Text("__func__")).Name;
    return name == St.Func_Name;
}

} // namespace

int16_t Get_Parse_Token(Parse_Value& v) {
    const Tok_H cell = Token_Past_Attributes();
    Token_Was_Read();
    storage::Tok_Cell& t = storage::Tok(cell);
    v.Tok_Cell = cell;
    v.Tok_Class = t.Class;
    if (t.Class == frontend::Cls_Ident && Is_Func_Name(t.Name)) {
        // Inside a function body __func__ is the string of the function's name.
        const std::string name =
            storage::Str_To_Text(storage::Rec_View<storage::Var_Rec>(St.Cur_Function)->Name);
        t.Class = frontend::Cls_Literal;
        t.Subkind = frontend::Lit_String;
        t.Name = storage::Mk_Str_Ptr(name.data(), static_cast<uint32_t>(name.size()));
    }
    if (t.Class == frontend::Cls_Ident) {
        v.Set_Name(t.Name);
        if (St.Typedef_Lookup && !St.After_Member_Op) {
            const Node_H h = semantic::Lookup_Type(t.Name);
            if (h != Nil_Handle) {
                t.Class = frontend::Cls_Type_Name;
                v.Tok_Class = frontend::Cls_Type_Name;
                v.Set_Node(h);
            }
        }
    } else if (t.Class == frontend::Cls_Literal) {
        St.Lit_Subkind = t.Subkind;
        v.Set_Name(t.Name);
    }
    St.After_Member_Op = t.Class == frontend::Cls_Dot || t.Class == frontend::Cls_Arrow;
    // In a parameter's declarator a name just after "(" is a typedef name when it is
    // one (int (point) takes a function of a point), any other is the declared name.
    if (St.Params_Open && (t.Class == frontend::Cls_Lparen || t.Class == frontend::Cls_Star))
        St.Typedef_Lookup = t.Class == frontend::Cls_Lparen;
    return frontend::Parser_Token(t.Class);
}

bool Parse() {
    if (St.Filler == Nil_Str) storage::Text_To_Str(St.Filler, "Filler");
    const Str_H filler = St.Filler;
    const Str_H func_name = St.Func_Name;
    St = Parser_State{};
    Reset_Attributes();
    St.Filler = filler;
    St.Func_Name = func_name;
    St.Yyval.V_Type = Nil_Handle;
    St.Yyval.V_Name = static_cast<uint32_t>(-1);
    St.Lval = St.Yyval;
    Init_Recovery();
    if (!Facts.Made) Make_State_Facts();
    while (!St.Abort && !St.Accepted) {
        Push();
        // A state that always reduces reads no token; the others shift the lookahead
        // when they can and otherwise reduce.
        if (Reads_Of(St.Cur_State)) {
            if (St.Lookahead == -1) Read_Lookahead();
            const int16_t t = Shift_Target(St.Cur_State, St.Lookahead);
            if (t != -1) {
                St.Lookahead = -1;
                St.Yyval = St.Lval;
                St.Cur_State = t;
                if (St.Err_State > 0) --St.Err_State;
                Token_Was_Shifted();
                // Once per token: the reductions between two shifts are bounded by the stack.
                base::Check_Interrupt();
                continue;
            }
        }
        Reduce();
    }
    return St.Accepted;
}

} // namespace parser
