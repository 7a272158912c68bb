// C that the translator does not take: each construct gives the first message and the
// ending that the README's list of unsupported C names for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run_end.h"
#include "test_support.h"

using zarv_test::Run_In_Process;
using zarv_test::Temp_Dir;

namespace {

struct Unsupported_Case {
    const char* What;
    const char* Source;
    const char* First_Error; // up to " at or near line"
    int Code;
};

const Unsupported_Case Cases[] = {
    {"header not bundled", "#include <no_such_header.h>\nint a;\n", "ERROR(PP) Cannot find include file",
     base::Exit_Errors},
    {"_Static_assert", "_Static_assert(1, \"x\");\nint a;\n", "ERROR(G) Syntax error",
     base::Exit_Errors},
    {"_Generic", "int f(int x) { return _Generic(x, int: 1, default: 0); }\n",
     "ERROR(G) Syntax error", base::Exit_Failed},
    {"_Thread_local", "_Thread_local int a;\n", "ERROR(G) Expected , ;", base::Exit_Errors},
    {"anonymous union member", "struct s { int k; union { int a; float b; }; };\n",
     "ERROR(G) Expected *", base::Exit_Failed},
    {"hexadecimal floating constant", "double d = 0x1p3;\n", "ERROR(G) Expected , ;",
     base::Exit_Errors},
    {"binary constant", "int a = 0b101;\n", "ERROR(G) Expected , ;", base::Exit_Errors},
    {"wide string", "char *s = L\"ab\";\n", "ERROR(G) Expected , ;", base::Exit_Failed},
    {"attribute", "int f(void) __attribute__((noreturn));\nint a;\n", "ERROR(G) Expected {",
     base::Exit_Failed},
    {"statement expression", "int f(void) { return ({ int y = 2; y; }); }\n",
     "ERROR(G) Syntax error", base::Exit_Failed},
    {"case range", "int f(int x) { switch (x) { case 1 ... 3: return 1; } return 0; }\n",
     "ERROR(G) Expected :", base::Exit_Errors},
    {"nested function", "int f(void) { int g(void) { return 1; } return g(); }\n",
     "ERROR(G) Expected , ;", base::Exit_Errors},
};

class Unsupported : public ::testing::TestWithParam<Unsupported_Case> {};

TEST_P(Unsupported, GivesTheListedMessageAndEnding) {
    const Unsupported_Case& c = GetParam();
    Temp_Dir dir;
    dir.Write("t.c", c.Source);
    const auto r = Run_In_Process({"t.c", "/q/q/q"});
    const size_t at = r.Out.find("\nERROR(");
    ASSERT_NE(at, std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.substr(at + 1, r.Out.find(" at or near line", at) - at - 1), c.First_Error)
        << r.Out;
    EXPECT_EQ(r.Code, c.Code) << r.Out;
}

INSTANTIATE_TEST_SUITE_P(C, Unsupported, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string n = info.param.What;
    for (char& ch : n)
        if (ch == ' ') ch = '_';
    return n;
});

} // namespace
