// Placeholders for the preprocessor's side of the lexer (declared in lexer.h):
// no directive does anything yet, no macro exists. The preprocessor replaces this
// file with its own definitions.
#include "frontend/lexer.h"

namespace frontend {

void Run_Directive(Link, uint8_t) {}
bool Is_Const_Macro(uint32_t) {
    return false;
}
bool Expand_Macro(uint32_t, uint32_t& cont) {
    cont = 0; // nothing expanded: the name stays as it is
    return false;
}
void Install_Predefined_Macros() {}
void Init_Glue_Tables() {}
void Define_Cmdline_Macros() {}
void Init_If_Tables() {}

} // namespace frontend
