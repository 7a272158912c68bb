// Console layer: every message of the translator goes through here, so tests can
// capture it and feed the one line the node store's error prompt reads.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

void Init_Console(); // flushes; test captures and injected input stay set
// Text shown on the console, with every control character (below 32 but the tab, and
// 127) written as "^" and the character 64 places on ("^[" for escape, "^?" for 127),
// so no byte of a source line or a file name can act on the terminal.
void Con_Write(std::string_view s);
void Con_Line(std::string_view s = {}); // as Con_Write, and a line end
// The program's own control characters (the turning mark's backspace), as they are.
void Con_Write_Raw(std::string_view s);
// The form Con_Write shows a text in, and the columns its first n bytes take there.
std::string Shown_Text(std::string_view s);
int32_t Shown_Width(std::string_view s, size_t n);
void Con_Flush();
// Reads one line from standard input (or the injected input). False at end of input.
bool Con_Read_Line(std::string& line);

// While held, console text is kept back: Con_Hold_End writes it out (keep) or drops
// it. Reading a line and the end of the hold write out what is held.
void Con_Hold_Begin();
void Con_Hold_End(bool keep);

// Test hooks: while capturing, console text goes to a buffer instead of stdout.
void Con_Capture_Begin();
std::string Con_Capture_End();
void Con_Set_Input(std::string text); // lines that Con_Read_Line hands out
void Con_Reset_Hooks();               // back to stdout and stdin

} // namespace platform
