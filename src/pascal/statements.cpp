#include "pascal/statements.h"

#include <cstdio>
#include <vector>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/conditions.h"
#include "pascal/expr_stmt.h"
#include "pascal/expr_text.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"

namespace pascal {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;

// What Pass II learns about the default arm of one switch, for Pass III.
struct Switch_Info {
    bool Has_Default = false;
    bool Default_Not_Last = false; // a case label follows the default arm
    bool Fall_Into = false;        // the arm before the default falls into it
    bool Fall_Out = false;         // the default arm falls into the next one
    bool Has_Case = false;         // a case label other than default
};

struct Ctx_Entry {
    Ctx Kind = Ctx::While;
    bool Has_Begin = false;
    bool Break_Used = false;
    int32_t Break_No = 0;
    bool Continue_Used = false;
    int32_t Continue_No = 0;
    Expr_H Incr = storage::Nil_Node; // the increment of a for loop
    int32_t Nest_Depth = 0; // if statements and blocks open inside this entry
    // Switches only.
    bool Body_Block = false;     // the body is a block (the first one opened, before any arm)
    bool Arm_Seen = false;       // a case or default label has been met
    Expr_Type Sel;               // the record of the switch expression
    int Info = -1;               // its Switch_Info, -1 none
    bool In_Default_Arm = false; // Pass II: the arm now open is the default
    bool Moving_Default = false; // Pass III: the default arm is being captured
    bool No_Cases = false;       // Pass III: written as a block, not a Case statement
    bool Arm_Written = false;    // Pass III: an arm has been opened
    std::vector<std::string> Default_Lines;
};

struct Stmt_State {
    Ctx_Entry Stack[Max_Context];
    int Depth = 0;
    // Per function: Pass II counts, Pass III numbers handed out so far.
    int32_t Label_Count = 0;
    int32_t Continue_Count = 0;
    int32_t Break_Count = 0;
    int32_t Fall_Count = 0;
    // Switches in file order: filled in Pass II, read in Pass III.
    std::vector<Switch_Info> Switches;
    size_t Next_Switch = 0;
    uint8_t Switch_Pass = 0xFF;       // the pass Next_Switch counts in
    int32_t Pending_Switch_Break = 0; // the label of the switch just closed
    // The breaks that end a switch arm in file order, each true when a statement
    // follows it in its arm (it then jumps, since the arm would run on): filled in
    // Pass II, read in Pass III.
    std::vector<bool> Followed_Breaks;
    size_t Next_Arm_Break = 0;
    // Pass II: the last such break while the next statement may still follow it in
    // its arm, with the stack index of its switch; Skip_Own while the break's own
    // block item is still to be reduced.
    int Pending_Break = -1;
    int Pending_Switch = -1;
    bool Skip_Own = false;
};
Stmt_State St;

base::Err Pass_Tag() {
    return base::In_Pass(base::Pass::II) ? base::Err::II : base::Err::III;
}

bool Push(Ctx kind) {
    if (St.Depth >= Max_Context) {
        base::Report_Error(Pass_Tag(), "Compound statements too deeply nested");
        return false;
    }
    St.Stack[St.Depth] = Ctx_Entry{};
    St.Stack[St.Depth].Kind = kind;
    ++St.Depth;
    storage::Enter_Context();
    return true;
}

void Pop() {
    St.Stack[St.Depth - 1] = Ctx_Entry{};
    --St.Depth;
    storage::Leave_Context();
}

Ctx_Entry* Top() {
    return St.Depth > 0 ? &St.Stack[St.Depth - 1] : nullptr;
}

// The innermost loop, switches skipped.
Ctx_Entry* Innermost_Loop() {
    for (int i = St.Depth - 1; i >= 0; --i)
        if (St.Stack[i].Kind != Ctx::Switch) return &St.Stack[i];
    return nullptr;
}

// The per-file counters start again in each pass; Pass II makes the records Pass
// III reads.
void Start_Pass_Counts() {
    if (St.Switch_Pass == base::Pass_Mark()) return;
    St.Switch_Pass = base::Pass_Mark();
    St.Next_Switch = 0;
    St.Next_Arm_Break = 0;
    St.Pending_Break = -1;
    St.Skip_Own = false;
    if (base::In_Pass(base::Pass::II)) {
        St.Switches.clear();
        St.Followed_Breaks.clear();
    }
}

// A switch's ordinal among the switches of the file in this pass.
size_t Next_Switch_No() {
    Start_Pass_Counts();
    return St.Next_Switch++;
}

// A break directly in the arm of a switch (not inside an if or a block of the arm)
// ends the arm where the Case arm ends; any other break of a switch jumps to the end
// of the Case statement, since the arm would run on.
bool At_Arm_Level(const Ctx_Entry& e) {
    return e.Kind == Ctx::Switch && e.Nest_Depth == (e.Body_Block ? 1 : 0);
}

bool Break_Needs_Jump(const Ctx_Entry& e) {
    return !At_Arm_Level(e);
}

// The ordinal of a break that ends a switch arm, among those of the file.
size_t Next_Arm_Break_No() {
    Start_Pass_Counts();
    return St.Next_Arm_Break++;
}

// Pass II: the break's label is needed (counted on its first use).
void Use_Break_Label(Ctx_Entry& e) {
    if (e.Break_Used) return;
    e.Break_Used = true;
    ++St.Break_Count;
}

// The default arm of the innermost switch may be written after the other arms.
bool Default_Moves(const Ctx_Entry& e) {
    if (e.Info < 0 || static_cast<size_t>(e.Info) >= St.Switches.size()) return false;
    const Switch_Info& i = St.Switches[static_cast<size_t>(e.Info)];
    return i.Has_Default && i.Default_Not_Last && !i.Fall_Into && !i.Fall_Out;
}

bool Default_Misplaced(const Ctx_Entry& e) {
    if (e.Info < 0 || static_cast<size_t>(e.Info) >= St.Switches.size()) return false;
    const Switch_Info& i = St.Switches[static_cast<size_t>(e.Info)];
    return i.Has_Default && i.Default_Not_Last && (i.Fall_Into || i.Fall_Out);
}

// The captured default arm ends: its last line is finished and kept for the end,
// where the "End" of the switch closes it. True when a capture ended.
bool End_Default_Capture(Ctx_Entry& e) {
    if (!e.Moving_Default) return false;
    if (!output::Out_Line().empty()) Out_P_Newline();
    e.Default_Lines = output::End_Capture();
    e.Moving_Default = false;
    return true;
}

} // namespace

void Init_Statements() {
    St = Stmt_State{};
}

// ---- Pass II ----

void Count_Push(Ctx kind) {
    if (!Push(kind)) return;
    if (kind == Ctx::Switch) {
        const size_t no = Next_Switch_No();
        if (St.Switches.size() <= no) St.Switches.resize(no + 1);
        St.Switches[no] = Switch_Info{};
        Top()->Info = static_cast<int>(no);
    }
}

void Count_Break() {
    Ctx_Entry* e = Top();
    if (e == nullptr) {
        base::Report_Error(Pass_Tag(), "break found outside a loop or switch statement");
        return;
    }
    if (Break_Needs_Jump(*e)) {
        Use_Break_Label(*e);
        return;
    }
    const size_t no = Next_Arm_Break_No();
    if (St.Followed_Breaks.size() <= no) St.Followed_Breaks.resize(no + 1);
    St.Followed_Breaks[no] = false;
    St.Pending_Break = static_cast<int>(no);
    St.Pending_Switch = St.Depth - 1;
    St.Skip_Own = true;
}

void Count_Block_Item() {
    if (St.Skip_Own) {
        St.Skip_Own = false;
        return;
    }
    if (St.Pending_Break < 0) return;
    St.Followed_Breaks[static_cast<size_t>(St.Pending_Break)] = true;
    if (St.Pending_Switch < St.Depth) Use_Break_Label(St.Stack[St.Pending_Switch]);
    St.Pending_Break = -1;
}

void Count_Continue() {
    Ctx_Entry* e = Innermost_Loop();
    if (e == nullptr) {
        base::Report_Error(Pass_Tag(), "continue found outside a loop");
        return;
    }
    if (!e->Continue_Used) {
        e->Continue_Used = true;
        ++St.Continue_Count;
    }
}

void Count_Close() {
    Ctx_Entry* e = Top();
    if (e == nullptr) {
        base::Report_Error(Pass_Tag(), "Unmatched }");
        return;
    }
    if (e->Continue_Used) ++St.Label_Count;
    if (e->Break_Used && e->Kind != Ctx::Switch) ++St.Label_Count;
    if (e->Kind == Ctx::Switch) {
        // A break that ended the last arm has nothing after it in the switch.
        St.Pending_Break = -1;
        St.Skip_Own = false;
    }
    Pop();
}

void Count_Case_Label(bool arm_open, bool after_case_label, bool last_was_break, bool is_default) {
    const bool falls =
        is_default ? arm_open && !last_was_break : arm_open && !after_case_label && !last_was_break;
    if (falls) ++St.Fall_Count;
    St.Pending_Break = -1; // the break before ended its arm
    St.Skip_Own = false;
    Ctx_Entry* e = Top();
    if (e != nullptr && e->Kind == Ctx::Switch) e->Arm_Seen = true;
    if (e == nullptr || e->Kind != Ctx::Switch || e->Info < 0) return;
    Switch_Info& i = St.Switches[static_cast<size_t>(e->Info)];
    if (!is_default) i.Has_Case = true;
    if (is_default) {
        i.Has_Default = true;
        i.Fall_Into = falls;
        e->In_Default_Arm = true;
    } else if (e->In_Default_Arm) {
        i.Default_Not_Last = true;
        i.Fall_Out = falls;
        e->In_Default_Arm = false;
    }
}

// ---- Pass III ----

void Push_For(Expr_H incr) {
    Out_P_Str("Begin");
    Out_P_Newline();
    if (!Push(Ctx::For)) return;
    Top()->Has_Begin = true;
    Top()->Incr = incr;
}

void Push_While() {
    Out_P_Str("Begin");
    Out_P_Newline();
    if (!Push(Ctx::While)) return;
    Top()->Has_Begin = true;
}

void Push_Do() {
    Push(Ctx::Do);
}

void Push_Switch(Expr_H sel) {
    std::string text;
    Expr_Type e;
    Mk_Expr_Str(sel, text, e);
    // The labels are compared with the value in its unsigned type.
    Cut_Wide(text, e);
    bool no_cases = false;
    if (Push(Ctx::Switch)) {
        const size_t no = Next_Switch_No();
        Top()->Sel = e;
        Top()->Info = static_cast<int>(no);
        no_cases = no < St.Switches.size() && !St.Switches[no].Has_Case;
        Top()->No_Cases = no_cases;
    }
    if (no_cases) {
        // Pascal has no Case statement without labels: the expression is evaluated
        // once as a statement and the body (a default arm at most) is a block.
        Mk_Ex_Stmt(sel);
        Out_P_Str(";");
        Out_P_Newline();
        Out_P_Str("Begin");
    } else {
        Out_P_Str("Case " + text + " Of");
    }
    Out_P_Newline();
}

void Break_Stmt() {
    Ctx_Entry* e = Top();
    if (e == nullptr) {
        base::Report_Error(Pass_Tag(), "break found outside a loop or switch statement");
        Out_P_Str("Goto Bad_Break");
        return;
    }
    if (!Break_Needs_Jump(*e)) {
        const size_t no = Next_Arm_Break_No();
        if (no >= St.Followed_Breaks.size() || !St.Followed_Breaks[no]) return;
    }
    if (!e->Break_Used) {
        e->Break_Used = true;
        e->Break_No = ++St.Break_Count;
    }
    Out_P_Str("Goto Break_" + std::to_string(e->Break_No));
}

void Continue_Stmt() {
    Ctx_Entry* e = Innermost_Loop();
    if (e == nullptr) {
        base::Report_Error(Pass_Tag(), "continue found outside a loop");
        Out_P_Str("Goto Bad_Continue");
        return;
    }
    if (!e->Continue_Used) {
        e->Continue_Used = true;
        e->Continue_No = ++St.Continue_Count;
    }
    Out_P_Str("Goto Continue_" + std::to_string(e->Continue_No));
}

void Close_Loop(Expr_H cond) {
    Ctx_Entry* e = Top();
    St.Pending_Switch_Break = 0;
    if (e == nullptr) {
        base::Report_Error(Pass_Tag(), "Unmatched }");
        return;
    }
    if (e->Continue_Used) Out_P_Str("Continue_" + std::to_string(e->Continue_No) + ": ");
    bool wrote = false;
    if (e->Kind == Ctx::For && e->Incr != storage::Nil_Node) {
        Mk_Ex_Stmt(e->Incr);
        wrote = true;
    } else if (e->Kind == Ctx::Do) {
        Out_P_Str("Until ");
        Mk_Not_Expr_Str(cond);
        wrote = true;
    }
    if (e->Has_Begin) {
        if (wrote) Out_P_Newline();
        Out_P_Str(e->Kind == Ctx::While ? "End { While }"
                  : e->Kind == Ctx::For ? "End { For }"
                                       : "End");
        wrote = true;
    }
    if (e->Break_Used) {
        if (e->Kind == Ctx::Switch) {
            // The label goes after "End { Case }", outside the Case statement.
            St.Pending_Switch_Break = e->Break_No;
        } else {
            if (wrote) {
                Out_P_Str(";");
                Out_P_Newline();
            }
            Out_P_Str("Break_" + std::to_string(e->Break_No) + ": ");
        }
    }
    Pop();
}

void End_Switch_Arms() {
    Ctx_Entry* e = Top();
    // A switch without case labels is a block: only an arm opened in it is closed.
    if (e != nullptr && e->Kind == Ctx::Switch && e->No_Cases && !e->Arm_Written) return;
    if (e != nullptr && e->Kind == Ctx::Switch) {
        End_Default_Capture(*e);
        if (!e->Default_Lines.empty()) {
            Out_P_Str("End;");
            Out_P_Newline();
            output::Out_P_Lines(e->Default_Lines);
            e->Default_Lines.clear();
        }
    }
    Out_P_Str("End");
    Out_P_Newline();
}

void Close_Switch_Label() {
    if (St.Pending_Switch_Break == 0) return;
    Out_P_Str(";");
    Out_P_Newline();
    Out_P_Str("Break_" + std::to_string(St.Pending_Switch_Break) + ": ");
    St.Pending_Switch_Break = 0;
}

void Begin_Block() {
    Out_P_Str("Begin");
    Out_P_Newline();
}

namespace {

// name := value, where value is c ? f() : g() of records (also nested): Pascal has no
// record value to choose, so the choice becomes an If statement.
bool Give_Record_Choice(const std::string& name, Expr_H value) {
    std::string cond;
    Expr_H a = storage::Nil_Node, b = storage::Nil_Node;
    if (!Record_Choice_Stmt(value, cond, a, b)) return false;
    Out_P_Str("If " + cond + " Then ");
    for (Expr_H branch : {a, b}) {
        if (branch == b) Out_P_Str(" Else ");
        if (Give_Record_Choice(name, branch)) continue;
        std::string text;
        Expr_Type e;
        Mk_Expr_Str(branch, text, e);
        Out_P_Str(name + " := " + text);
    }
    return true;
}

} // namespace

void Return_Value(Node_H fn, Expr_H value) {
    if (fn != Nil_Handle && Give_Record_Choice(semantic::Name_2_String(fn), value)) {
        Out_P_Str(";");
        Out_P_Newline();
        Out_P_Str("Exit");
        return;
    }
    std::string text;
    Expr_Type e;
    Mk_Expr_Str(value, text, e);
    if (fn != Nil_Handle) {
        const Node_H ft = semantic::Unclassify(storage::Rec_View<storage::Var_Rec>(fn)->Vtype);
        const storage::Rec_View<storage::Type_Rec> f(ft);
        if (f->Class == semantic::Ty_Function) {
            Expr_Type target;
            Set_Type(target, f->Ret_Type());
            if (target.E_Type == semantic::Ty_Fn_Pointer && Is_Proc_Value(e) &&
                Is_Address_Form(text))
                text = Typecast_Name(target.Full_Type) + "(" + Strip_Parens(text) + ")";
            else
                Mk_Type_Match(text, e, target);
            Null_As_Nil(text, value, target);
        }
        Out_P_Str(semantic::Name_2_String(fn));
    }
    Out_P_Str(" := ");
    Out_P_Str(text);
    Out_P_Str(";");
    Out_P_Newline();
    Out_P_Str("Exit");
}

void Case_Label(bool arm_open, bool after_case_label, bool last_was_break, bool is_default) {
    Ctx_Entry* sw = Top();
    if (sw != nullptr && sw->Kind != Ctx::Switch) sw = nullptr;
    if (sw != nullptr) sw->Arm_Seen = true;
    // The arm after a moved default opens as if the default were not there.
    const bool moved = sw != nullptr && !is_default && End_Default_Capture(*sw);
    if (is_default && after_case_label) Out_P_Newline();
    int32_t fall = 0;
    if (!moved && arm_open && (!after_case_label || is_default)) {
        if (!last_was_break) {
            fall = ++St.Fall_Count;
            Out_P_Str("Goto Fall_Through_" + std::to_string(fall));
            Out_P_Newline();
        }
        Out_P_Str("End;");
        Out_P_Newline();
    }
    if (!is_default && arm_open && after_case_label) {
        output::Delay(", ");
        return;
    }
    if (sw != nullptr) sw->Arm_Written = true;
    std::string opener = is_default ? "Else { Default } " : ": ";
    if (sw != nullptr && sw->No_Cases) opener.clear();
    opener += fall != 0 ? "Begin Fall_Through_" + std::to_string(fall) + ": " : "Begin";
    if (is_default && sw != nullptr) {
        if (Default_Moves(*sw)) {
            output::Begin_Capture();
            sw->Moving_Default = true;
        } else if (Default_Misplaced(*sw)) {
            base::Report_Error(base::Err::III, "default must be the last case");
        }
    }
    output::Set_Delayed_Line(opener);
    if (is_default) Out_P_Newline();
}

std::string Case_Value_Text(Expr_H value) {
    std::string text;
    Expr_Type e;
    Mk_Expr_Str(value, text, e);
    const Ctx_Entry* sw = Top();
    if (sw == nullptr || sw->Kind != Ctx::Switch) return text;
    const uint8_t want = sw->Sel.E_Type;
    const bool want_char = want == semantic::Ty_Char;
    const bool have_char = e.E_Type == semantic::Ty_Char;
    if (want_char == have_char) return text;
    const Expr_H n = semantic::Skip_Parens(value);
    if (n == storage::Nil_Node) return text;
    const storage::Expr_Node& c = storage::Node(n);
    if (c.Op != base::Op_Int_Const && c.Op != base::Op_Radix_Const && c.Op != base::Op_Char_Const)
        return text;
    const int32_t v = static_cast<int32_t>(c.Const_Value());
    if (!want_char) return std::to_string(v);
    // A character label for a char switch: printable characters quoted, others by code.
    if (v >= 32 && v < 127) return Char_Constant_Text(v);
    return "#" + std::to_string(v & 0xFF);
}

// ---- Both passes ----

namespace {
void Nest(bool open, bool block) {
    Ctx_Entry* e = Top();
    if (e == nullptr) return;
    if (open && block && e->Kind == Ctx::Switch && e->Nest_Depth == 0 && !e->Arm_Seen)
        e->Body_Block = true;
    e->Nest_Depth = e->Nest_Depth + (open ? 1 : -1);
    if (e->Nest_Depth < 0) e->Nest_Depth = 0;
}
} // namespace

void Nest_If(bool open) {
    Nest(open, false);
}

void Nest_Block(bool open) {
    Nest(open, true);
}

void New_Function(Node_H fn) {
    // Under the rule of repeated messages: a definition read again and again at one
    // place (a file that includes itself) is shown the first few times.
    const std::string what = "Processing " + semantic::Name_2_String(fn) + "()";
    if (base::Opt().Quiet_Level < 3 && base::Count_Console_Line(what)) {
        frontend::Dot_Line_Break();
        char mem[16];
        std::snprintf(mem, sizeof mem, "%7ld", static_cast<long>(platform::Mem_Avail()));
        platform::Con_Line(std::string("[") + mem + "] " + what);
    }
    St.Label_Count = 0;
    St.Continue_Count = 0;
    St.Break_Count = 0;
    St.Fall_Count = 0;
    St.Pending_Switch_Break = 0;
}

int32_t Continue_Labels() {
    return St.Continue_Count;
}
int32_t Break_Labels() {
    return St.Break_Count;
}
int32_t Fall_Through_Labels() {
    return St.Fall_Count;
}
int Context_Open() {
    return St.Depth;
}

} // namespace pascal
