#include <gtest/gtest.h>

#include <string>

#include "storage/string_store.h"

namespace {

using namespace storage;

struct Strings : ::testing::Test {
    void SetUp() override { Str_Init(); }
};

TEST_F(Strings, MakingGivesTheTextBack) {
    Str_H a, b, c, d;
    Init_Str(a);
    Init_Str_Ch(b, 'x');
    Text_To_Str(c, "hello");
    Clone_Str(c, d);
    Str_H e = Mk_Str_Ptr("abcdefgh", 3);
    EXPECT_NE(a, Nil_Str);
    EXPECT_EQ(Str_Len(a), 0u);
    EXPECT_EQ(Str_To_Text(b), "x");
    EXPECT_EQ(Str_To_Text(c), "hello");
    EXPECT_EQ(Str_To_Text(d), "hello");
    EXPECT_NE(c, d);
    EXPECT_EQ(Str_To_Text(e), "abc");
}

TEST_F(Strings, AppendingAcrossChunkBoundaries) {
    Str_H s;
    Init_Str(s);
    std::string expect;
    for (int i = 0; i < 40; ++i) {
        char ch = static_cast<char>('a' + i % 26);
        Cat_Char(s, ch);
        expect.push_back(ch);
        ASSERT_EQ(Str_To_Text(s), expect);
    }
    Str_H t;
    Text_To_Str(t, "12345678");
    Cat_Str(s, t);
    Cat_Text(s, "9");
    Cat_Str(s, Nil_Str);
    Cat_Str(s, s);
    expect += "123456789";
    expect += expect;
    EXPECT_EQ(Str_To_Text(s), expect);
}

TEST_F(Strings, LongTextsAreKeptWhole) {
    std::string text(300, 'q');
    text[299] = 'z';
    Str_H s;
    Text_To_Str(s, text);
    EXPECT_EQ(Str_Len(s), 300u);
    EXPECT_EQ(Str_To_Text(s), text);
}

TEST_F(Strings, NilIsTheEmptyString) {
    Str_H empty, a;
    Init_Str(empty);
    Text_To_Str(a, "a");
    EXPECT_TRUE(Str_Equal(Nil_Str, Nil_Str));
    EXPECT_TRUE(Str_Equal(Nil_Str, empty));
    EXPECT_TRUE(Str_Equal(empty, Nil_Str));
    EXPECT_FALSE(Str_Equal(Nil_Str, a));
    EXPECT_FALSE(Str_Equal(a, Nil_Str));
    EXPECT_EQ(Str_Len(Nil_Str), 0u);
    EXPECT_EQ(Str_To_Text(Nil_Str), "");
    Cat_Char(Nil_Str, 'x'); // nothing to append to
    EXPECT_EQ(Str_Len(Nil_Str), 0u);
}

TEST_F(Strings, Comparisons) {
    Str_H a, b, c;
    Text_To_Str(a, "abcdefghi");
    Text_To_Str(b, "abcdefghi");
    Text_To_Str(c, "abcdefghj");
    EXPECT_TRUE(Str_Equal(a, b));
    EXPECT_FALSE(Str_Equal(a, c));
    EXPECT_TRUE(Str_Equal_Chars("abcdefghi", 9, a));
    EXPECT_FALSE(Str_Equal_Chars("abcdefgh", 8, a));
    EXPECT_TRUE(Str_Equal_Text(a, "abcdefghi"));
    EXPECT_FALSE(Str_Equal_Text(a, "abcdefghij"));
    EXPECT_FALSE(Str_Equal_Text(a, "abcdefghx"));
}

TEST_F(Strings, FreedStringsAreReused) {
    Str_H a, b;
    Text_To_Str(a, "a string of three chunks");
    Text_To_Str(b, "kept");
    const Str_H freed = a;
    const uint32_t made = Str_Handles_Made();
    Zap_Str(a);
    EXPECT_EQ(a, Nil_Str);
    EXPECT_FALSE(Str_Live(freed));
    Str_H c;
    Text_To_Str(c, "new");
    EXPECT_EQ(c, freed);
    EXPECT_EQ(Str_Handles_Made(), made);
    EXPECT_EQ(Str_To_Text(c), "new");
    EXPECT_EQ(Str_To_Text(b), "kept");
    // A second free of the same handle does not put it on the free list twice.
    Str_H again = freed, copy = freed;
    Zap_Str(again);
    Zap_Str(copy);
    Str_H d, e;
    Init_Str(d);
    Init_Str(e);
    EXPECT_NE(d, e);
}

TEST_F(Strings, CursorWalksPeeksPokesAndSavesOneCopy) {
    Str_H s;
    Text_To_Str(s, "abcdefghijk");
    Open_Str(s);
    std::string read;
    for (int i = 0; i < 9; ++i)
        read.push_back(Next_Str_Char());
    EXPECT_EQ(read, "abcdefghi");
    EXPECT_EQ(Peek_Str_Char(), 'j');
    Poke_Str_Char('J');
    Save_Str_Cursor();
    EXPECT_EQ(Next_Str_Char(), 'J');
    EXPECT_EQ(Next_Str_Char(), 'k');
    EXPECT_EQ(Next_Str_Char(), '\0');
    EXPECT_EQ(Peek_Str_Char(), '\0');
    Poke_Str_Char('!'); // nothing left to overwrite
    Restore_Str_Cursor();
    EXPECT_EQ(Next_Str_Char(), 'J');
    EXPECT_EQ(Str_To_Text(s), "abcdefghiJk");

    Open_Str(Nil_Str);
    EXPECT_EQ(Next_Str_Char(), '\0');
}

TEST_F(Strings, CatstrAndStrToTextLeaveTheCursorAlone) {
    Str_H s, t;
    Text_To_Str(s, "xyz");
    Text_To_Str(t, "tail");
    Open_Str(s);
    Next_Str_Char();
    Cat_Str(t, s);
    Str_To_Text(t);
    EXPECT_EQ(Next_Str_Char(), 'y');
    EXPECT_EQ(Str_To_Text(t), "tailxyz");
}

TEST_F(Strings, CursorOfAFreedStringReadsNothing) {
    Str_H s;
    Text_To_Str(s, "gone");
    Open_Str(s);
    Zap_Str(s);
    EXPECT_EQ(Next_Str_Char(), '\0');
}

TEST(StringHash, KnownValuesAndAgreement) {
    Str_Init();
    struct Case {
        std::string Text;
        int Hash;
    };
    const Case cases[] = {
        {"", 1},
        {"a", 98},
        {"ab", 161},
        {"abcdefghij", 350},
        {"abcdefgh", ((16 * 8 + 'h' * 'a') % 65536) % 521 + 1},
        {std::string(1, '\xff'), 255 % 521 + 1},
        {"\xff\xff", ((16 * 2 + 255 * 255) % 65536) % 521 + 1},
    };
    for (const Case& c : cases) {
        Str_H s;
        Text_To_Str(s, c.Text);
        EXPECT_EQ(Text_Hash(c.Text), c.Hash) << c.Text;
        EXPECT_EQ(Str_Hash(s), c.Hash) << c.Text;
        EXPECT_EQ(Chars_Hash(c.Text.data(), static_cast<uint32_t>(c.Text.size())), c.Hash);
    }
    EXPECT_EQ(Str_Hash(Nil_Str), 1);
    // Very long texts still land in 1 to 521.
    std::string big(70000, 'm');
    int h = Text_Hash(big);
    EXPECT_EQ(h, static_cast<int>(((16u * 70000u + 'm' * 'm') % 65536u) % 521u) + 1);
}

} // namespace
