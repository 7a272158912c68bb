// The forms the target compiler needs, compiled and run: a Pascal program built
// around generated expression texts (fpc -Mtp with the support unit) prints what the
// same C program built by gcc prints. Skipped without fpc, except under CI.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "semantic/access_types.h"
#include "xlate_fixture.h"

namespace {

using namespace base;

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs the command; its standard output and error, and whether it exited with 0.
bool Run_Command(const std::string& cmd, std::string& out) {
    out.clear();
    FILE* f = popen((cmd + " 2>&1").c_str(), "r");
    if (f == nullptr) return false;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    return pclose(f) == 0;
}

struct Fpc_Mends : Xlate_Test {
    // One check: C set-up and statement, Pascal set-up and statement (with the
    // generated text in it), both printing one line.
    std::string C_Body, Pascal_Body;
    void Check(const std::string& c, const std::string& pascal) {
        C_Body += "  " + c + "\n";
        Pascal_Body += "  " + pascal + ";\n";
    }
};

const char* const Pascal_Head = R"(Program mends;
Uses Zarvunit;
Type
  P_SInteger = ^Integer;
  A_SInteger_IndexSpan = Array [0..Index_Span-1] Of Integer;
  P_ASIntegerIndexSpan = ^A_SInteger_IndexSpan;
  Fn = Function(x : Integer) : Integer;
Var
  i, j, r, calls, k : Integer;
  c : Char;
  d, d2 : Double;
  p, q : P_SInteger;
  s2 : ^Char;
  b : Boolean;
  fp : Fn;
Function f(x : Integer) : Integer;
Begin
  calls := calls * 10 + 1;
  f := x * 2
End;
Function g : Integer;
Begin
  calls := calls * 10 + 2;
  g := 7
End;
Begin
  GetMem(p, 10 * Sizeof(Integer));
  For k := 0 To 9 Do P_ASIntegerIndexSpan(p)^[k] := k * 3;
)";

const char* const C_Head = R"(#include <stdio.h>
#include <stdlib.h>
int i, j, r, calls, k;
char c;
double d, d2;
int *p, *q;
char *s2;
int b;
int (*fp)(int);
int f(int x) { calls = calls * 10 + 1; return x * 2; }
int g(void) { calls = calls * 10 + 2; return 7; }
int main(void) {
  p = malloc(10 * sizeof(int));
  for (k = 0; k < 10; k++) p[k] = k * 3;
)";

TEST_F(Fpc_Mends, GeneratedFormsCompileAndComputeWhatCComputes) {
    const bool ci = std::getenv("CI") != nullptr && std::string(std::getenv("CI")) == "true";
    for (const char* tool : {"fpc", "gcc"}) {
        if (Have(tool)) continue;
        if (ci)
            FAIL() << tool << " is not installed; under CI the compiled forms may not be skipped";
        GTEST_SKIP() << "SKIPPED: " << tool << " is not installed (install fp-compiler and gcc)";
    }
    Name_Type(semantic::Unclassify(storage::Rec_View<storage::Var_Rec>(P)->Vtype), "P_SInteger");
    Name_Type(semantic::Subscript_Ptr_Type(K().Int_Type), "P_ASIntegerIndexSpan");
    auto print_r = [](const std::string& c_set, const std::string& p_set) {
        return std::pair{c_set + " printf(\"%d %d\\n\", r, calls);",
                         p_set + " Writeln(r, ' ', calls)"};
    };
    auto check = [&](const std::string& c, const std::string& pascal) { Check(c, pascal); };

    // 1: only the chosen branch of ?: is called; nested forms keep their own value.
    for (int cond : {1, 0}) {
        const std::string set = "i = " + std::to_string(cond) + "; calls = 0;";
        const std::string pset = "i := " + std::to_string(cond) + "; calls := 0;";
        auto [c, p] =
            print_r(set + " r = i ? f(1) : g();",
                    pset + " r := " + Text(Cond(Id(I), Call(F, {Num(1)}), Call(G))) + ";");
        check(c, p);
    }
    {
        auto [c, p] = print_r(
            "i = 1; j = 0; calls = 0; r = i ? (j ? 1 : f(2)) : 3;",
            "i := 1; j := 0; calls := 0; r := " +
                Text(Cond(Id(I), Paren(Cond(Id(J), Num(1), Call(F, {Num(2)}))), Num(3))) + ";");
        check(c, p);
    }
    // The comma operator evaluates its left part first.
    {
        const Expr_H t =
            T(T(Id(I), Op_Assign, Call(F, {Num(5)})), Op_Comma, T(Id(I), Op_Add, Num(1)));
        auto [c, p] =
            print_r("calls = 0; r = (i = f(5), i + 1);", "calls := 0; r := " + Text(t) + ";");
        check(c, p);
    }
    // 2 to 4: address arithmetic on a heap pointer, subscripts with negative
    // indexes, dereferences after arithmetic and increments.
    check("(void)(q = p + 3); printf(\"%d\\n\", (int)(q - p));",
          "Dummy_Pointer := " + Text(T(Id(Q), Op_Assign, T(Id(P), Op_Add, Num(3)))) + "; Writeln(" +
              Text(T(Id(Q), Op_Sub, Id(P))) + ")");
    check("printf(\"%d %d\\n\", *(p + 1), p[2]);",
          "Writeln(" + Text(T(Paren(T(Id(P), Op_Add, Num(1))), Op_Deref)) + ", ' ', " +
              Text(T(Id(P), Op_Subscript, Num(2))) + ")");
    check("i = -1; printf(\"%d %d\\n\", q[i], q[-2]);",
          "i := -1; Writeln(" + Text(T(Id(Q), Op_Subscript, Id(I))) + ", ' ', " +
              Text(T(Id(Q), Op_Subscript, T(Num(2), Op_Neg))) + ")");
    check("r = *q++; printf(\"%d %d\\n\", r, (int)(q - p));",
          "r := " + Text(T(T(Id(Q), Op_Post_Inc), Op_Deref)) + "; Writeln(r, ' ', " +
              Text(T(Id(Q), Op_Sub, Id(P))) + ")");
    check("printf(\"%d %d\\n\", p < q, q < p);", "Writeln(Ord(" + Text(T(Id(P), Op_Lt, Id(Q))) +
                                                     "), ' ', Ord(" + Text(T(Id(Q), Op_Lt, Id(P))) +
                                                     "))");
    // 5: ~ on a char is arithmetic; do ... while (~j) runs until j is -1.
    check("c = 'A'; printf(\"%d\\n\", ~c);", "c := 'A'; Writeln(" + Text(T(Id(C), Op_Compl)) + ")");
    check("j = -5; do j++; while (~j); printf(\"%d\\n\", j);",
          "j := -5; Repeat j := j + 1 Until " + pascal::Not_Expr_Text(T(Id(J), Op_Compl)) +
              "; Writeln(j)");
    // 6: real and pointer branches of ?:.
    for (int cond : {1, 0}) {
        const std::string n = std::to_string(cond);
        check("i = " + n + "; d = 2.5; d2 = i ? d : 1; printf(\"%.2f\\n\", d2);",
              "i := " + n + "; d := 2.5; d2 := " + Text(Cond(Id(I), Id(D), Num(1))) +
                  "; Writeln(d2:0:2)");
        check("i = " + n + "; s2 = i ? \"yes\" : \"no\"; printf(\"%s\\n\", s2);",
              "i := " + n + "; s2 := " + Text(Cond(Id(I), Str("yes"), Str("no"))) +
                  "; Writeln(PChar(s2))");
    }
    // 7: a procedure variable assigned and called.
    check("(void)(fp = f); printf(\"%d\\n\", fp(3));",
          "Dummy_Pointer := " + Text(T(Id(Fp), Op_Assign, Id(F))) + "; Writeln(" +
              Text(Call(Fp, {Num(3)})) + ")");
    check("printf(\"%d %d\\n\", fp == f, fp == g);",
          "Writeln(Ord(" + Text(T(Id(Fp), Op_Eq, Id(F))) + "), ' ', Ord(" +
              Text(T(Id(Fp), Op_Eq, Id(G))) + "))");
    // 8: a value-position assignment to a Boolean variable.
    check("i = 1; j = 2; r = (b = i < j); if (b) printf(\"%d\\n\", r);",
          "i := 1; j := 2; Dummy_Boolean := " + Text(T(Id(B), Op_Assign, T(Id(I), Op_Lt, Id(J)))) +
              "; If " + Bool_Text(Id(B)) + " Then Writeln(Ord(b))");

    Dir.Write("mends.pas", std::string(Pascal_Head) + Pascal_Body + "End.\n");
    Dir.Write("mends.c", std::string(C_Head) + C_Body + "  return 0;\n}\n");
    const std::string d = Dir.Path();
    std::string log;
    ASSERT_TRUE(Run_Command("fpc -Mtp -Fu" + zarv_test::Source_Dir() + "/support -FU" + d + " -FE" +
                                d + " " + d + "/mends.pas",
                            log))
        << log << "\n"
        << Dir.Read("mends.pas");
    ASSERT_TRUE(Run_Command("gcc -std=gnu17 -w -o " + d + "/mends_c " + d + "/mends.c", log))
        << log;
    std::string pascal_out, c_out;
    ASSERT_TRUE(Run_Command(d + "/mends", pascal_out)) << pascal_out;
    ASSERT_TRUE(Run_Command(d + "/mends_c", c_out)) << c_out;
    EXPECT_EQ(pascal_out, c_out) << Dir.Read("mends.pas");
}

} // namespace
