#include "pascal/frames.h"

#include <string>

#include "output/writer.h"
#include "pascal/conditions.h"
#include "pascal/expr_stmt.h"
#include "pascal/print_decl.h"
#include "pascal/statements.h"
#include "semantic/identifiers.h"
#include "storage/expr_nodes.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;

// A line of its own.
void Line(const std::string& text) {
    Out_P_Str(text);
    Out_P_Newline();
}

// The Pascal text of a condition.
std::string Condition_Text(Expr_H cond) {
    std::string text;
    Expr_Type e;
    Mk_Bool_Expr_Str(cond, text, e);
    return text;
}

} // namespace

void Open_Function_Body() {
    Line(";");
    Line("Begin");
}

void Close_Function_Body(Node_H fn) {
    Out_P_Str("End; { ");
    semantic::Print_Name(fn);
    Line(" }");
    Out_P_Newline();
}

void End_Stmt() {
    Line(";");
}

void If_Head(Expr_H cond) {
    Line("If " + Condition_Text(cond) + " Then");
    output::Indent();
    Begin_Block();
}

void Else_Head() {
    Line("End { If }");
    output::Outdent();
    Line("Else");
    output::Indent();
    Begin_Block();
}

void Close_If(bool after_else) {
    Out_P_Str(after_else ? "End { Else }" : "End { If }");
    output::Outdent();
}

void While_Head(Expr_H cond, Expr_H incr, bool is_for) {
    Line("While " + Condition_Text(cond) + " Do");
    output::Indent();
    if (is_for)
        Push_For(incr);
    else
        Push_While();
}

void While_True(Expr_H incr) {
    Line("While True Do");
    output::Indent();
    Push_For(incr);
}

void For_Init(Expr_H init) {
    Mk_Ex_Stmt(init);
    End_Stmt();
}

void Close_While() {
    Close_Loop(storage::Nil_Node);
    output::Outdent();
}

void Repeat_Head() {
    Push_Do();
    Line("Repeat");
    output::Indent();
}

void Close_Repeat(Expr_H cond) {
    output::Outdent();
    Close_Loop(cond);
}

void Switch_Head(Expr_H sel) {
    Push_Switch(sel);
    output::Indent();
}

void Close_Switch() {
    End_Switch_Arms();
    Close_Loop(storage::Nil_Node);
    output::Outdent();
    Out_P_Str("End { Case }");
    Close_Switch_Label();
}

void Case_Value_Label(bool arm_open, bool after_case_label, bool last_was_break, Expr_H value) {
    Case_Label(arm_open, after_case_label, last_was_break, false);
    output::Delay(Case_Value_Text(value));
}

void Goto_Stmt(Str_H name, Node_H fn) {
    Out_P_Str("Goto " + Label_Spelling(name, fn));
}

void Exit_Stmt() {
    Out_P_Str("Exit");
}

void Label_Stmt(Str_H name, Node_H fn) {
    Out_P_Str(Label_Spelling(name, fn) + ":");
}

} // namespace pascal
