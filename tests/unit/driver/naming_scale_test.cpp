// Declarations that make many type names: each must translate in time that grows
// with the input, not with its square (the figures are in bench/).
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using zarv_test::Run_Program;
using zarv_test::Temp_Dir;

namespace {

// 200 levels of pointers: the names of the deep levels agree in their first 63
// characters, so most of them take renaming numbers.
TEST(Naming_Scale, ALongChainOfPointerStarsTranslates) {
    Temp_Dir t;
    t.Write("stars.c", "struct pt { int x, y; };\nstruct pt " + std::string(200, '*') +
                           "ps[] = {1, 2, 3};\n");
    auto r = Run_Program({"stars.c", "/q", "/m20000"});
    ASSERT_EQ(r.Code, 0) << r.Out;
    const std::string unit = t.Read("starsu.pas");
    EXPECT_NE(unit.find("    P_pt_Tag = ^ pt_Tag;\n"), std::string::npos);
    EXPECT_NE(unit.find("    P_P_pt_Tag = ^ P_pt_Tag;\n"), std::string::npos);
}

// Many structs, untagged under typedef names and tagged: each new one is compared
// with the earlier ones, and every member name with the generated type names.
TEST(Naming_Scale, ManyStructsTranslate) {
    Temp_Dir t;
    std::string untagged, tagged;
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        untagged += "typedef struct { int a" + n + "; char b; } T" + n + ";\n";
        tagged += "struct S" + n + " { int a; char b" + n + "; };\n";
    }
    t.Write("flat.c", untagged + "int main(void) { T1 x; x.a1 = 0; return x.a1; }\n");
    t.Write("tags.c", tagged + "int main(void) { struct S1 x; x.a = 0; return x.a; }\n");
    auto u = Run_Program({"flat.c", "/q", "/m20000"});
    ASSERT_EQ(u.Code, 0) << u.Out;
    const std::string unit = t.Read("flatu.pas");
    EXPECT_NE(unit.find("    T499 = Record\n        a499 : Integer;\n        b : Char;\n"),
              std::string::npos);
    EXPECT_NE(t.Read("flat.pas").find("    x : T1;\n"), std::string::npos);
    auto g = Run_Program({"tags.c", "/q", "/m20000"});
    ASSERT_EQ(g.Code, 0) << g.Out;
    EXPECT_NE(t.Read("tagsu.pas").find("    S499_Tag = Record\n        a : Integer;\n"),
              std::string::npos);
}

// 200 blocks of one function each declaring x: every local of the function is one
// Pascal scope, so each new x takes the plain name and the one before moves to the
// lowest free number, giving x and x_1 to x_199.
TEST(Naming_Scale, ManyBlocksDeclaringOneNameTranslate) {
    Temp_Dir t;
    std::string body;
    for (int i = 0; i < 200; ++i)
        body += "  { int x; x = 1; }\n";
    t.Write("blocks.c", "int main(void)\n{\n" + body + "  return 0;\n}\n");
    auto r = Run_Program({"blocks.c", "/q", "/m20000"});
    ASSERT_EQ(r.Code, 0) << r.Out;
    const std::string prog = t.Read("blocks.pas");
    EXPECT_NE(prog.find("    x : Integer;\n"), std::string::npos);
    for (int i = 1; i < 200; ++i)
        EXPECT_NE(prog.find("    x_" + std::to_string(i) + " : Integer;\n"), std::string::npos) << i;
    EXPECT_EQ(prog.find("x_200"), std::string::npos);
}

} // namespace
