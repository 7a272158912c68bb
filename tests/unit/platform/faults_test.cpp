#include "platform/faults.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace {

extern "C" void Host_Handler(int) {}

struct Trap_Case {
    const char* name;
    bool leave_to_host;
};

class Fault_Traps : public ::testing::TestWithParam<Trap_Case> {};

// A host's handler for the fault signals survives a run: it is left in place when the
// host keeps the fault signals, and it comes back after the run otherwise.
TEST_P(Fault_Traps, HostHandlerOfFaultSignalsSurvivesARun) {
    struct sigaction host {}, before{}, during{}, after{};
    host.sa_handler = Host_Handler;
    sigemptyset(&host.sa_mask);
    ASSERT_EQ(sigaction(SIGSEGV, &host, &before), 0);
    platform::Leave_Fault_Signals_To_Host(GetParam().leave_to_host);
    platform::Install_Fault_Traps();
    sigaction(SIGSEGV, nullptr, &during);
    platform::Remove_Fault_Traps();
    platform::Leave_Fault_Signals_To_Host(false);
    sigaction(SIGSEGV, nullptr, &after);
    sigaction(SIGSEGV, &before, nullptr);
    EXPECT_EQ(during.sa_handler == Host_Handler, GetParam().leave_to_host);
    EXPECT_EQ(after.sa_handler, Host_Handler);
}

INSTANTIATE_TEST_SUITE_P(All, Fault_Traps,
                         ::testing::Values(Trap_Case{"Trapped", false},
                                           Trap_Case{"LeftToHost", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fault recorded in one run is not reported by the next one.
TEST(Fault_Traps_Start, InstallClearsTheLastFault) {
    platform::Record_Fault(platform::Fault_Range, 1234);
    platform::Install_Fault_Traps();
    EXPECT_EQ(platform::Last_Fault().Number, 0);
    platform::Remove_Fault_Traps();
}

} // namespace
