// Source reader: turns the C source files into a stream of characters for the lexer.
// One physical line at a time is read into Line_Buf; trigraphs and backslash-newline
// splices are folded, each comment becomes one blank, line ends and the end of the
// main file are marked with control codes, and #include files are kept on a stack.
#pragma once
#include <cstdint>
#include <string>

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

// Clears the reader's state; closes any file still open.
void Init_Reader();

// Opens a file and makes it the current one; the first file opened is the main file,
// later ones are included files. False when it cannot be opened or is refused as a
// probable recursive include (then Recursion_Refused() is true).
bool Open_Source(const std::string& name);
// Closes the current file and returns to the file that included it.
void Close_Source();

// The next character or control code, reading lines as needed.
char Get0Char();
// The lookahead character; the next one is loaded, with each comment as one blank.
char Get_Char();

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
const std::string& Line_Buf();
int32_t Col(); // 1-based index of the character last delivered
int32_t Line_Len();
// Overwrites one character of the current line (1-based; positions outside are ignored).
void Put_Line_Char(int32_t col, char c);
void Set_Col(int32_t col);

// The lookahead of Get_Char.
char Next_Char();
void Set_Next_Char(char c);

// Set by the lexer while it scans a string or character literal.
bool Raw_Mode();
void Set_Raw_Mode(bool on);

// Running line counter of the whole translation unit (__LINE__, #line).
int32_t Line_Count();
void Set_Line_Count(int32_t n);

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

// The last open attempt was refused as a probable recursive include.
bool Recursion_Refused();

} // namespace frontend
