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

// Small ordinary functions, more of them than a store of the old fixed size held
// (about 123 of this kind).
std::string Many_Functions(int n) {
    std::string c = "struct rec { int id; int vals[4]; };\nstruct rec table[16];\nint seed;\n";
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        c += "int work" + k + "(int a, int b)\n{\n    int k, acc = 0;\n"
             "    struct rec *r = &table[a & 15];\n"
             "    for (k = 0; k < b; k++) acc += r->vals[k & 3];\n"
             "    switch (acc % 4) { case 0: acc = acc / 2; break; default: acc--; }\n"
             "    seed = seed * 31 + acc + " + k + ";\n    return acc;\n}\n";
    }
    return c + "int main() { return work0(1, 2) & 1; }\n";
}

TEST(StoreInRuns, StoreGrowsWithoutSwitchesAndTheLimitsStillHold) {
    Temp_Dir t;
    zarv_test::Env_Setting clock("SOURCE_DATE_EPOCH", "0");
    t.Write("many.c", Many_Functions(200));
    auto plain = Run_In_Process({"many.c", "/q"});
    ASSERT_EQ(plain.Code, 0) << plain.Out;
    const std::string unit = t.Read("manyu.pas"), program = t.Read("many.pas");
    EXPECT_FALSE(t.Exists("Zarv_Sw"));
    // Paging through a handful of buffers writes the same Pascal.
    auto paged = Run_In_Process({"many.c", "/q", "/h3000"});
    ASSERT_EQ(paged.Code, 0) << paged.Out;
    EXPECT_EQ(t.Read("manyu.pas"), unit);
    EXPECT_EQ(t.Read("many.pas"), program);
    // A limit of nodes given on the command line is still one.
    auto limited = Run_In_Process({"many.c", "/q", "/m600"});
    EXPECT_EQ(limited.Code, 2);
    EXPECT_NE(limited.Out.find("ERROR : Out of nodes in Memory Manager"), std::string::npos)
        << limited.Out;
}

} // namespace
