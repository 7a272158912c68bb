// Source reader: turns the C source files into a stream of characters for the lexer.
// One physical line at a time is read into Line_Buf; trigraphs and backslash-newline
// splices are folded, each comment becomes one blank, line ends and the end of the
// main file are marked with control codes, and #include files are kept on a stack.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace frontend {

// Control codes delivered in place of characters.
constexpr char Pause_Char = 0; // once after every Eol_Char, before the next line is read
constexpr char Eol_Char = 1;   // end of the line; also when an included file ends
constexpr char Eof_Char = 2;   // end of the main file

// Blanks: TAB, form feed and space.
inline bool Is_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\f';
}
// The lexer's white set: the blanks and Eol_Char.
inline bool Is_Blank_Or_Eol(char c) {
    return Is_Blank(c) || c == Eol_Char;
}

struct Source_File; // an open file, kept by the reader

// The reader's state. It is declared here only so that the character routines the
// lexer calls for every character (Get_Char's common case, Next_Char, Col) compile
// to a few loads at the caller.
struct Reader_State {
    // The open files, the main file first; the last one is the current file and
    // each one's parent is the one before it.
    std::vector<std::unique_ptr<Source_File>> Files;
    std::string Line_Buf;
    int32_t Col = 0;
    bool Eol_Pending = false;
    bool In_Comment = false;
    int16_t Comment_Depth = 0;
    uint8_t Eof_Count = 0;
    int32_t Src_Line = 0;
    int32_t Line_Count = 0;
    uint64_t Lines_Read = 0; // physical lines read from any file since start-up
    bool Raw_Mode = false;
    char Next_Char = 0;
    int16_t Dot_Count = 0;
    bool Copy_Skipped = false;
    bool Recursion_Refused = false;
    // Moves on whenever the place messages show may change (the line, its number or
    // the file), so the token stream kept for the later passes notes it only then.
    uint32_t Place_Version = 0;
    std::string Next_Buf; // the line being read; it replaces Line_Buf only when there is one
    // How many of the open files have each Name_Key, so that the recursion check
    // costs the same however deep the include chain is.
    std::unordered_map<std::string, int> Open_Keys;
    std::unordered_set<std::string> Once_Keys; // the Name_Keys of files that said #pragma once
};
extern Reader_State Reader_St;

// Clears the reader's state; closes any file still open.
void Init_Reader();

// Opens a file and makes it the current one; the first file opened is the main file,
// later ones are included files. False when it cannot be opened or is refused as a
// probable recursive include (then Recursion_Refused() is true).
bool Open_Source(const std::string& name);
// Closes the current file and returns to the file that included it.
void Close_Source();
// What opening a file did, again, without reading it: a later pass that replays the
// token stream keeps the same open files (their memory, "Processing" lines, names).
void Replay_Open(const std::string& name);
// The progress dot of a line read (when not quiet).
void Show_Progress_Dot();

// The full paths of Get_0_Char and Get_Char: line ends, splices, trigraphs, comments.
char Get_0_Char_Full();
char Get_Char_Full();

// The character after Col when it is a plain one inside the line, which needs no
// trigraph, splice or line-end handling; 0 otherwise.
inline char Plain_Next() {
    const Reader_State& r = Reader_St;
    if (r.Col < 0 || static_cast<size_t>(r.Col) >= r.Line_Buf.size()) return 0;
    const char c = r.Line_Buf[static_cast<size_t>(r.Col)];
    return c == '?' || c == '\\' ? 0 : c;
}

// The next character or control code, reading lines as needed.
inline char Get_0_Char() {
    // The common case first; a NUL in the line takes the full path, which delivers
    // it all the same.
    if (const char c = Plain_Next()) {
        ++Reader_St.Col;
        return c;
    }
    return Get_0_Char_Full();
}
// The lookahead character; the next one is loaded, with each comment as one blank.
inline char Get_Char() {
    if (const char p = Plain_Next(); p != 0 && p != '/') {
        const char result = Reader_St.Next_Char;
        ++Reader_St.Col;
        Reader_St.Next_Char = p;
        return result;
    }
    return Get_Char_Full();
}

// #include: quoted is true for the "file" form (tried as written, then along the
// include path), false for the <file> form. False when not opened (reported).
bool Include_File(const std::string& name, bool quoted);
// The include search along the whole Include_Path, then the current directory;
// empty when no file is found.
std::string Findfile(const std::string& name);
// Ends the console line of progress dots (when not quiet).
void Dot_Line_Break();

// The reader's position, as diagnostics show it.
int32_t Src_Line(); // line number within the current file
inline const std::string& Line_Buf() {
    return Reader_St.Line_Buf;
}
// 1-based index of the character last delivered
inline int32_t Col() {
    return Reader_St.Col;
}
inline int32_t Line_Len() {
    return static_cast<int32_t>(Reader_St.Line_Buf.size());
}
// Overwrites one character of the current line (1-based; positions outside are ignored).
void Put_Line_Char(int32_t col, char c);
inline void Set_Col(int32_t col) {
    Reader_St.Col = col;
}

// The lookahead of Get_Char.
inline char Next_Char() {
    return Reader_St.Next_Char;
}
inline void Set_Next_Char(char c) {
    Reader_St.Next_Char = c;
}

// Set by the lexer while it scans a string or character literal.
bool Raw_Mode();
void Set_Raw_Mode(bool on);

// The line number C gives the current line (__LINE__): its line within its file, as
// #line renumbers it. Set_C_Line makes the next line n.
int32_t C_Line();
void Set_C_Line(int32_t n);

// Running line counter of the whole translation unit (#line sets it; the console's
// #include and #line reports show it).
int32_t Line_Count();
void Set_Line_Count(int32_t n);

// Physical lines read from any file since start-up; #line does not change it.
uint64_t Lines_Read();

// Number of open source files (1 while only the main file is open).
int16_t Nest();
// The name the current file was opened under; #line may change it.
const std::string& Cur_File_Name();
void Set_Cur_File_Name(const std::string& name);

// While set, every line read is copied to the Pascal output (skipped text with /a).
bool Copy_Skipped();
void Set_Copy_Skipped(bool on);

// The current file is one of the translator's own headers (it lies in the folder
// Bundled_Include names).
bool In_Library_File();
// #pragma once: the current file is not read again when it is included again.
void Mark_Include_Once();
// Only the main file is open (no include file is being read).
bool In_Main_File();

// The last open attempt was refused as a probable recursive include.
bool Recursion_Refused();

} // namespace frontend
