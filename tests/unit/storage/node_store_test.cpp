#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/run_end.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "storage/node_store.h"
#include "store_fixture.h"
#include "test_support.h"

namespace {

using namespace storage;
using zarv_test::Temp_Dir;

// Node i.
Node_H H(int32_t i) {
    return Node_H{i};
}

struct Store : Fresh_Store {
    std::string Out() { return zarv_test::Take_Console(); }
    // Runs f and returns the exit code it ends the run with, or -1 when it returns.
    static int Ends_With(const std::function<void()>& f) {
        try {
            f();
        } catch (const base::Run_End& e) {
            return e.Code;
        }
        return -1;
    }
    static Node_H New(uint8_t kind = Kind_Var_Rec, bool no_lock = true) {
        Node_Ref r;
        if (!Sw_New_Node(r, no_lock, kind)) return Nil_Handle;
        return r.Handle;
    }
    static void Fill(Node_H h, uint8_t seed) {
        Node_Ref r;
        Sw_Node_Ref(h, r, 1);
        for (int i = 2; i < Node_Bytes; ++i)
            r.Address[i] = static_cast<uint8_t>(seed + i);
    }
    static bool Holds(Node_H h, uint8_t seed) {
        Node_Ref r;
        Sw_Node_Ref(h, r, 0);
        for (int i = 2; i < Node_Bytes; ++i)
            if (r.Address[i] != static_cast<uint8_t>(seed + i)) return false;
        return true;
    }
};

// The report's text up to the call listing, which names code positions.
std::string Report(const std::string& level, const std::string& line) {
    return "\n" + level + " in Memory Manager:\n   " + line +
           "\n-- press RETURN \nStack Backtrace:\n";
}

TEST(MemmanFormulas, BlocksAndBuffers) {
    struct Case {
        int32_t Nodes, Words, B, R;
    };
    // Blocks are the nodes divided by 16, rounded up: 16 nodes need 1, 17 need 2 and 4500 need
    // 282. For the same words, more blocks leave fewer buffers, from 121 with one block down to
    // -13 with 5957, a result the start-up has to refuse.
    const Case cases[] = {
        {4500, 32000, 282, 115},   {1, 32000, 1, 121},   {16, 32000, 1, 121},  {17, 32000, 2, 121},
        {95312, 32000, 5957, -13}, {1600, 1001, 100, 2}, {1920, 1001, 120, 1}, {800, 1001, 50, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Memman_Blocks_For(c.Nodes), c.B) << c.Nodes;
        EXPECT_EQ(Memman_Buffers_For(c.B, c.Words), c.R) << c.Nodes << " " << c.Words;
    }
}

TEST_F(Store, StartMakesAnEmptyPageFileAndStopDeletesIt) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    EXPECT_TRUE(Dir.Exists("Zarv_Sw"));
    // The file stays empty until a block has to leave memory.
    EXPECT_EQ(Dir.Read("Zarv_Sw"), "");
    Memman_Figures f = Memman_Stats();
    EXPECT_EQ(f.Blocks, 282);
    EXPECT_EQ(f.Buffers, 115);
    EXPECT_EQ(f.Free_Buffers, 115);
    EXPECT_EQ(f.Free_Lock_Cells, 115);
    // The clock is a signed 16-bit count that starts at its lowest value.
    EXPECT_EQ(f.Age_Clock, -32768);
    // The buffers alone take 115 * 512 = 58880 bytes; the strict comparison leaves room for the
    // store's tables.
    EXPECT_LT(platform::Mem_Avail(), platform::Default_Budget_Bytes - 115 * 512);
    EXPECT_TRUE(Stop_Memman(false));
    EXPECT_FALSE(Dir.Exists("Zarv_Sw"));
    // Stopping returns the whole budget, so a store can be started again in the same run.
    EXPECT_EQ(platform::Mem_Avail(), platform::Default_Budget_Bytes);
    EXPECT_TRUE(Stop_Memman(false)); // already stopped
    EXPECT_EQ(Out(), "");
}

TEST_F(Store, DefaultsAllocate4512NodesAndRefuseThe4513th) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    for (int i = 0; i < 4512; ++i) {
        Node_Ref r;
        ASSERT_TRUE(Sw_New_Node(r, true, static_cast<uint8_t>(i % 6))) << i;
        ASSERT_EQ(r.Handle, H(i));
        ASSERT_EQ(r.Address[0], 0);
        ASSERT_EQ(r.Address[1], i % 6);
    }
    EXPECT_EQ(Out(), "");
    Node_Ref r;
    EXPECT_FALSE(Sw_New_Node(r, true, 2));
    const std::string want = Report("Comment", "Unable to allocate new node (Max Nodes exceeded)");
    EXPECT_EQ(Out().substr(0, want.size()), want);
}

TEST_F(Store, RefusedAllocationIsSilentAtQuietLevelOne) {
    // Level 1 silences Comments. Warnings are silent at level 2, and the text of an Error at level
    // 4, as later tests show.
    base::Edit_Opt().Quiet_Level = 1;
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 16, 32000));
    for (int i = 0; i < 16; ++i)
        ASSERT_NE(New(), Nil_Handle);
    EXPECT_EQ(New(), Nil_Handle);
    EXPECT_EQ(Out(), "");
    // The caller's report is still written.
    EXPECT_EQ(Ends_With([] { base::Out_Of_Nodes(); }), base::Exit_Failed);
    EXPECT_EQ(Out(),
              "\nERROR : Out of nodes in Memory Manager\n\nRe-run with more nodes using the /M "
              "option\n");
}

TEST_F(Store, StartUpFaults) {
    struct Case {
        int32_t Nodes, Words;
        std::string Level, Line;
    };
    // These sit at the edges of what is accepted: a count below 1, 1000 words where 1001 will do,
    // and 95313 nodes, one more than the 5957 * 16 = 95312 that pass.
    const Case cases[] = {
        {0, 32000, "FATAL ERROR", "Assert failure, valu= 0 (Total nodes=)"},
        {-70000, 32000, "FATAL ERROR", "Assert failure, valu= -70000 (Total nodes=)"},
        {4500, 1000, "FATAL ERROR", "Assert failure, valu= 1000 (Mem_Can_Use=)"},
        {95313, 32000, "FATAL ERROR", "Too many nodes requested ()"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ends_With([&] { Start_Memman("Zarv_Sw", c.Nodes, c.Words); }), 1);
        std::string out = Out();
        EXPECT_EQ(out.substr(0, Report(c.Level, c.Line).size()), Report(c.Level, c.Line));
        EXPECT_NE(out.find("Called from "), std::string::npos);
        // A failed start must leave the store stopped and no file behind, or the next round of
        // this loop would begin from a half-made state.
        EXPECT_TRUE(Memman_Stopped());
        EXPECT_FALSE(Dir.Exists("Zarv_Sw")) << c.Line;
    }
    // The largest accepted count starts when the heap leaves buffers for it (its
    // handles are bounded separately).
    EXPECT_TRUE(Start_Memman("Zarv_Sw", 95312, 40000));
    EXPECT_EQ(Memman_Stats().Blocks, 5957);
    EXPECT_GE(Memman_Stats().Buffers, 1);
}

// With the default heap the largest count leaves no buffer (R below 1): the start-up
// stops with the report of buffers that cannot be had, not later with "Out of nodes".
TEST_F(Store, NoBufferLeftStopsTheStartUp) {
    // This is the -13 case of the formula test. Only the start of the report is compared, since
    // the number after it depends on the memory left.
    EXPECT_EQ(Ends_With([] { Start_Memman("Zarv_Sw", 95312, 32000); }), 1);
    const std::string out = Out();
    EXPECT_EQ(
        out.rfind("\nFATAL ERROR in Memory Manager:\n   Insufficient memory left , valu= ", 0), 0u)
        << out;
    EXPECT_TRUE(Memman_Stopped());
    EXPECT_FALSE(Dir.Exists("Zarv_Sw"));
}

TEST_F(Store, MemoryShortagesAtStartUpLeaveNoPageFile) {
    platform::Init_Memory(4000);
    EXPECT_EQ(Ends_With([] { Start_Memman("Zarv_Sw", 4500, 32000); }), 1);
    std::string out = Out();
    EXPECT_EQ(
        out.rfind("\nFATAL ERROR in Memory Manager:\n   Insufficient memory left , valu= ", 0), 0u)
        << out;
    EXPECT_FALSE(Dir.Exists("Zarv_Sw"));
    // What was allocated before the shortage has been given back, so the full 4000 bytes are
    // available again.
    EXPECT_EQ(platform::Mem_Avail(), 4000);

    // So small a budget fails an earlier check, which reports the memory available instead of the
    // memory left.
    platform::Init_Memory(100);
    EXPECT_EQ(Ends_With([] { Start_Memman("Zarv_Sw", 4500, 32000); }), 1);
    out = Out();
    EXPECT_EQ(
        out.rfind(
            "\nFATAL ERROR in Memory Manager:\n   Insufficient memory available, valu= 100 ()", 0),
        0u)
        << out;
    EXPECT_FALSE(Dir.Exists("Zarv_Sw"));
}

TEST_F(Store, PageFileThatCannotBeMadeIsFatal) {
    // A directory that already has the page file's name makes creating the file fail whatever the
    // user's permissions are.
    ASSERT_EQ(::mkdir("Zarv_Sw", 0755), 0);
    EXPECT_EQ(Ends_With([] { Start_Memman("Zarv_Sw", 4500, 32000); }), 1);
    EXPECT_EQ(Out().rfind(
                  "\nFATAL ERROR in Memory Manager:\n   Unable to create swap file (Zarv_Sw)\n", 0),
              0u);
    EXPECT_TRUE(Memman_Stopped());
}

TEST_F(Store, ABlockMissingFromThePageFileIsFatalAndTheFileIsKept) {
    // /m1600 /h1001: 2 buffers.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001));
    for (int i = 0; i < 48; ++i)
        New(); // block 0 goes to the file
    Node_Ref r;
    Sw_Node_Ref(H(0), r, 0);  // block 1 goes to the file, block 0 comes back clean
    Sw_Node_Ref(H(32), r, 0); // block 0 is now the one to replace, without a write
    ASSERT_EQ(::truncate("Zarv_Sw", 100), 0);
    EXPECT_EQ(Ends_With([] {
                  Node_Ref r;
                  Sw_Node_Ref(H(16), r, 0);
              }),
              1);
    const std::string want = Report("FATAL ERROR", "Unable to swap-in from file , valu= 1 ()");
    EXPECT_EQ(Out().substr(0, want.size()), want);
    EXPECT_TRUE(Memman_Stopped());
    EXPECT_TRUE(Dir.Exists("Zarv_Sw"));
}

TEST_F(Store, ReleaseWithoutMarkWarnsAndChangesNothing) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    New();
    Memman_Figures before = Memman_Stats();
    Sw_Ptr_Release();
    EXPECT_EQ(Out().substr(0, Report("Warning", "Unnested call to Sw_Ptr_release  ()").size()),
              Report("Warning", "Unnested call to Sw_Ptr_release  ()"));
    Memman_Figures after = Memman_Stats();
    // A release with no matching mark must not give back a lock cell or unlock a block, so both
    // counts have to stay as they were.
    EXPECT_EQ(after.Free_Lock_Cells, before.Free_Lock_Cells);
    EXPECT_EQ(after.Locked_Blocks, before.Locked_Blocks);
    base::Edit_Opt().Quiet_Level = 2;
    Sw_Ptr_Release();
    EXPECT_EQ(Out(), "");
}

TEST_F(Store, PromptWaitsForExactlyOneLine) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    // The empty line answers the prompt. Had the prompt read further, the second line would be
    // missing below.
    platform::Con_Set_Input("\nnext line\n");
    Sw_Ptr_Release();
    std::string rest;
    ASSERT_TRUE(platform::Con_Read_Line(rest));
    EXPECT_EQ(rest, "next line");
    // A line was read, so the prompt's own line is not ended again.
    EXPECT_NE(Out().find("-- press RETURN Stack Backtrace:\n"), std::string::npos);
}

TEST_F(Store, NilReferenceWarnsAndReadsAZeroNode) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    Node_Ref r;
    Sw_Node_Ref(Nil_Handle, r, 1);
    EXPECT_EQ(r.Handle, Nil_Handle);
    ASSERT_NE(r.Address, nullptr);
    std::memset(r.Address, 0x5A, Node_Bytes);
    Sw_Node_Ref(Nil_Handle, r, 0);
    for (int i = 0; i < Node_Bytes; ++i)
        EXPECT_EQ(r.Address[i], 0);
    EXPECT_NE(
        Out().find("Warning in Memory Manager:\n   Attempt to reference NIL node (SW_NODE_REF)"),
        std::string::npos);
}

TEST_F(Store, ErrorsEndTheRunAndKeepThePageFileWithEveryChangedBlock) {
    struct Case {
        std::function<void()> Act;
        std::string Line;
    };
    const Case cases[] = {
        {[] {
             Node_Ref r;
             Sw_Node_Ref(H(16 * 3), r, 0);
         },
         "Reference to undefined node, valu= 48 (SW_NODE_REF)"},
        {[] {
             Node_Ref r;
             Sw_Node_Ref(H(-2), r, 0);
         },
         "Reference to undefined node, valu= -2 (SW_NODE_REF)"},
        {[] {
             Node_Ref r;
             Sw_Node_Ptr(Nil_Handle, r, 0);
         },
         "Pointer to undefined node, valu= -1 (SW_NODE_PTR)"},
        {[] {
             Node_Ref r;
             Sw_Node_Ref(H(16 * 2), r, 0);
         },
         "Reference to non-node, valu= 32 (SW_NODE_REF)"},
    };
    for (uint8_t q : {0, 4}) {
        for (const Case& c : cases) {
            base::Edit_Opt().Quiet_Level = 0;
            ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
            for (int i = 0; i < 32; ++i)
                Fill(New(), static_cast<uint8_t>(i));
            Sw_Ptr_Mark();
            Node_Ref r;
            Sw_Node_Ptr(H(5), r, 1); // a locked block is written too
            r.Address[2] = 0xEE;
            Out();
            base::Edit_Opt().Quiet_Level = q;
            EXPECT_EQ(Ends_With(c.Act), 1) << c.Line;
            std::string out = Out();
            if (q == 0) {
                EXPECT_EQ(out.substr(0, Report("Error", c.Line).size()), Report("Error", c.Line));
                // The shutdown that keeps the file ends with the store's last Comment.
                EXPECT_NE(out.find("Comment in Memory Manager:\n   Unable to swap to file (All "
                                   "pages locked)"),
                          std::string::npos);
            } else {
                EXPECT_EQ(out, "") << "a suppressed Error is silent but still ends the run";
            }
            EXPECT_TRUE(Memman_Stopped());
            ASSERT_TRUE(Dir.Exists("Zarv_Sw"));
            std::string file = Dir.Read("Zarv_Sw");
            ASSERT_EQ(file.size(), 2u * Block_Bytes);
            // Node 5 of block 0 and node 3 of block 1, as written.
            EXPECT_EQ(static_cast<uint8_t>(file[5 * Node_Bytes + 2]), 0xEE);
            EXPECT_EQ(static_cast<uint8_t>(file[5 * Node_Bytes + 3]), 5 + 3);
            EXPECT_EQ(static_cast<uint8_t>(file[Block_Bytes + 3 * Node_Bytes + 1]), Kind_Var_Rec);
            EXPECT_EQ(static_cast<uint8_t>(file[Block_Bytes + 3 * Node_Bytes + 9]), 19 + 9);
            // The exit handler's shutdown then leaves it alone.
            EXPECT_TRUE(Stop_Memman(false));
            EXPECT_TRUE(Dir.Exists("Zarv_Sw"));
            std::remove("Zarv_Sw");
        }
    }
}

// Runs in one folder each have a page file of their own, so the report names the
// one it keeps.
TEST_F(Store, ErrorReportNamesThePageFileItKeeps) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw.4242", 4500, 32000));
    New();
    Out();
    EXPECT_EQ(Ends_With([] {
                  Node_Ref r;
                  Sw_Node_Ref(H(16 * 3), r, 0);
              }),
              1);
    const std::string out = Out();
    const std::string last = "\nPage file kept as Zarv_Sw.4242\n";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
    EXPECT_EQ(Memman_Kept_Page(), "Zarv_Sw.4242");
    EXPECT_TRUE(Dir.Exists("Zarv_Sw.4242"));
    std::remove("Zarv_Sw.4242");
}

TEST_F(Store, BlocksComeBackFromThePageFileWithTheSameBytes) {
    // /m1600 /h1001: 100 blocks and 2 buffers.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001));
    ASSERT_EQ(Memman_Stats().Buffers, 2);
    Sw_Ptr_Mark();
    Node_H first = New();
    Node_Ref r;
    Sw_Node_Ptr(first, r, 1);
    for (int i = 2; i < Node_Bytes; ++i)
        r.Address[i] = static_cast<uint8_t>(0xA0 + i);
    Sw_Ptr_Release();
    for (int i = 1; i < 1600; ++i)
        Fill(New(), static_cast<uint8_t>(i));
    EXPECT_GT(Memman_Stats().Blocks_Written, 90);
    EXPECT_TRUE(Holds(first, 0xA0));
    for (int i = 1; i < 1600; i += 37)
        EXPECT_TRUE(Holds(H(i), static_cast<uint8_t>(i)));
    EXPECT_GT(Memman_Stats().Blocks_Read, 0);
    EXPECT_EQ(Out(), "");
}

TEST_F(Store, CleanBlockIsReplacedUnlessAChangedOneIsMuchOlder) {
    // /m800 /h1001: 50 blocks and 3 buffers.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 800, 1001));
    ASSERT_EQ(Memman_Stats().Buffers, 3);
    for (int i = 0; i < 64; ++i)
        New(); // blocks 0-3; block 0 went to the file
    Node_Ref r;
    Sw_Ptr_Mark();
    Sw_Node_Ptr(H(48), r, 0); // block 3 stays in memory
    Sw_Node_Ref(H(0), r, 0);  // block 0 back, clean; block 1 written
    ASSERT_EQ(Memman_Stats().Blocks_Written, 2);

    // Changed block 2 only a little older than clean block 0: block 0 goes, unwritten.
    Sw_Node_Ref(H(32), r, 0);
    Sw_Node_Ref(H(0), r, 0);
    for (int i = 0; i < 50; ++i)
        Sw_Node_Ref(H(48), r, 0);
    Sw_Node_Ref(H(16), r, 0);
    EXPECT_EQ(Memman_Stats().Blocks_Written, 2);

    // Block 1 is now clean and recent; changed block 2 much older: block 2 is written.
    for (int i = 0; i < 100; ++i)
        Sw_Node_Ref(H(48), r, 0);
    Sw_Node_Ref(H(16), r, 0);
    Sw_Node_Ref(H(0), r, 0);
    EXPECT_EQ(Memman_Stats().Blocks_Written, 3);
    Sw_Ptr_Release();
}

TEST_F(Store, OfTwoBlocksOfEqualAgeTheLowerNumberGoes) {
    // /m800 /h1001: 50 blocks and 3 buffers. Block 3 takes the buffer block 0 had,
    // so the buffers no longer hold their blocks in order.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 800, 1001));
    for (int i = 0; i < 64; ++i)
        New();
    ASSERT_EQ(Memman_Stats().Blocks_Written, 1);
    Node_Ref r;
    Sw_Ptr_Mark();
    Sw_Node_Ptr(H(32), r, 0); // block 2 stays in memory
    Sw_Node_Ref(H(16), r, 0); // block 1 at tick t
    for (int i = 0; i < 65535; ++i)
        Sw_Node_Ref(H(32), r, 0);
    Sw_Node_Ref(H(48), r, 0); // block 3 at tick t + 65536: the same 16-bit age
    const int32_t read = Memman_Stats().Blocks_Read;
    Sw_Node_Ref(H(0), r, 0); // both changed: block 1 is written and gives its buffer
    EXPECT_EQ(Memman_Stats().Blocks_Written, 2);
    EXPECT_EQ(Memman_Stats().Blocks_Read, read + 1);
    Sw_Node_Ref(H(48), r, 0);
    EXPECT_EQ(Memman_Stats().Blocks_Read, read + 1) << "block 3 is still in memory";
    Sw_Ptr_Release();
    EXPECT_EQ(Out(), "");
}

TEST_F(Store, LockedBlocksAreNeverReplaced) {
    // /m1920 /h1001: 120 blocks, one buffer and one lock cell (so no mark here).
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1920, 1001));
    ASSERT_EQ(Memman_Stats().Buffers, 1);
    Node_Ref r;
    ASSERT_TRUE(Sw_New_Node(r, false, Kind_Label_Rec)); // locked until the release
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 1);
    // These fill the rest of block 0, so the next node needs a second block while the only buffer
    // is locked.
    for (int i = 1; i < 16; ++i)
        ASSERT_NE(New(), Nil_Handle);
    Out();
    EXPECT_EQ(New(), Nil_Handle);
    std::string out = Out();
    // Two Comments are expected, one from the failed search for a buffer and one from the
    // allocation that needed it.
    EXPECT_NE(out.find("Unable to swap to file (All pages locked)"), std::string::npos);
    EXPECT_NE(out.find("Unable to allocate new node (SW_NEW_NODE)"), std::string::npos);
    // No mark was set, yet the release undoes the lock that the allocation took.
    Sw_Ptr_Release();
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 0);
    EXPECT_NE(New(), Nil_Handle); // the block can go to the file now
}

TEST_F(Store, ReleaseUnlocksOnlyWhatItsLevelLocked) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    for (int i = 0; i < 48; ++i)
        New();
    Node_Ref r;
    Sw_Ptr_Mark();
    Sw_Node_Ptr(H(0), r, 0);
    Sw_Ptr_Mark();
    Sw_Node_Ptr(H(1), r, 0);  // block 0 already locked: no second cell
    Sw_Node_Ptr(H(20), r, 0); // block 1
    EXPECT_EQ(Memman_Stats().Free_Lock_Cells, 115 - 4);
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 2);
    Sw_Ptr_Release();
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 1);
    Sw_Ptr_Release();
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 0);
    EXPECT_EQ(Memman_Stats().Free_Lock_Cells, 115);
    EXPECT_EQ(Out(), "");
}

TEST_F(Store, RunningOutOfLockCellsInAMarkIsAnError) {
    // /m1600 /h1001: 2 lock cells.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001));
    Sw_Ptr_Mark();
    Sw_Ptr_Mark();
    // A mark takes a cell itself, so two nested marks use up both and the third ends the run.
    EXPECT_EQ(Ends_With([] { Sw_Ptr_Mark(); }), 1);
    EXPECT_NE(Out().find("Error in Memory Manager:\n   Out of Lock storage (SW_PTR_MARK)"),
              std::string::npos);
}

TEST_F(Store, NoLockCellLeftRefusesALockedAllocation) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001));
    Sw_Ptr_Mark();
    Sw_Ptr_Mark();
    Node_Ref r;
    // The same shortage merely refuses the allocation when it is met here, with a Comment and
    // false, so the caller can go on.
    EXPECT_FALSE(Sw_New_Node(r, false, Kind_Label_Rec));
    EXPECT_NE(Out().find("Comment in Memory Manager:\n   Out of Lock storage (SW_NEW_NODE)"),
              std::string::npos);
    EXPECT_EQ(Memman_Stats().Free_Buffers, 2) << "the buffer taken goes back";
    EXPECT_NE(New(), Nil_Handle); // an unlocked one is still fine
}

TEST_F(Store, AgeClockCountsAccessesAndAllocations) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    New();
    New();
    Node_Ref r;
    Sw_Node_Ref(H(0), r, 0);
    Sw_Node_Changed(H(1));
    EXPECT_EQ(Memman_Stats().Age_Clock, -32768 + 4);
}

TEST_F(Store, DisposeRefreshesAndClearsTheHandle) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    Node_H h = New();
    Node_H never = H(100);
    Node_H nil = Nil_Handle;
    Dispose(h);
    Dispose(never); // names no node: no report
    Dispose(nil);
    EXPECT_EQ(h, Nil_Handle);
    EXPECT_EQ(never, Nil_Handle);
    EXPECT_EQ(Memman_Stats().Age_Clock, -32768 + 2);
    EXPECT_EQ(Out(), "");
}

TEST_F(Store, HandlesPast32767NameNodesUpToTheLimit) {
    base::Edit_Opt().Quiet_Level = 1;
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 40000, 32000));
    for (int i = 0; i < 40000; ++i) {
        const Node_H h = New();
        ASSERT_EQ(h, H(i));
        Fill(h, static_cast<uint8_t>(i));
    }
    for (int i : {0, 32767, 32768, 39999})
        EXPECT_TRUE(Holds(H(i), static_cast<uint8_t>(i))) << i;
    EXPECT_EQ(New(), Nil_Handle);
    base::Edit_Opt().Quiet_Level = 0;
    Out();
    EXPECT_EQ(New(), Nil_Handle);
    EXPECT_NE(Out().find("Unable to allocate new node (Max Nodes exceeded)"), std::string::npos);
}

// Without a limit of nodes the store goes past any count the figures name, and
// without a limit of memory every block keeps a buffer of its own: nothing is paged.
TEST_F(Store, WithoutLimitsTheStoreGrowsAndNothingIsPaged) {
    struct Case {
        Memman_Limits Limits;
        int32_t Nodes;      // allocated
        bool Paged;         // blocks went to the page file
        bool Refused_After; // the next allocation is refused
    };
    const Case cases[] = {
        {{false, false}, 70000, false, false},
        {{false, true}, 70000, true, false},
        {{true, false}, 1600, false, true},
    };
    for (const Case& c : cases) {
        base::Edit_Opt().Quiet_Level = 1;
        // /m1600 /h1001: 100 blocks and 2 buffers when both bind.
        ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001, c.Limits));
        for (int32_t i = 0; i < c.Nodes; ++i)
            Fill(New(), static_cast<uint8_t>(i));
        for (int32_t i : {0, 1599, c.Nodes - 1})
            EXPECT_TRUE(Holds(H(i), static_cast<uint8_t>(i))) << i;
        const Memman_Figures f = Memman_Stats();
        EXPECT_EQ(f.Blocks_Written > 0, c.Paged) << c.Nodes;
        EXPECT_EQ(Dir.Read("Zarv_Sw").empty(), !c.Paged);
        if (!c.Paged) {
            EXPECT_EQ(f.Buffers, (c.Nodes + 15) / 16);
        }
        EXPECT_EQ(New() == Nil_Handle, c.Refused_After);
        EXPECT_EQ(Out(), "");
        Stop_Memman(false);
    }
}

// A store that grows is charged to the memory budget as the store of its figures
// was, so the console's figures do not depend on how much it grew.
TEST_F(Store, AGrowingStoreIsChargedAsTheStoreOfItsFigures) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000));
    const int32_t bounded = platform::Mem_Avail();
    Stop_Memman(false);
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 4500, 32000, {false, false}));
    EXPECT_EQ(platform::Mem_Avail(), bounded);
    for (int i = 0; i < 10000; ++i)
        New();
    EXPECT_EQ(platform::Mem_Avail(), bounded);
    Stop_Memman(false);
    EXPECT_EQ(platform::Mem_Avail(), platform::Default_Budget_Bytes);
    // Figures that leave no room for a buffer bound nothing here.
    EXPECT_TRUE(Start_Memman("Zarv_Sw", 95312, 32000, {true, false}));
    EXPECT_NE(New(), Nil_Handle);
}

// Without a memory limit the lock cells grow with the brackets.
TEST_F(Store, LockCellsGrowWithoutAMemoryLimit) {
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001, {true, false}));
    for (int i = 0; i < 1000; ++i)
        Sw_Ptr_Mark();
    Node_Ref r;
    ASSERT_TRUE(Sw_New_Node(r, false, Kind_Label_Rec));
    for (int i = 0; i < 1000; ++i)
        Sw_Ptr_Release();
    EXPECT_EQ(Memman_Stats().Locked_Blocks, 0);
    EXPECT_EQ(Out(), "");
}

// Blocks past number 65,535 page like the first ones: the block a buffer holds is
// told apart by its whole number.
TEST_F(Store, BlocksPast65535ComeBackWithTheirBytes) {
    // /h1001 with the figures of /m1600: 2 buffers; no limit of nodes.
    ASSERT_TRUE(Start_Memman("Zarv_Sw", 1600, 1001, {false, true}));
    constexpr int32_t Blocks = 65536 + 40;
    for (int32_t b = 0; b < Blocks; ++b) {
        const Node_H first = New();
        Fill(first, static_cast<uint8_t>(b));
        for (int i = 1; i < Nodes_Per_Block; ++i)
            New();
    }
    for (int32_t b : {0, 1, 65535, 65536, 65537, Blocks - 2, 65536, 1})
        EXPECT_TRUE(Holds(H(b * Nodes_Per_Block), static_cast<uint8_t>(b))) << b;
    EXPECT_EQ(Memman_Stats().Buffers, 2);
    EXPECT_EQ(Out(), "");
}

} // namespace
