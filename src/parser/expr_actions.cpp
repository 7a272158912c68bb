// Actions of the expressions (the Expr group of the grammar).
#include "base/diagnostics.h"
#include "parser/actions.h"
#include "parser/recovery.h"
#include "productions.h"

namespace parser {

void Expr_Action(int16_t p) {
    switch (p) {
    case P_Comma_Expr_Error:
        base::Report_Warning("Skipped to here after error in expression");
        Error_Ok();
        break;
    default: break;
    }
}

} // namespace parser
