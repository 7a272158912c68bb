// Messages about the C source: errors with a category tag, warnings, the
// out-of-nodes report and the orderly abort.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/faults.h"

namespace base {

// Error categories: Internal ends the run; the others are the grammar, the
// preprocessor and the checks of Pass II and Pass III.
enum class Err : uint8_t { Internal, G, PP, II, III };

// Start-up: no errors counted yet, no tap.
void Init_Diagnostics();

// Told of every error and warning before it is reported (error false for a warning);
// the token stream kept for the later passes records those of the front end.
using Report_Tap = void (*)(bool error, Err category, const std::string& text,
                            const std::string& subject);
void Set_Report_Tap(Report_Tap tap);

// In each pass a message (error or warning) of one text is shown its first three times
// at one place (file and line); later ones are counted and summed up by
// End_Pass_Messages ("... N more like this on line L"). A pass that reports more than
// 500 errors (not counting such repetitions) stops the translation as failed.
void Report_Error(Err category, const std::string& text);
// The number of distinct errors reported since start-up, shown or hidden by the quiet
// level: each pass reads the source again and repeats the errors of its text, and
// the same category, text and place count once.
int32_t Error_Count();
// A warning about a file (subject: its name) is counted for the file wherever it
// comes, not for its place.
void Report_Warning(const std::string& text, const std::string& subject = {});
// A console line that tells of the source (a "Processing" line), under the same rule
// of repetition at the current place; true while it is to be shown.
bool Count_Console_Line(const std::string& text);
// The end of a pass (or of the run): the count of each message repeated beyond the
// few shown, and a fresh start of the counts for the next pass.
void End_Pass_Messages();
[[noreturn]] void Out_Of_Nodes();
// Closes the Pascal output (through the installed hook) and ends the translation as failed.
[[noreturn]] void Abort_Run();
void Stack_Backtrace();

// The exit handler's line for a run-time fault: its text, " at ", segment:offset.
std::string Fault_Report(const platform::Fault& fault);

// The caret line: Col - 1 blanks and "^" (just "^" when Col is 1 or less).
std::string Caret_Line(int col);

// A source line as a message shows it, and the caret's column under it. A line of
// up to Echo_Width characters is shown whole; a longer one as Echo_Width of its
// characters around the caret, with "..." in place of each cut-off part (so at most
// Echo_Width + 6 characters), and the caret still under the same character. Each
// message so costs the same whatever the length of its line.
constexpr int32_t Echo_Width = 160;
struct Source_Echo {
    std::string Text;
    int32_t Col = 0;
};
Source_Echo Echo_Line(std::string_view line, int32_t col);

} // namespace base
