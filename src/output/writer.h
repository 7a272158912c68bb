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
void Out_P_Int(int32_t n);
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
// takes the file's name only when the run commits its files.
bool Open_P_File(const std::string& name);
// After a failed Open_P_File: the warning "Couldn't open <name>: <reason>" (a plain
// line where warnings are hidden), and the translation ends as failed.
[[noreturn]] void Open_P_File_Failed(const std::string& name);
// Closes the output file, complete, and puts it in place of any older file of its
// name; after Hold_P_Files it waits under its temporary name for Commit_P_Files
// instead. The current line is not written by closing. A file that could not be
// written completely ends the translation as failed ("Unable to write <name>:
// <reason>").
bool Close_P_File();
// From now on (a translation), closed output files wait for Commit_P_Files, so that
// the files of one run take their names together.
void Hold_P_Files();
// Every output file closed and waiting takes its name, in the order they were
// written, replacing older files of those names; a failed rename ends the
// translation as failed.
void Commit_P_Files();
// The end of a run that failed: the open output file and those waiting for the
// commit are deleted, so the older files of their names stay as they were.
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
