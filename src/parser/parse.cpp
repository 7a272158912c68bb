#include "parser/parse.h"

#include "frontend/lexer.h"
#include "pascal/skeleton.h"
#include "storage/ident_table.h"

namespace parser {

void Init_Parser() {}

bool Parse() {
    // Stand-in until the parse driver exists: take the tokens to the end of the file
    // through the lexer, then end the pass as the reduction of the translation unit
    // would (a fresh line start for the next pass included).
    while (storage::Tok(frontend::Get_Token()).Class != frontend::Cls_Eof) {
    }
    frontend::Lex().At_Line_Start = true;
    frontend::Lex().If_Depth = 0;
    pascal::Pass_End();
    return true;
}

} // namespace parser
