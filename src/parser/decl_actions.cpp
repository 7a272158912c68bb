// Actions of the translation unit, declarations, declarators and the compound
// statement (productions 2 to 153).
#include "base/diagnostics.h"
#include "parser/actions.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "pascal/skeleton.h"

namespace parser {

void Decl_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    switch (p) {
    case 2: pascal::Pass_End(); break;
    case 5:
        base::Report_Error(base::Err_G, "Function header missing/semicolon after function header");
        break;
    case 12:
        base::Report_Warning("Skipped to here after error in declaration");
        Error_Ok();
        s.Typedef_Lookup = true;
        break;
    case 14: base::Report_Error(base::Err_G, "Unexpected )"); break;
    case 24:
        base::Report_Warning("Skipped to here after error in parameter");
        Error_Ok();
        s.Yyval.V_Name = 0;
        break;
    case 28:
        base::Report_Warning("Skipped to here after error in structure");
        Error_Ok();
        s.Yyval.V_Name = Rhs(1).V_Name;
        break;

    // Where a declaration, parameter or declarator ends, identifiers may be typedef
    // names again.
    case 11:
    case 15:
    case 20:
    case 22:
    case 23:
    case 44:
    case 45:
    case 82:
    case 83:
    case 88:
    case 90:
    case 118:
    case 119:
    case 143:
    case 144: s.Typedef_Lookup = true; break;

    // After a type specifier the declared name is never a typedef name, except in a
    // parameter list, where each parameter starts with specifiers of its own.
    case 60:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
    case 69:
    case 70:
    case 71:
    case 74: s.Typedef_Lookup = s.Params_Open; break;

    // A struct, union or enum tag is never a typedef name.
    case 79:
    case 80:
    case 96: s.Typedef_Lookup = false; break;

    // The parentheses of a function declarator open and close the parameter list.
    case 106:
    case 129:
        s.Typedef_Lookup = true;
        s.Params_Open = true;
        break;
    case 107:
    case 108:
    case 109:
    case 131:
    case 132:
    case 133:
        s.Typedef_Lookup = true;
        s.Params_Open = false;
        break;
    default: break;
    }
}

} // namespace parser
