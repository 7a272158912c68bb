// The names of a translation's Pascal files and the Pascal identifiers made from
// them, all derived from the main file's name.
#pragma once
#include <functional>
#include <string>

namespace pascal {

// True when a Pascal identifier is a reserved word or already names something of
// the translation (Pascal compares identifiers ignoring case).
using Name_Taken = std::function<bool(const std::string& name)>;

struct File_Names {
    std::string Dir_Prefix; // drive and directories of the main file, "" or ending in a separator
    std::string Base;       // the main file's name without directories and extension
    std::string Types_Unit_Name; // the types unit's Pascal name
    std::string Types_Unit_File; // Dir_Prefix + the types unit's name in lower case + ".pas"
    std::string Output_File;     // Dir_Prefix + Base + ".pas": the program's file
};

// A file name without its drive and directories.
std::string Without_Directory(const std::string& file_name);

// A Pascal identifier from a file's base name: "U_" in front unless it begins with a
// letter, and "_" for every character that is not a letter, digit or underscore.
std::string File_Ident(const std::string& base);

// The names for a main file named as the command line leaves it (lower case, ".c"
// completed). The types unit's base loses its 8th character when the base has
// exactly 8, so that it stays within 8 characters with its "u"; when its name would
// equal the program's, its last character becomes "_" so that neither file
// overwrites the other.
File_Names Make_File_Names(const std::string& main_file_name);

// The program or unit name: File_Ident of the base, with "U_" in front for as long
// as it is taken, equals the types unit's name or is "Zarvunit".
std::string Program_Name(const File_Names& names, const Name_Taken& taken);

// The file of the translated C file: a program's is Output_File; a unit's is named
// after the unit in lower case, as Free Pascal requires, which changes only names
// that are no Pascal identifiers or had to give way ("my-prog.c" gives my_prog.pas).
std::string Output_File_Name(const File_Names& names, bool is_program, const std::string& name);

} // namespace pascal
