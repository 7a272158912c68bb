#include "pascal/file_names.h"

#include "base/chars.h"
#include "base/options.h"
#include "platform/files.h"

namespace pascal {
namespace {

using base::Is_Digit;
using base::Is_Letter;

bool Is_Separator(char c) {
    return c == '/' || c == '\\';
}

bool Same_Ident(const std::string& a, const std::string& b) {
    return platform::Lower_Ascii(a) == platform::Lower_Ascii(b);
}

// The length of the drive and directories: up to the first ":", then up to the
// last separator.
size_t Prefix_Length(const std::string& file_name) {
    size_t start = file_name.find(':');
    start = start == std::string::npos ? 0 : start + 1;
    for (size_t i = start; i < file_name.size(); ++i)
        if (Is_Separator(file_name[i])) start = i + 1;
    return start;
}

} // namespace

std::string Without_Directory(const std::string& file_name) {
    return file_name.substr(Prefix_Length(file_name));
}

std::string File_Ident(const std::string& base) {
    std::string id = !base.empty() && Is_Letter(base[0]) ? base : "U_" + base;
    for (char& c : id)
        if (!Is_Letter(c) && !Is_Digit(c) && c != '_') c = '_';
    return id;
}

File_Names Make_File_Names(const std::string& main_file_name) {
    File_Names f;
    const size_t start = Prefix_Length(main_file_name);
    f.Dir_Prefix = main_file_name.substr(0, start);
    const std::string name = main_file_name.substr(start);
    // A binding's main file is a header named as it is: its base ends at its extension.
    f.Base = name.substr(0, base::Opt().Binding ? name.rfind('.') : name.find(".c"));
    f.Output_File = f.Dir_Prefix + f.Base + ".pas";

    std::string unit_base = f.Base;
    if (unit_base.size() == 8) unit_base.erase(7);
    f.Types_Unit_Name = File_Ident(unit_base + "u");
    if (Same_Ident(f.Types_Unit_Name, File_Ident(f.Base))) f.Types_Unit_Name.back() = '_';
    // Free Pascal looks for a unit in a file of the unit's name in lower case.
    f.Types_Unit_File = f.Dir_Prefix + platform::Lower_Ascii(f.Types_Unit_Name) + ".pas";
    return f;
}

std::string Program_Name(const File_Names& names, const Name_Taken& taken) {
    std::string id = File_Ident(names.Base);
    // Each "U_" makes the name longer, so a finite set of taken names ends the loop.
    while (Same_Ident(id, names.Types_Unit_Name) || Same_Ident(id, "Zarvunit") ||
           (taken && taken(id)))
        id = "U_" + id;
    return id;
}

std::string Output_File_Name(const File_Names& names, bool is_program, const std::string& name) {
    if (is_program) return names.Output_File;
    return names.Dir_Prefix + platform::Lower_Ascii(name) + ".pas";
}

} // namespace pascal
