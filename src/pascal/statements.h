// Statement translation: the stack of open loops and switches, break and continue
// as jumps to generated labels, the closing of loops, the arms of a switch with the
// fall-through between them, return with a value and the start of each function.
// Pass II walks the same statements as Pass III and only counts the labels a
// function needs; Pass III hands out the same numbers as it writes them.
#pragma once
#include <cstdint>
#include <string>

#include "pascal/type_text.h"
#include "pascal/handle_names.h"

namespace pascal {

constexpr int Max_Context = 15; // open loops and switches at once

// The kinds of open loops and switches.
enum class Ctx : uint8_t { Switch, For, Do, While };

// ---- Pass II: counting ----

// Opens a loop or switch; the 16th refused with "Compound statements too deeply nested".
void Count_Push(Ctx kind);
// break and continue: the label each needs is counted on its first use.
void Count_Break();
void Count_Continue();
// Closes the innermost entry; "Unmatched }" on an empty stack.
void Count_Close();
// A block item has been reduced: a break that ended a switch arm before it is
// followed by a statement in its arm, so it must jump.
void Count_Block_Item();
// A case label (is_default false) or the default label, with the switch state of the
// grammar actions: counts the Fall_Through_ label of an arm that runs into it, and
// notes where the default arm stands.
void Count_Case_Label(bool arm_open, bool after_case_label, bool last_was_break, bool is_default);

// ---- Pass III: writing ----

// A for loop with its increment (nil: none) and a while loop write "Begin" and end
// the line; a do loop writes nothing. The switch keeps the record of its expression,
// which its case labels are written as.
void Push_For(Expr_H incr);
void Push_While();
void Push_Do();
// Writes the head of a switch on sel ("Case sel Of") and pushes it; a switch in
// which Pass II found no case label is written as its expression evaluated as a
// statement, then a block.
void Push_Switch(Expr_H sel);
// "Goto Break_n", "Goto Continue_n"; nothing for a break that ends a switch arm
// with nothing after it.
void Break_Stmt();
void Continue_Stmt();
// Writes the loop's end (continue label, increment or Until, End, break label) and
// pops it; cond is the condition of a do loop (nil otherwise).
void Close_Loop(Expr_H cond);
// The "End" that closes the last arm of a switch; a default arm that stood before
// other arms is written here, after them.
void End_Switch_Arms();
// After "End { Case }" of the switch just closed: the label a break nested inside one
// of its arms jumps to, written so that the next statement carries it.
void Close_Switch_Label();
void Begin_Block();
// fn := value; Exit (the caller adds the final ";").
void Return_Value(Node_H fn, Expr_H value);
// Starts a case arm (is_default false) or the default arm, from the switch state
// of the grammar actions.
void Case_Label(bool arm_open, bool after_case_label, bool last_was_break, bool is_default);
// The text of a case label's constant, as a constant of the switch expression's type.
std::string Case_Value_Text(Expr_H value);

// ---- Both passes ----

// An if statement or a block opens (true) or closes (false) inside the innermost
// loop or switch: a break inside it is not a statement of a switch arm itself (the
// block that is a switch's body aside).
void Nest_If(bool open);
void Nest_Block(bool open);
// The start of a function in every pass: the "Processing" line and fresh counters.
void New_Function(Node_H fn);

// The Continue_, Break_ and Fall_Through_ labels counted for the current function.
int32_t Continue_Labels();
int32_t Break_Labels();
int32_t Fall_Through_Labels();
// Open loops and switches.
int Context_Open();

// Start-up: an empty stack and zero counters.
void Init_Statements();

} // namespace pascal
