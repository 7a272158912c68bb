// Actions of the translation unit, declarations, declarators and the compound
// statement (the Decl group of the grammar).
#include "base/diagnostics.h"
#include "base/pass.h"
#include "parser/actions.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "pascal/skeleton.h"
#include "pascal/typed_consts.h"
#include "productions.h"

namespace parser {

void Decl_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    switch (p) {
    case P_Program: pascal::Pass_End(); break;
    case P_Block_Item_List_Empty:
        base::Report_Error(base::Err_G,
                             "Function header missing/semicolon after function header");
        break;
    case P_Declaration_Error:
        base::Report_Warning("Skipped to here after error in declaration");
        Error_Ok();
        s.Typedef_Lookup = true;
        break;
    case P_Declaration_Stray_Rparen: base::Report_Error(base::Err_G, "Unexpected )"); break;
    case P_Kr_Param_Decl_Error:
        base::Report_Warning("Skipped to here after error in parameter");
        Error_Ok();
        s.Yyval.V_Name = 0;
        break;
    case P_Member_Decl_List_Error:
        base::Report_Warning("Skipped to here after error in structure");
        Error_Ok();
        s.Yyval.V_Name = Rhs(1).V_Name;
        break;

    // Where a declaration, parameter or declarator ends, identifiers may be typedef
    // names again.
    case P_Declaration_Specs_Only:
    case P_Kr_Param_Decls_Empty:
    case P_Local_Declaration_Specs_Only:
    case P_Kr_Param_Decl_Specs_Only:
    case P_Kr_Param_Decl_Declarators:
    case P_Param_Decl_Declarator:
    case P_Param_Decl_Abstract:
    case P_Struct_Tag_Open:
    case P_Struct_Open:
    case P_Member_Declarator_Declarator:
    case P_Member_Declarator_Bits:
    case P_Plain_Init_Declarator:
    case P_Opt_Abstract_Declarator_Abstract:
    case P_Opt_Abstract_Declarator_Empty: s.Typedef_Lookup = true; break;

    // After a type specifier the declared name is never a typedef name, except in a
    // parameter list, where each parameter starts with specifiers of its own.
    case P_Type_Spec_Typedef_Name:
    case P_Type_Spec_Struct_Spec:
    case P_Type_Spec_Enum_Spec:
    case P_Simple_Spec_Char:
    case P_Simple_Spec_Float:
    case P_Simple_Spec_Double:
    case P_Simple_Spec_Int:
    case P_Simple_Spec_Short:
    case P_Simple_Spec_Long:
    case P_Simple_Spec_Unsigned:
    case P_Simple_Spec_Signed:
    case P_Simple_Spec_Void: s.Typedef_Lookup = s.Params_Open; break;

    // A struct, union or enum tag is never a typedef name.
    case P_Struct_Or_Union_Struct:
    case P_Struct_Or_Union_Union:
    case P_Enum_Keyword: s.Typedef_Lookup = false; break;

    // The parentheses of a function declarator open and close the parameter list.
    case P_Func_Declarator_Open:
    case P_Abstract_Func_Open:
        s.Typedef_Lookup = true;
        s.Params_Open = true;
        break;
    case P_Func_Direct_Declarator_No_Params:
    case P_Func_Direct_Declarator_Kr_Params:
    case P_Func_Direct_Declarator_Proto_Params:
    case P_Direct_Abstract_Func:
    case P_Direct_Abstract_Func_Params:
    case P_Direct_Abstract_Bare_Func_Params:
        s.Typedef_Lookup = true;
        s.Params_Open = false;
        break;
    // Pass III marks a bound written as an expression.
    case P_Direct_Declarator_Array:
        if (base::Pass_State() == 2) pascal::Array_Bound_Check(Rhs(3).Tree_Ptr);
        break;

    case P_Init_Declarator_Head:
    case P_Init_Declarator_Initialized:
    case P_Initializer_Seq_First:
    case P_Initializer_Seq_Append:
    case P_Initializer_Braced:
    case P_Initializer_List_Initializer_Seq:
    case P_Initializer_List_Trailing_Comma: Init_Action(p); break;
    default: break;
    }
}

} // namespace parser
