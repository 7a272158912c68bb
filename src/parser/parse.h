// LR parse driver: parses the token stream of the current source once per pass,
// running the grammar action of each reduction, and the token adapter between the
// lexer and the parser.
#pragma once
#include <cstdint>
#include <vector>

#include "storage/handles.h"

namespace parser {

using namespace storage::handles;

// The value of one grammar symbol: one per stack entry, one for the lookahead token
// and Yyval for the value a reduction builds.
struct Parse_Value {
    Tok_H Tok_Cell;        // token cell of a terminal
    Node_H Ptr_Var;        // the designated pointer variable, nil none
    Node_H V_Type;         // a type node or a declarator's variable record
    Expr_H Tree_Ptr;       // an expression tree
    uint8_t Is_Var = 0;    // the value is a plain variable
    uint8_t Tok_Class = 0; // token class of a terminal, or a class an action stores
    uint16_t Spec_Words = 0; // a list of declaration specifiers: its type words (bits)
    // IDENTIFIER and LITERAL: the interned text; TYPEDEF_NAME: what Lookup_Type gave;
    // nonterminals: what the action chose (a node handle, a string, a list of
    // variables), read and set through the accessors of its kind.
    uint32_t V_Name = 0;

    Str_H Name() const { return Str_H{V_Name}; }
    void Set_Name(Str_H s) { V_Name = s.Index(); }
    Node_H Node() const { return Node_H{static_cast<int32_t>(V_Name)}; }
    void Set_Node(Node_H h) { V_Name = static_cast<uint32_t>(h.Index()); }
};
static_assert(sizeof(Parse_Value) == 24);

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
    Node_H Cur_Function;          // the record of the function being defined
    Str_H Func_Name;              // the interned name __func__, once looked up
    bool No_Return_Value = false; // no "return" with a value since the function head
    int32_t Func_Label_Count = 0; // labels counted in the current function
    int32_t Enum_Value = -1;      // the value of the last enumerator
    Node_H Params_Kept;           // Pass III: the file scope before the heading's copies

    Str_H Filler; // "Filler", the name of unnamed bit fields; made once per run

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
// Pushes the current state, with Yyval as its value unless the reduction just made
// left its value in place there.
void Push_State();
// The state's default reduction, chosen by the current lookahead where it depends
// on it: a production, 0 for an error, or tables::Accept.
int16_t Reduction_Of(int16_t state);

} // namespace parser
