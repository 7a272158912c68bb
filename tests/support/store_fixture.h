// A node store in a fresh directory, with the console captured and no input, so
// the RETURN prompt never waits.
#pragma once
#include <gtest/gtest.h>

#include "base/options.h"
#include "platform/console.h"
#include "platform/memory.h"
#include "storage/node_store.h"
#include "test_support.h"

struct Fresh_Store : ::testing::Test {
    zarv_test::Temp_Dir Dir;
    void SetUp() override {
        base::Set_Defaults();
        platform::Init_Memory();
        storage::Init_Memman();
        platform::Con_Capture_Begin();
        platform::Con_Set_Input("");
    }
    void TearDown() override {
        storage::Stop_Memman(false);
        platform::Con_Capture_End();
        platform::Con_Reset_Hooks();
    }
};
