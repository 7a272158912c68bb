#include "parser/parse.h"

#include "frontend/reader.h"
#include "pascal/skeleton.h"

namespace parser {

void Init_Parser() {}

bool Parse() {
    // Stand-in until the parse driver exists: read the source to its end through the
    // reader, then end the pass as the reduction of the translation unit would.
    while (frontend::Get_Char() != frontend::Eof_Char) {
    }
    pascal::Pass_End();
    return true;
}

} // namespace parser
