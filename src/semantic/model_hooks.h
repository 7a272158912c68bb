// What the semantic model asks of the layers above it: the driver installs these
// calls at start-up, so the model names no routine above it. Without a hook the
// model sees one C file, shows no progress marks and reads no jump counts.
#pragma once
#include <cstdint>
#include <string>
#include "semantic/handle_names.h"

namespace semantic {

// The counts of generated Continue, Break and Fall_Through labels of the function
// just translated, kept by the statement translation.
struct Jump_Counts {
    int32_t Continue_Count = 0;
    int32_t Break_Count = 0;
    int32_t Fall_Count = 0;
};

struct Model_Hooks {
    uint8_t (*File_No)() = nullptr;    // the current C file number
    void (*Progress_Turn)() = nullptr; // one turning progress mark
    Jump_Counts (*Counts)() = nullptr; // the statement translation's label counts
    // The number scanner: the integer-constant node of a literal text in a subkind.
    storage::Expr_H (*Str_2_Num)(const std::string& text, uint8_t subkind) = nullptr;
    // The source being read is one of the translator's own headers.
    bool (*In_Library_File)() = nullptr;
    // The source being read is the main file, not a file it includes.
    bool (*In_Main_File)() = nullptr;
};

// Start-up: no hooks.
void Init_Model_Hooks();
void Install_Model_Hooks(const Model_Hooks& h);

// The installed hooks' answers: file 1, no mark, zero counts without them.
uint8_t Cur_File_No();
void Progress_Mark();
Jump_Counts Cur_Jump_Counts();
// The scanner's node for the text; without the hook a long constant 0.
storage::Expr_H Scan_Number(const std::string& text, uint8_t subkind);
// The installed hook's answer; false without it.
bool Reading_Library();
// The installed hook's answer; true without it (one file).
bool Reading_Main_File();

} // namespace semantic
