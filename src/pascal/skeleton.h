// Program and unit skeleton: the end of each pass. Pass I ends by writing the types
// unit (constant macros, types, externals); Pass II by opening the program or unit
// file and writing its head and global declarations; Pass III by writing the main
// body and closing the file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pascal/file_names.h"
#include "pascal/handle_names.h"

namespace pascal {

// What the skeleton asks of the driver: the console's star progress mark.
struct Skeleton_Hooks {
    void (*Progress_Star)() = nullptr;
};
void Install_Skeleton_Hooks(const Skeleton_Hooks& h);

// Start-up: back to Pass I, no names made, no hooks.
void Init_Skeleton();

// Before Pass I: the types unit's name and "Zarvunit" become reserved words, so that
// no C name is spelt like a unit the Pascal files use.
void Reserve_Unit_Names();

// Ends the pass: run by the reduction of the whole translation unit.
void Pass_End();

// The parts of Pass_End, for the tests.
void Pass1_End();
// Writes the whole types unit; head is Glob_List as the file scope was stored.
void Print_Types(Node_H head);
// The externals of the types unit (used, not defined here), its Implementation line
// and the dummy bodies of the external functions.
void Print_Externals(Node_H head);
void Print_Program_Head();
// The Interface/Uses/declarations/Implementation/forward part of the program or unit.
void Do_Globals();
void Print_Main_Body();

// The names the current translation writes: file names from the main file, the
// program or unit name (made at the end of Pass II) and its file.
// The C names of the routines the file declares and uses but does not define, which
// have dummy bodies in the types unit (known at the end of Pass I).
const std::vector<std::string>& Routines_Without_Body();
const File_Names& Cur_File_Names();
const std::string& Program_Ident();
const std::string& Program_File();

// The program or unit name is a reserved word or a Pascal name of the translation
// (Pascal compares identifiers ignoring case).
bool Name_In_Use(const std::string& name);

} // namespace pascal
