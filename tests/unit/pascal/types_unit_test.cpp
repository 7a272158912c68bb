// The fixed frame text of the Pascal files: the file head and the opening of the
// types unit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/options.h"
#include "output/writer.h"
#include "pascal/file_names.h"
#include "pascal/types_unit.h"
#include "test_support.h"

namespace {

// A fresh writer with "out.pas" open and the clock fixed at 1992-03-03 09:05:07 UTC.
struct Frame : ::testing::Test {
    zarv_test::Temp_Dir Dir;
    // The value is 8097 days of 86400 seconds plus 32707, which is 9 hours, 5 minutes and 7
    // seconds. Members are constructed before SetUp runs, so the clock is fixed before the writer
    // starts.
    zarv_test::Env_Setting Epoch{"SOURCE_DATE_EPOCH", "699613507"};
    void SetUp() override {
        base::Set_Defaults();
        output::Init_Writer();
        // A failure here is fatal, so the test body does not run without an open file.
        ASSERT_TRUE(output::Open_P_File("out.pas"));
    }
    // The writer is global state, and resetting it keeps one test's file from reaching the next.
    void TearDown() override { output::Init_Writer(); }
    std::string Written() {
        // The file is closed before it is read, so that all its text is there. A test must do its
        // printing before this call.
        output::Close_P_File();
        return Dir.Read("out.pas");
    }
};

const char* const Banner = "{\nTranslated by:\tZarv version 1.2b\n\n";

TEST_F(Frame, FileHeadNamesTheFileWithoutItsDirectory) {
    pascal::Print_File_Head("src/sub/prog.pas", "Program U_main");
    EXPECT_EQ(Written(), std::string(Banner) + "prog.pas\t 9:05:07  3 Mar 1992\n}\n"
                                               "Program U_main;\n"
                                               "\n"
                                               "{$N+  switch on 80x87 floating point types}\n"
                                               "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n");
}

TEST_F(Frame, TypesUnitOpensWithItsNameInterfaceAndTheSupportUnit) {
    pascal::Print_Types_Head(pascal::Make_File_Names("dir/abcdefgu.c"));
    EXPECT_EQ(Written(), std::string(Banner) + "abcdefg_.pas\t 9:05:07  3 Mar 1992\n}\n"
                                               "Unit abcdefg_;\n"
                                               "\n"
                                               "{$N+  switch on 80x87 floating point types}\n"
                                               "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n"
                                               "\n"
                                               "Interface\n"
                                               "\n"
                                               "Uses Zarvunit;\n"
                                               "\n");
}

TEST_F(Frame, NoEightySeventyLineWithSwitchSeven) {
    base::Edit_Opt().Use_8087 = false;
    pascal::Print_Types_Head(pascal::Make_File_Names("prog.c"));
    EXPECT_EQ(Written(), std::string(Banner) + "progu.pas\t 9:05:07  3 Mar 1992\n}\n"
                                               "Unit progu;\n"
                                               "\n"
                                               "{$MINFPCONSTPREC 64  real constants in double precision, as in C}\n"
                                               "\n"
                                               "Interface\n"
                                               "\n"
                                               "Uses Zarvunit;\n"
                                               "\n");
}

} // namespace
