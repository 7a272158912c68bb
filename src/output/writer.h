// Pascal output writer: every character of Pascal text goes through here. Pieces are
// collected into the current line, written with the current indentation and folded
// before column 76 outside string literals; one delayed line can wait for the end of
// the current line. Also the output file, the work file and the banner comment.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace output {

// Start-up: empty lines, indentation 0, no output file open.
void Init_Writer();

// Appends text to the current output line. A pending delayed line is written first
// (after the current line). Text of any length is taken whole.
void Out_P_Str(std::string_view s);
void Out_P_Char(char ch);
void Out_P_Int(int16_t n);
void Out_P_Long(int32_t n);
// Like Out_P_Str, but a pending delayed line stays pending until the line ends.
void Delay(std::string_view s);
void Delay(char ch);
// Ends the current line: it is written, folded, followed by a pending delayed line.
void Out_P_Newline();
// Ends the current line, but a pending delayed line stays pending for the next one.
void Newline_Keep_Delayed();
// A line to be written once the current line has ended.
void Set_Delayed_Line(std::string_view s);
void Indent();
void Outdent(); // below 0: a console warning, and the level stays 0

// Finished lines written from now on are kept instead of written, until End_Capture
// hands them back (captures nest); so a generator can move a piece of text further
// down. Out_P_Lines writes such lines as they are, counted as written lines.
void Begin_Capture();
std::vector<std::string> End_Capture();
void Out_P_Lines(const std::vector<std::string>& lines);

// Lines written to the current output file: 1 after opening, +1 per line.
int32_t Cur_P_Line();
int16_t Cur_Indent();
bool Output_Open();
// The text of the current line, not yet written.
const std::string& Out_Line();

// Opens the output file, closing (completing) the one open before; text written
// while no file is open is lost. The text goes to a temporary file beside it, which
// takes the file's name when it is closed.
bool Open_P_File(const std::string& name);
// Closes the output file, which then replaces any older file of its name; the
// current line is not written by closing.
bool Close_P_File();
// Closes an output file that is not complete (the run failed) and deletes it; an
// older file of its name stays as it was.
void Abandon_P_File();

// The work file, "Zarv$$Ia.Pas" in the current directory unless the run was given
// another name: created empty at start-up and whenever its collected lines have
// been used.
constexpr const char* Work_File_Name = "Zarv$$Ia.Pas";
bool Open_Work_File();
bool Create_Work_File(const std::string& name = Work_File_Name); // start-up
void Out_Work_Line(const std::string& line);
// Closes the work file and returns every line collected in it.
std::vector<std::string> Read_Work_File();
// Closes the work file and, when that succeeds, deletes it (exit handler).
void Remove_Work_File();

// The banner comment at the top of an output file: translator, version, name, time.
void Print_Banner(const std::string& name);

// A line split for folding: Head is written, Rest continues on the next line.
struct Break_Split {
    std::string Head;
    std::string Rest;
};
// Splits at the rightmost break character at or before column 76 that is outside
// a string literal; Rest is empty when the line cannot be broken.
Break_Split Find_Break(const std::string& l);

} // namespace output
