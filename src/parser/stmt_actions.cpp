// Actions of the statements (the Stmt group of the grammar). Pass II only counts the
// labels each function needs and keeps the usage marks; Pass III has the Pascal
// words of each statement written and leaves the rest to the statement translation.
#include "base/diagnostics.h"
#include "base/pass.h"
#include "parser/actions.h"
#include "parser/expr_values.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "pascal/expr_stmt.h"
#include "pascal/frames.h"
#include "pascal/statements.h"
#include "productions.h"
#include "semantic/compound_literals.h"
#include "semantic/declarations.h"
#include "semantic/usage_marks.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"

namespace parser {
namespace {

using base::In_Pass;
using base::Pass;

// ---- Statements and their ends ----

// A statement of a block is done: the next item follows no case label, and the nodes
// of its expressions go.
void Block_Item_Stmt(Parser_State& s) {
    s.After_Case_Label = false;
    if (In_Pass(Pass::II)) pascal::Count_Block_Item();
    storage::Free_Nodes();
}

// A simple statement is done: whether it ends a switch arm (nothing falls out of
// it, as after a break or a return) and whether it was the empty statement.
void Simple_Stmt_Done(Parser_State& s, bool ends_arm, bool empty) {
    s.Last_Was_Break = ends_arm;
    s.Last_Was_Empty = empty;
}

// The ";" after a simple statement; the empty statement writes none.
void Closed_Simple(const Parser_State& s) {
    if (In_Pass(Pass::III) && !s.Last_Was_Empty) pascal::End_Stmt();
}

// The ";" after a loop, an if or a switch.
void Compound_Body_Done(Parser_State& s) {
    if (In_Pass(Pass::III)) pascal::End_Stmt();
    s.Last_Was_Break = false;
}

void Open_Stmt_Done(Parser_State& s) {
    s.Last_Was_Break = false;
}

// The compound literals of a statement's expression get their hidden locals (in
// every pass), which Pass III fills before the statement.
void Statement_Literals(Expr_H tree) {
    semantic::Declare_Literals(tree, semantic::Literal_Place::Statement);
    if (In_Pass(Pass::III)) pascal::Write_Literal_Fills();
}

void Expr_Stmt() {
    using R = rhs::Expr_Stmt;
    Statement_Literals(Rhs(R::Expr).Tree_Ptr);
    if (In_Pass(Pass::III)) pascal::Mk_Ex_Stmt(Rhs(R::Expr).Tree_Ptr);
}

// ---- Jumps ----

void Break_Stmt(Parser_State& s) {
    if (In_Pass(Pass::II)) pascal::Count_Break();
    if (In_Pass(Pass::III)) pascal::Break_Stmt();
    Simple_Stmt_Done(s, true, false);
}

void Continue_Stmt(Parser_State& s) {
    if (In_Pass(Pass::II)) pascal::Count_Continue();
    if (In_Pass(Pass::III)) pascal::Continue_Stmt();
    Simple_Stmt_Done(s, false, false);
}

void Goto_Stmt(Parser_State& s) {
    using R = rhs::Simple_Stmt_Goto;
    if (In_Pass(Pass::III)) {
        semantic::Lookup_Label(Rhs(R::Identifier).Name(), s.Cur_Function);
        pascal::Goto_Stmt(Rhs(R::Identifier).Name(), s.Cur_Function);
    }
    Simple_Stmt_Done(s, false, false);
}

void Return_Bare() {
    if (In_Pass(Pass::III)) pascal::Exit_Stmt();
}

void Return_Value(Parser_State& s) {
    using R = rhs::Return_Stmt_Value;
    Statement_Literals(Rhs(R::Expr).Tree_Ptr);
    if (In_Pass(Pass::III))
        pascal::Return_Value(s.Cur_Function, Rhs(R::Expr).Tree_Ptr);
    else
        s.No_Return_Value = false;
    // The value returned is a number to the caller.
    if (In_Pass(Pass::II)) semantic::Mark_Not_Bool_Value(Rhs(R::Expr).Tree_Ptr);
}

// ---- If statements ----

void If_Head() {
    using R = rhs::If_Head;
    if (In_Pass(Pass::II)) Could_Be_Bool(Rhs(R::Expr));
    pascal::Nest_If(true);
    Statement_Literals(Rhs(R::Expr).Tree_Ptr);
    if (In_Pass(Pass::III)) pascal::If_Head(Rhs(R::Expr).Tree_Ptr);
}

void If_Else_Head() {
    if (In_Pass(Pass::III)) pascal::Else_Head();
}

// The end of an if statement, after its else-part or after its then-part.
void If_End(bool after_else) {
    pascal::Nest_If(false);
    if (In_Pass(Pass::III)) pascal::Close_If(after_else);
}

// ---- Loops ----

void While_Head() {
    using R = rhs::While_Head;
    if (In_Pass(Pass::II)) {
        Could_Be_Bool(Rhs(R::Expr));
        pascal::Count_Push(pascal::Ctx::While);
    }
    if (In_Pass(Pass::III)) pascal::While_Head(Rhs(R::Expr).Tree_Ptr, storage::Nil_Node, false);
}

// The end of a while or for loop.
void While_End() {
    if (In_Pass(Pass::II)) pascal::Count_Close();
    if (In_Pass(Pass::III)) pascal::Close_While();
}

void Do_Head() {
    if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx::Do);
    if (In_Pass(Pass::III)) pascal::Repeat_Head();
}

void Do_Stmt() {
    using R = rhs::Do_Stmt;
    if (In_Pass(Pass::II)) {
        Could_Be_Bool(Rhs(R::Expr));
        pascal::Count_Close();
    }
    if (In_Pass(Pass::III)) pascal::Close_Repeat(Rhs(R::Expr).Tree_Ptr);
}

// The increment of a for loop (nil: none) is the value of its tail.
void For_Tail(Parser_State& s, Expr_H incr) {
    s.Yyval.Tree_Ptr = incr;
}

// A for loop's head, of the production R: its initial expression and its condition
// where R has them, and the increment its tail holds. for (int i = 0; ...) has its
// declarations instead of an initial expression, in a block of their own closed
// with the loop.
template <class R> void For_Head() {
    const Parse_Value* init = nullptr;
    const Parse_Value* cond = nullptr;
    if constexpr (requires { R::Init; }) init = &Rhs(R::Init);
    if constexpr (requires { R::Cond; }) cond = &Rhs(R::Cond);
    const Parse_Value& tail = Rhs(R::For_Tail);
    if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx::For);
    if (init) Statement_Literals(init->Tree_Ptr);
    if (!In_Pass(Pass::III)) return;
    if (init) pascal::For_Init(init->Tree_Ptr);
    if (cond)
        pascal::While_Head(cond->Tree_Ptr, tail.Tree_Ptr, true);
    else
        pascal::While_True(tail.Tree_Ptr);
}

// ---- Switch statements and labels ----

void Switch_Head(Parser_State& s) {
    using R = rhs::Switch_Head;
    s.Outer_Arms.push_back({s.Arm_Open, s.After_Case_Label});
    Statement_Literals(Rhs(R::Expr).Tree_Ptr);
    if (In_Pass(Pass::II)) {
        Mark_Not_Bool(Rhs(R::Expr));
        pascal::Count_Push(pascal::Ctx::Switch);
        s.Last_Was_Break = false;
    }
    if (In_Pass(Pass::III)) {
        pascal::Switch_Head(Rhs(R::Expr).Tree_Ptr);
        s.Last_Was_Break = true;
    }
    s.Arm_Open = false;
    s.After_Case_Label = false;
}

void Switch_End(Parser_State& s) {
    if (In_Pass(Pass::II)) pascal::Count_Close();
    if (In_Pass(Pass::III)) pascal::Close_Switch();
    // The switch around it takes up its arm again.
    if (!s.Outer_Arms.empty()) {
        s.Arm_Open = s.Outer_Arms.back().Arm_Open;
        s.After_Case_Label = s.Outer_Arms.back().After_Case_Label;
        s.Outer_Arms.pop_back();
    }
}

// A case or default label opens an arm; what follows it is no break.
void Arm_Opened(Parser_State& s, bool after_case_label) {
    s.Arm_Open = true;
    s.After_Case_Label = after_case_label;
    s.Last_Was_Break = false;
}

void Case_Label(Parser_State& s) {
    using R = rhs::Label_Case;
    if (In_Pass(Pass::II))
        pascal::Count_Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, false);
    if (In_Pass(Pass::III))
        pascal::Case_Value_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break,
                                 Rhs(R::Expr_No_Comma).Tree_Ptr);
    Arm_Opened(s, true);
}

void Default_Label(Parser_State& s) {
    if (In_Pass(Pass::II))
        pascal::Count_Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, true);
    if (In_Pass(Pass::III)) {
        s.In_Default = true;
        pascal::Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, true);
        s.In_Default = false;
    }
    Arm_Opened(s, false);
}

// A user label: declared in Pass I, numbered per function in Pass II and written
// with the same numbers in Pass III.
void Name_Label(Parser_State& s) {
    using R = rhs::Label_Name;
    const Str_H name = Rhs(R::Identifier).Name();
    if (In_Pass(Pass::I)) {
        semantic::Declare_Label(name, Nil_Handle, 0);
    } else if (In_Pass(Pass::II)) {
        ++s.Func_Label_Count;
        semantic::Declare_Label(name, s.Cur_Function, s.Func_Label_Count);
    } else {
        ++s.Func_Label_Count;
        s.Yyval.V_Type = semantic::New_Var(name, Nil_Handle);
        semantic::Lookup_Label(name, s.Cur_Function);
        pascal::Label_Stmt(name, s.Cur_Function);
    }
}

void Case_Error() {
    base::Report_Warning("Skipped to here after error in case");
    Error_Ok();
}

} // namespace

void Stmt_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    switch (p) {
    case P_Block_Item_Statement: Block_Item_Stmt(s); break;
    case P_Simple_Stmt_Expr:
    case P_Simple_Stmt_Do: Simple_Stmt_Done(s, false, false); break;
    // A block ends as its last statement does: one ending in a break (or return)
    // leaves the arm of its switch, so nothing falls out of it.
    case P_Simple_Stmt_Compound: Simple_Stmt_Done(s, s.Last_Was_Break, false); break;
    // A return ends a switch arm as a break does: nothing falls out of it, so it
    // needs no Fall_Through_ label, and a default arm ending so can move to the end.
    case P_Simple_Stmt_Return: Simple_Stmt_Done(s, true, false); break;
    case P_Simple_Stmt_Empty: Simple_Stmt_Done(s, false, true); break;
    case P_Closed_Body_Simple: Closed_Simple(s); break;
    case P_Closed_Body_While:
    case P_Closed_Body_For:
    case P_Closed_Body_For_Decl:
    case P_Closed_Body_If_Else:
    case P_Closed_Body_Switch:
    case P_Open_Body_While:
    case P_Open_Body_For:
    case P_Open_Body_For_Decl:
    case P_Open_Body_If:
    case P_Open_Body_If_Else:
    case P_Open_Body_Switch: Compound_Body_Done(s); break;
    case P_Statement_Open: Open_Stmt_Done(s); break;
    case P_Expr_Stmt: Expr_Stmt(); break;

    case P_Simple_Stmt_Break: Break_Stmt(s); break;
    case P_Simple_Stmt_Continue: Continue_Stmt(s); break;
    case P_Simple_Stmt_Goto: Goto_Stmt(s); break;
    case P_Return_Stmt_Bare: Return_Bare(); break;
    case P_Return_Stmt_Value: Return_Value(s); break;

    case P_If_Head: If_Head(); break;
    case P_If_Else_Head: If_Else_Head(); break;
    case P_If_Else_Closed:
    case P_If_Else_Open: If_End(true); break;
    case P_If_Open: If_End(false); break;

    case P_While_Head: While_Head(); break;
    case P_While_Closed:
    case P_While_Open:
    case P_For_Closed:
    case P_For_Open: While_End(); break;
    case P_For_Scope: semantic::Block_Entry(); break;
    case P_For_Decl_Head_Bare: For_Head<rhs::For_Decl_Head_Bare>(); break;
    case P_For_Decl_Head_Cond: For_Head<rhs::For_Decl_Head_Cond>(); break;
    case P_For_Decl_Closed:
    case P_For_Decl_Open:
        While_End();
        semantic::Block_Exit();
        break;
    case P_Do_Head: Do_Head(); break;
    case P_Do_Stmt: Do_Stmt(); break;
    case P_For_Tail_No_Step: For_Tail(s, storage::Nil_Node); break;
    case P_For_Tail_Step: For_Tail(s, Rhs(rhs::For_Tail_Step::Expr).Tree_Ptr); break;
    case P_For_Head_Bare: For_Head<rhs::For_Head_Bare>(); break;
    case P_For_Head_Cond: For_Head<rhs::For_Head_Cond>(); break;
    case P_For_Head_Init: For_Head<rhs::For_Head_Init>(); break;
    case P_For_Head_Init_Cond: For_Head<rhs::For_Head_Init_Cond>(); break;

    case P_Switch_Head: Switch_Head(s); break;
    case P_Switch_Closed:
    case P_Switch_Open: Switch_End(s); break;
    case P_Label_Case: Case_Label(s); break;
    case P_Label_Default: Default_Label(s); break;
    case P_Label_Name: Name_Label(s); break;
    case P_Label_Case_Error: Case_Error(); break;
    default: break;
    }
}

} // namespace parser
