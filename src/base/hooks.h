// Calls a lower layer makes into a higher one. The driver installs them at start-up,
// so the lower layer names no routine above it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Where the reader stands: the text of the current line (valid until the reader
// moves on), the 1-based column of the character last delivered, the line number
// within the current file.
struct Source_Place {
    std::string_view Line;
    int32_t Col = 0;
    int32_t Src_Line = 0;
    std::string_view File; // the name of the file read
    bool Included = false; // it is not the main file
};

struct Hooks {
    void (*Close_Output)() = nullptr;  // closes the Pascal output file
    Source_Place (*Place)() = nullptr; // the reader's current place, for messages
};

// Start-up: no hooks.
void Init_Hooks();
void Install_Hooks(const Hooks& h);
const Hooks& Installed_Hooks();

// Runs the installed hook; nothing without one.
void Close_Output();
// The installed hook's answer; an empty place without one.
Source_Place Current_Place();

} // namespace base
