// The token adapter between the lexer and the parser: token numbers, the values it
// fills in, the literal subkind and the member-name flag.
#include <gtest/gtest.h>

#include <string>

#include "base/options.h"
#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "parser/parse.h"
#include "pascal/skeleton.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"
#include "test_support.h"

namespace {

struct Token_Adapter : zarv_test::Front_End_Test {
    void SetUp() override {
        Front_End_Test::SetUp();
        frontend::Init_Lexer();
        frontend::Pre_Init();
        parser::Init_Parser();
    }
    void TearDown() override {
        frontend::Close_Source();
        Front_End_Test::TearDown();
    }
    void Open(const std::string& text) {
        Dir.Write("t.c", text);
        ASSERT_TRUE(frontend::Open_Source("t.c"));
    }
};

TEST_F(Token_Adapter, GivesClassPlus259AndZeroAtEndOfFile) {
    Open("int ( ; x\n");
    parser::Parse_Value v;
    EXPECT_EQ(parser::Get_Parse_Token(v), 8 + 259);
    EXPECT_EQ(v.Tok_Class, 8);
    EXPECT_EQ(parser::Get_Parse_Token(v), 32 + 259);
    EXPECT_EQ(parser::Get_Parse_Token(v), 65 + 259);
    EXPECT_EQ(parser::Get_Parse_Token(v), 83 + 259);
    EXPECT_EQ(storage::Str_To_Text(v.Name()), "x");
    EXPECT_EQ(storage::Tok(v.Tok_Cell).Class, 83);
    EXPECT_EQ(parser::Get_Parse_Token(v), 0);
    EXPECT_EQ(v.Tok_Class, 93);
}

TEST_F(Token_Adapter, LiteralsCarryTheirTextAndSubkind) {
    Open("017 12 1.5 0X1F 'c' \"ab\"\n");
    struct Case {
        const char* text;
        uint8_t subkind;
    };
    const Case cases[] = {{"017", 1}, {"12", 2}, {"1.5", 3}, {"0X1F", 4}, {"'c'", 6}, {"ab", 7}};
    for (const Case& c : cases) {
        parser::Parse_Value v;
        EXPECT_EQ(parser::Get_Parse_Token(v), 82 + 259) << c.text;
        EXPECT_EQ(storage::Str_To_Text(v.Name()), c.text);
        EXPECT_EQ(parser::Par().Lit_Subkind, c.subkind) << c.text;
    }
}

TEST_F(Token_Adapter, MarksTheTokenAfterAMemberOperator) {
    Open("p->m . n q\n");
    parser::Parse_Value v;
    // The flag is read before each of the six tokens p, ->, m, ., n and q, so it is true just
    // before m and n and false again before q.
    const bool after[] = {false, false, true, false, true, false};
    for (bool want_before : after) {
        EXPECT_EQ(parser::Par().After_Member_Op, want_before);
        parser::Get_Parse_Token(v);
    }
    EXPECT_EQ(v.Tok_Class, 83);
    EXPECT_EQ(parser::Get_Parse_Token(v), 0);
}

} // namespace
