// Actions of the expressions (productions 211 to 291).
#include "base/diagnostics.h"
#include "parser/actions.h"
#include "parser/recovery.h"

namespace parser {

void Expr_Action(int16_t p) {
    switch (p) {
    case 289:
        base::Report_Warning("Skipped to here after error in expression");
        Error_Ok();
        break;
    default: break;
    }
}

} // namespace parser
