// The fixed Pascal words the grammar actions write in Pass III around a function's
// body and around each statement: Begin and End of the body, If/Then/Else, While/Do,
// Repeat, the end of a Case, Goto, Exit and labels. What lies between them comes from
// the statement and expression translation.
#pragma once
#include <cstdint>

#include "pascal/handle_names.h"

namespace pascal {

// After a function's heading and locals: ";" and "Begin", each ending its line.
void Open_Function_Body();
// "End; { name }" and an empty line after the body of the function fn.
void Close_Function_Body(Node_H fn);

// The ";" and line end after a statement.
void End_Stmt();
// "If cond Then", then the Begin of its block.
void If_Head(Expr_H cond);
// "End { If }" of the then-part, "Else", then the Begin of the else-part.
void Else_Head();
// The End of an if statement's last part: "End { Else }" after an else-part,
// "End { If }" otherwise.
void Close_If(bool after_else);
// "While cond Do" and the loop's Begin; a for loop (is_for) keeps its increment incr.
void While_Head(Expr_H cond, Expr_H incr, bool is_for);
// "While True Do" and the Begin of a for loop without a condition.
void While_True(Expr_H incr);
// The initial expression of a for loop, as a statement of its own.
void For_Init(Expr_H init);
// The end of a while or for loop.
void Close_While();
// "Repeat" of a do loop.
void Repeat_Head();
// The end of a do loop, which runs while cond holds.
void Close_Repeat(Expr_H cond);
// The head of a switch on sel.
void Switch_Head(Expr_H sel);
// The end of a switch: its last arm, "End { Case }" and the label after it.
void Close_Switch();
// A case label of the value value, from the switch state of the grammar actions.
void Case_Value_Label(bool arm_open, bool after_case_label, bool last_was_break, Expr_H value);
// "Goto name", "Exit" and the label "name:" of a labelled statement, the label
// spelled for the function of record fn.
void Goto_Stmt(Str_H name, Node_H fn);
void Exit_Stmt();
void Label_Stmt(Str_H name, Node_H fn);

} // namespace pascal
