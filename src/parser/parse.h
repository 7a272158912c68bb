// LR parse driver: parses the token stream of the current source once per pass,
// running the grammar action of each reduction, and the token adapter between the
// lexer and the parser.
#pragma once
#include <cstdint>
#include <vector>

namespace parser {

// The value of one grammar symbol: one per stack entry, one for the lookahead token
// and Yyval for the value a reduction builds.
struct Parse_Value {
    uint32_t Tok_Cell = 0; // token cell of a terminal
    int16_t Ptr_Var = -1;  // the designated pointer variable, -1 none
    int16_t V_Type = -1;   // a type node or a declarator's variable record
    uint32_t Tree_Ptr = 0; // an expression tree
    uint8_t Is_Var = 0;    // the value is a plain variable
    uint8_t Tok_Class = 0; // token class of a terminal, or a class an action stores
    // IDENTIFIER and LITERAL: the interned text; TYPEDEF_NAME: what Lookup_Type gave;
    // nonterminals: a 16-bit handle chosen by the action (-1 reads back as int16_t -1).
    uint32_t V_Name = 0;
};
static_assert(sizeof(Parse_Value) == 20);

constexpr int Stack_Size = 100;

struct Parser_State {
    // Entries 1 to Stack_Size; Sp is the top (0 when empty). One entry more is kept
    // for the stale value an empty right-hand side starts from on a full stack.
    int16_t State_Stack[Stack_Size + 2] = {};
    Parse_Value Value_Stack[Stack_Size + 2] = {};
    int Sp = 0;
    int16_t Cur_State = 1;
    int16_t Lookahead = -1; // token number of the lookahead, -1 when none is read
    Parse_Value Lval;       // the lookahead's value
    Parse_Value Yyval;
    // The next Push finds its value already in place (left by a reduction without an
    // action) and copies no Yyval; Yyval is then stale until a reduction or shift sets it.
    bool Value_In_Place = false;

    // Flags shared with the grammar actions and the error recovery.
    bool Typedef_Lookup = true; // an identifier is tested for a typedef name
    bool Params_Open = false;   // inside the parentheses of a function declarator
    bool After_Member_Op = false;
    uint8_t Lit_Subkind = 0; // subkind of the last literal read
    int16_t Err_State = 0;   // 0 to 3
    bool Err_Flag = false;
    int16_t Error_Count = 0;
    bool Abort = false;
    bool Accepted = false;
    int16_t Chosen_Prod = 0; // the production the recovery chose to reduce

    // State of the declaration actions, shared with the statement actions.
    int16_t Cur_Function = -1;    // the record of the function being defined
    uint32_t Func_Name = 0;       // the interned name __func__, once looked up
    bool No_Return_Value = false; // no "return" with a value since the function head
    int16_t Func_Label_Count = 0; // labels counted in the current function
    int32_t Enum_Value = -1;      // the value of the last enumerator
    int16_t Params_Kept = -1;     // Pass III: the file scope before the heading's copies

    uint32_t Filler = 0; // "Filler", the name of unnamed bit fields; made once per run

    // State of the statement actions: the switch flags describe the innermost switch.
    bool Last_Was_Break = false;   // the last statement was a break
    bool Last_Was_Empty = false;   // the last simple statement was ";"
    bool After_Case_Label = false; // the item just before was a case label
    bool Arm_Open = false;         // a case or default arm is open
    bool In_Default = false;       // a default label is being handled
    // The arm flags of the switches around the innermost one, restored when it ends.
    struct Arm_Flags {
        bool Arm_Open, After_Case_Label;
    };
    std::vector<Arm_Flags> Outer_Arms;
};
// The parser's state, read-only; Edit_Par for the parser's own units.
const Parser_State& Par();
Parser_State& Edit_Par();

// During a grammar action: the value of right-hand-side symbol i ($i, from 1).
Parse_Value& Rhs(int i);

void Init_Parser();
// False when error recovery ran into the end of the file while discarding tokens.
bool Parse();
// Reads the next token into v; the token number (class + 259, 0 at the end of file).
int16_t Get_Parse_Token(Parse_Value& v);
// Reads the next token as the lookahead.
void Read_Lookahead();
// The state's default reduction, chosen by the current lookahead where it depends
// on it: a production, 0 for an error, or tables::Accept.
int16_t Reduction_Of(int16_t state);

} // namespace parser
