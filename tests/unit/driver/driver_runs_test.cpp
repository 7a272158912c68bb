#include <gtest/gtest.h>

#include "test_support.h"

using zarv_test::Run_In_Process;
using zarv_test::Temp_Dir;

namespace {

const std::string Version = "Zarv  Version 1.2b  C to Turbo Pascal translator\n";

TEST(Driver, MissingMainFileGivesVersionAndErrorOnly) {
    Temp_Dir t;
    auto r = Run_In_Process({"nothere"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, Version + "Error Opening File nothere.c\n");
    EXPECT_TRUE(t.Files().empty());
}

TEST(Driver, NormalRunCompletesThreePassesAndLeavesNoWorkFiles) {
    Temp_Dir t;
    t.Write("hello.c", "int main() { return 0; }\n");
    auto r = Run_In_Process({"hello.c"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, Version + "\nTranslating hello.c\n\nCompleted Pass I\n\n\nCompleted Pass II\n\n"
                               "\nCompleted Pass III\n");
    EXPECT_FALSE(t.Exists("Zarv_Sw"));
    EXPECT_FALSE(t.Exists("Zarv$$Ia.Pas"));
}

} // namespace
