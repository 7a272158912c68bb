// Actions of the statements (productions 154 to 210).
#include "base/diagnostics.h"
#include "parser/actions.h"
#include "parser/recovery.h"

namespace parser {

void Stmt_Action(int16_t p) {
    switch (p) {
    case 209:
        base::Report_Warning("Skipped to here after error in case");
        Error_Ok();
        break;
    default: break;
    }
}

} // namespace parser
