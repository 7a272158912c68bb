#include <gtest/gtest.h>

#include <filesystem>

#include "driver/bundled_headers.h"
#include "platform/files.h"
#include "test_support.h"

using zarv_test::Run_Program;
using zarv_test::Temp_Dir;

namespace fs = std::filesystem;

namespace {

// A folder tree under the temporary directory: "inst" is an installed program with
// its headers, "built" a folder fixed at build time, "empty" a folder without stdio.h.
struct Layout {
    std::string Inst_Prog, Inst_Inc, Built, Empty;
    explicit Layout(const Temp_Dir& t) {
        const std::string d = t.Path();
        fs::create_directories(d + "/inst/bin");
        fs::create_directories(d + "/inst/share/zarv/include");
        fs::create_directories(d + "/built");
        fs::create_directories(d + "/empty/bin");
        fs::create_directories(d + "/empty/share/zarv/include");
        t.Write("inst/bin/zarv", "");
        t.Write("inst/share/zarv/include/stdio.h", "");
        t.Write("built/stdio.h", "");
        Inst_Prog = d + "/inst/bin/zarv";
        Inst_Inc = platform::Canonical_Path(d + "/inst/share/zarv/include");
        Built = platform::Canonical_Path(d + "/built");
        Empty = d + "/empty";
    }
};

TEST(Bundled_Headers, TheInstalledFolderComesBeforeTheBuiltInOne) {
    Temp_Dir t;
    const Layout l(t);
    struct Case {
        std::string Program, Build_Dir, Found;
    };
    const Case cases[] = {
        {l.Inst_Prog, l.Built, l.Inst_Inc},
        {l.Inst_Prog, "", l.Inst_Inc},
        // A program whose share folder holds no stdio.h falls back to the built-in one.
        {l.Empty + "/bin/zarv", l.Built, l.Built},
        {"", l.Built, l.Built},
        // The built-in folder is found under any spelling, as its canonical name.
        {"", t.Path() + "/built/../built/", l.Built},
        {l.Empty + "/bin/zarv", l.Empty, ""},
        {"", t.Path() + "/missing", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(driver::Find_Bundled_Include(c.Program, c.Build_Dir), c.Found)
            << c.Program << " | " << c.Build_Dir;
}

TEST(Bundled_Headers, TheBuiltInFolderIsTheSourceTreesHeaders) {
    EXPECT_EQ(platform::Canonical_Path(driver::Built_In_Include()),
              platform::Canonical_Path(zarv_test::Source_Dir() + "/support/include"));
}

// The program run in a folder of its own, with no include directories set, finds
// <string.h> among the bundled headers; "Processing" names the file it opened.
TEST(Bundled_Headers, FoundByDefaultFromAnotherFolder) {
    Temp_Dir t;
    t.Write("prog.c", "#include <string.h>\nint main()\n{\n    return 0;\n}\n");
    const std::string bundled =
        platform::Canonical_Path(zarv_test::Source_Dir() + "/support/include");
    auto r = Run_Program({"prog.c", "/q"}, "include= INCLUDE=");
    EXPECT_EQ(r.Code, 0) << r.Out;
    EXPECT_NE(r.Out.find("] Processing \"" + bundled + "/string.h\""), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.find("ERROR"), std::string::npos) << r.Out;
    // A folder named on the command line is searched instead.
    t.Write("inc/string.h", "int strlen();\n");
    r = Run_Program({"prog.c", "/q", "-iinc"}, "include= INCLUDE=");
    EXPECT_NE(r.Out.find("] Processing \"inc/string.h\""), std::string::npos) << r.Out;
}

// Every bundled header translates in all three passes without a message, and the
// types unit declares none of their routines: the support unit provides them.
TEST(Bundled_Headers, AllTranslateWithoutMessages) {
    Temp_Dir t;
    t.Write("all.c", "#include <stdio.h>\n#include <string.h>\n#include <ctype.h>\n"
                     "#include <stdlib.h>\n#include <math.h>\n"
                     "int main()\n{\n    char b[8];\n    strcpy(b, \"x\");\n"
                     "    return strlen(b) + isdigit(b[0]) + abs(-1) + (int)sqrt(4.0);\n}\n");
    auto r = Run_Program({"all.c", "/q"}, "include= INCLUDE=");
    EXPECT_EQ(r.Code, 0) << r.Out;
    EXPECT_EQ(r.Out.find("ERROR"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.find("WARNING"), std::string::npos) << r.Out;
    const std::string unit = t.Read("allu.pas");
    EXPECT_EQ(unit.find("dummy body"), std::string::npos) << unit;
}

// A copy of the program in an installed layout takes the headers beside it.
TEST(Bundled_Headers, AnInstalledProgramUsesTheHeadersBesideIt) {
    Temp_Dir t;
    fs::create_directories(t.Path() + "/bin");
    fs::create_directories(t.Path() + "/share/zarv/include");
    fs::copy_file(ZARV_BINARY, t.Path() + "/bin/zarv");
    fs::permissions(t.Path() + "/bin/zarv", fs::perms::owner_all);
    // The whole folder, as the install rule copies it: the headers include each other.
    fs::copy(zarv_test::Source_Dir() + "/support/include", t.Path() + "/share/zarv/include",
             fs::copy_options::recursive);
    t.Write("prog.c", "#include <string.h>\nint main()\n{\n    return 0;\n}\n");
    const std::string cmd = "cd '" + t.Path() + "' && include= INCLUDE= bin/zarv prog.c /q 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    EXPECT_EQ(::pclose(p), 0) << out;
    const std::string inst = platform::Canonical_Path(t.Path() + "/share/zarv/include");
    EXPECT_NE(out.find("] Processing \"" + inst + "/string.h\""), std::string::npos) << out;
}

} // namespace
