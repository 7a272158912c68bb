// printf, fprintf, sprintf and scanf calls: the format taken apart, the Write or
// Writeln statement with its comment line, the formatter calls of the conversions
// that Write cannot print as C does, and the value forms.
#include <gtest/gtest.h>

#include "output/writer.h"
#include "pascal/expr_stmt.h"
#include "pascal/printf_scanf.h"
#include "test_support.h"
#include "xlate_fixture.h"

namespace {

using X = Xlate_Test;
using base::Op_Addr;
using base::Op_Assign;
using base::Op_Lt;

TEST(Parse_Format, TakesDirectivesApart) {
    const std::vector<pascal::Format_Piece> p = pascal::Parse_Format("a%-+5.3ldb%*.*s%%%y%5%");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].Text, "a");
    const pascal::Conversion& d = p[1].Conv;
    EXPECT_EQ(d.Spec, "%-+5.3ld");
    EXPECT_EQ(d.Flags, "-+");
    EXPECT_EQ(d.Width, 5);
    EXPECT_EQ(d.Prec, 3);
    EXPECT_EQ(d.Length, "l");
    EXPECT_EQ(d.Conv, 'd');
    EXPECT_EQ(p[2].Text, "b");
    const pascal::Conversion& s = p[3].Conv;
    EXPECT_TRUE(s.Width_Star);
    EXPECT_TRUE(s.Prec_Star);
    EXPECT_EQ(s.Conv, 's');
    // %% is a percent sign and one that names no conversion stands as it is, as
    // printf writes them; text after a NUL is not the format's.
    EXPECT_EQ(p[4].Text, "%%y%");
    EXPECT_EQ(pascal::Parse_Format(std::string("x\0%d", 4)).size(), 1u);
    EXPECT_EQ(pascal::Parse_Format("50%").back().Text, "50%");
}

struct Io_Test : Xlate_Test {
    Node_H Printf, Fprintf, Sprintf, Scanf, Out, Err, Buf;
    void SetUp() override {
        Xlate_Test::SetUp();
        const semantic::Known_Types& k = K();
        Printf = Declare("printf", semantic::Mk_Func_Type(k.Int_Type));
        Fprintf = Declare("fprintf", semantic::Mk_Func_Type(k.Int_Type));
        Sprintf = Declare("sprintf", semantic::Mk_Func_Type(k.Int_Type));
        Scanf = Declare("scanf", semantic::Mk_Func_Type(k.Int_Type));
        Out = Declare("stdout", k.Char_Ptr_Type);
        Err = Declare("stderr", k.Char_Ptr_Type);
        Buf = Declare("buf", semantic::Mk_Array(k.Char_Type, 8, Str_H{Nil_Str}));
        output::Init_Writer();
    }
    // The lines a statement writes, without the final ";" its caller adds.
    static std::string Stmt(Expr_H n) {
        zarv_test::Temp_Dir dir;
        EXPECT_TRUE(output::Open_P_File("out.pas"));
        pascal::Mk_Ex_Stmt(n);
        output::Out_P_Newline();
        output::Close_P_File();
        std::string s = dir.Read("out.pas");
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
};

struct Io_Case {
    const char* C;
    std::function<Expr_H(Io_Test&)> Tree;
    const char* Pascal;
};

class Io_Statement : public Io_Test, public ::testing::WithParamInterface<Io_Case> {};

TEST_P(Io_Statement, IsWrittenAsCPrintsOrReads) {
    const Io_Case& c = GetParam();
    EXPECT_EQ(Stmt(c.Tree(*this)), c.Pascal) << c.C;
}

// Write prints %d, %Nd, %c and %Nc as C does, and %s and %Ns of a string constant
// or a char array; the other conversions, %s of a pointer (which may be null), and
// every flag and precision go to the formatter.
const Io_Case Statements[] = {
    {"printf(\"x=%d\\n\", i)", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("x=%d\n"), X::Id(x.I)}); },
     "{ printf(StrAddr('x=%d'^J''), i) }\nWriteln('x=', i, '')"},
    {"printf(\"[%5d|%s|%3c]\", i, s, c)",
     [](Io_Test& x) {
         return X::Call(x.Printf, {X::Str("[%5d|%s|%3c]"), X::Id(x.I), X::Id(x.S), X::Id(x.C)});
     },
     "{ printf(StrAddr('[%5d|%s|%3c]'), i, s, c) }\n"
     "Write('[', i:5, '|', Format_Str('%s', s), '|', c:3, ']')"},
    {"printf(\"%d %c %s\", c, i, \"lit\")",
     [](Io_Test& x) { return X::Call(x.Printf, {X::Str("%d %c %s"), X::Id(x.C), X::Id(x.I), X::Str("lit")}); },
     "{ printf(StrAddr('%d %c %s'), c, i, StrAddr('lit')) }\n"
     "Write(ShortInt(c), ' ', Char(i), ' ', 'lit')"},
    {"printf(\"%d\\n\", i < j)",
     [](Io_Test& x) { return X::Call(x.Printf, {X::Str("%d\n"), X::T(X::Id(x.I), Op_Lt, X::Id(x.J))}); },
     "{ printf(StrAddr('%d'^J''), Ord(i<j)) }\nWriteln(Ord(i<j), '')"},
    {"printf(\"%u %x|%-3d|%.2f\", u, i, i, d)",
     [](Io_Test& x) {
         return X::Call(x.Printf, {X::Str("%u %x|%-3d|%.2f"), X::Id(x.U), X::Id(x.I), X::Id(x.I), X::Id(x.D)});
     },
     "{ printf(StrAddr('%u %x|%-3d|%.2f'), u, i, i, d) }\n"
     "Write(Format_Int('%u', u, 2), ' ', Format_Int('%x', i, 2), '|', \n"
     "   Format_Int('%-3d', i, 2), '|', Format_Real('%.2f', d))"},
    {"printf(\"%ld %lu %hd %e\", l, l, i, fl)",
     [](Io_Test& x) {
         return X::Call(x.Printf, {X::Str("%ld %lu %hd %e"), X::Id(x.L), X::Id(x.L), X::Id(x.I), X::Id(x.Fl)});
     },
     "{ printf(StrAddr('%ld %lu %hd %e'), l, l, i, fl) }\n"
     "Write(l, ' ', Format_Int('%lu', l, 4), ' ', Format_Int('%hd', i, 2), ' ', \n"
     "   Format_Real('%e', fl))"},
    // The formatter reads the bits in the width of the promoted argument: a long's
    // 4 bytes, a char widened to int.
    {"printf(\"%u %x\", l, c)", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("%u %x"), X::Id(x.L), X::Id(x.C)}); },
     "{ printf(StrAddr('%u %x'), l, c) }\n"
     "Write(Format_Int('%u', l, 4), ' ', Format_Int('%x', ShortInt(c), 2))"},
    {"printf(\"%*d|%-*.*s\", i, j, i, j, s)",
     [](Io_Test& x) {
         return X::Call(x.Printf, {X::Str("%*d|%-*.*s"), X::Id(x.I), X::Id(x.J), X::Id(x.I), X::Id(x.J),
                                   X::Id(x.S)});
     },
     "{ printf(StrAddr('%*d|%-*.*s'), i, j, i, j, s) }\n"
     "Write(Format_Int(Format_Stars('%*d', i, 0), j, 2), '|', \n"
     "   Format_Str(Format_Stars('%-*.*s', i, j), s))"},
    {"printf(\"%s %p %s\", s, p, buf)",
     [](Io_Test& x) { return X::Call(x.Printf, {X::Str("%s %p %s"), X::Id(x.S), X::Id(x.P), X::Id(x.Buf)}); },
     "{ printf(StrAddr('%s %p %s'), s, p, @buf) }\n"
     "Write(Format_Str('%s', s), ' ', Format_Ptr('%p', p), ' ', buf)"},
    {"printf(\"100%%\\n\")", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("100%%\n")}); },
     "{ printf(StrAddr('100%%'^J'')) }\nWriteln('100%')"},
    {"printf(\"\\n\")", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("\n")}); },
     "{ printf(StrAddr(''^J'')) }\nWriteln('')"},
    {"printf(\"\")", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("")}); }, "{ printf(StrAddr('')) }\n"},
    {"printf(\"{%d}\\n\", i)", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("{%d}\n"), X::Id(x.I)}); },
     "{ printf(StrAddr('(%d)'^J''), i) }\nWriteln('{', i, '}')"},
    // A routine of the program may write as it is called: its text is formatted
    // before anything is written, as C evaluates the arguments first.
    {"printf(\"%d\\n\", g())", [](Io_Test& x) { return X::Call(x.Printf, {X::Str("%d\n"), X::Call(x.G)}); },
     "Dummy_Integer:=Printf_Out(stdout, Format_Int('%d', g{}, 2) + ''^J'')"},
    {"fprintf(stderr, \"e=%d\\n\", i)",
     [](Io_Test& x) { return X::Call(x.Fprintf, {X::Id(x.Err), X::Str("e=%d\n"), X::Id(x.I)}); },
     "{ fprintf(stderr, StrAddr('e=%d'^J''), i) }\nWriteln(ErrOutput, 'e=', i, '')"},
    // A format known only at run time is formatted at run time.
    {"printf(s, i, s)", [](Io_Test& x) { return X::Call(x.Printf, {X::Id(x.S), X::Id(x.I), X::Id(x.S)}); },
     "Dummy_Integer:=Printf_Out(stdout, Format_Value(s, [i, 0], [Nil, s], [2, 0]))"},
    {"sprintf(buf, \"%c%%\", c)",
     [](Io_Test& x) { return X::Call(x.Sprintf, {X::Id(x.Buf), X::Str("%c%%"), X::Id(x.C)}); },
     "Dummy_Integer:=Sprintf_Out(@buf, Format_Int('%c', ShortInt(c), 1) + '%')"},
    {"i = printf(\"%d\\n\", i)",
     [](Io_Test& x) { return X::T(X::Id(x.I), Op_Assign, X::Call(x.Printf, {X::Str("%d\n"), X::Id(x.I)})); },
     "i:=Printf_Out(stdout, Format_Int('%d', i, 2) + ''^J'')"},
    {"scanf(\"%d %s\", &i, s)",
     [](Io_Test& x) { return X::Call(x.Scanf, {X::Str("%d %s"), X::T(X::Id(x.I), Op_Addr), X::Id(x.S)}); },
     "Dummy_Integer:=Scanf_Value(StrAddr('%d %s'), [@i, s], [2, 1])"},
    {"i = scanf(\"%lf%c\", &d, buf)",
     [](Io_Test& x) {
         return X::T(X::Id(x.I), Op_Assign,
                     X::Call(x.Scanf, {X::Str("%lf%c"), X::T(X::Id(x.D), Op_Addr), X::Id(x.Buf)}));
     },
     "i:=Scanf_Value(StrAddr('%lf%c'), [@d, @buf], [8, 1])"},
    {"scanf(\"%d\", arr)", [](Io_Test& x) { return X::Call(x.Scanf, {X::Str("%d"), X::Id(x.Arr)}); },
     "Dummy_Integer:=Scanf_Value(StrAddr('%d'), [@arr], [2])"},
};
INSTANTIATE_TEST_SUITE_P(Printf, Io_Statement, ::testing::ValuesIn(Statements));

} // namespace
