// The lexer's own bookkeeping on the common path: the identifier entry it
// remembers for each name string, and the token cells it reuses.
#include <algorithm>
#include <string>
#include <vector>

#include "frontend/lexer.h"
#include "frontend/reader.h"
#include "lexer_dump.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"
#include "test_support.h"

using zarv_test::Lexer_Test;
using namespace frontend;

namespace {

using Lexer_Entries = Lexer_Test;

// The names of the tokens of a text, in order, without the end of file.
std::vector<Str_H> Names(const std::string& text, Lexer_Test& t) {
    t.Start(text);
    std::vector<Str_H> names;
    for (int guard = 0; guard < 1000; ++guard) {
        const Tok_H cell = Get_Token();
        if (storage::Tok(cell).Class == Cls_Eof) break;
        names.push_back(storage::Tok(cell).Name);
    }
    Close_Source();
    return names;
}

// Every kind of string handle gets the entry Find_Name gives, asked twice so that
// the second answer comes from what the first one remembered.
TEST_F(Lexer_Entries, EntryOfANameAgreesWithFindName) {
    const std::vector<Str_H> names = Names("alpha while beta alpha", *this);
    ASSERT_EQ(names.size(), 4u);
    const Str_H same_text = storage::Mk_Str_Ptr("beta", 4);
    const Str_H never_interned = storage::Mk_Str_Ptr("gamma", 5);
    const struct {
        const char* What;
        Str_H Name;
    } cases[] = {
        {"an identifier's own name", names[0]},
        {"a keyword", names[1]},
        {"the same identifier again", names[3]},
        {"another string of an identifier's text", same_text},
        {"a text never interned", never_interned},
        {"nil", Nil_Str},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const Ident_H expect = storage::Find_Name(c.Name);
        EXPECT_EQ(Entry_Of_Name(c.Name), expect);
        EXPECT_EQ(Entry_Of_Name(c.Name), expect);
    }
    EXPECT_NE(Entry_Of_Name(names[0]), Nil_Ident);
    EXPECT_EQ(Entry_Of_Name(never_interned), Nil_Ident);
}

// A name remembered before the identifier table was emptied is not trusted: the
// handle may name another text by then, or no entry at all.
TEST_F(Lexer_Entries, RememberedEntryIsNotTrustedAfterTheTableIsEmptied) {
    const std::vector<Str_H> names = Names("first second third", *this);
    ASSERT_EQ(names.size(), 3u);
    storage::Hash_Init();
    storage::Str_Init();
    // Plain strings take the old handles again, with other texts, and as many
    // entries as before are made after them, so every old entry index is in use.
    uint32_t highest = 0;
    for (const Str_H s : names)
        highest = std::max(highest, s.Index());
    for (Str_H s = Nil_Str; s.Index() < highest;)
        s = storage::Mk_Str_Ptr("p", 1);
    for (uint32_t i = 0; i <= highest; ++i)
        storage::Intern_Text("n" + std::to_string(i));
    for (const Str_H s : names) {
        SCOPED_TRACE(s.Index());
        EXPECT_EQ(Entry_Of_Name(s), storage::Find_Name(s));
        EXPECT_EQ(Entry_Of_Name(s), Nil_Ident);
    }
}

// The parser's tokens come and go one at a time: a long stream keeps as many
// token cells in use as a short one.
TEST_F(Lexer_Entries, TokenCellsInUseDoNotGrowWithTheStream) {
    auto cells_after = [this](int tokens) {
        std::string text;
        for (int i = 0; i < tokens; ++i)
            text += (i % 3 == 0) ? "a " : (i % 3 == 1) ? "+ " : "1\n";
        Start(text);
        for (int guard = 0; guard < 100000; ++guard)
            if (storage::Tok(Get_Token()).Class == Cls_Eof) break;
        Close_Source();
        return storage::Ident_St.Cells.In_Use();
    };
    EXPECT_EQ(cells_after(3000), cells_after(30));
}

} // namespace
