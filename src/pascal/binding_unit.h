// A binding (/b): the main file is a C library's header, and its translation is a
// unit whose interface declares the header's functions as external cdecl routines of
// the library, with a types unit that declares its constants, macros and types laid
// out as C lays them out on x86_64 Linux. Both are written at the end of the one pass
// a binding needs.
#pragma once

#include "pascal/file_names.h"

namespace pascal {

// Names the types, stores the file scope and writes the types unit and the unit.
void Write_Binding(const File_Names& names);

} // namespace pascal
