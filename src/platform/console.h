// Console layer: every message of the translator goes through here, so tests can
// capture it and feed the one line the node store's error prompt reads.
#pragma once
#include <string>
#include <string_view>

namespace platform {

void Init_Console();                    // flushes; test captures and injected input stay set
void Con_Write(std::string_view s);     // text as is
void Con_Line(std::string_view s = {}); // text and a line end
void Con_Flush();
// Reads one line from standard input (or the injected input). False at end of input.
bool Con_Read_Line(std::string& line);

// Test hooks: while capturing, console text goes to a buffer instead of stdout.
void Con_Capture_Begin();
std::string Con_Capture_End();
void Con_Set_Input(std::string text); // lines that Con_Read_Line hands out
void Con_Reset_Hooks();               // back to stdout and stdin

} // namespace platform
