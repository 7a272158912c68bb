// Actions of the statements (the Stmt group of the grammar). Pass II only counts the
// labels each function needs and keeps the usage marks; Pass III writes the fixed
// Pascal words of each statement and leaves the rest to the statement translation.
#include "base/diagnostics.h"
#include "base/pass.h"
#include "output/writer.h"
#include "parser/actions.h"
#include "parser/expr_values.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "pascal/conditions.h"
#include "pascal/expr_stmt.h"
#include "pascal/expr_text.h"
#include "pascal/statements.h"
#include "productions.h"
#include "semantic/declarations.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"
#include "storage/string_store.h"

namespace parser {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;
using base::In_Pass;
using base::Pass;

void End_Stmt() {
    Out_P_Str(";");
    Out_P_Newline();
}

// "While " + condition + " Do", then the loop's Begin.
void While_Head(uint32_t cond, uint32_t incr, bool is_for) {
    std::string text;
    pascal::Expr_Type e;
    pascal::Mk_Bool_Expr_Str(cond, text, e);
    Out_P_Str("While " + text + " Do");
    Out_P_Newline();
    output::Indent();
    if (is_for)
        pascal::Push_For(incr);
    else
        pascal::Push_While();
}

void While_True(uint32_t incr) {
    Out_P_Str("While True Do");
    Out_P_Newline();
    output::Indent();
    pascal::Push_For(incr);
}

void For_Init(uint32_t init) {
    pascal::Mk_Ex_Stmt(init);
    End_Stmt();
}

} // namespace

void Stmt_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    switch (p) {
    case P_Block_Item_Statement:
        s.After_Case_Label = false;
        storage::Free_Nodes();
        break;

    case P_Simple_Stmt_Expr:
    case P_Simple_Stmt_Compound:
    case P_Simple_Stmt_Do:
        s.Last_Was_Break = false;
        s.Last_Was_Empty = false;
        break;
    // A return ends a switch arm as a break does: nothing falls out of it, so it
    // needs no Fall_Through_ label, and a default arm ending so can move to the end.
    case P_Simple_Stmt_Return:
        s.Last_Was_Break = true;
        s.Last_Was_Empty = false;
        break;
    case P_Simple_Stmt_Empty:
        s.Last_Was_Empty = true;
        s.Last_Was_Break = false;
        break;
    case P_Closed_Body_Simple:
        if (In_Pass(Pass::III) && !s.Last_Was_Empty) End_Stmt();
        break;
    case P_Closed_Body_While:
    case P_Closed_Body_For:
    case P_Closed_Body_If_Else:
    case P_Closed_Body_Switch:
    case P_Open_Body_While:
    case P_Open_Body_For:
    case P_Open_Body_If:
    case P_Open_Body_If_Else:
    case P_Open_Body_Switch:
        if (In_Pass(Pass::III)) End_Stmt();
        s.Last_Was_Break = false;
        break;
    case P_Statement_Open: s.Last_Was_Break = false; break;

    // Jumps.
    case P_Simple_Stmt_Break:
        if (In_Pass(Pass::II)) pascal::Count_Break();
        if (In_Pass(Pass::III)) pascal::Break_Stmt();
        s.Last_Was_Empty = false;
        s.Last_Was_Break = true;
        break;
    case P_Simple_Stmt_Continue:
        if (In_Pass(Pass::II)) pascal::Count_Continue();
        if (In_Pass(Pass::III)) pascal::Continue_Stmt();
        s.Last_Was_Empty = false;
        s.Last_Was_Break = false;
        break;
    case P_Simple_Stmt_Goto:
        if (In_Pass(Pass::III)) {
            semantic::Lookup_Label(Rhs(2).V_Name, s.Cur_Function);
            Out_P_Str("Goto " + storage::Str_To_Text(Rhs(2).V_Name));
        }
        s.Last_Was_Empty = false;
        s.Last_Was_Break = false;
        break;
    case P_Return_Stmt_Bare:
        if (In_Pass(Pass::III)) Out_P_Str("Exit");
        break;
    case P_Return_Stmt_Value:
        if (In_Pass(Pass::III))
            pascal::Return_Value(s.Cur_Function, Rhs(2).Tree_Ptr);
        else
            s.No_Return_Value = false;
        break;

    // If statements.
    case P_If_Head:
        if (In_Pass(Pass::II)) Could_Be_Bool(Rhs(3));
        pascal::Nest_If(true);
        if (In_Pass(Pass::III)) {
            std::string cond;
            pascal::Expr_Type e;
            pascal::Mk_Bool_Expr_Str(Rhs(3).Tree_Ptr, cond, e);
            Out_P_Str("If " + cond + " Then");
            Out_P_Newline();
            output::Indent();
            pascal::Begin_Block();
        }
        break;
    case P_If_Else_Head:
        if (In_Pass(Pass::III)) {
            Out_P_Str("End { If }");
            Out_P_Newline();
            output::Outdent();
            Out_P_Str("Else");
            Out_P_Newline();
            output::Indent();
            pascal::Begin_Block();
        }
        break;
    case P_If_Else_Closed:
    case P_If_Else_Open:
        pascal::Nest_If(false);
        if (In_Pass(Pass::III)) {
            Out_P_Str("End { Else }");
            output::Outdent();
        }
        break;
    case P_If_Open:
        pascal::Nest_If(false);
        if (In_Pass(Pass::III)) {
            Out_P_Str("End { If }");
            output::Outdent();
        }
        break;

    // Loops.
    case P_Expr_Stmt:
        if (In_Pass(Pass::III)) pascal::Mk_Ex_Stmt(Rhs(1).Tree_Ptr);
        break;
    case P_While_Head:
        if (In_Pass(Pass::II)) {
            Could_Be_Bool(Rhs(3));
            pascal::Count_Push(pascal::Ctx_While);
        }
        if (In_Pass(Pass::III)) While_Head(Rhs(3).Tree_Ptr, storage::Nil_Node, false);
        break;
    case P_While_Closed:
    case P_While_Open:
    case P_For_Closed:
    case P_For_Open:
        if (In_Pass(Pass::II)) pascal::Count_Close();
        if (In_Pass(Pass::III)) {
            pascal::Close_Loop(storage::Nil_Node);
            output::Outdent();
        }
        break;
    case P_Do_Head:
        if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx_Do);
        if (In_Pass(Pass::III)) {
            pascal::Push_Do();
            Out_P_Str("Repeat");
            Out_P_Newline();
            output::Indent();
        }
        break;
    case P_Do_Stmt:
        if (In_Pass(Pass::II)) {
            Could_Be_Bool(Rhs(5));
            pascal::Count_Close();
        }
        if (In_Pass(Pass::III)) {
            output::Outdent();
            pascal::Close_Loop(Rhs(5).Tree_Ptr);
        }
        break;
    case P_For_Tail_No_Step: s.Yyval.Tree_Ptr = storage::Nil_Node; break;
    case P_For_Tail_Step: s.Yyval.Tree_Ptr = Rhs(2).Tree_Ptr; break;
    case P_For_Head_Bare:
        if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx_For);
        if (In_Pass(Pass::III)) While_True(Rhs(4).Tree_Ptr);
        break;
    case P_For_Head_Cond:
        if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx_For);
        if (In_Pass(Pass::III)) While_Head(Rhs(4).Tree_Ptr, Rhs(5).Tree_Ptr, true);
        break;
    case P_For_Head_Init:
        if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx_For);
        if (In_Pass(Pass::III)) {
            For_Init(Rhs(3).Tree_Ptr);
            While_True(Rhs(5).Tree_Ptr);
        }
        break;
    case P_For_Head_Init_Cond:
        if (In_Pass(Pass::II)) pascal::Count_Push(pascal::Ctx_For);
        if (In_Pass(Pass::III)) {
            For_Init(Rhs(3).Tree_Ptr);
            While_Head(Rhs(5).Tree_Ptr, Rhs(6).Tree_Ptr, true);
        }
        break;

    // Switch statements.
    case P_Switch_Head:
        if (In_Pass(Pass::II)) {
            Mark_Not_Bool(Rhs(3));
            pascal::Count_Push(pascal::Ctx_Switch);
            s.Last_Was_Break = false;
        }
        if (In_Pass(Pass::III)) {
            pascal::Push_Switch(Rhs(3).Tree_Ptr);
            output::Indent();
            s.Last_Was_Break = true;
        }
        s.Arm_Open = false;
        s.After_Case_Label = false;
        break;
    case P_Switch_Closed:
    case P_Switch_Open:
        if (In_Pass(Pass::II)) pascal::Count_Close();
        if (In_Pass(Pass::III)) {
            pascal::End_Switch_Arms();
            pascal::Close_Loop(storage::Nil_Node);
            output::Outdent();
            Out_P_Str("End { Case }");
            pascal::Close_Switch_Label();
        }
        break;
    case P_Label_Case:
        if (In_Pass(Pass::II))
            pascal::Count_Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, false);
        if (In_Pass(Pass::III)) {
            pascal::Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, false);
            output::Delay(pascal::Case_Value_Text(Rhs(2).Tree_Ptr));
        }
        s.Arm_Open = true;
        s.After_Case_Label = true;
        s.Last_Was_Break = false;
        break;
    case P_Label_Default:
        if (In_Pass(Pass::II))
            pascal::Count_Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, true);
        if (In_Pass(Pass::III)) {
            s.In_Default = true;
            pascal::Case_Label(s.Arm_Open, s.After_Case_Label, s.Last_Was_Break, true);
            s.In_Default = false;
        }
        s.Arm_Open = true;
        s.After_Case_Label = false;
        s.Last_Was_Break = false;
        break;
    case P_Label_Name: {
        const uint32_t name = Rhs(1).V_Name;
        if (In_Pass(Pass::I)) {
            semantic::Declare_Label(name, -1, 0);
        } else if (In_Pass(Pass::II)) {
            ++s.Func_Label_Count;
            semantic::Declare_Label(name, s.Cur_Function, s.Func_Label_Count);
        } else {
            ++s.Func_Label_Count;
            s.Yyval.V_Type = semantic::New_Var(name, -1);
            semantic::Lookup_Label(name, s.Cur_Function);
            Out_P_Str(storage::Str_To_Text(name) + ":");
        }
        break;
    }
    case P_Label_Case_Error:
        base::Report_Warning("Skipped to here after error in case");
        Error_Ok();
        break;
    default: break;
    }
}

} // namespace parser
