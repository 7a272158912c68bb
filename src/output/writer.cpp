#include "output/writer.h"

#include <algorithm>
#include <cstdio>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/run_end.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/faults.h"
#include "platform/files.h"

namespace output {
namespace {

constexpr size_t Max_Piece = 200;    // longest text held in Out_Line at once
constexpr int32_t Fold_Limit = 76;   // columns, the indentation included
constexpr int32_t Right_Margin = 80; // used for continuation lines only

struct Writer_State {
    platform::Text_Writer File;
    std::string File_Name; // the output file's name, as the run names it
    // Output files complete and closed, under their temporary names until the run
    // puts them all in place at its end (while Holding; else each at once).
    bool Holding = false;
    std::vector<platform::Finished_File> Finished;
    bool Output_Open = false;
    std::string Out_Line;
    int16_t Line_Indent = 0;
    int16_t Cur_Indent = 0;
    bool Continued = false;
    std::string Delayed_Line;
    bool Delay_Pending = false;
    int32_t Cur_P_Line = 0;
    std::string File_Buf; // finished lines not yet handed to the output file

    platform::Text_Writer Work;
    bool Work_Made = false;
    std::string Work_Name = Work_File_Name;
    std::string Work_Buf; // collected lines not yet handed to the work file

    // Open captures, innermost last: finished lines go there instead of the file.
    std::vector<std::vector<std::string>> Captures;
};
Writer_State St;

// A Pascal file or the work file that cannot be written (a full disk, a failed
// rename) ends the translation as failed, saying which file and why; no Pascal file
// of the run takes its name.
[[noreturn]] void Write_Failed(const std::string& name, const std::string& why) {
    if (base::Opt().Quiet_Level < 5) {
        platform::Con_Line();
        platform::Con_Line("Unable to write " + name + ": " + why);
    }
    base::Abort_Run();
}

// Finished lines are collected and handed to the file a block at a time rather
// than one call per line.
constexpr size_t File_Block = 32768;

void Flush_File() {
    if (St.File_Buf.empty()) return;
    const bool ok = St.File.Write(St.File_Buf);
    St.File_Buf.clear();
    if (!ok) Write_Failed(St.File_Name, St.File.Failure());
}

// Emits the line of w blanks and then text, appended where it goes without a
// line of its own in between: this runs for every line of output. Nothing for a
// width of 0 unless zero_blank, w blanks above 1, one blank for 1 or a negative width.
void Emit_Padded(int32_t w, std::string_view text, bool zero_blank = false) {
    const size_t pad = w > 1 ? static_cast<size_t>(w) : (w != 0 || zero_blank) ? 1 : 0;
    if (!St.Captures.empty()) {
        std::string line(pad, ' ');
        line.append(text);
        St.Captures.back().push_back(std::move(line));
        return;
    }
    ++St.Cur_P_Line;
    base::Check_Interrupt(); // once per line written
    if (!St.Output_Open) return;
    St.File_Buf.append(pad, ' ');
    St.File_Buf.append(text);
    St.File_Buf += '\n';
    if (St.File_Buf.size() >= File_Block) Flush_File();
}

// What each character of a line is for folding: a string literal, with the control
// characters (^J) and character codes (#$1b) chained to it, is one constant that
// fpc reads only when its pieces follow each other directly.
struct Line_Scan {
    std::vector<bool> In_Constant; // the character belongs to a literal or a chain
    std::vector<bool> Piece_End;   // a piece of a chain ends here and another follows
};

bool Ends_Operand(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == ')' || c == ']';
}

bool Is_Code_Digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '$';
}

// A caret after an operand dereferences it; anywhere else, and always right after
// another piece of a chain, it starts a control character.
Line_Scan Scan_Line(const std::string& l) {
    const size_t n = l.size();
    Line_Scan s{std::vector<bool>(n, false), std::vector<bool>(n, false)};
    bool in_chain = false;
    bool operand = false;
    size_t i = 0;
    while (i < n) {
        const size_t start = i;
        const char c = l[i];
        if (c == '\'') {
            // A doubled quote inside the literal is a quote character of it.
            do {
                i = l.find('\'', i + 1);
                i = i == std::string::npos ? n : i + 1;
            } while (i < n && l[i] == '\'');
        } else if (c == '^' && (in_chain || !operand)) {
            i = std::min(n, i + 2);
        } else if (c == '#') {
            ++i;
            while (i < n && Is_Code_Digit(l[i]))
                ++i;
        } else {
            operand = Ends_Operand(c) || c == '^';
            in_chain = false;
            ++i;
            continue;
        }
        if (in_chain) s.Piece_End[start - 1] = true;
        for (size_t k = start; k < i; ++k)
            s.In_Constant[k] = true;
        in_chain = true;
        operand = false;
    }
    return s;
}

// The rightmost column at or before min(len, 76) holding a break character outside
// a constant, 0 when there is none; a literal that runs past column 76 is never
// broken.
size_t Break_Position(const std::string& l, const Line_Scan& scan, std::string_view breaks) {
    const size_t last = std::min(l.size(), static_cast<size_t>(Fold_Limit));
    for (size_t i = last; i >= 1; --i)
        if (!scan.In_Constant[i - 1] && breaks.find(l[i - 1]) != std::string_view::npos) return i;
    return 0;
}

// The rightmost column between two pieces of a chain where the head, with the "+"
// that joins the pieces again, ends at or before column 76; 0 when there is none.
size_t Chain_Break(const Line_Scan& scan) {
    const size_t last = std::min(scan.Piece_End.size(), static_cast<size_t>(Fold_Limit - 1));
    for (size_t i = last; i >= 1; --i)
        if (scan.Piece_End[i - 1]) return i;
    return 0;
}

// Writes Out_Line, folded, and then the delayed line.
void Write_Line() {
    std::string& l = St.Out_Line;
    int32_t w = St.Line_Indent;
    int32_t len = static_cast<int32_t>(l.size());
    if (St.Continued && len != Right_Margin) w = w + Right_Margin - len;
    if (len + w <= Fold_Limit) {
        Emit_Padded(w, l);
    } else {
        while (static_cast<int32_t>(l.size()) + w > Fold_Limit) {
            Break_Split s = Find_Break(l);
            Emit_Padded(w, s.Head);
            w = s.Rest.empty() ? 0 : w + 3;
            l = std::move(s.Rest);
        }
        // A line that could not be broken is followed by a line holding one blank.
        Emit_Padded(w, l, true);
    }
    if (St.Delay_Pending) {
        St.Delay_Pending = false;
        Emit_Padded(w, St.Delayed_Line);
    }
}

// One piece of at most Max_Piece characters.
void Out_Piece(std::string_view s, bool keep_delayed) {
    if (St.Out_Line.empty()) St.Line_Indent = St.Cur_Indent;
    if (St.Delay_Pending && !keep_delayed) {
        Out_P_Newline();
        St.Out_Line.assign(s);
        return;
    }
    if (!St.Out_Line.empty() && s.size() + St.Out_Line.size() > Max_Piece) {
        Out_P_Newline();
        St.Continued = true;
    }
    St.Out_Line.append(s);
}

// The length of the first piece of s: at most Max_Piece characters, ended after a
// blank, comma, semicolon or parenthesis outside a string literal where there is
// one, so that the continuation line does not cut a name, a number or ":=" in two.
// Where there is none so early, the piece runs to the first one after (a string
// literal longer than a piece stays on one line, as fpc reads it), or to the end.
size_t Piece_Length(std::string_view s) {
    if (s.size() <= Max_Piece) return s.size();
    bool in_lit = false;
    size_t cut = 0;
    for (size_t i = 0; i < s.size() && (cut == 0 || i < Max_Piece); ++i) {
        const char c = s[i];
        if (c == '\'')
            in_lit = !in_lit;
        else if (!in_lit && (c == ' ' || c == ',' || c == ';' || c == '(' || c == ')'))
            cut = i + 1;
    }
    return cut != 0 ? cut : s.size();
}

// Longer text goes on as continuation pieces, so none of it is dropped.
void Out_Text(std::string_view s, bool keep_delayed) {
    do {
        std::string_view piece = s.substr(0, Piece_Length(s));
        s.remove_prefix(piece.size());
        Out_Piece(piece, keep_delayed);
    } while (!s.empty());
}

const char* const Month_Names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

void Init_Writer() {
    St.File.Discard(); // a file an earlier run left unfinished is not completed
    St.Work.Close();
    St.Work_Name = Work_File_Name;
    St.Work_Buf.clear();
    St.Output_Open = false;
    St.Out_Line.clear();
    St.Line_Indent = 0;
    St.Cur_Indent = 0;
    St.Continued = false;
    St.Delayed_Line.clear();
    St.Delay_Pending = false;
    St.Cur_P_Line = 0;
    St.File_Buf.clear();
    St.Work_Made = false;
    St.Captures.clear();
}

Break_Split Find_Break(const std::string& l) {
    const Line_Scan scan = Scan_Line(l);
    std::string_view first = l.size() < 114 ? " =[" : " ,;=[";
    size_t k = Break_Position(l, scan, first);
    if (k == 0) k = Break_Position(l, scan, std::string(first) + "(,;<>");
    if (k == 0) k = Break_Position(l, scan, std::string(first) + "(,;<>*/^");
    if (k != 0) return {l.substr(0, k), l.substr(k)};
    // A chain of literal pieces is split between two of them, joined again by "+".
    k = Chain_Break(scan);
    if (k == 0) return {l, {}};
    return {l.substr(0, k) + "+", l.substr(k)};
}

void Out_P_Str(std::string_view s) {
    Out_Text(s, false);
}
void Out_P_Char(char ch) {
    Out_Text(std::string_view(&ch, 1), false);
}
void Out_P_Int(int32_t n) {
    Out_P_Str(std::to_string(n));
}
void Out_P_Long(int32_t n) {
    Out_P_Str(std::to_string(n));
}
void Delay(std::string_view s) {
    Out_Text(s, true);
}
void Delay(char ch) {
    Out_Text(std::string_view(&ch, 1), true);
}

void Out_P_Newline() {
    Write_Line();
    St.Out_Line.clear();
    St.Line_Indent = St.Cur_Indent;
    St.Continued = false;
}

void Newline_Keep_Delayed() {
    bool pending = St.Delay_Pending;
    St.Delay_Pending = false;
    Out_P_Newline();
    St.Delay_Pending = pending;
}

void Set_Delayed_Line(std::string_view s) {
    St.Delayed_Line.assign(s);
    St.Delay_Pending = true;
}

void Indent() {
    St.Cur_Indent = static_cast<int16_t>(St.Cur_Indent + 3);
}

void Outdent() {
    St.Cur_Indent = static_cast<int16_t>(St.Cur_Indent - 3);
    if (St.Cur_Indent < 0) {
        platform::Con_Line("**** Warning : Indent < 0");
        St.Cur_Indent = 0;
    }
}

void Begin_Capture() {
    St.Captures.emplace_back();
}

std::vector<std::string> End_Capture() {
    if (St.Captures.empty()) return {};
    std::vector<std::string> lines = std::move(St.Captures.back());
    St.Captures.pop_back();
    return lines;
}

void Out_P_Lines(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        Emit_Padded(0, l);
}

int32_t Cur_P_Line() {
    return St.Cur_P_Line;
}
int16_t Cur_Indent() {
    return St.Cur_Indent;
}
bool Output_Open() {
    return St.Output_Open;
}
const std::string& Out_Line() {
    return St.Out_Line;
}

bool Open_P_File(const std::string& name) {
    if (St.Output_Open) Close_P_File();
    // Written under a temporary name: the file appears under its own name only once
    // the run is complete, so no half-written file is ever taken for a finished one.
    St.File_Buf.clear();
    St.File_Name = name;
    St.Output_Open = St.File.Create_Replacing(name);
    St.Cur_P_Line = 1;
    return St.Output_Open;
}

void Open_P_File_Failed(const std::string& name) {
    const std::string text = "Couldn't open " + name + ": " + St.File.Failure();
    const int q = base::Opt().Quiet_Level;
    // The warning as ever; where warnings are hidden, the reason still shows.
    if (q <= 1)
        base::Report_Warning(text);
    else if (q < 5)
        platform::Con_Line(text);
    base::Abort_Run();
}

bool Close_P_File() {
    if (St.Output_Open) {
        St.Output_Open = false;
        Flush_File();
        platform::Finished_File done;
        if (!St.File.Finish(done)) Write_Failed(St.File_Name, St.File.Failure());
        St.Finished.push_back(std::move(done));
        if (!St.Holding) Commit_P_Files();
    }
    return true;
}

void Hold_P_Files() {
    St.Holding = true;
}

void Commit_P_Files() {
    if (St.Output_Open) Close_P_File();
    while (!St.Finished.empty()) {
        std::string why;
        if (!platform::Put_In_Place(St.Finished.front(), why))
            Write_Failed(St.Finished.front().Final, why);
        St.Finished.erase(St.Finished.begin());
    }
}

void Abandon_P_File() {
    St.Output_Open = false;
    St.File_Buf.clear();
    St.File.Discard();
    for (const platform::Finished_File& f : St.Finished)
        platform::Drop_Finished(f);
    St.Finished.clear();
}

bool Open_Work_File() {
    St.Work_Buf.clear();
    St.Work_Made = St.Work.Create_Private(St.Work_Name) || St.Work_Made;
    return St.Work.Is_Open();
}

bool Create_Work_File(const std::string& name) {
    St.Work_Name = name;
    return Open_Work_File();
}

// Like the output file, the work file is handed its lines a block at a time.
void Flush_Work() {
    if (St.Work_Buf.empty()) return;
    const bool ok = St.Work.Write(St.Work_Buf);
    St.Work_Buf.clear();
    if (!ok) Write_Failed(St.Work_Name, St.Work.Failure());
}

void Out_Work_Line(const std::string& line) {
    if (!St.Work.Is_Open()) return;
    St.Work_Buf += line;
    St.Work_Buf += '\n';
    if (St.Work_Buf.size() >= File_Block) Flush_Work();
}

std::vector<std::string> Read_Work_File() {
    std::vector<std::string> lines;
    if (St.Work.Is_Open()) {
        Flush_Work();
        if (!St.Work.Close()) Write_Failed(St.Work_Name, St.Work.Failure());
    }
    platform::Text_Reader r;
    if (!r.Open(St.Work_Name)) return lines;
    std::string line;
    while (r.Read_Line(line))
        lines.push_back(std::move(line));
    return lines;
}

void Remove_Work_File() {
    if (!St.Work_Made) return;
    St.Work_Made = false;
    St.Work_Buf.clear();
    // A work file already closed for reading is deleted as well.
    bool ok = St.Work.Is_Open() ? St.Work.Close() : true;
    if (ok) platform::Delete_File(St.Work_Name);
}

void Print_Banner(const std::string& name) {
    platform::Date_Time t = platform::Now();
    char when[64];
    int month = (t.Month >= 1 && t.Month <= 12) ? t.Month - 1 : 0;
    std::snprintf(when, sizeof when, "%2d:%02d:%02d %2d %s %04d", t.Hour, t.Minute, t.Second, t.Day,
                  Month_Names[month], t.Year);
    Out_P_Str("{");
    Out_P_Newline();
    Out_P_Str("Translated by:\tZarv version 1.2b");
    Out_P_Newline();
    Out_P_Newline();
    Out_P_Str(name + "\t" + when);
    Out_P_Newline();
    Out_P_Str("}");
    Out_P_Newline();
}

} // namespace output
