#include "pascal/types_unit.h"

#include "driver/options.h"
#include "pascal/writer.h"

namespace pascal {
namespace {

void Line(const std::string& text) {
    if (!text.empty()) Out_P_Str(text);
    Out_P_Newline();
}

} // namespace

void Print_File_Head(const std::string& file_name, const std::string& heading) {
    Print_Banner(Without_Directory(file_name));
    Line(heading + ";");
    if (driver::Opt().Use_8087) {
        Line("");
        Line("{$N+  switch on 80x87 floating point types}");
    }
}

void Print_Types_Head(const File_Names& names) {
    Print_File_Head(names.Types_Unit_File, "Unit " + names.Types_Unit_Name);
    Line("");
    Line("Interface");
    Line("");
    Line("Uses Zarvunit;");
    Line("");
}

} // namespace pascal
