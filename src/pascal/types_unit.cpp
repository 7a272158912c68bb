#include "pascal/types_unit.h"

#include "base/options.h"
#include "output/writer.h"

namespace pascal {
namespace {

void Line(const std::string& text) {
    // An empty text skips the text call, so just the line end goes out.
    if (!text.empty()) output::Out_P_Str(text);
    output::Out_P_Newline();
}

} // namespace

void Print_File_Head(const std::string& file_name, const std::string& heading) {
    output::Print_Banner(Without_Directory(file_name));
    Line(heading + ";");
    Line("");
    if (base::Opt().Use_8087) Line("{$N+  switch on 80x87 floating point types}");
    // Free Pascal folds a real constant expression in the smallest precision that
    // holds its operands (1.0/3 in single); C computes it in double.
    Line("{$MINFPCONSTPREC 64  real constants in double precision, as in C}");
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
