// Expression statements: the direct Pascal forms of assignments, increments, calls
// and comma expressions in statement position, and the argument lists of calls.
#include <gtest/gtest.h>

#include "output/writer.h"
#include "pascal/expr_stmt.h"
#include "test_support.h"
#include "xlate_fixture.h"

using namespace storage::handles;

namespace {

using namespace base;
using X = Xlate_Test;

// The lines Mk_Ex_Stmt writes for the tree, ended with ";" as its caller does; the
// text without that ";" and the last line end.
std::string Stmt_Text(Expr_H n) {
    zarv_test::Temp_Dir dir;
    EXPECT_TRUE(output::Open_P_File("out.pas"));
    pascal::Mk_Ex_Stmt(n);
    output::Out_P_Str(";");
    output::Out_P_Newline();
    output::Close_P_File();
    std::string s = dir.Read("out.pas");
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, ";\n") == 0) s.erase(s.size() - 2);
    return s;
}

class Ex_Stmt : public Xlate_Test, public ::testing::WithParamInterface<Golden> {};

TEST_P(Ex_Stmt, WritesTheGoldenStatement) {
    const Golden& g = GetParam();
    output::Init_Writer();
    EXPECT_EQ(Stmt_Text(g.Tree(*this)), g.Pascal) << g.C;
}

const Golden Assignments[] = {
    {"i = 1", [](X& x) { return X::T(X::Id(x.I), Op_Assign, X::Num(1)); }, "i:=1"},
    {"i = 0, j = 1",
     [](X& x) {
         return X::T(X::T(X::Id(x.I), Op_Assign, X::Num(0)), Op_Comma,
                     X::T(X::Id(x.J), Op_Assign, X::Num(1)));
     },
     "i:=0; j:=1"},
    {"i = (j, 1)",
     [](X& x) {
         return X::T(X::Id(x.I), Op_Assign, X::Paren(X::T(X::Id(x.J), Op_Comma, X::Num(1))));
     },
     "Dummy_Integer:=j; i:=1"},
    {"i = c", [](X& x) { return X::T(X::Id(x.I), Op_Assign, X::Id(x.C)); }, "i:=ShortInt(c)"},
    {"(i) = j", [](X& x) { return X::T(X::Paren(X::Id(x.I)), Op_Assign, X::Id(x.J)); }, "i:=j"},
    {"p = NULL", [](X& x) { return X::T(X::Id(x.P), Op_Assign, X::Macro("NULL", "0")); }, "p:=Nil"},
    {"i = NULL", [](X& x) { return X::T(X::Id(x.I), Op_Assign, X::Macro("NULL", "0")); }, "i:=NULL"},
};
INSTANTIATE_TEST_SUITE_P(Assign, Ex_Stmt, ::testing::ValuesIn(Assignments));

const Golden Compounds[] = {
    {"i += 2", [](X& x) { return X::T(X::Id(x.I), Cls_Plus_Asg, X::Num(2)); }, "i:=i+2"},
    {"c += 1", [](X& x) { return X::T(X::Id(x.C), Cls_Plus_Asg, X::Num(1)); },
     "c:=Char(ShortInt(c)+1)"},
    {"i <<= 2", [](X& x) { return X::T(X::Id(x.I), Cls_Shl_Asg, X::Num(2)); }, "i:=i Shl 2"},
    {"i %= j", [](X& x) { return X::T(X::Id(x.I), Cls_Pct_Asg, X::Id(x.J)); }, "i:=i Mod j"},
    {"i /= j", [](X& x) { return X::T(X::Id(x.I), Cls_Slash_Asg, X::Id(x.J)); }, "i:=i Div j"},
    {"d /= 2", [](X& x) { return X::T(X::Id(x.D), Cls_Slash_Asg, X::Num(2)); }, "d:=d / 2"},
    // R keeps its own grouping under the compound's operator.
    {"i *= j + 1",
     [](X& x) { return X::T(X::Id(x.I), Cls_Star_Asg, X::T(X::Id(x.J), Op_Add, X::Num(1))); },
     "i:=i*(j+1)"},
    {"i -= j - 1",
     [](X& x) { return X::T(X::Id(x.I), Cls_Minus_Asg, X::T(X::Id(x.J), Op_Sub, X::Num(1))); },
     "i:=i-(j-1)"},
    {"i += j * 2",
     [](X& x) { return X::T(X::Id(x.I), Cls_Plus_Asg, X::T(X::Id(x.J), Op_Mul, X::Num(2))); },
     "i:=i+j*2"},
    // A real target stays real: no conversion through an integer.
    {"d *= 2", [](X& x) { return X::T(X::Id(x.D), Cls_Star_Asg, X::Num(2)); }, "d:=d*2"},
    {"arr[g()] += 2",
     [](X& x) {
         return X::T(X::T(X::Id(x.Arr), Op_Subscript, X::Call(x.G)), Cls_Plus_Asg, X::Num(2));
     },
     "Add_SEq_Integer(arr[g{}],2)"},
    {"p += 2", [](X& x) { return X::T(X::Id(x.P), Cls_Plus_Asg, X::Num(2)); },
     "Inc_Pointer(p, (2)*Sizeof(Integer))"},
    {"s -= i", [](X& x) { return X::T(X::Id(x.S), Cls_Minus_Asg, X::Id(x.I)); },
     "Dec_Pointer(s, i)"},
};
INSTANTIATE_TEST_SUITE_P(Compound, Ex_Stmt, ::testing::ValuesIn(Compounds));

const Golden Steps[] = {
    {"i++", [](X& x) { return X::T(X::Id(x.I), Op_Post_Inc); }, "i:=Succ(i)"},
    {"--i", [](X& x) { return X::T(X::Id(x.I), Op_Pre_Dec); }, "i:=Pred(i)"},
    {"d++", [](X& x) { return X::T(X::Id(x.D), Op_Post_Inc); }, "d:=d + 1.0"},
    {"arr[g()]++",
     [](X& x) { return X::T(X::T(X::Id(x.Arr), Op_Subscript, X::Call(x.G)), Op_Post_Inc); },
     "Inc(arr[g{}])"},
    {"p++", [](X& x) { return X::T(X::Id(x.P), Op_Post_Inc); }, "Inc_Pointer(p, Sizeof(Integer))"},
    {"s--", [](X& x) { return X::T(X::Id(x.S), Op_Post_Dec); }, "Dec_Pointer(s, Char_Size)"},
};
INSTANTIATE_TEST_SUITE_P(Step, Ex_Stmt, ::testing::ValuesIn(Steps));

const Golden Calls[] = {
    {"f(i, c)",
     [](X& x) {
         return X::Call(x.F, {X::Id(x.I), X::Id(x.C)});
     },
     "Dummy_Integer:=f(i, c)"},
    {"g()", [](X& x) { return X::Call(x.G); }, "Dummy_Integer:=g{}"},
    // Arguments beyond the declared parameters go into one W002 comment.
    {"f(i, c, j, 1)",
     [](X& x) {
         return X::Call(x.F, {X::Id(x.I), X::Id(x.C), X::Id(x.J), X::Num(1)});
     },
     "Dummy_Integer:=f(i, c {**W002**, j, 1 })"},
    // A function that declares no parameters takes none in Pascal.
    {"g(i)", [](X& x) { return X::Call(x.G, {X::Id(x.I)}); }, "Dummy_Integer:=g{ i **W001** }"},
    {"(*fp)(i)",
     [](X& x) { return X::T(X::Paren(X::T(X::Id(x.Fp), Op_Deref)), Op_Call, X::Id(x.I)); },
     "Dummy_Integer:=fp(i)"},
    {"i + 1", [](X& x) { return X::T(X::Id(x.I), Op_Add, X::Num(1)); }, "Dummy_Integer:=i+1"},
    // A cast to void leaves its operand as the statement.
    {"(void)i++", [](X& x) { return X::Cast(x.K().Void_Type, X::T(X::Id(x.I), Op_Post_Inc)); },
     "i:=Succ(i)"},
    // A value that changes nothing and has no Dummy_ variable of its type is left out.
    {"(void)i", [](X& x) { return X::Cast(x.K().Void_Type, X::Id(x.I)); }, ""},
    {"v (a struct)", [](X& x) { return X::Id(x.V); }, ""},
};
INSTANTIATE_TEST_SUITE_P(Call, Ex_Stmt, ::testing::ValuesIn(Calls));

const Golden Conditionals[] = {
    {"i ? j++ : j--",
     [](X& x) {
         return X::Cond(X::Id(x.I), X::T(X::Id(x.J), Op_Post_Inc), X::T(X::Id(x.J), Op_Post_Dec));
     },
     "If (i<>0) Then\n   Begin\n   j:=Succ(j)\n   End\nElse\n   Begin\n   j:=Pred(j)\n   End\n"},
};
INSTANTIATE_TEST_SUITE_P(Conditional, Ex_Stmt, ::testing::ValuesIn(Conditionals));

} // namespace

namespace {

// fprintf to stdout or stderr is printf's Write to Output or ErrOutput; to any other
// stream, and fscanf and sscanf, go to the unit's run-time formatter and reader with
// the stream or string in front, in statement and value position.
TEST_F(Xlate_Test, FprintfWritesToTheStandardFilesAndStreamsGoToTheRunTimeFormatter) {
    const Node_H fprintf = Declare("fprintf", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H fscanf = Declare("fscanf", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H sscanf = Declare("sscanf", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H out = Declare("stdout", K().Char_Ptr_Type);
    const Node_H err = Declare("stderr", K().Char_Ptr_Type);
    const Node_H other = Declare("other", K().Char_Ptr_Type);
    output::Init_Writer();
    EXPECT_EQ(Stmt_Text(Call(fprintf, {Id(err), Str("n=%d"), Id(I)})),
              "{ fprintf(stderr, StrAddr('n=%d'), i) }\nWrite(ErrOutput, 'n=', i)");
    EXPECT_EQ(Stmt_Text(Call(fprintf, {Id(out), Str("%d"), T(Id(I), Op_Lt, Id(J))})),
              "{ fprintf(stdout, StrAddr('%d'), Ord(i<j)) }\nWrite(Ord(i<j))");
    // Any other stream takes the formatted text, which the support unit writes.
    EXPECT_EQ(Stmt_Text(Call(fprintf, {Id(other), Str("{%d}"), Id(I)})),
              "Dummy_Integer:=Printf_Out(other, '{' + Format_Int('%d', i, 2) + '}')");
    EXPECT_EQ(Stmt_Text(T(Id(I), Op_Assign, Call(fprintf, {Id(other), Str("%s"), Id(S)}))),
              "i:=Printf_Out(other, Format_Str('%s', s))");
    EXPECT_EQ(Stmt_Text(Call(fscanf, {Id(other), Str("%d"), T(Id(I), Op_Addr)})),
              "Dummy_Integer:=Fscanf_Value(other, StrAddr('%d'), [@i], [2])");
    EXPECT_EQ(Stmt_Text(T(Id(J), Op_Assign, Call(sscanf, {Id(S), Str("%c"), T(Id(C), Op_Addr)}))),
              "j:=Sscanf_Value(s, StrAddr('%c'), [@c], [1])");
}

// A routine of the support unit takes a function, or a procedure variable, as its
// address; setjmp takes the program's jmp_buf through the unit's pointer type to the
// System unit's; frexp stores an int of four bytes as frexp_L under /l.
TEST_F(Xlate_Test, LibraryCallsPassFunctionsAsAddressesAndJumpBuffersThroughTheUnitsType) {
    const Node_H one = semantic::New_Var(Name("x"), K().Int_Type);
    const Node_H params = semantic::Append_Chain(
        semantic::New_Var(Name("base"), K().Void_Ptr_Type),
        semantic::New_Var(Name("cmp"), semantic::Mk_Ptr(semantic::Mk_Funcp(K().Int_Type, one))));
    const Node_H qsort = Declare("qsort", semantic::Mk_Funcp(K().Void_Type, params));
    const Node_H buf = semantic::New_Var(Name("env"), semantic::Mk_Ptr(K().Long_Type));
    const Node_H setjmp = Declare("setjmp", semantic::Mk_Funcp(K().Int_Type, buf));
    const Node_H jb = Declare("jb", semantic::Mk_Array(K().Long_Type, 16, Str_H{Nil_Str}));
    const Node_H ip = semantic::New_Var(Name("e"), semantic::Mk_Ptr(K().Int_Type));
    const Node_H frexp = Declare("frexp", semantic::Mk_Funcp(K().Double_Type,
        semantic::Append_Chain(semantic::New_Var(Name("y"), K().Double_Type), ip)));
    for (Node_H v : {qsort, setjmp, frexp})
        semantic::Mark_Library(v);
    output::Init_Writer();
    EXPECT_EQ(Stmt_Text(Call(qsort, {Id(P), Id(F)})), "qsort(Pointer(p), @f)");
    EXPECT_EQ(Stmt_Text(Call(qsort, {Id(P), Id(Fp)})), "qsort(Pointer(p), @fp)");
    EXPECT_EQ(Stmt_Text(T(Id(I), Op_Assign, Call(setjmp, {Id(jb)}))), "i:=setjmp(Jmp_Buf_Ptr(@jb)^)");
    base::Edit_Opt().Int_Size = 4;
    EXPECT_EQ(Stmt_Text(T(Id(D), Op_Assign, Call(frexp, {Id(D), T(Id(I), Op_Addr)}))), "d:=frexp_L(d, @i)");
    base::Edit_Opt().Int_Size = 2;
    EXPECT_EQ(Stmt_Text(T(Id(D), Op_Assign, Call(frexp, {Id(D), T(Id(I), Op_Addr)}))), "d:=frexp(d, @i)");
}

// sprintf formats into its buffer through the support unit in either position; the
// other library routines are called as they are.
TEST_F(Xlate_Test, SprintfFormatsIntoTheBufferAndFileRoutinesAreCalled) {
    const Node_H sprintf = Declare("sprintf", semantic::Mk_Func_Type(K().Int_Type));
    const Node_H names = semantic::Append_Chain(semantic::New_Var(Name("n"), K().Char_Ptr_Type),
                                                 semantic::New_Var(Name("m"), K().Char_Ptr_Type));
    const Node_H fopen = Declare("fopen", semantic::Mk_Funcp(K().Char_Ptr_Type, names));
    const Node_H file = semantic::New_Var(Name("f"), K().Char_Ptr_Type);
    const Node_H fclose = Declare("fclose", semantic::Mk_Funcp(K().Int_Type, file));
    const Node_H buf = Declare("buf", semantic::Mk_Array(K().Char_Type, 8, Nil_Str));
    output::Init_Writer();
    EXPECT_EQ(Stmt_Text(Call(sprintf, {Id(S), Str("%d%s"), Id(I), Id(S)})),
              "Dummy_Integer:=Sprintf_Out(s, Format_Int('%d', i, 2) + Format_Str('%s', s))");
    EXPECT_EQ(Stmt_Text(T(Id(I), Op_Assign, Call(sprintf, {Id(buf), Str("%c"), Id(C)}))),
              "i:=Sprintf_Out(@buf, Format_Int('%c', ShortInt(c), 1))");
    EXPECT_EQ(Stmt_Text(Call(sprintf, {Id(buf), Str("x")})),
              "Dummy_Integer:=Sprintf_Out(@buf, 'x')");
    EXPECT_EQ(Stmt_Text(T(Id(S), Op_Assign, Call(fopen, {Str("a"), Str("r")}))),
              "s:=fopen(StrAddr('a'), StrAddr('r'))");
    EXPECT_EQ(Stmt_Text(Call(fclose, {Id(S)})), "Dummy_Integer:=fclose(s)");
}

} // namespace

namespace {

// A procedure value is assigned and passed as an address: the procedure type keeps
// no parameter list, and fpc -Mtp refuses "@fp:=f", "fp:=f" for a function with
// parameters, and "@f" for a procedure parameter.
TEST_F(Xlate_Test, ProcedureValuesAreAssignedAndPassedAsAddresses) {
    const Node_H fn_ptr = storage::Rec_View<storage::Var_Rec>(Fp)->Vtype;
    Name_Type(fn_ptr, "F_SInteger");
    const Node_H param = semantic::New_Var(Name("h"), fn_ptr);
    const Node_H apply = Declare("apply", semantic::Mk_Funcp(K().Int_Type, param));
    output::Init_Writer();
    EXPECT_EQ(Stmt_Text(T(Id(Fp), Op_Assign, Id(F))), "@fp:=@f");
    EXPECT_EQ(Stmt_Text(T(Id(Fp), Op_Assign, Num(0))), "@fp:=Nil");
    EXPECT_EQ(Stmt_Text(T(Id(I), Op_Assign, Call(apply, {Id(F)}))), "i:=apply(F_SInteger(@f))");
    EXPECT_EQ(Stmt_Text(T(Id(I), Op_Assign, Call(apply, {Id(Fp)}))), "i:=apply(F_SInteger(@fp))");
}

} // namespace
