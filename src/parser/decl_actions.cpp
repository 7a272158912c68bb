// Actions of the translation unit, declarations, declarators and the compound
// statement (the Decl group of the grammar). They build the declared records and
// their types in every pass; in Pass III they also write each function's frame.
#include "base/diagnostics.h"
#include "base/pass.h"
#include "frontend/tokens.h"
#include "output/writer.h"
#include "parser/actions.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "pascal/print_decl.h"
#include "pascal/skeleton.h"
#include "pascal/statements.h"
#include "pascal/typed_consts.h"
#include "productions.h"
#include "semantic/declarations.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"

namespace parser {
namespace {

using namespace semantic;
using storage::Get_Var;
using storage::Put_Var;
using base::In_Pass;
using base::Pass;

// A nonterminal's V_Name holding a 16-bit handle, and back (-1 stays -1).
int16_t H(uint32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFFu));
}
uint32_t Of(int16_t h) {
    return static_cast<uint32_t>(static_cast<int32_t>(h));
}

const Known_Types& K() {
    return Known();
}

// The declarator record's type completed with the type t at its base.
void Build_Record_Type(int16_t rec, int16_t t) {
    if (rec == -1) return;
    Var_Rec r = Get_Var(rec);
    r.Vtype = Build_Type(r.Vtype, t);
    Put_Var(rec, r);
}

// Member records chained through their own Chain: a with b at its end.
int16_t Append_Fields(int16_t a, int16_t b) {
    if (a == -1) return b;
    int16_t last = a;
    for (int16_t n = storage::Get_Field(last).Chain; n != -1; n = storage::Get_Field(n).Chain)
        last = n;
    storage::Edit_Rec<storage::Field_Rec>(last, [b](storage::Field_Rec& f) { f.Chain = b; });
    return a;
}

// The width of a bit field from the type of its constant expression; the low 8 bits
// are kept whatever the value.
void Set_Width(int16_t field, const Parse_Value& width) {
    const int32_t w = Folded_Value(width, -1);
    if (w < 0 || w > 32) base::Report_Warning("Illegal field width");
    storage::Edit_Rec<storage::Field_Rec>(field, [w](storage::Field_Rec& f) {
        f.Bit_Width = static_cast<int8_t>(static_cast<uint8_t>(w & 0xFF));
    });
}

// An array of the size the bound gives (its constant, or the value its expression
// folds to; 0 when it gives none), keeping the name the constant was written under;
// its low 16 bits are the size.
int16_t Sized_Array(const Parse_Value& bound) {
    uint32_t name = 0;
    const int32_t n = Folded_Value(bound, 0, name);
    if (n < 0 || n > 32767) base::Report_Warning("Illegal array size");
    return Mk_Array(-1, static_cast<uint16_t>(n & 0xFFFF), name);
}

// The parameter list of a function declarator is closed.
void Params_Closed(Parser_State& s) {
    s.Typedef_Lookup = true;
    s.Params_Open = false;
}

// The start of a function's translation in every pass: the "Processing" line and
// the per-function counters of the statement translation and of the user labels.
void New_Function(Parser_State& s, int16_t f) {
    s.Func_Label_Count = 0;
    pascal::New_Function(f);
}

// Frees the cells of a declarator list held in a value (the value keeps its copy).
void Unlink_Copy(uint32_t list) {
    Unlink(list);
}

// A type specifier keyword: its type, and the declared name that follows is no
// typedef name (except in a parameter list).
void Simple_Spec(Parser_State& s, int16_t t) {
    s.Yyval.V_Name = Of(t);
    s.Typedef_Lookup = s.Params_Open;
}

} // namespace

void Decl_Action(int16_t p) {
    Parser_State& s = Edit_Par();
    Parse_Value& y = s.Yyval;
    switch (p) {
    // ---- Translation unit and blocks ----
    case P_Program: pascal::Pass_End(); break;
    case P_Ext_Decl_List_Append:
    case P_Block_Item_List_Append: storage::Free_Nodes(); break;
    case P_Block_Item_List_Empty:
        Block_Entry();
        base::Report_Error(base::Err_G, "Function header missing/semicolon after function header");
        break;
    case P_Stray_Block: Block_Ignore(false); break;
    case P_Declaration_Specs_Only:
        Pop_Decl_Spec();
        s.Typedef_Lookup = true;
        break;
    case P_Declaration_Error:
        base::Report_Warning("Skipped to here after error in declaration");
        Error_Ok();
        s.Typedef_Lookup = true;
        // The specifier level of the broken declaration goes with it.
        Pop_Decl_Spec();
        break;
    case P_Declaration_Init_Declarators:
        if (!In_Pass(Pass::III)) Walk_Var_List(Rhs(2).V_Name, Cur_Type(), false);
        Pop_Decl_Spec();
        Unlink_Copy(Rhs(2).V_Name);
        break;
    case P_Declaration_Stray_Rparen: base::Report_Error(base::Err_G, "Unexpected )"); break;
    case P_Compound_Item_List_Empty: Block_Entry(); break;
    case P_Compound_Stmt: Block_Exit(); break;
    case P_Local_Declaration_Specs_Only:
        Pop_Decl_Spec();
        s.Typedef_Lookup = true;
        break;
    case P_Local_Declaration_Init_Declarators:
        Walk_Var_List(Rhs(2).V_Name, Cur_Type(), false);
        Unlink_Copy(Rhs(2).V_Name);
        Pop_Decl_Spec();
        break;

    // ---- Function definitions ----
    case P_Kr_Param_Decls_Empty:
        Block_Entry();
        s.Typedef_Lookup = true;
        y.V_Name = 0;
        break;
    case P_Kr_Param_Decls_Append:
        if (!In_Pass(Pass::III)) y.V_Name = Append_Vlist(Rhs(2).V_Name, Rhs(1).V_Name);
        break;
    case P_Function_Head: {
        int16_t f = Rhs(2).V_Type;
        if (In_Pass(Pass::III)) Fixup_Function_Unique_Id(f);
        General_Declare(f);
        if (In_Pass(Pass::III)) {
            f = Get_Glob(Get_Perm(f));
            s.Cur_Function = f;
            pascal::Print_Decl(f); // the heading, its labels and its locals
            s.Params_Kept = Fixup_Params_Kept(Plist_Of(f));
        } else {
            s.Cur_Function = f;
        }
        New_Function(s, f);
        Pop_Decl_Spec();
        s.No_Return_Value = true;
        break;
    }
    case P_Function_Header:
        Copy_Fn_Type(s.Cur_Function);
        Walk_Params(Rhs(2).V_Name, s.Cur_Function);
        Unlink_Copy(Rhs(2).V_Name);
        Fixup_Params(s.Cur_Function);
        if (In_Pass(Pass::III)) {
            output::Out_P_Str(";");
            output::Out_P_Newline();
            output::Out_P_Str("Begin");
            output::Out_P_Newline();
        }
        break;
    case P_Function_Def:
        if (In_Pass(Pass::III)) {
            output::Out_P_Str("End; { ");
            Print_Name(s.Cur_Function);
            s.Cur_Function = -1;
            output::Out_P_Str(" }");
            output::Out_P_Newline();
            output::Out_P_Newline();
            Block_Ignore(true);
            Drop_Params_Kept(s.Params_Kept);
        } else {
            Process_Func_Body(s.Cur_Function, s.No_Return_Value, s.Func_Label_Count);
        }
        break;
    case P_Kr_Param_Decl_Specs_Only:
        y.V_Name = 0;
        Pop_Decl_Spec();
        s.Typedef_Lookup = true;
        break;
    case P_Kr_Param_Decl_Declarators:
        if (!In_Pass(Pass::III)) Walk_Var_List(Rhs(2).V_Name, Cur_Type(), true);
        y = Rhs(2);
        // Pass III builds no declarator lists.
        if (In_Pass(Pass::III)) y.V_Name = 0;
        Pop_Decl_Spec();
        s.Typedef_Lookup = true;
        break;
    case P_Kr_Param_Decl_Error:
        base::Report_Warning("Skipped to here after error in parameter");
        Error_Ok();
        y.V_Name = 0;
        break;

    // ---- Type names, parameters, pointers ----
    case P_Type_Name: {
        y = Rhs(2);
        Pop_Decl_Spec();
        const int16_t t = H(y.V_Name);
        if (t != Nil_Type) storage::Edit_Rec<Type_Rec>(t, [](Type_Rec& r) { r.Needs_Name = 1; });
        // A qualified pointer type (const int *) is cast through the name of the
        // pointer it wraps.
        if (t != Nil_Type && semantic::Type_Class(t) == semantic::Ty_Pointer)
            storage::Edit_Rec<Type_Rec>(semantic::Unclassify(t),
                                        [](Type_Rec& r) { r.Needs_Name = 1; });
        // Outside Pass I the tree is the type-name leaf that casts and sizeof use.
        if (!In_Pass(Pass::I)) {
            semantic::Leaf_Source src;
            src.Type = t;
            y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Type_Name_Tag);
        }
        break;
    }
    case P_Pointer_Part_Star: y.V_Name = Of(K().Void_Ptr_Type); break;
    case P_Pointer_Part_Star_Specs:
        y.V_Name = Of(Build_Type(H(Rhs(3).V_Name), K().Void_Ptr_Type));
        break;
    case P_Pointer_Append: y.V_Name = Of(Build_Type(H(y.V_Name), H(Rhs(2).V_Name))); break;
    case P_Param_List_Append: y.V_Type = Append_Chain(Rhs(1).V_Type, Rhs(3).V_Type); break;
    case P_Proto_Params:
        // The prototype's parameters live only in the parameter chain.
        Scope_Vars(Block_Level()) = -1;
        break;
    case P_Param_Decl_Declarator:
        if (!In_Pass(Pass::III)) Build_Record_Type(Rhs(2).V_Type, Cur_Type());
        y = Rhs(2);
        Pop_Decl_Spec();
        s.Typedef_Lookup = true;
        break;
    case P_Param_Decl_Abstract:
        Rhs(2).V_Type = New_Var(0, H(Rhs(2).V_Name));
        Pop_Decl_Spec();
        y = Rhs(2);
        s.Typedef_Lookup = true;
        break;

    // ---- Declaration specifiers ----
    case P_Opt_Decl_Specs_Empty:
        y.V_Name = Of(-1);
        Push_Decl_Spec(-1);
        break;
    case P_Decl_Specs: Push_Decl_Spec(H(y.V_Name)); break;
    case P_Decl_Spec_List_Append:
    case P_Simple_Spec_List_Append:
        y.V_Name = Of(Merge_Specs(H(y.V_Name), H(Rhs(2).V_Name)));
        break;
    case P_Storage_Class_Auto: y.V_Name = Of(Mk_Class(Qk_Auto, -1)); break;
    case P_Storage_Class_Static: y.V_Name = Of(Mk_Class(Qk_Static, -1)); break;
    case P_Storage_Class_Extern: y.V_Name = Of(Mk_Class(Qk_Extern, -1)); break;
    case P_Storage_Class_Register: y.V_Name = Of(Mk_Class(Qk_Register, -1)); break;
    case P_Storage_Class_Typedef: y.V_Name = Of(Mk_Class(Qk_Typedef, -1)); break;
    case P_Simple_Spec_Const: y.V_Name = Of(Mk_Class(Qk_Const, -1)); break;
    case P_Simple_Spec_Volatile: y.V_Name = Of(Mk_Class(Qk_Volatile, -1)); break;
    case P_Simple_Spec_Char: Simple_Spec(s, K().Char_Type); break;
    case P_Simple_Spec_Float: Simple_Spec(s, K().Float_Type); break;
    case P_Simple_Spec_Double: Simple_Spec(s, K().Double_Type); break;
    case P_Simple_Spec_Int: Simple_Spec(s, K().Int_Type); break;
    case P_Simple_Spec_Short: Simple_Spec(s, K().Short_Type); break;
    case P_Simple_Spec_Long: Simple_Spec(s, K().Long_Type); break;
    case P_Simple_Spec_Unsigned: Simple_Spec(s, K().Uint_Type); break;
    case P_Simple_Spec_Signed: Simple_Spec(s, K().Int_Type); break;
    case P_Simple_Spec_Void: Simple_Spec(s, K().Void_Type); break;
    case P_Simple_Spec_Cdecl:
    case P_Simple_Spec_Pascal:
    case P_Simple_Spec_Fortran:
    case P_Simple_Spec_Interrupt: y.V_Name = Of(-1); break;
    // After the type specifier the declared name is never a typedef name, except in
    // a parameter list, where each parameter starts with specifiers of its own.
    case P_Type_Spec_Typedef_Name:
        y.V_Name = Of(H(y.V_Name));
        s.Typedef_Lookup = s.Params_Open;
        break;
    case P_Type_Spec_Struct_Spec:
    case P_Type_Spec_Enum_Spec: s.Typedef_Lookup = s.Params_Open; break;

    // ---- Struct, union and enum ----
    // A tag is never a typedef name.
    case P_Struct_Or_Union_Struct:
    case P_Struct_Or_Union_Union:
    case P_Enum_Keyword: s.Typedef_Lookup = false; break;
    case P_Struct_Tag:
        y.V_Type = Lookup_Tag(Rhs(2).V_Name,
                              Rhs(1).Tok_Class == frontend::Cls_Struct ? Ty_Struct : Ty_Union);
        break;
    case P_Struct_Tag_Open:
    case P_Struct_Open: s.Typedef_Lookup = true; break;
    case P_Struct_Spec_Tag:
        y.V_Name = Of(y.V_Type == -1 ? Nil_Type : Get_Var(y.V_Type).Vtype);
        break;
    case P_Struct_Spec_Body:
        y.V_Name = Of(Rhs(1).Tok_Class == frontend::Cls_Struct ? Mk_Struct(0, H(Rhs(2).V_Name))
                                                               : Mk_Union(0, H(Rhs(2).V_Name)));
        break;
    case P_Struct_Spec_Tag_Body:
        y.V_Name = Of(Complete_Tag(Rhs(1).V_Type, H(Rhs(2).V_Name)));
        break;
    case P_Member_Decl_List_Empty:
        Block_Entry();
        y.V_Name = Of(-1);
        break;
    case P_Member_Decl_List_Append:
        if (!In_Pass(Pass::III)) y.V_Name = Of(Append_Fields(H(y.V_Name), H(Rhs(2).V_Name)));
        break;
    case P_Member_Decl_List_Error:
        base::Report_Warning("Skipped to here after error in structure");
        Error_Ok();
        y.V_Name = Rhs(1).V_Name;
        break;
    case P_Member_List:
        Mk_Fields_Unique(H(y.V_Name));
        Block_Ignore(false);
        break;
    case P_Member_Decl:
        y = Rhs(2);
        Pop_Decl_Spec();
        break;
    case P_Member_Declarator_Declarator:
    case P_Member_Declarator_Bits: {
        s.Typedef_Lookup = true;
        if (In_Pass(Pass::III)) break;
        const Var_Rec r = Get_Var(Rhs(1).V_Type);
        const int16_t f = Mk_Field(r.Name, r.Vtype);
        if (p == P_Member_Declarator_Bits) Set_Width(f, Rhs(3));
        y.V_Name = Of(f);
        break;
    }
    case P_Member_Declarator_Unnamed_Bits: {
        if (In_Pass(Pass::III)) break;
        const int16_t f = Mk_Field(s.Filler, K().Int_Type);
        Set_Width(f, Rhs(2));
        y.V_Name = Of(f);
        break;
    }
    case P_Member_Declarator_List_Append:
        if (!In_Pass(Pass::III)) y.V_Name = Of(Append_Fields(H(y.V_Name), H(Rhs(3).V_Name)));
        break;
    case P_Enumerator_Seq_First: y.V_Name = In_Pass(Pass::III) ? 0 : Mk_Vlist(0, y.V_Type); break;
    case P_Enumerator_Seq_Append_No_Comma:
        if (!In_Pass(Pass::III)) y.V_Name = Mk_Vlist(y.V_Name, Rhs(2).V_Type);
        break;
    case P_Enumerator_Seq_Append:
        if (!In_Pass(Pass::III)) y.V_Name = Mk_Vlist(y.V_Name, Rhs(3).V_Type);
        break;
    case P_Enumerator_List_Enumerator_Seq:
    case P_Enumerator_List_Trailing_Comma: s.Enum_Value = -1; break;
    case P_Enum_Spec_Tag:
        y.V_Type = Lookup_Tag(Rhs(2).V_Name, Ty_Enum);
        y.V_Name = Of(Get_Var(y.V_Type).Vtype);
        break;
    case P_Enum_Spec_Body: y.V_Name = Of(Mk_Enum(0, Rhs(3).V_Name)); break;
    case P_Enum_Spec_Tag_Body: {
        const int16_t t = Declare_Tag(Rhs(2).V_Name, Ty_Enum);
        y.V_Type = t;
        // The tag text of the type Declare_Tag made: the tag's own name, or the one
        // it was given beside a struct or union of that name.
        const uint32_t tag = storage::Get_Type(Get_Var(t).Vtype).Tag();
        const int16_t e = Mk_Enum(tag, Rhs(4).V_Name);
        storage::Edit_Rec<Var_Rec>(t, [e](Var_Rec& r) { r.Vtype = e; });
        y.V_Name = Of(e);
        break;
    }
    case P_Enumerator_Name:
        ++s.Enum_Value;
        y.V_Type = Mk_Enumerator(y.V_Name, s.Enum_Value);
        break;
    case P_Enumerator_Valued:
        s.Enum_Value = Folded_Value(Rhs(3), s.Enum_Value + 1);
        y.V_Type = Mk_Enumerator(y.V_Name, s.Enum_Value);
        break;

    // ---- Declarators ----
    case P_Declarator_Base_Identifier:
    case P_Ident_List_First: y.V_Type = New_Var(Rhs(1).V_Name, -1); break;
    case P_Ident_List_Append:
        y.V_Type = Append_Chain(Rhs(1).V_Type, New_Var(Rhs(3).V_Name, -1));
        break;
    case P_Declarator_Base_Paren:
    case P_Paren_Abstract: y = Rhs(2); break;
    case P_Func_Declarator_Open: {
        const int16_t rec = y.V_Type;
        if (rec != -1) {
            Var_Rec r = Get_Var(rec);
            r.Vtype = r.Vtype == Nil_Type ? Mk_Func_Type(-1) : Build_Type(r.Vtype, K().Any_Fn_Type);
            Put_Var(rec, r);
        }
        // A scope for the parameters.
        Block_Entry();
        s.Typedef_Lookup = true;
        s.Params_Open = true;
        break;
    }
    case P_Func_Direct_Declarator_No_Params:
    case P_Func_Direct_Declarator_Kr_Params:
    case P_Func_Direct_Declarator_Proto_Params:
        if (p != P_Func_Direct_Declarator_Proto_Params) Scope_Vars(Block_Level()) = -1;
        Set_Up_Params(Rhs(1).V_Type,
                    p == P_Func_Direct_Declarator_No_Params ? int16_t{-1} : Rhs(2).V_Type);
        Block_Ignore(true);
        Params_Closed(s);
        break;
    case P_Direct_Declarator_Unsized_Array: Build_Record_Type(y.V_Type, K().Any_Array_Type); break;
    case P_Direct_Declarator_Array: {
        if (In_Pass(Pass::III)) pascal::Array_Bound_Check(Rhs(3).Tree_Ptr);
        const int16_t a = Sized_Array(Rhs(3));
        y.V_Name = Of(a);
        Build_Record_Type(y.V_Type, a);
        break;
    }
    case P_Declarator_Pointer:
    case P_Function_Declarator_Pointer:
        Build_Record_Type(Rhs(2).V_Type, H(Rhs(1).V_Name));
        y = Rhs(2);
        break;
    case P_Plain_Init_Declarator:
        s.Typedef_Lookup = true;
        Partial_Declare(y.V_Type);
        break;
    case P_Init_Declarator_Head:
    case P_Init_Declarator_Initialized:
    case P_Initializer_Seq_First:
    case P_Initializer_Seq_Append:
    case P_Initializer_Braced:
    case P_Initializer_List_Initializer_Seq:
    case P_Initializer_List_Trailing_Comma: Init_Action(p); break;
    case P_Init_Declarator_List_First: y.V_Name = Mk_Vlist(0, y.V_Type); break;
    case P_Init_Declarator_List_Append: y.V_Name = Mk_Vlist(y.V_Name, Rhs(3).V_Type); break;
    case P_Declarator_List_First:
        if (!In_Pass(Pass::III)) y.V_Name = Mk_Vlist(0, y.V_Type);
        break;
    case P_Declarator_List_Append:
        if (!In_Pass(Pass::III)) y.V_Name = Mk_Vlist(y.V_Name, Rhs(3).V_Type);
        break;

    // ---- Abstract declarators ----
    case P_Abstract_Func_Open:
        s.Typedef_Lookup = true;
        s.Params_Open = true;
        break;
    case P_Direct_Abstract_Func:
        y.V_Name = Of(Build_Type(H(y.V_Name), K().Any_Fn_Type));
        Params_Closed(s);
        break;
    case P_Direct_Abstract_Func_Params:
        y.V_Name = Of(Build_Type(H(y.V_Name), Mk_Funcp(-1, Rhs(2).V_Type)));
        Params_Closed(s);
        break;
    case P_Direct_Abstract_Bare_Func_Params:
        y.V_Name = Of(Mk_Funcp(-1, Rhs(2).V_Type));
        Params_Closed(s);
        break;
    case P_Direct_Abstract_Bare_Func: y.V_Name = Of(Mk_Func_Type(-1)); break;
    case P_Direct_Abstract_Unsized_Array:
        y.V_Name = Of(Build_Type(H(y.V_Name), K().Any_Array_Type));
        break;
    case P_Direct_Abstract_Array:
        y.V_Name =
            Of(Build_Type(H(y.V_Name), In_Pass(Pass::III) ? K().Any_Array_Type : Sized_Array(Rhs(3))));
        break;
    case P_Direct_Abstract_Bare_Unsized_Array: y.V_Name = Of(K().Any_Array_Type); break;
    case P_Direct_Abstract_Bare_Array:
        y.V_Name = Of(In_Pass(Pass::III) ? K().Any_Array_Type : Sized_Array(Rhs(3)));
        break;
    case P_Abstract_Declarator_Pointer:
        y.V_Name = Of(Build_Type(H(Rhs(2).V_Name), H(Rhs(1).V_Name)));
        break;
    case P_Opt_Abstract_Declarator_Abstract:
        s.Typedef_Lookup = true;
        y.V_Name = Of(Build_Type(H(y.V_Name), Cur_Type()));
        break;
    case P_Opt_Abstract_Declarator_Empty:
        y.V_Name = Of(Cur_Type());
        s.Typedef_Lookup = true;
        break;
    default: break;
    }
}

} // namespace parser
