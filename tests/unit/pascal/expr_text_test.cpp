// Expression translation: the Pascal text of every node kind, over the declarations
// of the fixture, with the target compiler's forms (PtrInt address arithmetic, the
// order-independent comma and ?: forms, SEq_Boolean, procedure values without "@").
#include <gtest/gtest.h>

#include "base/run_end.h"
#include "output/writer.h"
#include "pascal/print_decl.h"
#include "pascal/print_types.h"
#include "semantic/access_types.h"
#include "semantic/type_names.h"
#include "xlate_fixture.h"

using namespace storage::handles;

namespace {

using namespace base;
using X = Xlate_Test;

class Expr_Text : public Xlate_Test, public ::testing::WithParamInterface<Golden> {};

TEST_P(Expr_Text, GivesTheGoldenPascal) {
    const Golden& g = GetParam();
    EXPECT_EQ(Text(g.Tree(*this)), g.Pascal) << g.C;
}

const Golden Leaves[] = {
    {"i", [](X& x) { return X::Id(x.I); }, "i"},
    {"f", [](X& x) { return X::Id(x.F); }, "@f"},
    {"fp", [](X& x) { return X::Id(x.Fp); }, "@fp"},
    {"b (used only as a condition)", [](X& x) { return X::Id(x.B); }, "b"},
    {"42", [](X&) { return X::Num(42); }, "42"},
    {"0x1F", [](X&) { return X::Radix("0X1F"); }, "$1f"},
    {"0x1234", [](X&) { return X::Radix("0X1234"); }, "$1234"},
    {"0x12345", [](X&) { return X::Radix("0X12345"); }, "$00012345"},
    {"0x0", [](X&) { return X::Radix("0X0"); }, "0"},
    {"017", [](X&) { return X::Radix("017"); }, "$0f"},
    {"'a'", [](X&) { return X::Chr("'a'"); }, "'a'"},
    {"'\\n'", [](X&) { return X::Chr("'\\n'"); }, "^J"},
    {"'\\''", [](X&) { return X::Chr("'\\''"); }, "''''"},
    {"'AB'", [](X&) { return X::Chr("'AB'"); }, "16706 { 'AB' }"},
    {"1.5f", [](X&) { return X::Real("1.5f"); }, "1.5{f}"},
    {"2.5D", [](X&) { return X::Real("2.5D"); }, "2.5{D}"},
    {".5", [](X&) { return X::Real(".5"); }, "0.5"},
    {"2.", [](X&) { return X::Real("2."); }, "2."},
    {"1.e5", [](X&) { return X::Real("1.e5"); }, "1.e5"},
    // A value its C type holds only rounded is cast to that type.
    {"0.1", [](X&) { return X::Real("0.1"); }, "Double(0.1)"},
    {"1e23", [](X&) { return X::Real("1e23"); }, "Double(1e23)"},
    {"0.1f", [](X&) { return X::Real("0.1f"); }, "Single(0.1){f}"},
    {"1e9", [](X&) { return X::Real("1e9"); }, "1e9"},
    {"0.375f", [](X&) { return X::Real("0.375f"); }, "0.375{f}"},
    {"1e400 (beyond double: as written)", [](X&) { return X::Real("1e400"); }, "1e400"},
    {"\"a\\n\"", [](X&) { return X::Str("a\n"); }, "StrAddr('a'^J'')"},
    {"\"\\033\"", [](X&) { return X::Str("\x1b"); }, "StrAddr(''#$1b'')"},
    {"\"it's\"", [](X&) { return X::Str("it's"); }, "StrAddr('it''s')"},
    {"MAXV (a constant macro)",
     [](X&) {
         semantic::Leaf_Source src;
         src.Text = X::Name("MAXV");
         src.Body = "0x10";
         return semantic::Mk_Leaf(src, Op_Named_Const);
     },
     "MAXV"},
};
INSTANTIATE_TEST_SUITE_P(Leaves, Expr_Text, ::testing::ValuesIn(Leaves));

const Golden Arithmetic[] = {
    {"(i+1)", [](X& x) { return X::Paren(X::T(X::Id(x.I), Op_Add, X::Num(1))); }, "(i+1)"},
    {"i + c", [](X& x) { return X::T(X::Id(x.I), Op_Add, X::Id(x.C)); }, "i+ShortInt(c)"},
    {"c + 1", [](X& x) { return X::T(X::Id(x.C), Op_Add, X::Num(1)); }, "ShortInt(c)+1"},
    {"c - 1", [](X& x) { return X::T(X::Id(x.C), Op_Sub, X::Num(1)); }, "ShortInt(c)-1"},
    {"i + j * 2",
     [](X& x) { return X::T(X::Id(x.I), Op_Add, X::T(X::Id(x.J), Op_Mul, X::Num(2))); }, "i+(j*2)"},
    {"i * (j + 1)",
     [](X& x) { return X::T(X::Id(x.I), Op_Mul, X::Paren(X::T(X::Id(x.J), Op_Add, X::Num(1)))); },
     "i*(j+1)"},
    {"i / j", [](X& x) { return X::T(X::Id(x.I), Op_Div, X::Id(x.J)); }, "i Div j"},
    {"d / 2", [](X& x) { return X::T(X::Id(x.D), Op_Div, X::Num(2)); }, "d / 2"},
    {"i / d", [](X& x) { return X::T(X::Id(x.I), Op_Div, X::Id(x.D)); }, "i / d"},
    {"i % j", [](X& x) { return X::T(X::Id(x.I), Op_Mod, X::Id(x.J)); }, "i Mod j"},
    {"i ^ j", [](X& x) { return X::T(X::Id(x.I), Op_Xor, X::Id(x.J)); }, "i Xor j"},
    {"i & c", [](X& x) { return X::T(X::Id(x.I), Op_And, X::Id(x.C)); }, "i And ShortInt(c)"},
    {"i | j + 1", [](X& x) { return X::T(X::Id(x.I), Op_Or, X::T(X::Id(x.J), Op_Add, X::Num(1))); },
     "i Or (j+1)"},
    {"i << 2", [](X& x) { return X::T(X::Id(x.I), Op_Shl, X::Num(2)); }, "i Shl 2"},
    {"i << j + 1",
     [](X& x) { return X::T(X::Id(x.I), Op_Shl, X::T(X::Id(x.J), Op_Add, X::Num(1))); },
     "i Shl (j+1)"},
    {"i << j * 2",
     [](X& x) { return X::T(X::Id(x.I), Op_Shl, X::T(X::Id(x.J), Op_Mul, X::Num(2))); },
     "i Shl (j*2)"},
    {"i + j >> 1",
     [](X& x) { return X::T(X::T(X::Id(x.I), Op_Add, X::Id(x.J)), Op_Shr, X::Num(1)); },
     "SarLongint(i+j, 1)"},
    // >> shifts a signed value's sign in; an unsigned one and a constant use Shr. Free
    // Pascal adds, multiplies and shifts a Word left in a wider type: what a shift
    // right, / or % would see of the bits above it is cut off.
    {"u + 1 >> 1",
     [](X& x) { return X::T(X::T(X::Id(x.U), Op_Add, X::Num(1)), Op_Shr, X::Num(1)); },
     "Word(u+1) Shr 1"},
    {"u << 4 >> 4",
     [](X& x) { return X::T(X::T(X::Id(x.U), Op_Shl, X::Num(4)), Op_Shr, X::Num(4)); },
     "Word(u Shl 4) Shr 4"},
    {"u * 3 % 7",
     [](X& x) { return X::T(X::T(X::Id(x.U), Op_Mul, X::Num(3)), Op_Mod, X::Num(7)); },
     "Word(u*3) Mod 7"},
    {"(u - 1) * 2 / 3",
     [](X& x) {
         return X::T(X::T(X::Paren(X::T(X::Id(x.U), Op_Sub, X::Num(1))), Op_Mul, X::Num(2)),
                     Op_Div, X::Num(3));
     },
     "Word((u-1)*2) Div 3"},
    {"c >> 2", [](X& x) { return X::T(X::Id(x.C), Op_Shr, X::Num(2)); }, "SarLongint(ShortInt(c), 2)"},
    {"-8 >> i", [](X& x) { return X::T(X::Num(-8), Op_Shr, X::Id(x.I)); }, "-8 Shr i"},
    {"i * j << 1",
     [](X& x) { return X::T(X::T(X::Id(x.I), Op_Mul, X::Id(x.J)), Op_Shl, X::Num(1)); },
     "i*j Shl 1"},
    {"+c", [](X& x) { return X::T(X::Id(x.C), Op_Plus); }, "ShortInt(c)"},
    {"-i", [](X& x) { return X::T(X::Id(x.I), Op_Neg); }, "-i"},
    {"-(i+1)", [](X& x) { return X::T(X::Paren(X::T(X::Id(x.I), Op_Add, X::Num(1))), Op_Neg); },
     "-(i+1)"},
    {"~i", [](X& x) { return X::T(X::Id(x.I), Op_Compl); }, "Not i"},
    {"~c", [](X& x) { return X::T(X::Id(x.C), Op_Compl); }, "Not ShortInt(c)"},
    {"~b", [](X& x) { return X::T(X::Id(x.B), Op_Compl); }, "Not Integer(b)"},
    {"~(i+1)", [](X& x) { return X::T(X::Paren(X::T(X::Id(x.I), Op_Add, X::Num(1))), Op_Compl); },
     "Not (i+1)"},
    // Free Pascal complements an unsigned operand in a wider type: the result is cut.
    {"~u >> 1", [](X& x) { return X::T(X::T(X::Id(x.U), Op_Compl), Op_Shr, X::Num(1)); },
     "Word(Not u) Shr 1"},
    {"sizeof(char)", [](X& x) { return X::T(X::Type_Leaf(x.K().Char_Type), Op_Sizeof); },
     "Char_Size"},
    {"sizeof(int)", [](X& x) { return X::T(X::Type_Leaf(x.K().Int_Type), Op_Sizeof); },
     "Sizeof(Integer)"},
    {"sizeof(long)", [](X& x) { return X::T(X::Type_Leaf(x.K().Long_Type), Op_Sizeof); },
     "Sizeof(Longint)"},
    {"sizeof i", [](X& x) { return X::T(X::Id(x.I), Op_Sizeof); }, "Sizeof(i)"},
    {"sizeof arr", [](X& x) { return X::T(X::Id(x.Arr), Op_Sizeof); }, "Sizeof(arr)"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, Expr_Text, ::testing::ValuesIn(Arithmetic));

const Golden Pointers[] = {
    {"p + 1", [](X& x) { return X::T(X::Id(x.P), Op_Add, X::Num(1)); },
     "Pointer(PtrInt(p) + Sizeof(Integer))"},
    {"s + 1", [](X& x) { return X::T(X::Id(x.S), Op_Add, X::Num(1)); },
     "Pointer(PtrInt(s) + Char_Size)"},
    {"p + i", [](X& x) { return X::T(X::Id(x.P), Op_Add, X::Id(x.I)); },
     "Pointer(PtrInt(p) + (i)*Sizeof(Integer))"},
    {"s + i", [](X& x) { return X::T(X::Id(x.S), Op_Add, X::Id(x.I)); }, "Pointer(PtrInt(s) + i)"},
    {"p + c", [](X& x) { return X::T(X::Id(x.P), Op_Add, X::Id(x.C)); },
     "Pointer(PtrInt(p) + (ShortInt(c))*Sizeof(Integer))"},
    {"p + (i + 1)",
     [](X& x) { return X::T(X::Id(x.P), Op_Add, X::Paren(X::T(X::Id(x.I), Op_Add, X::Num(1)))); },
     "Pointer(PtrInt(p) + ((i+1))*Sizeof(Integer))"},
    {"p - 1", [](X& x) { return X::T(X::Id(x.P), Op_Sub, X::Num(1)); },
     "Pointer(PtrInt(p) - Sizeof(Integer))"},
    {"s - j", [](X& x) { return X::T(X::Id(x.S), Op_Sub, X::Id(x.J)); }, "Pointer(PtrInt(s) - j)"},
    {"p - q", [](X& x) { return X::T(X::Id(x.P), Op_Sub, X::Id(x.Q)); },
     "((PtrInt(p)-PtrInt(q)) DIV Sizeof(Integer))"},
    {"s - s", [](X& x) { return X::T(X::Id(x.S), Op_Sub, X::Id(x.S)); }, "(PtrInt(s)-PtrInt(s))"},
    // An array on the right counts in its elements, not in whole arrays.
    {"p - arr", [](X& x) { return X::T(X::Id(x.P), Op_Sub, X::Id(x.Arr)); },
     "((PtrInt(p)-PtrInt(@arr)) DIV Sizeof(Integer))"},
    {"arr + 2", [](X& x) { return X::T(X::Id(x.Arr), Op_Add, X::Num(2)); }, "@arr[2]"},
    {"arr - i", [](X& x) { return X::T(X::Id(x.Arr), Op_Sub, X::Id(x.I)); }, "@arr[-i]"},
    {"p++", [](X& x) { return X::T(X::Id(x.P), Op_Post_Inc); },
     "Pointer(PoI_Pointer(p, Sizeof(Integer)))"},
    {"--s", [](X& x) { return X::T(X::Id(x.S), Op_Pre_Dec); },
     "Pointer(PrD_Pointer(s, Char_Size))"},
    {"p < q", [](X& x) { return X::T(X::Id(x.P), Op_Lt, X::Id(x.Q)); }, "PtrInt(p)<PtrInt(q)"},
    {"p >= s", [](X& x) { return X::T(X::Id(x.P), Op_Ge, X::Id(x.S)); }, "PtrInt(p)>=PtrInt(s)"},
    {"p == q", [](X& x) { return X::T(X::Id(x.P), Op_Eq, X::Id(x.Q)); }, "p=q"},
    {"fp == f", [](X& x) { return X::T(X::Id(x.Fp), Op_Eq, X::Id(x.F)); }, "@fp=@f"},
    {"p == 0", [](X& x) { return X::T(X::Id(x.P), Op_Eq, X::Num(0)); }, "p=Nil"},
    {"0 != p", [](X& x) { return X::T(X::Num(0), Op_Ne, X::Id(x.P)); }, "Nil<>p"},
    // A macro of the value 0 compared with a pointer is Nil as well: as an integer
    // the pointer would be cut to the integer's width.
    {"p != NULL", [](X& x) { return X::T(X::Id(x.P), Op_Ne, X::Macro("NULL", "0")); }, "p<>Nil"},
    {"NULL == p", [](X& x) { return X::T(X::Macro("NULL", "0"), Op_Eq, X::Id(x.P)); }, "Nil=p"},
    {"s == (NIL)", [](X& x) { return X::T(X::Id(x.S), Op_Eq, X::Paren(X::Macro("NIL", "0L"))); },
     "s=Nil"},
    {"i == NULL", [](X& x) { return X::T(X::Id(x.I), Op_Eq, X::Macro("NULL", "0")); }, "i=NULL"},
    {"&i", [](X& x) { return X::T(X::Id(x.I), Op_Addr); }, "@i"},
    {"&f", [](X& x) { return X::T(X::Id(x.F), Op_Addr); }, "@f"},
    {"*p", [](X& x) { return X::T(X::Id(x.P), Op_Deref); }, "p^"},
    {"*arr", [](X& x) { return X::T(X::Id(x.Arr), Op_Deref); }, "arr[0]"},
    {"*&i", [](X& x) { return X::T(X::T(X::Id(x.I), Op_Addr), Op_Deref); }, "i"},
    {"arr[i]", [](X& x) { return X::T(X::Id(x.Arr), Op_Subscript, X::Id(x.I)); }, "arr[i]"},
    {"arr[c]", [](X& x) { return X::T(X::Id(x.Arr), Op_Subscript, X::Id(x.C)); },
     "arr[ShortInt(c)]"},
    {"p[0]", [](X& x) { return X::T(X::Id(x.P), Op_Subscript, X::Num(0)); }, "p^"},
    {"v.x", [](X& x) { return X::T(X::Id(x.V), Op_Dot, X::Field("x", x.Pt)); }, "v.x"},
    {"pp->y", [](X& x) { return X::T(X::Id(x.Pp), Op_Arrow, X::Field("y", x.Pt)); }, "pp^.y"},
    {"(&v)->x",
     [](X& x) { return X::T(X::Paren(X::T(X::Id(x.V), Op_Addr)), Op_Arrow, X::Field("x", x.Pt)); },
     "v.x"},
};
INSTANTIATE_TEST_SUITE_P(Pointers, Expr_Text, ::testing::ValuesIn(Pointers));

const Golden Comparisons[] = {
    {"i < j", [](X& x) { return X::T(X::Id(x.I), Op_Lt, X::Id(x.J)); }, "i<j"},
    {"i != j", [](X& x) { return X::T(X::Id(x.I), Op_Ne, X::Id(x.J)); }, "i<>j"},
    {"c == 10", [](X& x) { return X::T(X::Id(x.C), Op_Eq, X::Num(10)); }, "ShortInt(c)=10"},
    {"c == 'a'", [](X& x) { return X::T(X::Id(x.C), Op_Eq, X::Chr("'a'")); }, "c='a'"},
    {"i >= d", [](X& x) { return X::T(X::Id(x.I), Op_Ge, X::Id(x.D)); }, "Float(Longint(i))>=d"},
    {"i == c", [](X& x) { return X::T(X::Id(x.I), Op_Eq, X::Id(x.C)); }, "i=ShortInt(c)"},
    {"(i < j) == b",
     [](X& x) { return X::T(X::Paren(X::T(X::Id(x.I), Op_Lt, X::Id(x.J))), Op_Eq, X::Id(x.B)); },
     "(i<j)=b"},
    {"i <= j == b",
     [](X& x) { return X::T(X::T(X::Id(x.I), Op_Le, X::Id(x.J)), Op_Eq, X::Id(x.B)); }, "(i<=j)=b"},
    {"!i", [](X& x) { return X::T(X::Id(x.I), Op_Not); }, "i=0"},
    {"!c", [](X& x) { return X::T(X::Id(x.C), Op_Not); }, "c=#0"},
    {"!p", [](X& x) { return X::T(X::Id(x.P), Op_Not); }, "p=Nil"},
    {"!fp", [](X& x) { return X::T(X::Id(x.Fp), Op_Not); }, "@fp=Nil"},
    {"!b", [](X& x) { return X::T(X::Id(x.B), Op_Not); }, "Not b"},
    {"!d", [](X& x) { return X::T(X::Id(x.D), Op_Not); }, "d=0.0"},
    {"!(i+1)", [](X& x) { return X::T(X::Paren(X::T(X::Id(x.I), Op_Add, X::Num(1))), Op_Not); },
     "(i+1)=0"},
    {"i && p", [](X& x) { return X::T(X::Id(x.I), Op_Land, X::Id(x.P)); }, "(i<>0) And (p<>Nil)"},
    {"i < j || b",
     [](X& x) { return X::T(X::T(X::Id(x.I), Op_Lt, X::Id(x.J)), Op_Lor, X::Id(x.B)); },
     "(i<j) Or b"},
};
INSTANTIATE_TEST_SUITE_P(Comparisons, Expr_Text, ::testing::ValuesIn(Comparisons));

// A call without arguments is written without parentheses in Pascal; the empty comment {} stands
// where C has "()". A cast between integer types uses the Pascal type name, but one between real
// and integer needs Trunc or Float, because it has to convert the value; the type asked for is
// kept in a comment. A cast to void leaves only its operand.
const Golden Calls_And_Casts[] = {
    {"f()", [](X& x) { return X::Call(x.F); }, "f{}"},
    {"f(i, c)",
     [](X& x) {
         return X::Call(x.F, {X::Id(x.I), X::Id(x.C)});
     },
     "f(i, c)"},
    {"fp(3)", [](X& x) { return X::Call(x.Fp, {X::Num(3)}); }, "fp(3)"},
    // A callee that is no plain identifier passes its arguments to the parameters of
    // its own type, as fp(3) does.
    {"(*fp)(3)", [](X& x) { return X::T(X::Paren(X::T(X::Id(x.Fp), Op_Deref)), Op_Call, X::Num(3)); },
     "fp(3)"},
    {"(long)i", [](X& x) { return X::Cast(x.K().Long_Type, X::Id(x.I)); }, "Longint(i)"},
    {"(char)i", [](X& x) { return X::Cast(x.K().Char_Type, X::Id(x.I)); }, "Char(i)"},
    {"(unsigned)c", [](X& x) { return X::Cast(x.K().Uint_Type, X::Id(x.C)); }, "Word(c)"},
    {"(int)d", [](X& x) { return X::Cast(x.K().Int_Type, X::Id(x.D)); }, "{Integer}Trunc(d)"},
    {"(double)i", [](X& x) { return X::Cast(x.K().Double_Type, X::Id(x.I)); }, "{Double}Float(i)"},
    {"(int *)s, the pointer type unnamed", [](X& x) { return X::Cast(semantic::Mk_Ptr(x.K().Int_Type), X::Id(x.S)); },
     "Pointer(s)"},
    {"(void)f()", [](X& x) { return X::Cast(x.K().Void_Type, X::Call(x.F)); }, "f{}"},
};
INSTANTIATE_TEST_SUITE_P(CallsAndCasts, Expr_Text, ::testing::ValuesIn(Calls_And_Casts));

const Golden Side_Effects[] = {
    {"i = j", [](X& x) { return X::T(X::Id(x.I), Op_Assign, X::Id(x.J)); }, "SEq_Integer(i, j)"},
    {"c = 65", [](X& x) { return X::T(X::Id(x.C), Op_Assign, X::Num(65)); },
     "SEq_Char(c, Char(65))"},
    {"d = i", [](X& x) { return X::T(X::Id(x.D), Op_Assign, X::Id(x.I)); },
     "SEq_Double(d, Float(Longint(i)))"},
    {"p = 0", [](X& x) { return X::T(X::Id(x.P), Op_Assign, X::Num(0)); },
     "Pointer(SEq_Pointer(p, Nil))"},
    {"p = NULL", [](X& x) { return X::T(X::Id(x.P), Op_Assign, X::Macro("NULL", "0")); },
     "Pointer(SEq_Pointer(p, Nil))"},
    {"b = 1", [](X& x) { return X::T(X::Id(x.B), Op_Assign, X::Num(1)); }, "SEq_Boolean(b, True)"},
    {"b = i < j",
     [](X& x) { return X::T(X::Id(x.B), Op_Assign, X::T(X::Id(x.I), Op_Lt, X::Id(x.J))); },
     "SEq_Boolean(b, i<j)"},
    {"fp = f", [](X& x) { return X::T(X::Id(x.Fp), Op_Assign, X::Id(x.F)); },
     "SEq_Pointer(fp, @f)"},
    {"i += 2", [](X& x) { return X::T(X::Id(x.I), Cls_Plus_Asg, X::Num(2)); },
     "Add_Eq_Integer(i, 2)"},
    {"c -= 1", [](X& x) { return X::T(X::Id(x.C), Cls_Minus_Asg, X::Num(1)); },
     "Sub_Eq_Char(c, 1)"},
    {"i &= c", [](X& x) { return X::T(X::Id(x.I), Cls_Amp_Asg, X::Id(x.C)); },
     "And_Eq_Integer(i, ShortInt(c))"},
    {"i <<= 1", [](X& x) { return X::T(X::Id(x.I), Cls_Shl_Asg, X::Num(1)); },
     "Lsh_Eq_Integer(i, 1)"},
    {"i %= d", [](X& x) { return X::T(X::Id(x.I), Cls_Pct_Asg, X::Id(x.D)); },
     "Mod_Eq_Integer(i, Trunc(d))"},
    {"d *= 2", [](X& x) { return X::T(X::Id(x.D), Cls_Star_Asg, X::Num(2)); },
     "Mul_Eq_Double(d, Float(Longint(2)))"},
    {"p += 2", [](X& x) { return X::T(X::Id(x.P), Cls_Plus_Asg, X::Num(2)); },
     "Pointer(Add_Eq_Pointer(p, (2)*Sizeof(Integer)))"},
    {"s -= i", [](X& x) { return X::T(X::Id(x.S), Cls_Minus_Asg, X::Id(x.I)); },
     "Pointer(Sub_Eq_Pointer(s, i))"},
    {"i++", [](X& x) { return X::T(X::Id(x.I), Op_Post_Inc); }, "PoI_Integer(i)"},
    {"--i", [](X& x) { return X::T(X::Id(x.I), Op_Pre_Dec); }, "PrD_Integer(i)"},
    {"c++", [](X& x) { return X::T(X::Id(x.C), Op_Post_Inc); }, "PoI_Char(c)"},
    {"++d", [](X& x) { return X::T(X::Id(x.D), Op_Pre_Inc); }, "PrI_Double(d)"},
    {"l--", [](X& x) { return X::T(X::Id(x.L), Op_Post_Dec); }, "PoD_Longint(l)"},
    {"i, j", [](X& x) { return X::T(X::Id(x.I), Op_Comma, X::Id(x.J)); },
     "Comma_Integer(Comma_L_Integer(i) Or Comma_R_Integer(j))"},
    {"c, d", [](X& x) { return X::T(X::Id(x.C), Op_Comma, X::Id(x.D)); },
     "Comma_Double(Comma_L_Char(c) Or Comma_R_Double(d))"},
    {"i = f(2), i + 1",
     [](X& x) {
         return X::T(X::T(X::Id(x.I), Op_Assign, X::Call(x.F, {X::Num(2)})), Op_Comma,
                     X::T(X::Id(x.I), Op_Add, X::Num(1)));
     },
     "Comma_Integer(Comma_L_Integer(SEq_Integer(i, f(2))) Or Comma_R_Integer(i+1))"},
    {"b, i < j",
     [](X& x) { return X::T(X::Id(x.B), Op_Comma, X::T(X::Id(x.I), Op_Lt, X::Id(x.J))); },
     "Comma_Boolean(Comma_L_Boolean(b) Or Comma_R_Boolean(i<j))"},
};
INSTANTIATE_TEST_SUITE_P(SideEffects, Expr_Text, ::testing::ValuesIn(Side_Effects));

const Golden Conditionals[] = {
    {"i ? j : 2", [](X& x) { return X::Cond(X::Id(x.I), X::Id(x.J), X::Num(2)); },
     "If_Then_Else((i<>0), j, 2)"},
    {"i ? c : 2", [](X& x) { return X::Cond(X::Id(x.I), X::Id(x.C), X::Num(2)); },
     "If_Then_Else((i<>0), ShortInt(c), 2)"},
    {"i ? f(1) : g()",
     [](X& x) { return X::Cond(X::Id(x.I), X::Call(x.F, {X::Num(1)}), X::Call(x.G)); },
     "ITE_Bool(ITE_C((i<>0)) And ITE_T(f(1)) Or ITE_E(g{}))"},
    {"i ? (j ? 1 : f(2)) : 3",
     [](X& x) {
         return X::Cond(X::Id(x.I),
                        X::Paren(X::Cond(X::Id(x.J), X::Num(1), X::Call(x.F, {X::Num(2)}))),
                        X::Num(3));
     },
     "ITE_Bool(ITE_C((i<>0)) And ITE_T((ITE_Bool(ITE_C((j<>0)) And ITE_T(1) Or ITE_E(f(2))))) Or "
     "ITE_E(3))"},
    {"i ? d : 1", [](X& x) { return X::Cond(X::Id(x.I), X::Id(x.D), X::Num(1)); },
     "ITE_Bool_Double(ITE_C((i<>0)) And ITE_T_Double(d) Or ITE_E_Double(Float(Longint(1))))"},
    {"i ? \"yes\" : \"no\"", [](X& x) { return X::Cond(X::Id(x.I), X::Str("yes"), X::Str("no")); },
     "Pointer(ITE_Bool_Pointer(ITE_C((i<>0)) And ITE_T_Pointer(StrAddr('yes')) Or "
     "ITE_E_Pointer(StrAddr('no'))))"},
    {"b ? 0 : p", [](X& x) { return X::Cond(X::Id(x.B), X::Num(0), X::Id(x.P)); },
     "Pointer(ITE_Bool_Pointer(ITE_C(b) And ITE_T_Pointer(Nil) Or ITE_E_Pointer(p)))"},
};
INSTANTIATE_TEST_SUITE_P(Conditionals, Expr_Text, ::testing::ValuesIn(Conditionals));

TEST_F(Xlate_Test, RecordsCarryTheResultTypeAndTheFlags) {
    struct Case {
        const char* C;
        Expr_H Tree;
        uint8_t E_Type;
        Node_H Full_Type;
        bool Side_Effect, Bool_Like;
    };
    const semantic::Known_Types& k = K();
    const Case cases[] = {
        {"0", Num(0), semantic::Ty_Integer, k.Int_Type, false, true},
        {"2", Num(2), semantic::Ty_Integer, k.Int_Type, false, false},
        {"b", Id(B), pascal::E_Boolean, Nil_Handle, false, true},
        {"i < j", T(Id(I), Op_Lt, Id(J)), pascal::E_Boolean, Nil_Handle, false, true},
        {"p - q", T(Id(P), Op_Sub, Id(Q)), semantic::Ty_Integer, k.Long_Type, false, false},
        {"i + l", T(Id(I), Op_Add, Id(L)), semantic::Ty_Integer, k.Long_Type, false, false},
        {"f(1)", Call(F, {Num(1)}), semantic::Ty_Integer, k.Int_Type, true, false},
        {"v.x", T(Id(V), Op_Dot, Field("x", Pt)), semantic::Ty_Integer, k.Int_Type, false, false},
        {"'a'", Chr("'a'"), semantic::Ty_Char, k.Char_Type, false, false},
        {"1.5", Real("1.5"), semantic::Ty_Floating, k.Double_Type, false, false},
        {"\"s\"", Str("s"), semantic::Ty_Pointer, k.Char_Ptr_Type, false, false},
        {"i ? 0 : 1", Cond(Id(I), Num(0), Num(1)), semantic::Ty_Integer, k.Int_Type, false, true},
        {"i, j", T(Id(I), Op_Comma, Id(J)), semantic::Ty_Integer, k.Int_Type, true, false},
        {"*p", T(Id(P), Op_Deref), semantic::Ty_Integer, k.Int_Type, false, false},
        {"arr[i]", T(Id(Arr), Op_Subscript, Id(I)), semantic::Ty_Integer, k.Int_Type, false, false},
    };
    for (const Case& c : cases) {
        const pascal::Expr_Type e = Record(c.Tree);
        EXPECT_EQ(e.E_Type, c.E_Type) << c.C;
        EXPECT_EQ(e.Full_Type, c.Full_Type) << c.C;
        EXPECT_EQ(e.Has_Side_Effect, c.Side_Effect) << c.C;
        EXPECT_EQ(e.Is_Bool_Like, c.Bool_Like) << c.C;
    }
}

TEST_F(Xlate_Test, AVariableIsBooleanOnlyWhileEveryUseWasACondition) {
    // b: conditions only. i: a condition and a number. c: never a condition.
    semantic::Could_Be_Bool(true, I);
    semantic::Mark_Not_Bool(true, I);
    EXPECT_TRUE(pascal::Is_Boolean_Var(B));
    EXPECT_FALSE(pascal::Is_Boolean_Var(I));
    EXPECT_FALSE(pascal::Is_Boolean_Var(C));
    EXPECT_EQ(Record(Id(B)).E_Type, pascal::E_Boolean);
    EXPECT_EQ(Record(Id(I)).E_Type, semantic::Ty_Integer);
    // A double or extern variable used as a condition is never made Boolean.
    const Node_H e = Declare("e", semantic::Mk_Class(semantic::Qk_Extern, K().Int_Type));
    semantic::Could_Be_Bool(true, e);
    semantic::Could_Be_Bool(true, D);
    EXPECT_FALSE(pascal::Is_Boolean_Var(e));
    EXPECT_FALSE(pascal::Is_Boolean_Var(D));
}

TEST_F(Xlate_Test, LongTextsAreNeverCut) {
    Expr_H n = Id(I);
    for (int k = 0; k < 120; ++k)
        n = T(n, Op_Add, Id(J));
    std::string want = "i";
    for (int k = 0; k < 120; ++k)
        want += "+j";
    EXPECT_EQ(Text(n), want);
    EXPECT_GT(want.size(), 200u);
    const std::string long_str(300, 'x');
    EXPECT_EQ(Text(Str(long_str)), "StrAddr('" + long_str + "')");
}

TEST_F(Xlate_Test, AnUnknownNodeKindLeavesTheMarkerAndNoType) {
    // An initializer cell is no expression. The translator writes a marker and reports E_No_Type
    // instead of ending the run, and it does the same for the nil node's text.
    const pascal::Expr_Type e = Record(T(Num(1), Op_Init_Cell, Num(2)));
    EXPECT_EQ(Text(T(Num(1), Op_Init_Cell, Num(2))), "<Exp>");
    EXPECT_EQ(e.E_Type, pascal::E_No_Type);
    EXPECT_EQ(Text(storage::Nil_Node), "<Exp>");
}

TEST_F(Xlate_Test, RawOperatorTokensAreInternalErrors) {
    const std::pair<uint8_t, const char*> cases[] = {
        {Cls_Star, "Star Found"}, {Cls_Amp, "Tok_And Found"}, {Cls_Colon, "Tok_Colon Found"},
        {Cls_Inc, "++/-- Found"}, {Cls_Dec, "++/-- Found"},
    };
    for (const auto& [op, message] : cases) {
        const Expr_H n = Num(0);
        storage::Node(n).Op = op;
        try {
            Text(n);
            ADD_FAILURE() << message << " did not end the run";
        } catch (const base::Run_End& e) {
            EXPECT_EQ(e.Code, base::Exit_Failed);
        }
        EXPECT_NE(
            Console().find(
                std::string("ERROR(in internal logic - Please report to the Zarv maintainers) ") +
                message),
            std::string::npos)
            << message;
    }
}

TEST_F(Xlate_Test, DereferencesAndSubscriptsThroughPointersUseTheirGeneratedNames) {
    const Node_H int_ptr = semantic::Unclassify(storage::Rec_View<storage::Var_Rec>(P)->Vtype);
    Name_Type(int_ptr, "P_SInteger");
    Name_Type(semantic::Subscript_Ptr_Type(K().Int_Type), "P_ASIntegerIndexSpan");
    const std::pair<Expr_H, const char*> cases[] = {
        {T(Paren(T(Id(P), Op_Add, Num(1))), Op_Deref), "P_SInteger(PtrInt(p) + Sizeof(Integer))^"},
        {T(T(Id(P), Op_Post_Inc), Op_Deref), "P_SInteger(PoI_Pointer(p, Sizeof(Integer)))^"},
        {T(Id(P), Op_Subscript, Id(I)), "P_ASIntegerIndexSpan(p)^[PtrInt(i)]"},
        {T(Id(P), Op_Subscript, Num(2)), "P_ASIntegerIndexSpan(p)^[2]"},
        {T(Id(P), Op_Subscript, T(Num(1), Op_Neg)), "P_ASIntegerIndexSpan(p)^[PtrInt(-1)]"},
        {T(Id(P), Op_Assign, Num(0)), "P_SInteger(SEq_Pointer(p, Nil))"},
        // A cast to the pointer type goes through its name, and so does what reads
        // through the cast.
        {Cast(int_ptr, Id(S)), "P_SInteger(s)"},
        {T(Paren(Cast(int_ptr, Id(S))), Op_Deref), "P_SInteger(s)^"},
        {Cast(semantic::Mk_Class(semantic::Qk_Const, int_ptr), Id(S)), "P_SInteger(s)"},
        {Cast(semantic::Mk_Ptr(K().Void_Type), Id(P)), "Pointer(p)"},
    };
    for (const auto& [tree, want] : cases)
        EXPECT_EQ(Text(tree), want);
}

TEST_F(Xlate_Test, PassOneNamesThePointerTypesThatTheTextReachesThrough) {
    Set_Pass(base::Pass::I);
    const Node_H ulong_ptr = semantic::Mk_Ptr(K().Ulong_Type);
    const Node_H w = Declare("w", ulong_ptr);
    auto needs_name = [](Node_H t) {
        return storage::Rec_View<storage::Type_Rec>(t)->Needs_Name != 0;
    };
    ASSERT_FALSE(needs_name(ulong_ptr));
    // *w and w[0] need no name; *(w+1) and *w++ do.
    semantic::Name_Deref_Operand(Id(w), ulong_ptr);
    EXPECT_FALSE(needs_name(ulong_ptr));
    semantic::Name_Deref_Operand(Paren(T(Id(w), Op_Add, Num(1))), ulong_ptr);
    EXPECT_TRUE(needs_name(ulong_ptr));

    // w[i] makes the subscript array of unsigned long, counted to Index_Span.
    const Node_H before = semantic::Class_Head(semantic::Ty_Array);
    semantic::Name_Subscript(ulong_ptr, Num(0));
    EXPECT_EQ(semantic::Class_Head(semantic::Ty_Array), before);
    semantic::Name_Subscript(ulong_ptr, Id(I));
    const Node_H arr = semantic::Class_Head(semantic::Ty_Array);
    ASSERT_NE(arr, before);
    const storage::Rec_View<storage::Type_Rec> a(arr);
    EXPECT_EQ(a->Elem_Type(), K().Ulong_Type);
    EXPECT_NE(a->Elem_Count(), 0);
    EXPECT_EQ(storage::Str_To_Text(a->Dim_Str()), "Index_Span");
    const Node_H ptr = semantic::Subscript_Ptr_Type(K().Ulong_Type);
    EXPECT_EQ(storage::Rec_View<storage::Type_Rec>(ptr)->Ptr_To(), arr);
    EXPECT_TRUE(needs_name(ptr));
    // The open array of the declarations stays apart.
    EXPECT_NE(arr, semantic::Mk_Array(K().Ulong_Type, 0, Nil_Str));
}

} // namespace

namespace {

TEST_F(Xlate_Test, AnInitialValueIsTranslatedAndConvertedToItsVariable) {
    auto init = [](Node_H v, Expr_H tree) {
        storage::Edit_Rec<storage::Var_Rec>(v, [tree](storage::Var_Rec& r) { r.Init_Code = tree; });
        return pascal::Init_Value_Text(v);
    };
    EXPECT_EQ(init(C, Num(65)), "Char(65)");
    EXPECT_EQ(init(D, Id(I)), "Float(Longint(i))");
    EXPECT_EQ(init(P, Num(0)), "Nil");
    EXPECT_EQ(init(P, Macro("NULL", "0")), "Nil");
    EXPECT_EQ(init(I, Macro("NULL", "0")), "NULL");
    EXPECT_EQ(init(B, Num(1)), "True");
    EXPECT_EQ(init(I, T(Id(C), base::Op_Add, Num(1))), "ShortInt(c)+1");
}

} // namespace

namespace {

// The declaration and the uses of a variable agree on Boolean.
TEST_F(Xlate_Test, ABooleanVariableIsDeclaredAndUsedAsBoolean) {
    semantic::Could_Be_Bool(true, I);
    semantic::Mark_Not_Bool(true, I);
    output::Init_Writer();
    pascal::Init_Print();
    ASSERT_TRUE(output::Open_P_File("decl.pas"));
    for (Node_H v : {B, I}) {
        pascal::Print_Decl(v);
        output::Out_P_Newline();
    }
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("decl.pas"), "b : Boolean\ni : Integer { Used In Boolean Context }\n");
    EXPECT_EQ(Record(Id(B)).E_Type, pascal::E_Boolean);
    EXPECT_EQ(Bool_Text(Id(B)), "b");
    EXPECT_EQ(Bool_Text(Id(I)), "(i<>0)");
}

} // namespace

namespace {

// What Pass I makes or marks is named at its end, and Pass III casts through it.
TEST_F(Xlate_Test, TheGeneratedTypeNamesOfPassOneReachTheText) {
    Set_Pass(base::Pass::I);
    const Node_H ulong_ptr = semantic::Mk_Ptr(K().Ulong_Type);
    const Node_H w = Declare("w", ulong_ptr);
    semantic::Name_Deref_Operand(T(Id(w), Op_Post_Inc), ulong_ptr);
    semantic::Name_Subscript(ulong_ptr, Id(I));
    semantic::Do_Typedefs();
    Set_Pass(base::Pass::III);
    EXPECT_EQ(Text(T(T(Id(w), Op_Post_Inc), Op_Deref)),
              "P_UnsLongint(PoI_Pointer(w, Sizeof(Longint)))^");
    EXPECT_EQ(Text(T(Id(w), Op_Subscript, Id(J))), "P_AUnsLongintIndexSpan(w)^[PtrInt(j)]");
    // The Type section declares the array from 0, apart from the open array.
    output::Init_Writer();
    ASSERT_TRUE(output::Open_P_File("types.pas"));
    pascal::Print_Ft(
        storage::Rec_View<storage::Type_Rec>(semantic::Subscript_Ptr_Type(K().Ulong_Type))
            ->Ptr_To());
    output::Out_P_Newline();
    pascal::Print_Ft(semantic::Mk_Array(K().Ulong_Type, 0, Nil_Str));
    output::Out_P_Newline();
    output::Close_P_File();
    EXPECT_EQ(Dir.Read("types.pas"),
              "Array [0..Index_Span-1] Of Ulongint\nArray [-2..2] Of Ulongint\n");
}

} // namespace
