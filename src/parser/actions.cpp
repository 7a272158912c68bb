#include "parser/actions.h"

#include "productions.h"

namespace parser {

void Grammar_Action(int16_t p) {
    if (p >= P_First_Decl && p <= P_Last_Decl)
        Decl_Action(p);
    else if (p >= P_First_Stmt && p <= P_Last_Stmt)
        Stmt_Action(p);
    else if (p >= P_First_Expr && p <= P_Last_Expr)
        Expr_Action(p);
}

} // namespace parser
