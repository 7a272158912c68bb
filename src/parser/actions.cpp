#include "parser/actions.h"

namespace parser {

void Grammar_Action(int16_t p) {
    if (p >= 2 && p <= 153)
        Decl_Action(p);
    else if (p >= 154 && p <= 210)
        Stmt_Action(p);
    else if (p >= 211 && p <= 291)
        Expr_Action(p);
}

} // namespace parser
