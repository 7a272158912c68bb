#include "frontend/reader.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "base/run_end.h"
#include "frontend/token_replay.h"
#include "output/writer.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace frontend {

struct Source_File {
    platform::Text_Reader File;
    std::string Name;       // the name __FILE__ shows; #line may change it
    std::string Open_Name;  // the name it was opened under
    std::string Key;        // Name_Key of Open_Name, for the recursion check
    int32_t Saved_Line = 0; // the including file's Src_Line when this one was opened
    bool Ended = false;     // a Ctrl-Z has ended the file
    bool Charged = false;   // its bytes were taken from the memory budget
    bool Library = false;   // it lies in the folder of the bundled headers
    int32_t Line_Offset = 0; // what #line adds to Src_Line for __LINE__
    // Its "Processing" line was only counted, as one repeated at its #include: its
    // lines (and those of the files it includes) print no progress dots.
    bool Silent = false;
};

Reader_State Reader_St;

namespace {

// What an open file costs in the memory budget: its record and its read buffer.
constexpr int32_t Source_File_Bytes = 352 + 4096;
constexpr int16_t Dots_Per_Line = 50;
constexpr int Max_Same_Name_Open = 4;
constexpr char Ctrl_Z = 26;


Reader_State& St = Reader_St;

int32_t Len() {
    return static_cast<int32_t>(St.Line_Buf.size());
}

Source_File* Cur_File() {
    return St.Files.empty() ? nullptr : St.Files.back().get();
}

// The directory part of the name the current file was opened under, with its
// separator; empty for a file in the current directory.
std::string Cur_File_Dir() {
    const Source_File* f = Cur_File();
    if (!f) return {};
    const size_t slash = f->Open_Name.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : f->Open_Name.substr(0, slash + 1);
}

// Reads the next line of the current file; false at its end. A Ctrl-Z ends the
// file: text before it on its line is still a line.
bool Next_Line(std::string& line) {
    base::Check_Interrupt();
    Source_File* f = Cur_File();
    if (f->Ended || !f->File.Read_Line(line)) return false;
    ++St.Lines_Read;
    if (const void* z = std::memchr(line.data(), Ctrl_Z, line.size())) {
        f->Ended = true;
        const size_t at = static_cast<size_t>(static_cast<const char*>(z) - line.data());
        if (at == 0) return false;
        line.resize(at);
    }
    // Bytes with the codes of the control codes would end the line or the whole
    // file early; they are read as blanks.
    for (char& c : line)
        if (static_cast<unsigned char>(c) <= static_cast<unsigned char>(Eof_Char)) c = ' ';
    return true;
}

// Line_Count may be set to any value by #line; it wraps instead of overflowing.
void Add_Line_Count(int32_t d) {
    St.Line_Count =
        static_cast<int32_t>(static_cast<uint32_t>(St.Line_Count) + static_cast<uint32_t>(d));
}

// A file name with "." steps, doubled separators and "dir/.." pairs taken out, so
// that names which grow by such steps at each nested include still compare equal.
std::string Name_Key(const std::string& name) {
    std::vector<std::string> parts;
    const bool absolute = !name.empty() && (name[0] == '/' || name[0] == '\\');
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }
    std::string key = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i)
        key += (i > 0 ? "/" : "") + parts[i];
    return key;
}

bool Is_Recursive_Include(const std::string& key) {
    const auto it = St.Open_Keys.find(key);
    if (it == St.Open_Keys.end() || it->second < Max_Same_Name_Open) return false;
    base::Report_Warning("Probable recursive include", key);
    return true;
}

void Progress_Dot() {
    Note_Dot();
    Show_Progress_Dot();
}

} // namespace

void Show_Progress_Dot() {
    if (base::Opt().Quiet_Level > 0 || Cur_File()->Silent) return;
    if (St.Dot_Count == Dots_Per_Line) Dot_Line_Break();
    platform::Con_Write(".");
    ++St.Dot_Count;
}

namespace {

// The end of the current file was read.
char End_Of_File() {
    const bool main_file = St.Files.size() == 1;
    if (St.In_Comment) {
        St.In_Comment = false;
        St.Comment_Depth = 0;
        if (main_file) {
            base::Report_Error(base::Err::G, "End of file inside comment");
            base::Abort_Run();
        }
        base::Report_Warning("End of file inside comment");
    }
    if (!main_file) {
        Close_Source();
        return Eol_Char;
    }
    if (++St.Eof_Count <= 5) return Eof_Char;
    base::Report_Error(base::Err::G, "Premature end of file");
    base::Abort_Run();
}

char Trigraph(char c) {
    switch (c) {
    case '=': return '#';
    case '(': return '[';
    case '/': return '\\';
    case ')': return ']';
    case '\'': return '^';
    case '<': return '{';
    case '!': return '|';
    case '>': return '}';
    case '-': return '~';
    default: return 0;
    }
}

// Writes comment text into the Pascal output without releasing a delayed line.
void Copy_Out(std::string_view s) {
    Copy_Text(Copy_Op::Delay, s);
}

// The file lies in the folder of the translator's own headers (compared as
// canonical names, so any spelling of the folder counts).
bool In_Bundled_Folder(const std::string& name) {
    const std::string& lib = base::Opt().Bundled_Include;
    if (lib.empty()) return false;
    const std::string dir = platform::Canonical_Path(platform::Dir_Of(name));
    // A binding's standard headers lie in a folder of their own inside it.
    if (dir.empty()) return false;
    if (dir == platform::Canonical_Path(lib)) return true;
    const std::string lp64 = platform::Canonical_Path(base::Lp64_Include(lib));
    return base::Lp64() && !lp64.empty() && (dir == lp64 || dir.rfind(lp64 + "/", 0) == 0);
}

} // namespace

bool In_Library_File() {
    const Source_File* f = Cur_File();
    return f && f->Library;
}

void Mark_Include_Once() {
    if (const Source_File* f = Cur_File()) St.Once_Keys.insert(f->Key);
}

bool In_Main_File() {
    return St.Files.size() == 1;
}

void Init_Reader() {
    for (auto& f : St.Files)
        if (f->Charged) platform::Mem_Give(Source_File_Bytes);
    St = Reader_State{};
}

namespace {

// Makes the file current: its memory, its "Processing" line, a fresh line state.
void Push_File(std::unique_ptr<Source_File> f, const std::string& name, std::string key) {
    f->Charged = platform::Mem_Take(Source_File_Bytes);
    f->Name = name;
    f->Open_Name = name;
    ++St.Open_Keys[key];
    f->Key = std::move(key);
    f->Saved_Line = St.Src_Line;
    f->Library = In_Bundled_Folder(name);
    const bool included = !St.Files.empty();
    // A file included again and again from one place (a file that includes itself)
    // shows its "Processing" line the first few times only, as repeated messages do.
    if (included)
        f->Silent = Cur_File()->Silent || !base::Count_Console_Line("Processing \"" + name + "\"");
    St.Files.push_back(std::move(f));
    if (included && !Cur_File()->Silent) {
        Dot_Line_Break();
        if (base::Opt().Quiet_Level < 3) {
            char mem[16];
            std::snprintf(mem, sizeof mem, "%7ld", static_cast<long>(platform::Mem_Avail()));
            platform::Con_Line(std::string("[") + mem + "] Processing \"" + name + "\"");
        }
    }
    St.Line_Buf.clear();
    ++St.Place_Version;
    St.In_Comment = false;
    St.Comment_Depth = 0;
    St.Col = 1;
    St.Eol_Pending = false;
    St.Eof_Count = 0;
    St.Src_Line = 0;
    St.Next_Char = 0;
    if (!included) St.Line_Count = 0;
}

} // namespace

bool Open_Source(const std::string& name) {
    St.Recursion_Refused = false;
    std::string key = Name_Key(name);
    // A file that said #pragma once is not read again: it counts as included.
    if (!St.Files.empty() && St.Once_Keys.count(key) != 0) return true;
    if (Is_Recursive_Include(key)) {
        St.Recursion_Refused = true;
        return false;
    }
    auto f = std::make_unique<Source_File>();
    if (!f->File.Open(name)) return false;
    Note_Open(name);
    Push_File(std::move(f), name, std::move(key));
    return true;
}

void Replay_Open(const std::string& name) {
    Push_File(std::make_unique<Source_File>(), name, Name_Key(name));
}

void Close_Source() {
    Source_File* f = Cur_File();
    if (!f) return;
    Note_Close();
    f->File.Close();
    if (f->Charged) platform::Mem_Give(Source_File_Bytes);
    // The failed read at the end of an included file counted one line too many.
    if (St.Files.size() > 1) Add_Line_Count(-1);
    St.Next_Char = Eol_Char;
    St.Src_Line = f->Saved_Line;
    St.Col = 1;
    St.Line_Buf.clear();
    ++St.Place_Version;
    const auto it = St.Open_Keys.find(f->Key);
    if (it != St.Open_Keys.end() && --it->second == 0) St.Open_Keys.erase(it);
    St.Files.pop_back();
}

namespace {

char Get_0_Char_Slow() {
    if (St.Files.empty()) return Eof_Char;
    bool spliced = false; // the line being read continues the one before
    for (;;) {
        if (St.Col > Len()) {
            if (St.Eol_Pending) {
                St.Eol_Pending = false;
                return Pause_Char;
            }
            ++St.Src_Line;
            ++St.Place_Version;
            Add_Line_Count(1);
            // At the end of the file Line_Buf keeps the last line, which the end's
            // messages show.
            if (!Next_Line(St.Next_Buf)) return End_Of_File();
            St.Line_Buf.swap(St.Next_Buf);
            if (St.Copy_Skipped) {
                // The copy sits inside one Pascal comment, which a "}" would end.
                std::string copy = St.Line_Buf;
                for (char& ch : copy)
                    if (ch == '}') ch = '|';
                Copy_Text(Copy_Op::Str, copy);
                Copy_Text(Copy_Op::Newline);
            }
            Progress_Dot();
            if (St.Raw_Mode) {
                St.Col = 0;
            } else {
                int32_t i = 0;
                while (i < Len() && static_cast<unsigned char>(St.Line_Buf[i]) <= 32)
                    St.Line_Buf[i++] = ' ';
                St.Col = i;
                // The blanks that begin a continued line still separate the tokens
                // on either side of the splice: they are delivered as one blank.
                if (spliced && i > 0) return ' ';
            }
        }
        ++St.Col;
        if (St.Col > Len()) {
            St.Eol_Pending = true;
            return Eol_Char;
        }
        char c = St.Line_Buf[St.Col - 1];
        if (c == '?' && St.Col + 2 <= Len() && St.Line_Buf[St.Col] == '?') {
            if (char t = Trigraph(St.Line_Buf[St.Col + 1])) {
                St.Col += 2;
                c = t;
            }
        }
        // A backslash that is the very last character joins the next line.
        if (c == '\\' && St.Col == Len()) {
            ++St.Col;
            spliced = true;
            continue;
        }
        return c;
    }
}

} // namespace

char Get_0_Char_Full() {
    return Get_0_Char_Slow();
}

namespace {

// Comments of the main file are copied into the Pascal output in pass III.
// Comments in skipped text are already in the copy of their lines.
bool Copying_Comments() {
    return Pass3_Copy() && Nest() == 1 && !St.Copy_Skipped;
}

// Writes comment text; text right after "{" that begins with "$" would make a
// compiler directive of the comment, so it gets a blank in front.
struct Comment_Copy {
    bool On;
    bool Opened = false;
    void operator()(std::string_view s) {
        if (!On) return;
        if (Opened && !s.empty() && s[0] == '$') Copy_Out(" ");
        Opened = s == "{";
        Copy_Out(s);
    }
};

// A "//" comment, its second "/" at Col: it runs to the end of the line (a splice
// continues it on the next line). The blank it leaves is the result, or the line end
// or end of file that ended it inside a splice.
char Line_Comment() {
    Comment_Copy copy{Copying_Comments()};
    ++St.Col;
    copy("{");
    char c = ' ';
    while (St.Col < Len()) {
        const char d = Get_0_Char();
        if (d == Eol_Char || d == Eof_Char) {
            c = d;
            break;
        }
        const char shown = d == '{' || d == '}' ? '|' : d;
        copy(std::string_view(&shown, 1));
    }
    copy("}");
    if (copy.On) Copy_Text(Copy_Op::Newline_Keep_Delayed);
    return c;
}

} // namespace

char Get_Char_Full() {
    const char result = St.Next_Char;
    char c = Get_0_Char_Slow();
    if (c == '/' && St.Col < Len() && St.Line_Buf[St.Col] == '/') {
        St.Next_Char = Line_Comment();
        return result;
    }
    if (c == '/' && St.Col < Len() && St.Line_Buf[St.Col] == '*') {
        const bool copying = Copying_Comments();
        ++St.Col;
        Comment_Copy copy{copying};
        copy("{");
        St.In_Comment = true;
        ++St.Comment_Depth;
        bool slash = false, star = false;
        while (St.In_Comment) {
            c = Get_0_Char();
            if (c == '/') {
                slash = true;
                if (star) {
                    if (St.Comment_Depth == 1) St.In_Comment = false;
                    --St.Comment_Depth;
                }
            } else if (c == '*') {
                star = true;
                if (slash) {
                    if (base::Opt().Nest_Comments)
                        ++St.Comment_Depth;
                    else
                        base::Report_Warning("Comments do not nest");
                }
            } else {
                if (copying) {
                    if (star) copy("*");
                    if (c == '{' || c == '}') c = '|';
                    if (c == Eol_Char) {
                        copy(" }");
                        Copy_Text(Copy_Op::Newline_Keep_Delayed);
                        copy("{");
                        c = ' ';
                    }
                }
                slash = star = false;
            }
            if (c != 0 && c != '*' && St.In_Comment) copy(std::string_view(&c, 1));
        }
        copy("}");
        if (copying) Copy_Text(Copy_Op::Newline_Keep_Delayed);
        c = ' ';
    }
    St.Next_Char = c;
    return result;
}

bool Include_File(const std::string& name, bool quoted) {
    if (quoted && !name.empty() && name[0] != '/' && name[0] != '\\') {
        // A quoted name is looked for first beside the file that includes it.
        const std::string dir = Cur_File_Dir();
        if (!dir.empty() && platform::File_Exists(dir + name)) {
            if (Open_Source(dir + name)) return true;
            if (St.Recursion_Refused) return false;
        }
    }
    for (;;) {
        std::string file = name;
        if (!quoted) {
            file = Findfile(name);
            if (file.empty()) {
                base::Report_Error(base::Err::PP, "Cannot find include file");
                return false;
            }
        }
        if (Open_Source(file)) return true;
        if (St.Recursion_Refused) return false;
        if (!quoted) {
            base::Report_Error(base::Err::PP, "Cannot open include file");
            return false;
        }
        quoted = false; // "file" not found as written: search the include path
    }
}

std::string Findfile(const std::string& name) {
    const std::string& path = base::Opt().Include_Path;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(';', start);
        if (end == std::string::npos) end = path.size();
        std::string dir = path.substr(start, end - start);
        start = end + 1;
        // An empty element names no directory (it would otherwise mean the root).
        if (dir.empty()) continue;
        if (dir.back() != '\\' && dir.back() != '/') dir += '/';
        if (platform::File_Exists(dir + name)) return dir + name;
    }
    return platform::File_Exists(name) ? name : std::string();
}

void Dot_Line_Break() {
    if (base::Opt().Quiet_Level > 0) return;
    platform::Con_Line(" ");
    St.Dot_Count = 0;
}

int32_t Src_Line() {
    return St.Src_Line;
}
int32_t C_Line() {
    const Source_File* f = Cur_File();
    return St.Src_Line + (f ? f->Line_Offset : 0);
}
void Set_C_Line(int32_t n) {
    if (Source_File* f = Cur_File())
        f->Line_Offset = static_cast<int32_t>(static_cast<uint32_t>(n) -
                                              static_cast<uint32_t>(St.Src_Line) - 1u);
}
void Put_Line_Char(int32_t col, char c) {
    if (col >= 1 && col <= Len()) St.Line_Buf[col - 1] = c;
    ++St.Place_Version;
}
bool Raw_Mode() {
    return St.Raw_Mode;
}
void Set_Raw_Mode(bool on) {
    St.Raw_Mode = on;
}
int32_t Line_Count() {
    return St.Line_Count;
}
void Set_Line_Count(int32_t n) {
    St.Line_Count = n;
}
uint64_t Lines_Read() {
    return St.Lines_Read;
}
int16_t Nest() {
    return static_cast<int16_t>(St.Files.size());
}
const std::string& Cur_File_Name() {
    static const std::string none;
    return St.Files.empty() ? none : St.Files.back()->Name;
}
void Set_Cur_File_Name(const std::string& name) {
    if (!St.Files.empty()) St.Files.back()->Name = name;
    ++St.Place_Version;
}
bool Copy_Skipped() {
    return St.Copy_Skipped;
}
void Set_Copy_Skipped(bool on) {
    St.Copy_Skipped = on;
}
bool Recursion_Refused() {
    return St.Recursion_Refused;
}

} // namespace frontend
