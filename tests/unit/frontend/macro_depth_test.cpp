// Macro expansion at sizes that follow the input: chains of definitions, calls
// nested in arguments and long parameter lists expand completely, and expansion
// nested past its limit stops the translation with a message.
#include <string>

#include "base/run_end.h"
#include "frontend/lexer.h"
#include "lexer_dump.h"
#include "frontend/reader.h"
#include "storage/ident_table.h"
#include "prep_messages.h"

using zarv_test::Lexer_Test;
using zarv_test::Messages;
using namespace frontend;

namespace {

// "#define a0 1" and each ai defined as ai-1.
std::string Chain(int n) {
    std::string text = "#define a0 1\n";
    for (int i = 1; i <= n; ++i)
        text += "#define a" + std::to_string(i) + " a" + std::to_string(i - 1) + "\n";
    return text;
}

// "#define a0 x" and each ai defined as two ai-1: ai expands to 2^i tokens.
std::string Doubling(int n) {
    std::string text = "#define a0 x\n";
    for (int i = 1; i <= n; ++i)
        text += "#define a" + std::to_string(i) + " a" + std::to_string(i - 1) + " a" +
                std::to_string(i - 1) + "\n";
    return text;
}

// f(f(...f(1)...)) with n calls.
std::string Nested_Calls(int n) {
    std::string s = "#define f(x) x\n";
    for (int i = 0; i < n; ++i)
        s += "f(";
    s += "1";
    s.append(static_cast<size_t>(n), ')');
    return s;
}

TEST_F(Lexer_Test, ChainOfObjectMacrosExpandsToItsEnd) {
    EXPECT_EQ(Tokens(Chain(40000) + "a40000"), "82.2w 1");
    EXPECT_EQ(Messages(Console()), "");
}

TEST_F(Lexer_Test, ChainOfFunctionMacrosExpandsToItsEnd) {
    // g0(x) is 1; gi(x) is gi-1(x).
    std::string text = "#define g0(x) x\n";
    for (int i = 1; i <= 20000; ++i)
        text += "#define g" + std::to_string(i) + "(x) g" + std::to_string(i - 1) + "(x)\n";
    EXPECT_EQ(Tokens(text + "g20000(7)"), "82.2w 7");
    EXPECT_EQ(Messages(Console()), "");
}

TEST_F(Lexer_Test, CallsNestedInArgumentsExpandToTheInnermost) {
    EXPECT_EQ(Tokens(Nested_Calls(4000)), "82.2w 1");
    EXPECT_EQ(Messages(Console()), "");
    // A body that keeps its argument in parentheses: each level's rescan steps over
    // the expansion of the level inside.
    const int n = 4000;
    std::string text = "#define n(x) (x)\n", expect = "32w ( | ";
    for (int i = 0; i < n; ++i)
        text += "n(";
    text += "1";
    text.append(static_cast<size_t>(n), ')');
    for (int i = 1; i < n; ++i)
        expect += "32 ( | ";
    expect += "82.2 1";
    for (int i = 1; i < n; ++i)
        expect += " | 59 )";
    EXPECT_EQ(Tokens(text), expect + " | 59 )");
    // The same calls with a body that uses its argument twice: nothing is taken
    // away from the copy the second use needs.
    text = "#define d(x) x x\n";
    for (int i = 0; i < 3; ++i)
        text += "d(";
    text += "5)))";
    EXPECT_EQ(Tokens(text), "82.2w 5 | 82.2w 5 | 82.2w 5 | 82.2w 5 | 82.2w 5 | 82.2w 5 | "
                            "82.2w 5 | 82.2w 5");
}

TEST_F(Lexer_Test, ExpansionNestedPastTheLimitStopsTheTranslation) {
    int code = 0;
    try {
        Tokens(Nested_Calls(100001));
    } catch (const base::Run_End& e) {
        code = e.Code;
    }
    EXPECT_EQ(code, base::Exit_Failed);
    EXPECT_EQ(Messages(Console()), "E Macro expansion too deep");
}

// The tokens of a text, counted to the end of the file; the exit code of the run's
// end when the translation stopped.
struct Count {
    uint64_t Tokens = 0;
    int Code = 0;
};

struct Expansion_Budget : Lexer_Test {
    Count Count_Tokens(const std::string& text) {
        Count c;
        Start(text);
        try {
            while (storage::Tok(Get_Token()).Class != Cls_Eof)
                ++c.Tokens;
        } catch (const base::Run_End& e) {
            c.Code = e.Code;
        }
        Close_Source();
        return c;
    }
};

// Definitions that double at every level stop the translation once the tokens made
// for one macro of the text, or for one line, pass their budget; the same expansions
// spread over lines are made in full.
TEST_F(Expansion_Budget, ExpansionPastItsBudgetStopsTheTranslation) {
    struct Case {
        const char* Use;
        uint64_t Tokens; // counted before the end
        bool Stops;
    };
    const Case cases[] = {
        {"a30", 0, true},                    // 2^30 tokens
        {"a20", 0, true},                    // 2^20 tokens, made in over 3 million copies
        {"a19 a19 a19", 2 << 19, true},      // each within budget, the line past it
        {"a19 a19\na19 a19", 4 << 19, false}, // the next line starts afresh
    };
    for (const Case& c : cases) {
        const Count n = Count_Tokens(Doubling(30) + c.Use + "\n");
        EXPECT_EQ(n.Tokens, c.Tokens) << c.Use;
        EXPECT_EQ(n.Code, c.Stops ? base::Exit_Failed : 0) << c.Use;
        EXPECT_EQ(Messages(Console()), c.Stops ? "E Macro expansion too large" : "") << c.Use;
    }
}

TEST_F(Lexer_Test, LongParameterListFindsEachArgument) {
    const int n = 10000;
    std::string params, args;
    for (int i = 0; i < n; ++i) {
        params += (i ? ",p" : "p") + std::to_string(i);
        args += (i ? "," : "") + std::to_string(i + 1);
    }
    EXPECT_EQ(Tokens("#define m(" + params + ") p9999 p0 p5000\nm(" + args + ")"),
              "82.2w 10000 | 82.2w 1 | 82.2w 5001");
    EXPECT_EQ(Messages(Console()), "");
}

} // namespace
