// The Pascal file names and identifiers made from the main file's name as the
// command line leaves it.
#include <gtest/gtest.h>

#include <set>

#include "base/options.h"
#include "pascal/file_names.h"
#include "platform/console.h"
#include "platform/files.h"

namespace {

using pascal::File_Names;

// The names for a command-line file name; "main" and "string" are taken, as a
// function main and a reserved word would be.
struct Derived {
    File_Names Names;
    std::string Program;
};
Derived Derive(const std::string& param) {
    base::Set_Defaults();
    platform::Con_Capture_Begin();
    base::Read_Options({param});
    platform::Con_Capture_End();
    Derived d;
    d.Names = pascal::Make_File_Names(base::Opt().Main_File_Name);
    EXPECT_EQ(d.Names.Dir_Prefix, base::Opt().Dir_Prefix) << param;
    const std::set<std::string> taken = {"main", "string"};
    d.Program =
        pascal::Program_Name(d.Names, [&](const std::string& n) { return taken.count(n) > 0; });
    return d;
}

struct Name_Case {
    const char* Param;
    const char* Output_File;
    const char* Types_Unit_File;
    const char* Types_Unit_Name;
    const char* Program;
};

TEST(File_Names, FromTheMainFileName) {
    const Name_Case cases[] = {
        {"prog.c", "prog.pas", "progu.pas", "progu", "prog"},
        {"PROG.C", "prog.pas", "progu.pas", "progu", "prog"},
        {"dir/prog.c", "dir/prog.pas", "dir/progu.pas", "progu", "prog"},
        {"C:\\Src\\Tool.c", "c:\\src\\tool.pas", "c:\\src\\toolu.pas", "toolu", "tool"},
        // Names that are no Pascal identifiers: the types unit's file follows its name.
        {"3d.c", "3d.pas", "u_3du.pas", "U_3du", "U_3d"},
        {"my-prog.c", "my-prog.pas", "my_progu.pas", "my_progu", "my_prog"},
        {"noext.h", "noext.h.pas", "noext_hu.pas", "noext_hu", "noext_h"},
        // The 8-character rule, and the types unit giving way to the program.
        {"longname.c", "longname.pas", "longnamu.pas", "longnamu", "longname"},
        {"abcdefgh.c", "abcdefgh.pas", "abcdefgu.pas", "abcdefgu", "abcdefgh"},
        {"abcdefgu.c", "abcdefgu.pas", "abcdefg_.pas", "abcdefg_", "abcdefgu"},
        {"1234567u.c", "1234567u.pas", "u_1234567_.pas", "U_1234567_", "U_1234567u"},
        // Program names that are taken or reserved.
        {"main.c", "main.pas", "mainu.pas", "mainu", "U_main"},
        {"string.c", "string.pas", "stringu.pas", "stringu", "U_string"},
        {"zarvunit.c", "zarvunit.pas", "zarvuniu.pas", "zarvuniu", "U_zarvunit"},
        {".c", ".pas", "u.pas", "u", "U_"},
    };
    for (const Name_Case& c : cases) {
        const Derived d = Derive(c.Param);
        EXPECT_EQ(d.Names.Output_File, c.Output_File) << c.Param;
        EXPECT_EQ(d.Names.Types_Unit_File, c.Types_Unit_File) << c.Param;
        EXPECT_EQ(d.Names.Types_Unit_Name, c.Types_Unit_Name) << c.Param;
        EXPECT_EQ(d.Program, c.Program) << c.Param;
    }
}

TEST(File_Names, ProgramNameGivesWayUntilItIsFree) {
    const File_Names f = pascal::Make_File_Names("main.c");
    const std::set<std::string> taken = {"main", "u_main"};
    EXPECT_EQ(
        pascal::Program_Name(
            f, [&](const std::string& n) { return taken.count(platform::Lower_Ascii(n)) > 0; }),
        "U_U_main");
    // Without a symbol model only the types unit and the support unit are taken.
    EXPECT_EQ(pascal::Program_Name(f, nullptr), "main");
}

TEST(File_Names, AUnitIsWrittenToAFileOfItsName) {
    struct Case {
        const char* Param;
        const char* Program_File;
        const char* Unit_File;
    };
    const Case cases[] = {
        {"dir/prog.c", "dir/prog.pas", "dir/prog.pas"},
        {"my-prog.c", "my-prog.pas", "my_prog.pas"},
        {"3d.c", "3d.pas", "u_3d.pas"},
        {"string.c", "string.pas", "u_string.pas"},
    };
    for (const Case& c : cases) {
        const Derived d = Derive(c.Param);
        EXPECT_EQ(pascal::Output_File_Name(d.Names, true, d.Program), c.Program_File) << c.Param;
        EXPECT_EQ(pascal::Output_File_Name(d.Names, false, d.Program), c.Unit_File) << c.Param;
    }
}

TEST(File_Names, WithoutDirectory) {
    EXPECT_EQ(pascal::Without_Directory("a/b\\c:d.pas"), "d.pas");
    EXPECT_EQ(pascal::Without_Directory("c:x.pas"), "x.pas");
    EXPECT_EQ(pascal::Without_Directory("x.pas"), "x.pas");
}

} // namespace
