#include "base/diagnostics.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unordered_set>

#include "base/hooks.h"
#include "base/options.h"
#include "base/run_end.h"
#include "platform/console.h"
#include "platform/faults.h"

namespace base {
namespace {

struct Diagnostics_State {
    // One key per distinct error: category, text and place.
    std::unordered_set<std::string> Errors_Seen;
};
Diagnostics_State St;

std::string Error_Key(uint8_t category, const std::string& text, const Source_Place& at) {
    return std::to_string(category) + ' ' + std::to_string(at.Src_Line) + ':' +
           std::to_string(at.Col) + ' ' +
           std::to_string(std::hash<std::string_view>{}(at.Line)) + ' ' + text;
}

const char* Category_Tag(uint8_t category) {
    switch (category) {
    case Err_Internal: return "in internal logic - Please report to the Zarv maintainers";
    case Err_G: return "G";
    case Err_PP: return "PP";
    case Err_II: return "II";
    case Err_III: return "III";
    default: return "?";
    }
}

// The program's own code, as the linker lays it out; return positions outside it
// (the system's libraries) move from run to run and are no calls of the program.
extern "C" char __executable_start;
extern "C" char etext;

bool Own_Code(const void* p) {
    auto a = reinterpret_cast<uintptr_t>(p);
    return a >= reinterpret_cast<uintptr_t>(&__executable_start) &&
           a < reinterpret_cast<uintptr_t>(&etext);
}

// The caret's column once the line is shown with its control characters escaped:
// still under the same character (under the "^" of an escaped one).
int32_t Shown_Col(const std::string& text, int32_t col) {
    if (col <= 1) return col;
    const size_t before = static_cast<size_t>(col - 1);
    const size_t in_text = std::min(before, text.size());
    return platform::Shown_Width(text, in_text) + static_cast<int32_t>(before - in_text) + 1;
}

void Show_Source_Line(const Source_Place& at) {
    const Source_Echo e = Echo_Line(at.Line, at.Col);
    platform::Con_Line(" " + platform::Shown_Text(e.Text));
    platform::Con_Line(Caret_Line(Shown_Col(e.Text, e.Col)));
}

} // namespace

Source_Echo Echo_Line(std::string_view line, int32_t col) {
    const int64_t len = static_cast<int64_t>(line.size());
    if (len <= Echo_Width) return {std::string(line), col};
    // The caret's character sits at the window's middle, the window kept inside the line.
    int64_t from = int64_t{col} - 1 - Echo_Width / 2;
    if (from > len - Echo_Width) from = len - Echo_Width;
    if (from < 0) from = 0;
    const bool cut_left = from > 0;
    const bool cut_right = from + Echo_Width < len;
    Source_Echo e;
    e.Text.reserve(Echo_Width + 6);
    if (cut_left) e.Text += "...";
    e.Text += line.substr(static_cast<size_t>(from), static_cast<size_t>(Echo_Width));
    if (cut_right) e.Text += "...";
    e.Col = static_cast<int32_t>(col - from + (cut_left ? 3 : 0));
    return e;
}

std::string Caret_Line(int col) {
    if (col <= 1) return "^";
    return std::string(static_cast<size_t>(col - 1), ' ') + "^";
}

void Init_Diagnostics() {
    St = Diagnostics_State{};
}

int32_t Error_Count() {
    return static_cast<int32_t>(St.Errors_Seen.size());
}

void Report_Error(uint8_t category, const std::string& text) {
    const Source_Place at = Current_Place();
    // Counted whatever the quiet level, so the exit code does not depend on it.
    St.Errors_Seen.insert(Error_Key(category, text, at));
    if (Opt().Quiet_Level > 3 && category != Err_Internal) return;
    platform::Con_Line();
    platform::Con_Line(std::string("ERROR(") + Category_Tag(category) + ") " + text +
                       " at or near line " + std::to_string(at.Src_Line) + ":");
    Show_Source_Line(at);
    if (category == Err_Internal) Abort_Run();
}

void Report_Warning(const std::string& text) {
    if (Opt().Quiet_Level > 1) return;
    const Source_Place at = Current_Place();
    platform::Con_Line();
    platform::Con_Line("WARNING " + text + " at or near line " + std::to_string(at.Src_Line) + ":");
    Show_Source_Line(at);
}

void Out_Of_Nodes() {
    platform::Con_Line();
    platform::Con_Line("ERROR : Out of nodes in Memory Manager");
    platform::Con_Line();
    platform::Con_Line("Re-run with more nodes using the /M option");
    Abort_Run();
}

void Abort_Run() {
    Close_Output();
    End_Run(Exit_Failed);
}

std::string Fault_Report(const platform::Fault& fault) {
    std::string text;
    switch (fault.Number) {
    case platform::Fault_Range: text = "Value out of range"; break;
    case platform::Fault_Stack: text = "Stack overflow - use /H to reduce memory used -"; break;
    case platform::Fault_Heap: text = "Heap overflow - use /H to reduce memory used -"; break;
    case platform::Fault_Heap_Corrupt:
        text = "Heap corrupted - use /H to reduce memory used -";
        break;
    default: text = "Runtime error " + std::to_string(fault.Number); break;
    }
    char loc[16];
    std::snprintf(loc, sizeof loc, "%04x:%04x", (fault.Location >> 16) & 0xFFFFu,
                  fault.Location & 0xFFFFu);
    return text + " at " + loc;
}

void Stack_Backtrace() {
    platform::Con_Line("Stack Backtrace:");
    void* frames[64];
    int n = backtrace(frames, 64);
    // Skip this routine itself; list at most 20 callers, innermost first.
    int listed = 0;
    for (int i = 1; i < n && listed < 20; ++i) {
        if (!Own_Code(frames[i])) continue;
        ++listed;
        uint32_t pos = platform::Code_Position(frames[i]);
        char buf[32];
        std::snprintf(buf, sizeof buf, "Called from %04X:%04X", (pos >> 16) & 0xFFFFu,
                      pos & 0xFFFFu);
        platform::Con_Line(buf);
    }
}

} // namespace base
