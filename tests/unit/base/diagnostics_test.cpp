#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "base/diagnostics.h"
#include "base/hooks.h"
#include "base/options.h"
#include "base/run_end.h"
#include "driver/driver.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "platform/console.h"
#include "platform/faults.h"
#include "test_support.h"

namespace {

struct Diag : ::testing::Test {
    void SetUp() override {
        base::Set_Defaults();
        base::Init_Diagnostics();
        frontend::Init_Reader();
        platform::Con_Capture_Begin();
    }
    void TearDown() override { platform::Con_Capture_End(); }
    std::string Out() { return zarv_test::Take_Console(); }
};

TEST_F(Diag, ErrorLinesWithTagSourceLineAndCaret) {
    base::Report_Error(base::Err::PP, "Division by zero");
    EXPECT_EQ(Out(), "\nERROR(PP) Division by zero at or near line 0:\n \n^\n");
    base::Report_Error(base::Err::G, "x");
    base::Report_Error(base::Err::II, "x");
    base::Report_Error(base::Err::III, "x");
    std::string s = Out();
    EXPECT_NE(s.find("ERROR(G) x"), std::string::npos);
    EXPECT_NE(s.find("ERROR(II) x"), std::string::npos);
    EXPECT_NE(s.find("ERROR(III) x"), std::string::npos);
}

TEST_F(Diag, WarningFormat) {
    base::Report_Warning("Comments do not nest");
    EXPECT_EQ(Out(), "\nWARNING Comments do not nest at or near line 0:\n \n^\n");
}

// Messages take the place from the hook the driver installs; without one (a lower
// layer tested alone) they show line 0 and an empty line, and an abort only ends.
TEST_F(Diag, PlaceAndClosingComeThroughTheHooks) {
    zarv_test::Temp_Dir t;
    base::Init_Hooks();
    base::Report_Warning("w");
    EXPECT_EQ(Out(), "\nWARNING w at or near line 0:\n \n^\n");
    base::Hooks h;
    h.Place = [] { return base::Source_Place{"int x;", 5, 12, {}, false}; };
    base::Install_Hooks(h);
    base::Report_Warning("w");
    EXPECT_EQ(Out(), "\nWARNING w at or near line 12:\n int x;\n    ^\n");

    driver::Install_Hooks();
    output::Init_Writer();
    ASSERT_TRUE(output::Open_P_File(t.Path() + "/a.pas"));
    EXPECT_THROW(base::Abort_Run(), base::Run_End);
    EXPECT_FALSE(output::Output_Open());
    output::Init_Writer();
}

TEST(Diagnostics, CaretLineIsRightAlignedAtTheColumn) {
    EXPECT_EQ(base::Caret_Line(0), "^");
    EXPECT_EQ(base::Caret_Line(1), "^");
    EXPECT_EQ(base::Caret_Line(9), "        ^");
}

// A line of n characters, each telling its position: 'a' + index mod 26.
std::string Alphabet_Line(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

// A long line is shown as 160 of its characters around the caret, "..." standing for
// each part cut off; the caret stays under the same character (the caret at column c
// stands under the line's character c - 1, counting from 1).
TEST(Diagnostics, LongLinesAreEchoedAsAWindowAroundTheCaret) {
    struct Case {
        size_t Len;
        int32_t Col;
        size_t From; // first character shown, counting from 0
        size_t Shown;
        bool Left, Right; // "..." before, after
        int32_t Echo_Col;
    };
    const Case cases[] = {
        {20, 5, 0, 20, false, false, 5},         // short: whole
        {160, 160, 0, 160, false, false, 160},   // exactly the width: whole
        {161, 1, 0, 160, false, true, 1},        // one too long, caret at the start
        {300, 0, 0, 160, false, true, 0},        // caret before the start
        {300, 81, 0, 160, false, true, 81},      // the last caret that needs no left cut
        {300, 82, 1, 160, true, true, 84},       // cut on both sides
        {300, 150, 69, 160, true, true, 84},     // middle: centred
        {300, 300, 140, 160, true, false, 163},  // under the last character but one
        {300, 301, 140, 160, true, false, 164},  // under the last character
        {100000, 50000, 49919, 160, true, true, 84},
    };
    for (const Case& c : cases) {
        const std::string line = Alphabet_Line(c.Len);
        const base::Source_Echo e = base::Echo_Line(line, c.Col);
        const std::string want = std::string(c.Left ? "..." : "") + line.substr(c.From, c.Shown) +
                                 (c.Right ? "..." : "");
        EXPECT_EQ(e.Text, want) << c.Len << " " << c.Col;
        EXPECT_EQ(e.Col, c.Echo_Col) << c.Len << " " << c.Col;
        // The caret's character is the same in the line and in the echo.
        if (c.Col >= 2 && static_cast<size_t>(c.Col) <= c.Len + 1) {
            EXPECT_EQ(e.Text[static_cast<size_t>(e.Col) - 2], line[static_cast<size_t>(c.Col) - 2])
                << c.Len << " " << c.Col;
        }
    }
}

TEST_F(Diag, MessagesOnALongLineShowTheWindow) {
    base::Hooks h;
    // 26 * 10 characters; the caret at 150 stands under the 149th, an 's'.
    h.Place = [] {
        static const std::string line = Alphabet_Line(260);
        return base::Source_Place{line, 150, 1, {}, false};
    };
    base::Install_Hooks(h);
    base::Report_Error(base::Err::G, "e");
    const std::string line = Alphabet_Line(260);
    EXPECT_EQ(Out(), "\nERROR(G) e at or near line 1:\n ..." + line.substr(69, 160) + "...\n" +
                         std::string(83, ' ') + "^\n");
    base::Init_Hooks();
}

// Control characters of a source line are shown escaped, so none reaches the
// terminal; the caret stays under its character.
TEST_F(Diag, ControlCharactersOfTheLineAreShownEscaped) {
    struct Case {
        std::string Line;
        int32_t Col;
        std::string Shown, Caret;
    };
    const Case cases[] = {
        {"a\x1b]0;t\x07 @", 9, "a^[]0;t^G @", "          ^"},
        {"\x1b[2Jx", 1, "^[[2Jx", "^"},         // the caret under the "^" of the escape
        {"x\x1b[2J", 2, "x^[[2J", " ^"},
        {"\x7f\x01y", 3, "^?^Ay", "    ^"},     // 127 and 1
        {"\ta\x1b", 5, "\ta^[", "     ^"},    // a tab stays; past the end as before
    };
    for (const Case& c : cases) {
        static Case current;
        current = c;
        base::Hooks h;
        h.Place = [] { return base::Source_Place{current.Line, current.Col, 3, {}, false}; };
        base::Install_Hooks(h);
        base::Report_Warning("w");
        EXPECT_EQ(Out(), "\nWARNING w at or near line 3:\n " + c.Shown + "\n" + c.Caret + "\n")
            << c.Shown;
        base::End_Pass_Messages(); // each case afresh, as after a pass
    }
    base::Init_Hooks();
}

TEST_F(Diag, QuietLevelsHideWarningsThenErrors) {
    base::Edit_Opt().Quiet_Level = 2;
    base::Report_Warning("w");
    EXPECT_EQ(Out(), "");
    base::Report_Error(base::Err::G, "e");
    EXPECT_NE(Out().find("ERROR(G) e"), std::string::npos);
    base::Edit_Opt().Quiet_Level = 4;
    base::Report_Error(base::Err::G, "e");
    EXPECT_EQ(Out(), "");
    // Internal-logic errors still show, and still end the run as failed.
    try {
        base::Report_Error(base::Err::Internal, "Parser Stack Overflow");
        ADD_FAILURE();
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    EXPECT_NE(Out().find("ERROR(in internal logic - Please report to "), std::string::npos);
}

TEST_F(Diag, OutOfNodesIsShownWhateverTheQuietLevelAndEndsTheRun) {
    base::Edit_Opt().Quiet_Level = 9;
    try {
        base::Out_Of_Nodes();
        ADD_FAILURE();
    } catch (const base::Run_End& e) {
        EXPECT_EQ(e.Code, base::Exit_Failed);
    }
    EXPECT_EQ(Out(), "\nERROR : Out of nodes in Memory Manager\n\n"
                     "Re-run with more nodes using the /M option\n");
}

TEST_F(Diag, BacktraceLinesHaveTheSegmentOffsetFormat) {
    base::Stack_Backtrace();
    std::string s = Out();
    ASSERT_EQ(s.rfind("Stack Backtrace:\n", 0), 0u);
    std::regex line("Called from [0-9A-F]{4}:[0-9A-F]{4}");
    size_t lines = 0;
    size_t pos = s.find('\n') + 1;
    while (pos < s.size()) {
        size_t e = s.find('\n', pos);
        EXPECT_TRUE(std::regex_match(s.substr(pos, e - pos), line)) << s.substr(pos, e - pos);
        ++lines;
        pos = e + 1;
    }
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 20u);
}

TEST(Diagnostics, FaultReportTexts) {
    EXPECT_EQ(base::Fault_Report({203, 0x0001abcd}),
              "Heap overflow - use /H to reduce memory used - at 0001:abcd");
    EXPECT_EQ(base::Fault_Report({202, 0}),
              "Stack overflow - use /H to reduce memory used - at 0000:0000");
    EXPECT_EQ(base::Fault_Report({201, 0x10}), "Value out of range at 0000:0010");
    EXPECT_EQ(base::Fault_Report({204, 0x10}),
              "Heap corrupted - use /H to reduce memory used - at 0000:0010");
    EXPECT_EQ(base::Fault_Report({200, 0xffffffffu}), "Runtime error 200 at ffff:ffff");
}

// The sanitizers take these faults for themselves (g++ names AddressSanitizer by a
// macro, clang by a feature test).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZARV_TEST_SANITIZED 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(ZARV_TEST_SANITIZED)
// Runs Trigger in a child with the traps armed; returns the fault number recorded.
int Trapped_Fault(void (*trigger)()) {
    pid_t pid = ::fork();
    if (pid == 0) {
        platform::Install_Fault_Traps();
        if (sigsetjmp(platform::Fault_Jump(), 1) == 0) {
            platform::Arm_Fault_Jump();
            trigger();
            ::_exit(0);
        }
        ::_exit(platform::Last_Fault().Number & 0xFF);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

volatile int Zero = 0;
volatile int Limit = 1 << 30;
int Depth(int n) {
    volatile char pad[4096];
    pad[0] = static_cast<char>(n);
    if (n > Limit) return 0;
    return n + Depth(n + 1) + pad[0];
}

TEST(Faults, DivisionAndStackExhaustionAreTrapped) {
    EXPECT_EQ(Trapped_Fault([] {
                  volatile int x = Limit / Zero;
                  (void)x;
              }),
              200);
    EXPECT_EQ(Trapped_Fault([] { Depth(0); }), 202);
    EXPECT_EQ(Trapped_Fault([] { raise(SIGSEGV); }), 216);
}
#endif

} // namespace
