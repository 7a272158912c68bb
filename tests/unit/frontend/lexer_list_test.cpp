// The token list as the preprocessor sees it: operator tokens that touch after an
// expansion, and the list operations on links.
#include <vector>

#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "lexer_dump.h"
#include "test_support.h"
#include "storage/ident_table.h"

using zarv_test::Lexer_Test;
using zarv_test::Show_Token;
using namespace frontend;

namespace {

// Puts an operator cell at the link, as a macro expansion would leave it.
Tok_H Insert_Op(Link l, uint8_t cls, bool white) {
    const Tok_H t = storage::Mk_Tok(cls, Sub_None, Tok_Name(cls), white, Tok_At(l));
    storage::Tok(l).Next = t;
    return t;
}

std::string Rest() {
    std::string out;
    for (;;) {
        Tok_H t = Get_Token();
        if (storage::Tok(t).Class == Cls_Eof) return out;
        if (!out.empty()) out += " | ";
        out += Show_Token(t);
    }
}

struct Merge_Case {
    bool Ansi, Merge;
    std::vector<uint8_t> Ops;
    bool Second_White;
    const char* Expect;
};

// Touching operators join by default, blanks or Ansi_Mode keep them apart, and Merge_Ops joins
// them in spite of either. Joining takes the longest operator from the left: < < = becomes <<=,
// while & & & becomes && and &, and ! = = gives != and a single =.
const Merge_Case Merge_Cases[] = {
    {false, false, {Cls_Minus, Cls_Assign}, false, "73 -= | 83 x"},
    {true, false, {Cls_Minus, Cls_Assign}, false, "37 - | 71 = | 83 x"},
    {true, true, {Cls_Minus, Cls_Assign}, false, "73 -= | 83 x"},
    {false, false, {Cls_Minus, Cls_Assign}, true, "37 - | 71w = | 83 x"},
    {false, true, {Cls_Minus, Cls_Assign}, true, "73 -= | 83 x"},
    {false, false, {Cls_Minus, Cls_Gt}, false, "61 -> | 83 x"},
    {false, false, {Cls_Lt, Cls_Lt, Cls_Assign}, false, "75 <<= | 83 x"},
    {false, false, {Cls_Amp, Cls_Amp, Cls_Amp}, false, "55 && | 44 & | 83 x"},
    {false, false, {Cls_Not, Cls_Assign, Cls_Assign}, false, "54 != | 71 = | 83 x"},
    {false, false, {Cls_Assign, Cls_Assign}, false, "53 == | 83 x"},
    {false, false, {Cls_Star, Cls_Slash}, false, "39 * | 42 / | 83 x"},
};

class Merge_Table : public Lexer_Test, public ::testing::WithParamInterface<Merge_Case> {};

TEST_P(Merge_Table, TouchingOperatorsFromTheList) {
    const Merge_Case& c = GetParam();
    base::Edit_Opt().Ansi_Mode = c.Ansi;
    base::Edit_Opt().Merge_Ops = c.Merge;
    Start(" x");
    Link l = Lex().Tok_Head;
    for (size_t i = 0; i < c.Ops.size(); ++i)
        l = Insert_Op(l, c.Ops[i], i > 0 && c.Second_White);
    EXPECT_EQ(Rest(), c.Expect);
}

INSTANTIATE_TEST_SUITE_P(Lexer, Merge_Table, ::testing::ValuesIn(Merge_Cases));

// The line end makes = white, which keeps it apart by default. Joined, the operator keeps the
// white flag of -, and b shows none although a blank precedes it.
TEST_F(Lexer_Test, MergeAcrossALineEndOnlyWithO) {
    EXPECT_EQ(Tokens("a -\n= b"), "83 a | 37w - | 71w = | 83w b");
    base::Edit_Opt().Merge_Ops = true;
    EXPECT_EQ(Tokens("a -\n= b"), "83 a | 73w -= | 83 b");
}

// The joined string is five bytes, a 0 b 0 c, where \x without digits supplies the second zero; a
// join that stopped at a zero byte would lose the rest.
TEST_F(Lexer_Test, StringsJoinAcrossLinesAndKeepTheirBytes) {
    EXPECT_EQ(Tokens("\"a\\0b\"\n\n \"\\x\" \"c\" x"), "82.7 a\\000b\\000c | 83 x");
    EXPECT_NE(Console().find("WARNING No digits in \\x escape sequence"), std::string::npos);
}

TEST_F(Lexer_Test, SkipLineStopsAtTheLineEnd) {
    Start("a b c\nd");
    Link l = Lex().Tok_Head;
    Skip_Line(l);
    EXPECT_EQ(storage::Tok(Tok_At(l)).Class, Cls_Eol);
    // The skipped tokens are gone from the list, and the line end itself does not reach the caller
    // of Get_Token.
    EXPECT_EQ(Rest(), "83w d");
}

TEST_F(Lexer_Test, SkipToStopsAtAClassOfTheSet) {
    Start("a b , c");
    Link l = Lex().Tok_Head;
    Class_Set set;
    set.set(Cls_Comma);
    Skip_To(l, set);
    EXPECT_EQ(Rest(), "64w , | 83w c");
}

TEST_F(Lexer_Test, SkipLineKeepsTheEndOfFile) {
    Start("a");
    Link l = Lex().Tok_Head;
    Skip_Line(l); // the line end
    Remove_Tok(l);
    // No line end is left now, so the skip has to stop at the end of file instead of running past
    // it.
    Skip_Line(l);
    EXPECT_EQ(storage::Tok(Tok_At(l)).Class, Cls_Eof);
}

TEST_F(Lexer_Test, NextSkipEolDropsLineEndsAndMarksTheTokenWhite) {
    Start("(\n\n x)");
    Link l = Lex().Tok_Head;
    Raw_Token(l);
    Tok_H paren = Tok_At(l);
    Next_Skip_Eol(paren);
    EXPECT_EQ(Show_Token(Tok_At(paren)), "83w x");
    Tok_H x = Tok_At(paren);
    Next_Skip_Eol(x);
    EXPECT_EQ(Show_Token(Tok_At(x)), "59 )");
}

TEST_F(Lexer_Test, ClassTextsComeFromTheTable) {
    Start("");
    EXPECT_EQ(Tok_Class_Text(Cls_Eof), "<eof>");
    EXPECT_EQ(Tok_Class_Text(Cls_Ident), "<identifier>");
    EXPECT_EQ(Tok_Class_Text(Cls_Literal), "<literal>");
    EXPECT_EQ(Tok_Class_Text(Cls_Type_Name), "<typedefname>");
    EXPECT_EQ(Tok_Class_Text(Cls_Plus2), "+");
    EXPECT_EQ(Tok_Class_Text(Cls_Minus2), "-");
    EXPECT_EQ(Tok_Class_Text(Cls_Star2), "*");
    EXPECT_EQ(Tok_Class_Text(Cls_Amp2), "&");
    EXPECT_EQ(Tok_Class_Text(Cls_Define), "define");
    EXPECT_EQ(Tok_Class_Text(Cls_Message), "message");
    EXPECT_EQ(Tok_Class_Text(Cls_While), "while");
    EXPECT_EQ(Tok_Class_Text(Cls_Near), "near");
    EXPECT_EQ(Tok_Class_Text(Cls_Pascal), ""); // not a keyword of the default vendor
    EXPECT_EQ(Lex().Defined_Str, Tok_Name(Cls_Defined));
    // The keyword classes run without a gap from 0 to Cls_Sizeof; directive names such as define
    // lie outside and are scanned as plain identifiers.
    for (int c = 0; c <= Cls_Sizeof; ++c)
        EXPECT_TRUE(Lex().Keyword_Set.test(c)) << c;
    EXPECT_FALSE(Lex().Keyword_Set.test(Cls_Define));
}

TEST_F(Lexer_Test, DirectiveLinesLeaveNoTokens) {
    // Directive lines leave no tokens of their own; only the constant X is left.
    EXPECT_EQ(Tokens("#define X 1\n  # if X\nX\n#endif\n"), "82.9w X");
    EXPECT_EQ(Console(), "");
}

TEST_F(Lexer_Test, PassesSeeTheSameTokensAfterTheReset) {
    Start("#\na\n");
    EXPECT_EQ(Rest(), "83w a");
    Close_Source();
    // Start() is not called for the second pass, so the flag is set by hand: the # on the first
    // line is a null directive only at a line start and would otherwise be reported as not first
    // token.
    Edit_Lex().At_Line_Start = true;
    ASSERT_TRUE(Open_Source("t.c"));
    EXPECT_EQ(Rest(), "83w a");
    EXPECT_EQ(Console(), "");
}

TEST_F(Lexer_Test, MacroBodyTouchingTheTextMergesExceptUnderS) {
    EXPECT_EQ(Tokens("#define M -\nx M= y"), "83w x | 73w -= | 83w y");
    base::Edit_Opt().Ansi_Mode = true;
    EXPECT_EQ(Tokens("#define M -\nx M= y"), "83w x | 37w - | 71 = | 83w y");
}

TEST_F(Lexer_Test, EmptyExpansionLeavesItsBlankWithTheNextToken) {
    EXPECT_EQ(Tokens("#define E\nx - E= y"), "83w x | 37w - | 71w = | 83w y");
}

// Every pass sees the same tokens, so an array bounded by N has one type in all.
TEST_F(Lexer_Test, ConstantMacroIsANamedLiteralInEveryPass) {
    Start("#define N 0x1F\nx = N;\n");
    EXPECT_EQ(Rest(), "83w x | 71w = | 82.9w N | 65 ;");
    Close_Source();
    zarv_test::Next_Pass();
    ASSERT_TRUE(Open_Source("t.c"));
    EXPECT_EQ(Rest(), "83w x | 71w = | 82.9w N | 65 ;");
}

} // namespace
