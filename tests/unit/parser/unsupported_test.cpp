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
    const char* Switch = nullptr; // a switch the source is translated with
};

const Unsupported_Case Cases[] = {
    {"header not bundled", "#include <no_such_header.h>\nint a;\n", "ERROR(PP) Cannot find include file",
     base::Exit_Errors},
    {"_Static_assert", "_Static_assert(1, \"x\");\nint a;\n", "ERROR(G) Syntax error",
     base::Exit_Errors},
    {"_Generic", "int f(int x) { return _Generic(x, int: 1, default: 0); }\n",
     "ERROR(G) Syntax error", base::Exit_Failed},
    {"_Thread_local", "_Thread_local int a;\n", "ERROR(G) Expected , ;", base::Exit_Errors},
    {"wide string", "char *s = L\"ab\";\n", "ERROR(G) Expected , ;", base::Exit_Errors},
    {"attribute", "int f(void) __attribute__((noreturn));\nint a;\n", "ERROR(G) Expected {",
     base::Exit_Failed},
    {"statement expression", "int f(void) { return ({ int y = 2; y; }); }\n",
     "ERROR(G) Syntax error", base::Exit_Failed},
    {"case range", "int f(int x) { switch (x) { case 1 ... 3: return 1; } return 0; }\n",
     "ERROR(G) Expected :", base::Exit_Errors},
    {"nested function", "int f(void) { int g(void) { return 1; } return g(); }\n",
     "ERROR(G) Expected , ;", base::Exit_Errors},
    // The C99 constructs that stay untranslated.
    {"variable length array", "int f(int n) { int a[n]; a[0] = n; return a[0]; }\n",
     "ERROR(III) Variable-length array a is not translated: its bound is not constant",
     base::Exit_Errors},
    {"address of a variadic function",
     "#include <stdarg.h>\n"
     "int sum(int n, ...) { va_list ap; va_start(ap, n); va_end(ap); return n; }\n"
     "int (*fp)(int, ...) = 0;\nvoid f(void) { fp = sum; }\n",
     "ERROR(III) Variadic function sum is not translated where its address is taken",
     base::Exit_Errors},
    {"struct passed for the variable arguments",
     "#include <stdarg.h>\nstruct p { int x; } v;\n"
     "int sum(int n, ...) { va_list ap; va_start(ap, n); va_end(ap); return n; }\n"
     "int f(void) { return sum(1, v); }\n",
     "ERROR(III) A struct or union passed for ... is not translated", base::Exit_Errors},
    {"va_arg of a struct type", "#include <stdarg.h>\nstruct p { int x; };\n"
     "int f(int n, ...) { va_list ap; struct p v; va_start(ap, n); v = va_arg(ap, struct p);"
     " va_end(ap); return v.x; }\n",
     "ERROR(III) va_arg of a struct, union or array type is not translated", base::Exit_Errors},
    {"va_start without variable arguments", "#include <stdarg.h>\n"
     "int f(int n) { va_list ap; va_start(ap, n); va_end(ap); return n; }\n",
     "ERROR(III) va_start in function f, which has no ... parameter", base::Exit_Errors},
    {"stdarg with the standard typedefs switch", "#include <stdarg.h>\nint a;\n",
     "ERROR(PP)  va_arg is predefined by /t: variadic functions are translated without /t",
     base::Exit_Failed, "/t"},
    {"compound literal in a loop condition",
     "struct p { int x; };\nint f(struct p v);\n"
     "int g(int n) { while (f((struct p){ n })) n--; return n; }\n",
     "ERROR(III) Compound literal is not translated here", base::Exit_Errors},
    {"compound literal in a branch of a conditional with values of the running program",
     "struct p { int x; };\nint f(struct p v);\n"
     "int g(int n) { return n ? f((struct p){ n }) : 0; }\n",
     "ERROR(III) Compound literal is not translated here", base::Exit_Errors},
    {"compound literal of static storage", "struct p { int x; };\nstruct p *q = &(struct p){ 1 };\n",
     "ERROR(III) Compound literal is not translated here", base::Exit_Errors},
    {"designator of no member", "struct p { int x; } v = { .y = 1 };\n",
     "ERROR(III) Designator .y names no member", base::Exit_Errors},
    {"designator index not constant",
     "int n;\nint f(void) { int a[4] = { [n] = 1 }; return a[0]; }\n",
     "ERROR(III) Designator index is not constant", base::Exit_Errors},
    {"designator beyond the bound", "int a[2] = { [2] = 1 };\n",
     "ERROR(III) Designator index [2] lies outside the array", base::Exit_Errors},
    {"elided braces beside a designator", "struct s { int a[2]; int b; } v = { 1, 2, .b = 3 };\n",
     "ERROR(III) An aggregate in a designated initializer needs its own braces",
     base::Exit_Errors},
    // Type specifiers that C gives no type together.
    {"unsigned _Bool", "unsigned _Bool b;\n",
     "ERROR(III) Type specifier _Bool cannot be combined with unsigned", base::Exit_Errors},
    {"long long long", "long long long x;\n",
     "ERROR(III) Type specifier long cannot be combined with long long", base::Exit_Errors},
    {"short long", "int f(void) { short long s = 1; return s; }\n",
     "ERROR(III) Type specifier long cannot be combined with short", base::Exit_Errors},
    {"long double long", "long double long z;\n",
     "ERROR(III) Type specifier long cannot be combined with long double", base::Exit_Errors},
    {"ellipsis not the last macro parameter", "#define F(..., a) a\nint a;\n",
     "ERROR(PP) Missing ) after ... in macro argument list", base::Exit_Errors},
};

class Unsupported : public ::testing::TestWithParam<Unsupported_Case> {};

TEST_P(Unsupported, GivesTheListedMessageAndEnding) {
    const Unsupported_Case& c = GetParam();
    Temp_Dir dir;
    dir.Write("t.c", c.Source);
    std::vector<std::string> args = {"t.c", "/q/q/q"};
    if (c.Switch != nullptr) args.push_back(c.Switch);
    const auto r = Run_In_Process(args);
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
