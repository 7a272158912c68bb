#include "base/diagnostics.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/hooks.h"
#include "base/options.h"
#include "base/pass.h"
#include "base/run_end.h"
#include "platform/console.h"
#include "platform/faults.h"

namespace base {
namespace {

// A message repeated in one pass is shown this many times, later ones are counted.
constexpr int32_t Max_Repeats = 3;
// Errors a pass may report (repetitions not counted) before it stops.
constexpr int32_t Max_Pass_Errors = 500;

// A message of the pass under way: how often it came, and where, for its summary.
struct Repeat {
    int32_t Seen = 0;
    int32_t Line = 0;
    std::string File;    // an included file's name, empty in the main file
    std::string Subject; // the name a message about a file is counted for
};

struct Diagnostics_State {
    // One key per distinct error: category, text and place.
    std::unordered_set<std::string> Errors_Seen;
    // The messages of the pass under way, by kind, text and place (or subject), in
    // the order they first came.
    std::unordered_map<std::string, size_t> Repeat_Index;
    std::vector<Repeat> Repeats;
    int32_t Pass_Errors = 0;
    Report_Tap Tap = nullptr;
};
Diagnostics_State St;

// Counts a message; true while it is still to be shown.
bool Count_Repeat(char kind, const std::string& text, const Source_Place& at,
                  const std::string& subject) {
    std::string key;
    key.reserve(text.size() + at.File.size() + subject.size() + 16);
    key += kind;
    if (subject.empty()) {
        key += std::to_string(at.Src_Line);
        key += ':';
        key.append(at.File);
    } else {
        key += '=';
        key += subject;
    }
    key += '\n';
    key += text;
    const auto [it, fresh] = St.Repeat_Index.try_emplace(std::move(key), St.Repeats.size());
    if (fresh) {
        Repeat r;
        r.Line = at.Src_Line;
        if (at.Included) r.File = at.File;
        r.Subject = subject;
        St.Repeats.push_back(std::move(r));
    }
    return ++St.Repeats[it->second].Seen <= Max_Repeats;
}

std::string Error_Key(Err category, const std::string& text, const Source_Place& at) {
    return std::to_string(static_cast<int>(category)) + ' ' + std::to_string(at.Src_Line) + ':' +
           std::to_string(at.Col) + ' ' +
           std::to_string(std::hash<std::string_view>{}(at.Line)) + ' ' + text;
}

const char* Category_Tag(Err category) {
    switch (category) {
    case Err::Internal: return "in internal logic - Please report to the Zarv maintainers";
    case Err::G: return "G";
    case Err::PP: return "PP";
    case Err::II: return "II";
    case Err::III: return "III";
    }
    return "?";
}

// The program's own code, as the linker lays it out; return positions outside it
// (the system's libraries) move from run to run and are no calls of the program.
extern "C" char __executable_start;
extern "C" char etext;

// The range is half-open: etext is the first address past the code, so it does not count as own
// code.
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
    // Only lines longer than Echo_Width get here, so this bound is positive; a caret near the end
    // gets the last full window, and one near the start gets the first.
    if (from > len - Echo_Width) from = len - Echo_Width;
    if (from < 0) from = 0;
    const bool cut_left = from > 0;
    const bool cut_right = from + Echo_Width < len;
    Source_Echo e;
    e.Text.reserve(Echo_Width + 6);
    if (cut_left) e.Text += "...";
    e.Text += line.substr(static_cast<size_t>(from), static_cast<size_t>(Echo_Width));
    if (cut_right) e.Text += "...";
    // col counts from 1 and from is the number of characters dropped, so col 50 with 10 dropped is
    // 40th in the window, and 43rd after the leading dots.
    e.Col = static_cast<int32_t>(col - from + (cut_left ? 3 : 0));
    return e;
}

std::string Caret_Line(int col) {
    // Also catches zero and negative columns, which would turn into a huge count in the size_t
    // cast below.
    if (col <= 1) return "^";
    return std::string(static_cast<size_t>(col - 1), ' ') + "^";
}

void Init_Diagnostics() {
    St = Diagnostics_State{};
}

bool Count_Console_Line(const std::string& text) {
    return Count_Repeat('P', text, Current_Place(), {});
}

void End_Pass_Messages() {
    for (const Repeat& r : St.Repeats) {
        if (r.Seen <= Max_Repeats) continue;
        std::string line = "... " + std::to_string(r.Seen - Max_Repeats) + " more like this ";
        if (!r.Subject.empty())
            line += "for \"" + r.Subject + "\"";
        else
            line += "on line " + std::to_string(r.Line) + (r.File.empty() ? "" : " of \"" + r.File + "\"");
        platform::Con_Line();
        platform::Con_Line(line);
    }
    St.Repeat_Index.clear();
    St.Repeats.clear();
    St.Pass_Errors = 0;
}

int32_t Error_Count() {
    return static_cast<int32_t>(St.Errors_Seen.size());
}

void Set_Report_Tap(Report_Tap tap) {
    St.Tap = tap;
}

void Report_Error(Err category, const std::string& text) {
    if (St.Tap) St.Tap(true, category, text, {});
    const Source_Place at = Current_Place();
    // Counted whatever the quiet level, so the exit code does not depend on it.
    St.Errors_Seen.insert(Error_Key(category, text, at));
    if (category != Err::Internal) {
        if (!Count_Repeat(static_cast<char>('0' + static_cast<int>(category)), text, at, {})) return;
        if (++St.Pass_Errors > Max_Pass_Errors) {
            // So many errors tell of a file that is no C for this translator; the pass
            // stops rather than print them all.
            End_Pass_Messages();
            if (Opt().Quiet_Level < 5) {
                static const char* const Numerals[] = {"I", "II", "III"};
                platform::Con_Line();
                platform::Con_Line("Too many errors: more than " + std::to_string(Max_Pass_Errors) +
                                   " in Pass " +
                                   Numerals[static_cast<int>(Current_Pass())]);
            }
            Abort_Run();
        }
    }
    if (Opt().Quiet_Level > 3 && category != Err::Internal) return;
    platform::Con_Line();
    platform::Con_Line(std::string("ERROR(") + Category_Tag(category) + ") " + text +
                       " at or near line " + std::to_string(at.Src_Line) + ":");
    Show_Source_Line(at);
    if (category == Err::Internal) Abort_Run();
}

void Report_Warning(const std::string& text, const std::string& subject) {
    if (St.Tap) St.Tap(false, Err::Internal, text, subject);
    if (Opt().Quiet_Level > 1) return;
    const Source_Place at = Current_Place();
    if (!Count_Repeat('W', text, at, subject)) return;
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
    // Output is closed before End_Run is called with the failure code.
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
    // High half, then low half, four digits each: 0x00123456 gives 0012:3456.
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
        // Skipped frames do not use up the 20 places.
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
