// Passes II and III take Pass I's token stream instead of reading the file again:
// each run here is made twice, replaying and reading, and must say and write the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/token_replay.h"
#include "test_support.h"

using zarv_test::Env_Setting;
using zarv_test::Run_In_Process;
using zarv_test::Temp_Dir;

namespace {

struct Replay_Case {
    const char* Name;
    const char* Source;      // prog.c
    const char* Header;      // inc.h, when not null
    const char* Switches;    // one switch or empty
    bool Kept;               // the stream serves the later passes
};

// What a run leaves: its exit code, its console and the Pascal files.
std::string Run_Once(const Temp_Dir& t, const Replay_Case& c, bool replay) {
    frontend::Allow_Replay(replay);
    std::vector<std::string> params = {"prog.c"};
    if (*c.Switches) params.emplace_back(c.Switches);
    const auto r = Run_In_Process(params);
    std::string all = std::to_string(r.Code) + "\n" + r.Out;
    for (const char* f : {"prog.pas", "progu.pas"})
        all += std::string("== ") + f + "\n" + (t.Exists(f) ? t.Read(f) : "(none)");
    frontend::Allow_Replay(true);
    return all;
}

// Lines enough for a second row of progress dots.
std::string Many_Lines() {
    std::string s;
    for (int i = 0; i < 60; ++i) s += "int v" + std::to_string(i) + ";\n";
    return s;
}

const std::string Dots_Source = "#include \"inc.h\"\n" + Many_Lines() +
                                "int main() { return v1 + h; }\n";

// A comment of many lines read while the progress dots run on, then a header and a
// line comment.
std::string Long_Comment() {
    std::string s = "int a;\n/* first {line}\n";
    for (int i = 0; i < 70; ++i) s += "   line " + std::to_string(i) + "\n";
    return s + "*/\n#include \"inc.h\"\n// after\nint main() { return a; }\n";
}
const std::string Comment_Source = Long_Comment();

const Replay_Case Cases[] = {
    {"LongCommentAmongProgressDots", Comment_Source.c_str(), "int h;\n", "", true},
    {"CommentsCopiedInPass3",
     "/* head {braced} */\n#include \"inc.h\"\n// line comment\n"
     "int main() { /* two\n lines */ int i = 1; /*$X*/ return i; }\n",
     "/* header comment, not copied */\nint h;\n", "", true},
    {"SkippedTextCopiedWithA",
     "#if 0\nskipped /* c */ text }\n#else\nint a;\n#endif\nint main() { return a; }\n",
     nullptr, "/a", true},
    {"ProgressDotsAndProcessingLines", Dots_Source.c_str(), "int h;\n", "", true},
    {"FrontEndMessagesEveryPass",
     "#define A 1\n#define A 2\nint x = 1 @ 2;\nint y..z;\n#line 40 \"other.c\"\n"
     "char *s = \"open\nint main() { return 0; }\n",
     nullptr, "", true},
    {"MessageDirectiveAndLineReport",
     "#message hello there\n#line 7\nint main() { return 0; }\n", nullptr, "", true},
    {"ConstantMacroGoneBeforeItsUse",
     "#define N 5\nint f() { return N\n#undef N\n; }\n#define N 7\nint g() { return N; }\n"
     "int main() { return f() + g(); }\n",
     nullptr, "", true},
    {"PushedMacros",
     "#define N 1\n#define N 2\nint a = N;\n#undef N\nint b = N;\nint main() { return a + b; }\n",
     nullptr, "/p", true},
    {"IncludedTwiceAndStrings",
     "#include \"inc.h\"\n#include \"inc.h\"\nchar *s = \"a\" \"b\"\n  \"c\";\n"
     "int main() { return s[0]; }\n",
     "int h;\n", "", true},
    // defined of a name that is no macro is answered by the symbol model, whose
    // answer may change with what a pass knows: the later passes read the file again.
    {"DefinedOfVariableReadsAgain",
     "int main() {\n#if defined(later)\n return 1;\n#else\n return 0;\n#endif\n}\nint later;\n",
     nullptr, "", false},
    {"SyntaxErrorRecovered", "int f(int a) { return a; }\nint x = 3 +;\nint main() { return f(x); }\n",
     nullptr, "", true},
};

class Replay : public ::testing::TestWithParam<Replay_Case> {};

TEST_P(Replay, SameAsReadingTheFileAgain) {
    const Replay_Case& c = GetParam();
    Env_Setting epoch("SOURCE_DATE_EPOCH", "0");
    Temp_Dir t;
    t.Write("prog.c", c.Source);
    if (c.Header) t.Write("inc.h", c.Header);
    const std::string read_again = Run_Once(t, c, false);
    EXPECT_FALSE(frontend::Stream_Kept());
    const std::string replayed = Run_Once(t, c, true);
    EXPECT_EQ(frontend::Stream_Kept(), c.Kept);
    EXPECT_EQ(replayed, read_again);
}

INSTANTIATE_TEST_SUITE_P(Frontend, Replay, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
