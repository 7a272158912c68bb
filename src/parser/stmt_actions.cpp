// Actions of the statements (the Stmt group of the grammar).
#include "base/diagnostics.h"
#include "parser/actions.h"
#include "parser/recovery.h"
#include "productions.h"

namespace parser {

void Stmt_Action(int16_t p) {
    switch (p) {
    case P_Label_Case_Error:
        base::Report_Warning("Skipped to here after error in case");
        Error_Ok();
        break;
    default: break;
    }
}

} // namespace parser
