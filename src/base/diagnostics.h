// Messages about the C source: errors with a category tag, warnings, the
// out-of-nodes report and the orderly abort.
#pragma once
#include <cstdint>
#include <string>

#include "platform/faults.h"

namespace base {

// Error categories.
constexpr uint8_t Err_Internal = 0; // ends the run
constexpr uint8_t Err_G = 1;
constexpr uint8_t Err_PP = 2;
constexpr uint8_t Err_II = 3;
constexpr uint8_t Err_III = 4;

void Report_Error(uint8_t category, const std::string& text);
void Report_Warning(const std::string& text);
[[noreturn]] void Out_Of_Nodes();
// Closes the Pascal output (through the installed hook) and ends the translation as failed.
[[noreturn]] void Abort_Run();
void Stack_Backtrace();

// The exit handler's line for a run-time fault: its text, " at ", segment:offset.
std::string Fault_Report(const platform::Fault& fault);

// The caret line: Col - 1 blanks and "^" (just "^" when Col is 1 or less).
std::string Caret_Line(int col);

} // namespace base
