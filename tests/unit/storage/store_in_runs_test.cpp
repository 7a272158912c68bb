/*
 * Runs the program on a one-line C source in a temporary directory and checks that no Zarv_Sw file
 * is left behind, either after a normal run or when a /m or /h value makes it stop at start-up.
 */
#include <gtest/gtest.h>

#include "test_support.h"

using zarv_test::Run_In_Process;
using zarv_test::Temp_Dir;

namespace {

TEST(StoreInRuns, NormalRunLeavesNoPageFile) {
    Temp_Dir t;
    t.Write("prog.c", "int main() { return 0; }\n");
    auto r = Run_In_Process({"prog.c"});
    EXPECT_FALSE(t.Exists("Zarv_Sw")) << r.Out;
}

TEST(StoreInRuns, StartUpFaultsEndWithOneAndLeaveNoPageFile) {
    struct Case {
        const char* Switch;
        const char* Report;
    };
    const Case cases[] = {
        {"/m0", "\nFATAL ERROR in Memory Manager:\n   Assert failure, valu= 0 (Total nodes=)\n"
                "-- press RETURN \nStack Backtrace:\n"},
        {"/m95313", "\nFATAL ERROR in Memory Manager:\n   Too many nodes requested ()\n"
                    "-- press RETURN \nStack Backtrace:\n"},
        {"/h1000",
         "\nFATAL ERROR in Memory Manager:\n   Assert failure, valu= 1000 (Mem_Can_Use=)\n"
         "-- press RETURN \nStack Backtrace:\n"},
    };
    for (const Case& c : cases) {
        // Each case gets its own Temp_Dir, so a file left under one switch is not blamed on the
        // next.
        Temp_Dir t;
        t.Write("prog.c", "int main() { return 0; }\n");
        auto r = Run_In_Process({"prog.c", c.Switch});
        EXPECT_EQ(r.Code, 1) << c.Switch;
        // Matched as a substring, so output around the report does not matter.
        EXPECT_NE(r.Out.find(c.Report), std::string::npos) << r.Out;
        EXPECT_FALSE(t.Exists("Zarv_Sw")) << c.Switch;
    }
}

} // namespace
