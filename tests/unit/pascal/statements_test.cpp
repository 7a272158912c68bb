// The statement context: break and continue as jumps to generated labels, the
// closing of loops, switch arms with fall-through, the labels counted in Pass II
// and numbered alike in Pass III, afresh in every function.
#include <gtest/gtest.h>

#include "output/writer.h"
#include "pascal/statements.h"
#include "platform/console.h"
#include "test_support.h"
#include "xlate_fixture.h"

namespace {

using namespace base;
using output::Out_P_Newline;
using output::Out_P_Str;
using storage::Nil_Node;

// The statement calls of a function body made as the grammar actions make them,
// written into a file whose text the test reads back.
struct Statements : Xlate_Test {
    zarv_test::Temp_Dir Out_Dir;
    void SetUp() override {
        Xlate_Test::SetUp();
        output::Init_Writer();
        pascal::Init_Statements();
        ASSERT_TRUE(output::Open_P_File("out.pas"));
        pascal::New_Function(F);
    }
    std::string Written() {
        if (!output::Out_Line().empty()) Out_P_Newline();
        output::Close_P_File();
        return Out_Dir.Read("out.pas");
    }
    static void End() {
        Out_P_Str(";");
        Out_P_Newline();
    }
    void While_Head() {
        Out_P_Str("While " + Bool_Text(Id(I)) + " Do");
        Out_P_Newline();
        output::Indent();
        pascal::Push_While();
    }
    static void Close_While() {
        pascal::Close_Loop(Nil_Node);
        output::Outdent();
        End();
    }
    void Switch_Head(Node_H sel) {
        pascal::Push_Switch(Id(sel));
        output::Indent();
        Arm_Open = After_Case = false;
        Last_Break = true;
    }
    void Case(Expr_H value) {
        pascal::Case_Label(Arm_Open, After_Case, Last_Break, false);
        output::Delay(pascal::Case_Value_Text(value));
        Arm_Open = After_Case = true;
        Last_Break = false;
    }
    void Default() {
        pascal::Case_Label(Arm_Open, After_Case, Last_Break, true);
        Arm_Open = true;
        After_Case = Last_Break = false;
    }
    void Stmt(const std::string& text) {
        Out_P_Str(text);
        End();
        After_Case = Last_Break = false;
    }
    void Break() {
        pascal::Break_Stmt();
        End();
        After_Case = false;
        Last_Break = true;
    }
    static void Close_Switch() {
        pascal::End_Switch_Arms();
        pascal::Close_Loop(Nil_Node);
        output::Outdent();
        Out_P_Str("End { Case }");
        pascal::Close_Switch_Label();
        End();
    }
    bool Arm_Open = false, After_Case = false, Last_Break = false;
};

TEST_F(Statements, BreakAndContinueJumpToTheLabelsAroundTheLoopEnd) {
    While_Head();
    pascal::Continue_Stmt();
    End();
    pascal::Break_Stmt();
    End();
    Close_While();
    // The Continue label stands before the End of the body, so a jump to it goes on to the next
    // test of the condition. The Break label stands behind the End and needs the semicolon as its
    // empty statement.
    EXPECT_EQ(Written(), "While (i<>0) Do\n"
                         "   Begin\n"
                         "   Goto Continue_1;\n"
                         "   Goto Break_1;\n"
                         "   Continue_1: End { While };\n"
                         "   Break_1: ;\n");
}

TEST_F(Statements, LabelsAreNumberedAfreshInEveryFunction) {
    While_Head();
    pascal::Break_Stmt();
    End();
    Close_While();
    While_Head();
    pascal::Break_Stmt();
    End();
    Close_While();
    EXPECT_EQ(pascal::Break_Labels(), 2);
    pascal::New_Function(G);
    EXPECT_EQ(pascal::Break_Labels(), 0);
    While_Head();
    pascal::Break_Stmt();
    End();
    Close_While();
    const std::string w = Written();
    EXPECT_NE(w.find("Goto Break_2;"), std::string::npos) << w;
    // The last jump in the file belongs to the function G. Both searches must stop at the same
    // place, so that jump goes to Break_1 and not to a third number.
    EXPECT_EQ(w.rfind("Goto Break_1;"), w.rfind("Goto Break_")) << w;
}

TEST_F(Statements, PassTwoCountsWhatPassThreeNumbers) {
    Set_Pass(base::Pass::II);
    pascal::New_Function(F);
    pascal::Count_Push(pascal::Ctx::While);
    pascal::Count_Continue();
    pascal::Count_Break();
    pascal::Count_Break();
    pascal::Count_Push(pascal::Ctx::Switch);
    pascal::Count_Break(); // a statement of the arm: no label
    pascal::Nest_If(true);
    pascal::Count_Break(); // inside an if of the arm: a label past the Case
    pascal::Nest_If(false);
    pascal::Count_Continue(); // the loop's, already counted
    pascal::Count_Close();
    pascal::Count_Close();
    EXPECT_EQ(pascal::Continue_Labels(), 1);
    EXPECT_EQ(pascal::Break_Labels(), 2);
    EXPECT_EQ(pascal::Context_Open(), 0);
}

TEST_F(Statements, ArmsFallThroughWithGeneratedLabels) {
    Switch_Head(I);
    Case(Num(1));
    Case(Num(2));
    Stmt("j:=1");
    Case(Num(3));
    Stmt("j:=2");
    Break();
    Default();
    Stmt("j:=3");
    Close_Switch();
    // The arm of 1 and 2 ends without a break and needs a jump into the arm of 3. That arm ends
    // with one, so the default needs no label.
    EXPECT_EQ(pascal::Fall_Through_Labels(), 1);
    EXPECT_EQ(Written(), "Case i Of\n"
                         "   1, 2\n"
                         "   : Begin\n"
                         "   j:=1;\n"
                         "   Goto Fall_Through_1\n"
                         "   End;\n"
                         "   3\n"
                         "   : Begin Fall_Through_1: \n"
                         "   j:=2;\n"
                         "   ;\n"
                         "   End;\n"
                         "   \n"
                         "   Else { Default } Begin\n"
                         "   j:=3;\n"
                         "   End\n"
                         "End { Case };\n");
}

TEST_F(Statements, ABreakInsideAnIfOfAnArmJumpsPastTheCase) {
    Switch_Head(I);
    Case(Num(1));
    // The nesting count is what turns the break below into a jump. It has to go back down before
    // the arm goes on, and the second Break of this test again writes just its semicolon.
    pascal::Nest_If(true);
    Out_P_Str("If (j<>0) Then");
    Out_P_Newline();
    output::Indent();
    pascal::Begin_Block();
    Break();
    Out_P_Str("End { If }");
    output::Outdent();
    pascal::Nest_If(false);
    End();
    Stmt("j:=1");
    Break();
    Close_Switch();
    // A statement after the switch shows that the label stands between the Case and what follows
    // it.
    Stmt("j:=2");
    EXPECT_EQ(Written(), "Case i Of\n"
                         "   1\n"
                         "   : Begin\n"
                         "   If (j<>0) Then\n"
                         "      Begin\n"
                         "      Goto Break_1;\n"
                         "      End { If };\n"
                         "   j:=1;\n"
                         "   ;\n"
                         "   End\n"
                         "End { Case };\n"
                         "Break_1: ;\n"
                         "j:=2;\n");
}

TEST_F(Statements, ADefaultBeforeOtherArmsIsWrittenLast) {
    // Pass II sees where the default stands.
    Set_Pass(base::Pass::II);
    pascal::Count_Push(pascal::Ctx::Switch);
    pascal::Count_Case_Label(false, false, false, true);
    pascal::Count_Case_Label(true, false, true, false);
    pascal::Count_Close();
    Set_Pass(base::Pass::III);
    Switch_Head(I);
    Default();
    Stmt("j:=3");
    Break();
    Case(Num(1));
    Stmt("j:=1");
    Break();
    Close_Switch();
    EXPECT_EQ(Written(), "Case i Of\n"
                         "   1\n"
                         "   : Begin\n"
                         "   j:=1;\n"
                         "   ;\n"
                         "   End;\n"
                         "\n"
                         "Else { Default } Begin\n"
                         "   j:=3;\n"
                         "   ;\n"
                         "   End\n"
                         "End { Case };\n");
}

TEST_F(Statements, ASwitchWithoutCaseLabelsEvaluatesItsExpressionOnceInABlock) {
    // Pass II: an empty switch, then one with only a default arm.
    Set_Pass(base::Pass::II);
    pascal::Count_Push(pascal::Ctx::Switch);
    pascal::Count_Close();
    pascal::Count_Push(pascal::Ctx::Switch);
    pascal::Count_Case_Label(false, false, false, true);
    pascal::Count_Close();
    Set_Pass(base::Pass::III);
    Switch_Head(I);
    Close_Switch();
    Switch_Head(C);
    Default();
    Stmt("j:=3");
    Break();
    Close_Switch();
    EXPECT_EQ(Written(), "Dummy_Integer:=i;\n"
                         "Begin\n"
                         "End { Case };\n"
                         "Dummy_Char:=c;\n"
                         "Begin\n"
                         "\n"
                         "Begin\n"
                         "   j:=3;\n"
                         "   ;\n"
                         "   End\n"
                         "End { Case };\n");
}

TEST_F(Statements, ADefaultThatArmsFallIntoCannotMoveAndIsReported) {
    Set_Pass(base::Pass::II);
    pascal::Count_Push(pascal::Ctx::Switch);
    pascal::Count_Case_Label(false, false, false, true);
    pascal::Count_Case_Label(true, false, false, false);
    pascal::Count_Close();
    Set_Pass(base::Pass::III);
    platform::Con_Capture_Begin();
    Switch_Head(I);
    Default();
    Stmt("j:=3");
    const std::string console = platform::Con_Capture_End();
    EXPECT_NE(console.find("ERROR(III) default must be the last case"), std::string::npos)
        << console;
}

TEST_F(Statements, CaseLabelsTakeTheTypeOfTheSwitch) {
    Switch_Head(I);
    EXPECT_EQ(pascal::Case_Value_Text(Chr("'a'")), "97");
    EXPECT_EQ(pascal::Case_Value_Text(Num(5)), "5");
    // Closes the integer switch, so that the values below are judged by the character switch
    // alone.
    pascal::Close_Loop(Nil_Node);
    Switch_Head(C);
    EXPECT_EQ(pascal::Case_Value_Text(Num(97)), "'a'");
    // Code 10 is no printable character and is written as #10, while 97 can be written as 'a'.
    EXPECT_EQ(pascal::Case_Value_Text(Num(10)), "#10");
    EXPECT_EQ(pascal::Case_Value_Text(Chr("'b'")), "'b'");
}

TEST_F(Statements, JumpsOutsideLoopsAndUnmatchedClosesAreReported) {
    platform::Con_Capture_Begin();
    // With no context open there is no label to jump to, so a jump to a Bad_ label is written
    // along with the error.
    pascal::Break_Stmt();
    End();
    pascal::Continue_Stmt();
    End();
    pascal::Close_Loop(Nil_Node);
    // One push more than fits. The last is refused with an error, and the number of open contexts
    // stays at the limit.
    for (int i = 0; i < pascal::Max_Context + 1; ++i)
        pascal::Push_Do();
    const std::string console = platform::Con_Capture_End();
    EXPECT_EQ(pascal::Context_Open(), pascal::Max_Context);
    for (const char* m : {"ERROR(III) break found outside a loop or switch statement",
                          "ERROR(III) continue found outside a loop", "ERROR(III) Unmatched }",
                          "ERROR(III) Compound statements too deeply nested"})
        EXPECT_NE(console.find(m), std::string::npos) << m << "\n" << console;
    EXPECT_EQ(Written(), "Goto Bad_Break;\nGoto Bad_Continue;\n");
}

} // namespace
