#include "frontend/reader.h"

#include "platform/files.h"

namespace frontend {
namespace {
struct Reader_State {
    int32_t Src_Line = 0;
    std::string Line_Buf;
    int Col = 0;
    platform::Text_Reader File;
};
Reader_State St;
} // namespace

void Init_Reader() {
    St.File.Close();
    St.Src_Line = 0;
    St.Line_Buf.clear();
    St.Col = 0;
}

int32_t Src_Line() { return St.Src_Line; }
const std::string& Line_Buf() { return St.Line_Buf; }
int Col() { return St.Col; }

bool Open_Source(const std::string& name) {
    if (!St.File.Open(name)) return false;
    // Until the character reader exists the pass reads the file to its end here.
    std::string line;
    while (St.File.Read_Line(line)) {
    }
    return true;
}

void Close_Source() { St.File.Close(); }

} // namespace frontend
