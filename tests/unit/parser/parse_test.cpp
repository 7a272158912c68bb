// Whole parses of small C files: what the grammar accepts without a message, and
// the messages and outcomes of syntax errors and their recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/run_end.h"
#include "test_support.h"

using zarv_test::Run_In_Process;
using zarv_test::Temp_Dir;

namespace {

// One run reduced to what the tests compare. The lists keep the order of the output and keep
// duplicates, since the tests compare whole sequences. Out holds the raw text, both for searches
// that need line numbers and for printing when an expectation fails.
struct Outcome {
    int Code = 0;
    int Passes = 0;                 // "Completed Pass" lines
    // A prefix of All: entries go to both lists until the first "Completed Pass" line. When the
    // run ends before such a line, the two lists are equal.
    std::vector<std::string> Pass1; // diagnostics of Pass I, without their line
    std::vector<std::string> All;   // diagnostics of the whole run
    std::string Out;
};

// The first line of a diagnostic without " at or near line N:".
std::string Message_Head(const std::string& line) {
    const size_t at = line.find(" at or near line ");
    return at == std::string::npos ? line : line.substr(0, at);
}

// Runs the translator on the source text and splits its output into an Outcome. The file is passed
// by the bare name t.c, and dir is a local declared before the run, so the temporary directory
// lasts until the result is complete.
Outcome Translate(const std::string& source, const char* option = nullptr) {
    Temp_Dir dir;
    dir.Write("t.c", source);
    Outcome o;
    std::vector<std::string> params{"t.c", "/q"};
    // A null option must not reach push_back, which would build a std::string from a null pointer.
    if (option) params.push_back(option);
    const auto r = Run_In_Process(params);
    o.Code = r.Code;
    o.Out = r.Out;
    bool pass1 = true;
    size_t start = 0;
    while (start < r.Out.size()) {
        size_t end = r.Out.find('\n', start);
        // The last line may lack a newline. The end of the output then closes it, start moves one
        // past the size and the loop stops.
        if (end == std::string::npos) end = r.Out.size();
        const std::string line = r.Out.substr(start, end - start);
        // Advances before the filter below, so that its continue cannot leave the loop on the same
        // line.
        start = end + 1;
        // With a start position of 0, rfind can only match at the front of the line, which makes
        // it a prefix test.
        if (line.rfind("Completed Pass", 0) == 0) {
            ++o.Passes;
            pass1 = false;
        }
        // The comparison is case-sensitive, so "Error In Parsing" needs its own test beside
        // "ERROR". Lines with other beginnings are dropped, which leaves one entry per diagnostic.
        const bool diag = line.rfind("ERROR", 0) == 0 || line.rfind("WARNING", 0) == 0 ||
                          line.rfind("Error In Parsing", 0) == 0;
        if (!diag) continue;
        o.All.push_back(Message_Head(line));
        if (pass1) o.Pass1.push_back(Message_Head(line));
    }
    return o;
}

// Repeats the whole list, not each entry: {A, B} gives {A, B, A, B, A, B}, the order in which
// three passes in a row report the same messages.
std::vector<std::string> Three_Times(const std::vector<std::string>& v) {
    std::vector<std::string> all;
    for (int i = 0; i < 3; ++i)
        all.insert(all.end(), v.begin(), v.end());
    return all;
}

// One source that must translate silently. What also becomes the test's name, so it has to stay
// unique within the table once its separators are replaced.
struct Accept_Case {
    const char* What;
    const char* Source;
    // Null adds no parameter. The calling conventions row passes "/vturbo" here, and the other
    // rows leave it out.
    const char* Option = nullptr;
};

// A source added here must be free of warnings as well as errors, because the test wants no
// diagnostics at all from the three passes.
const Accept_Case Accepted[] = {
    {"empty file", ""},
    {"declarations", "int a, *b, c[10], d[2][3];\nstatic unsigned long e = 5;\n"
                     "extern char *f(), g;\nregister short h; auto signed i;\n"
                     "const volatile double j; float k; long double l;\n;\n"},
    {"ANSI definition", "int add(int a, int b) { return a + b; }\n"
                        "void v(void) { }\nint var(char *fmt, ...) { return 0; }\n"},
    {"K&R definition", "int add(a, b)\nint a, b;\n{\n    return a + b;\n}\n"
                       "f(p) char *p; register n; { }\nmain() { }\n"},
    {"prototypes", "int p1(int, char *, double [], int (*)(void));\n"
                   "int p2(int a[], unsigned b, ...);\nlong p3();\n"},
    {"function pointers", "int (*fp)(int, int);\nint (*tab[4])(void);\n"
                          "char *(*(*g)(void))[10];\nvoid (*signal(int, void (*)(int)))(int);\n"},
    {"struct union enum",
     "struct point { int x, y; } p, *pp;\nstruct point q;\nunion u { int i; char c[4]; };\n"
     "struct { struct point a; union u b; } anon;\nstruct later;\n"
     "enum color { red, green = 4, blue, };\nenum color c1;\nenum { one = 1, two } e1;\n"},
    {"bit fields", "struct flags { unsigned a : 1; unsigned : 3; int b : 2, c; };\n"},
    {"initializer lists",
     "int v[3] = { 1, 2, 3 };\nint m[2][2] = { { 1, 2 }, { 3, 4, }, };\n"
     "struct point { int x, y; } o = { 0, 1 };\nchar s[] = \"text\";\nchar *t = \"a\" \"b\";\n"},
    {"pointer modifiers", "int far *fp; char near * near *np; int huge *hp;\n"},
    {"calling conventions", "int pascal pf(int); int cdecl cf(void); interrupt handler();\n",
     "/vturbo"},
    {"casts and sizeof",
     "int f(void) { long l; char *p; l = (long)1 + sizeof(int) + sizeof l + sizeof(char *);\n"
     "p = (char *)0; l = ((int (*)(void))p)(); l = (unsigned)(short)l;\n"
     "l = sizeof(int [3]) + sizeof(struct point *) + sizeof(int (*)[4]); return 0; }\n"},
    {"every statement",
     "int f(int n) {\n"
     "    int i, j = 0;\n"
     "    for (i = 0; i < n; i++) j += i;\n"
     "    for (;;) break;\n"
     "    for (; i; ) continue;\n"
     "    for (i = 0; ; i--) if (i) break;\n"
     "    for (; ; i++) { }\n"
     "    while (n--) ;\n"
     "    do j++; while (j < 10);\n"
     "    switch (n) { case 1: j = 2; break; case 2: case 3: { j = 3; } default: j = 4; }\n"
     "    if (n) if (j) j = 1; else j = 2;\n"
     "    if (n) { j = 5; } else if (j) j = 6; else { j = 7; }\n"
     "    while (n) if (j) break;\n"
     "    loop: again: j++;\n"
     "    if (j < 100) goto loop;\n"
     "    { int k; k = j; { char c; c = k; } }\n"
     "    return;\n"
     "    return j;\n"
     "}\n"},
    {"every operator",
     "struct s { int x, y; struct { int w; } z; };\n"
     "int f(int a, int b, int *p, struct s *q, struct s r) {\n"
     "    a = b + a - b * a / b % a;\n"
     "    a = a << 2 >> 1; a = a < b || a <= b && a > b | a >= b ^ a == b & a != b;\n"
     "    a = -a + +b - !a + ~b; a = *p + p[1] + &a - p;\n"
     "    a++; a--; ++a; --a; a = q->x + r.y + q->z.w;\n"
     "    a += 1; a -= 1; a *= 2; a /= 2; a %= 3; a <<= 1; a >>= 1; a &= 7; a |= 8; a ^= 9;\n"
     "    a = b ? a : b ? 1 : 2; a = (a, b); a = f(a, b, p, q, r) + f(1, 2, 0, 0, r);\n"
     "    a = 'c' + 0x1F + 017 + 1.5e3 + 10L;\n"
     "    return a, b;\n"
     "}\n"},
    {"long else-if chain",
     "int f(int n) { if (n == 1) n = 0; else if (n == 2) n = 0; else if (n == 3) n = 0;\n"
     " else if (n == 4) n = 0; else if (n == 5) n = 0; else if (n == 6) n = 0;\n"
     " else if (n == 7) n = 0; else if (n == 8) n = 0; else if (n == 9) n = 0;\n"
     " else if (n == 10) n = 0; else n = 1; return n; }\n"},
};

// Adds no fixture state; it gives the suite its name and its parameter type.
class Accepts : public ::testing::TestWithParam<Accept_Case> {};

TEST_P(Accepts, WithoutAnyMessageInAllThreePasses) {
    const Outcome o = Translate(GetParam().Source, GetParam().Option);
    EXPECT_EQ(o.Code, 0) << o.Out;
    EXPECT_EQ(o.Passes, 3) << o.Out;
    // The exit code and pass count cannot show this alone: a run that recovers from syntax errors
    // also ends with code 0 after three passes, as the Recovers suite expects.
    EXPECT_TRUE(o.All.empty()) << o.Out;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Accepts, ::testing::ValuesIn(Accepted), [](const auto& info) {
    // GoogleTest takes only letters, digits and underscores in these names, so "K&R definition"
    // becomes K_R_definition. Any other punctuation in a new What has to be added to the
    // replacement below.
    std::string n = info.param.What;
    for (char& c : n)
        if (c == ' ' || c == '-' || c == '&') c = '_';
    return n;
});

// Shared by the recovered and the fatal table; which suite a table feeds decides the exit code and
// pass count expected of it.
struct Error_Case {
    const char* What;
    const char* Source;
    // Message heads in the order printed, in the form Message_Head leaves them. A message that
    // recurs is listed as often as it appears.
    std::vector<std::string> Pass1;
};

// Errors the parse recovers from: every pass reports the same and completes.
const Error_Case Recovered[] = {
    {"missing semicolon inserted",
     "int x\nint y;\n",
     {"ERROR(G) Expected , ;", "WARNING Inserted ;"}},
    {"many expected tokens is a syntax error", "int f() { int x; x = ; }\n", {"ERROR(G) Syntax error"}},
    {"skipped in declaration",
     "int a =\nint y;\n",
     {"ERROR(G) Syntax error", "WARNING Skipped to here after error in declaration"}},
    {"skipped in parameter",
     "int f(a) struct 3; int a; { }\n",
     {"ERROR(G) Expected { <identifier>", "WARNING Skipped to here after error in parameter"}},
    {"skipped in structure",
     "struct s { int a; struct 3; int b; };\n",
     {"ERROR(G) Expected { <identifier>", "WARNING Skipped to here after error in structure"}},
    {"skipped in case",
     "int f(int x) { switch (x) { case ]: x; } }\n",
     {"ERROR(G) Syntax error", "WARNING Skipped to here after error in case"}},
    {"garbage in a statement list skipped in expression",
     "int f() { int y; ] ] y; y = 1; }\n",
     {"ERROR(G) Syntax error", "WARNING Skipped to here after error in expression"}},
    {"stray parenthesis at file level",
     "int x; ) ) int y;\n",
     {"ERROR(G) Unexpected )", "ERROR(G) Unexpected )"}},
    // A declaration after an array declarator is no old-style parameter declaration.
    {"missing semicolon after an array declarator",
     "int a[3]\nint y;\n",
     {"ERROR(G) Expected , ;", "WARNING Inserted ;"}},
    {"block at file level",
     "{ int x; x = 1; }\nint y;\n",
     {"ERROR(G) Function header missing/semicolon after function header"}},
    {"body after an array declarator",
     "int a[3] { return 0; }\nint y;\n",
     {"ERROR(G) Function header missing/semicolon after function header"}},
    {"body after a function pointer declarator",
     "int (*fp)(void) { return 0; }\nint y;\n",
     {"ERROR(G) Function header missing/semicolon after function header"}},
    {"closing brace inserted before a semicolon",
     "struct s { int a; ;\nint y;\n",
     {"ERROR(G) Expected }", "WARNING Inserted }"}},
    // The ";" the broken last member lacks is put before the "}", not a "}" before
    // the 3.
    {"closing brace not inserted before anything else",
     "struct s { int a; 3 } *x;\n",
     {"ERROR(G) Expected }", "WARNING Inserted ;",
      "WARNING Skipped to here after error in structure"}},
    // A broken member goes alone (pointers, as an object of a struct whose members
    // are in doubt warns in the first two passes).
    {"member without a name skipped alone",
     "struct s { int a; int 5; int b; } *p;\n",
     {"ERROR(G) Expected *", "WARNING Inserted *", "WARNING Inserted ;",
      "WARNING Declaration declares no member",
      "WARNING Skipped to here after error in structure"}},
    {"the rest of a member after an error skipped alone",
     "struct s { int a; char pad[4] __attribute__((aligned(4))); int b; } *p;\n",
     {"ERROR(G) Expected , ;", "WARNING Inserted ;",
      "WARNING Skipped to here after error in structure"}},
    {"error in a nested struct ends at its member",
     "struct o { int k; struct { int p; int q q; } n; int z; } *o;\n",
     {"ERROR(G) Expected , ;", "WARNING Inserted ;",
      "WARNING Skipped to here after error in structure"}},
    {"declarator missing after a comma",
     "int a, = 3;\nint y;\n",
     {"ERROR(G) Expected *", "WARNING Inserted *", "WARNING Inserted ;",
      "WARNING Skipped to here after error in declaration"}},
    {"an else without its if is a syntax error",
     "int f(int a) { else a = 1; a = 2; }\n",
     {"ERROR(G) Syntax error", "WARNING Skipped to here after error in expression"}},
};

class Recovers : public ::testing::TestWithParam<Error_Case> {};

// The run completes, and its end counts each error once though every pass shows it.
TEST_P(Recovers, WithTheSameMessagesInEveryPass) {
    const Error_Case& c = GetParam();
    const Outcome o = Translate(c.Source);
    EXPECT_EQ(o.Pass1, c.Pass1) << o.Out;
    EXPECT_EQ(o.All, Three_Times(c.Pass1)) << o.Out;
    EXPECT_EQ(o.Code, base::Exit_Errors) << o.Out;
    EXPECT_EQ(o.Passes, 3) << o.Out;
    const auto errors = std::count_if(c.Pass1.begin(), c.Pass1.end(),
                                      [](const std::string& m) { return m.rfind("ERROR", 0) == 0; });
    const std::string last = "Completed Pass III\nTranslation completed with " +
                             std::to_string(errors) + (errors == 1 ? " error\n" : " errors\n");
    EXPECT_TRUE(o.Out.ends_with(last)) << o.Out;
}

INSTANTIATE_TEST_SUITE_P(Cases, Recovers, ::testing::ValuesIn(Recovered), [](const auto& info) {
    // Only spaces are replaced here, so What in this table must consist of letters, digits,
    // underscores and spaces.
    std::string n = info.param.What;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

TEST(ParseErrors, DiagnosticsNameTheLineOfTheToken) {
    const Outcome o = Translate("int x\nint y;\n");
    EXPECT_NE(o.Out.find("ERROR(G) Expected , ; at or near line 2:\n"), std::string::npos) << o.Out;
    EXPECT_NE(o.Out.find("WARNING Inserted ; at or near line 2:\n"), std::string::npos) << o.Out;
}

// Errors that end the translation: the run fails with exit code 2 in Pass I.
const Error_Case Fatal[] = {
    {"end of file inside a recovery is unrecoverable",
     "int x = 1 +",
     {"ERROR(G) Syntax error", "ERROR(G) Unrecoverable syntax error"}},
    // Recovery tries four times on line 2 and twice at the end of the file (line 4);
    // the fourth pair of line 2 is only counted, as a repetition at one line.
    {"error production at the end of file does not loop",
     "int g();\nint f() { g(1, ]); }\n",
     {"ERROR(G) Syntax error", "WARNING Skipped to here after error in expression",
      "ERROR(G) Expected ) ,", "WARNING Skipped to here after error in expression",
      "ERROR(G) Expected ) ,", "WARNING Skipped to here after error in expression",
      "ERROR(G) Expected ) ,", "WARNING Skipped to here after error in expression",
      "ERROR(G) Expected ) ,", "WARNING Skipped to here after error in expression",
      "ERROR(G) Expected ) ,", "ERROR(G) Unrecoverable syntax error"}},
    // Inside the parentheses of a declarator no state below takes the error token,
    // so the tokens discarded from the second error on reach the end of file.
    {"discarding to the end of file fails the pass",
     "( (\nint y;\n",
     {"ERROR(G) Expected *", "WARNING Inserted *", "ERROR(G) Expected )", "WARNING Inserted )",
      "WARNING Inserted *", "Error In Parsing - Pass I t.c"}},
    {"deep nesting overflows the parser stack",
     "int x = ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
     "((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))"
     ")))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));\n",
     {"ERROR(in internal logic - Please report to the Zarv maintainers) Parser Stack "
      "Overflow"}},
};

class Fails : public ::testing::TestWithParam<Error_Case> {};

TEST_P(Fails, InPassOneWithExitCodeTwo) {
    const Error_Case& c = GetParam();
    const Outcome o = Translate(c.Source);
    // No pass completes, so Pass1 already holds the diagnostics of the whole run and All needs no
    // check of its own.
    EXPECT_EQ(o.Pass1, c.Pass1) << o.Out;
    EXPECT_EQ(o.Code, 2) << o.Out;
    EXPECT_EQ(o.Passes, 0) << o.Out;
    // This line has none of the prefixes Translate collects, so it can only be found in the raw
    // output.
    EXPECT_NE(o.Out.find("Translation failed.\n"), std::string::npos) << o.Out;
}

// The prefix Cases is used for Recovers too; the suite name keeps the full test names apart. As
// there, only spaces are replaced.
INSTANTIATE_TEST_SUITE_P(Cases, Fails, ::testing::ValuesIn(Fatal), [](const auto& info) {
    std::string n = info.param.What;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

} // namespace
