// The frame of the Pascal files: the head shared by the types unit and the program
// or unit, and the fixed text that opens the types unit.
#pragma once
#include <string>

#include "pascal/file_names.h"

namespace pascal {

// The banner comment naming the file without its directory, the heading line
// ("Unit progu" or "Program prog", ";" added), an empty line, the {$N+} line unless
// 8087 types are switched off (/7) and the line that makes Free Pascal compute real
// constant expressions in double precision.
void Print_File_Head(const std::string& file_name, const std::string& heading);

// The opening of the types unit up to its Const section: the file head with
// "Unit " + its name, "Interface", and the Uses clause of the support unit, whose
// types the declarations below may name. Each part is followed by an empty line.
void Print_Types_Head(const File_Names& names);

} // namespace pascal
