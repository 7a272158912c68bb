// Actions of the translation unit, declarations, declarators and the compound
// statement (the Decl group of the grammar). They build the declared records and
// their types in every pass; in Pass III they also have each function's frame written.
#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "frontend/tokens.h"
#include "parser/actions.h"
#include "parser/parse.h"
#include "parser/recovery.h"
#include "pascal/frames.h"
#include "pascal/print_decl.h"
#include "pascal/skeleton.h"
#include "pascal/statements.h"
#include "pascal/typed_consts.h"
#include "productions.h"
#include "semantic/binding_model.h"
#include "semantic/declarations.h"
#include "semantic/expr_trees.h"
#include "semantic/identifiers.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "storage/expr_nodes.h"
#include "storage/ident_table.h"
#include "storage/string_store.h"

namespace parser {
namespace {

using namespace semantic;
using base::In_Pass;
using base::Pass;
using storage::Rec_Edit;
using storage::Rec_View;

const Known_Types& K() {
    return Known();
}

// The declarator record's type completed with the type t at its base.
void Build_Record_Type(Node_H rec, Node_H t) {
    if (rec == Nil_Handle) return;
    const Node_H built = Build_Type(Rec_View<Var_Rec>(rec)->Vtype, t);
    Rec_Edit<Var_Rec>(rec)->Vtype = built;
}

// Member records chained through their own Chain: a with b at its end.
Node_H Append_Fields(Node_H a, Node_H b) {
    if (a == Nil_Handle) return b;
    Node_H last = a;
    for (Node_H n = storage::Rec_View<storage::Field_Rec>(last)->Chain; n != Nil_Handle;
         n = storage::Rec_View<storage::Field_Rec>(n)->Chain)
        last = n;
    storage::Edit_Rec<storage::Field_Rec>(last, [b](storage::Field_Rec& f) { f.Chain = b; });
    return a;
}

// The width of a bit field from the type of its constant expression; the low 8 bits
// are kept whatever the value.
void Set_Width(Node_H field, const Parse_Value& width) {
    const int32_t w = Folded_Value(width, -1);
    if (w < 0 || w > 32) base::Report_Warning("Illegal field width");
    storage::Edit_Rec<storage::Field_Rec>(field, [w](storage::Field_Rec& f) {
        f.Bit_Width = static_cast<int8_t>(static_cast<uint8_t>(w & 0xFF));
    });
}

// An array of the size the bound gives (its constant, or the value its expression
// folds to; 0 when it gives none), keeping the name the constant was written under.
// Any bound from 0 to MaxLongint is kept whole: the Pascal indexes with Longint
// arithmetic. A negative one (a bound beyond MaxLongint folds to one too) is
// illegal and keeps its low 16 bits.
Node_H Sized_Array(const Parse_Value& bound) {
    Str_H name;
    const int32_t n = Folded_Value(bound, 0, name);
    if (n >= 0) return Mk_Array(Nil_Handle, static_cast<uint32_t>(n), name);
    base::Report_Warning("Illegal array size");
    return Mk_Array(Nil_Handle, static_cast<uint32_t>(n) & 0xFFFF, name);
}

// The parameter list of a function declarator is closed.
void Params_Closed(Parser_State& s) {
    s.Typedef_Lookup = true;
    s.Params_Open = false;
}

// The start of a function's translation in every pass: the "Processing" line and
// the per-function counters of the statement translation and of the user labels.
void New_Function(Parser_State& s, Node_H f) {
    s.Func_Label_Count = 0;
    pascal::New_Function(f);
}

// Frees the cells of a declarator list held in a value (the value keeps its copy).
void Unlink_Copy(uint32_t list) {
    Unlink(list);
}

// ---- Translation unit and blocks ----

// A block where a function's body should be: its header is missing or ends in ";".
void Missing_Function_Header() {
    Block_Entry();
    base::Report_Error(base::Err::G, "Function header missing/semicolon after function header");
}

// A declaration of specifiers only ("struct s { ... };").
void Specs_Only(Parser_State& s) {
    Pop_Decl_Spec();
    s.Typedef_Lookup = true;
}

void Declaration_Error(Parser_State& s) {
    base::Report_Warning("Skipped to here after error in declaration");
    Error_Ok();
    s.Typedef_Lookup = true;
    // The specifier level of the broken declaration goes with it.
    Pop_Decl_Spec();
}

// A file-level declaration: Pass III declares nothing again.
void File_Declaration() {
    using R = rhs::Declaration_Init_Declarators;
    const uint32_t list = Rhs(R::Init_Declarator_List).V_Name;
    if (!In_Pass(Pass::III)) Walk_Var_List(list, Cur_Type(), false);
    Pop_Decl_Spec();
    Unlink_Copy(list);
}

void Local_Declaration() {
    using R = rhs::Local_Declaration_Init_Declarators;
    const uint32_t list = Rhs(R::Init_Declarator_List).V_Name;
    Walk_Var_List(list, Cur_Type(), false);
    Unlink_Copy(list);
    Pop_Decl_Spec();
}

// ---- Function definitions ----

// The scope of the old-style parameter declarations, before the first of them.
void Kr_Params_Open(Parser_State& s) {
    Block_Entry();
    s.Typedef_Lookup = true;
    s.Yyval.V_Name = 0;
}

void Kr_Params_Append(Parse_Value& y) {
    using R = rhs::Kr_Param_Decls_Append;
    if (!In_Pass(Pass::III))
        y.V_Name = Append_Vlist(Rhs(R::Kr_Param_Decl).V_Name, Rhs(R::Kr_Param_Decls).V_Name);
}

// The function is declared; Pass III writes its heading, labels and locals.
void Function_Head(Parser_State& s, const Parse_Value& declarator) {
    Node_H f = declarator.V_Type;
    // A body after a declarator of no function (int (*fp)(void) { ... }).
    if (f != Nil_Handle && Type_Class(Rec_View<Var_Rec>(f)->Vtype) != Ty_Function)
        base::Report_Error(base::Err::G, "Function header missing/semicolon after function header");
    if (In_Pass(Pass::III)) Fixup_Function_Unique_Id(f);
    General_Declare(f);
    if (In_Pass(Pass::III)) {
        f = Get_Glob(Get_Perm(f));
        s.Cur_Function = f;
        pascal::Print_Decl(f);
        s.Params_Kept = Fixup_Params_Kept(Plist_Of(f));
    } else {
        s.Cur_Function = f;
    }
    New_Function(s, f);
    Set_Defined_Function(f);
    Pop_Decl_Spec();
    s.No_Return_Value = true;
}

// The parameters get their types; the body follows.
void Function_Header(Parser_State& s, uint32_t params) {
    Copy_Fn_Type(s.Cur_Function);
    Walk_Params(params, s.Cur_Function);
    Unlink_Copy(params);
    Fixup_Params(s.Cur_Function);
    if (In_Pass(Pass::III)) pascal::Open_Function_Body();
}

void Function_Def(Parser_State& s) {
    if (In_Pass(Pass::III)) {
        const Node_H fn = s.Cur_Function;
        s.Cur_Function = Nil_Handle;
        pascal::Close_Function_Body(fn);
        Block_Ignore(true);
        Drop_Params_Kept(s.Params_Kept);
    } else {
        Process_Func_Body(s.Cur_Function, s.No_Return_Value, s.Func_Label_Count);
    }
    Set_Defined_Function(Nil_Handle);
}

void Kr_Param_Specs_Only(Parser_State& s) {
    s.Yyval.V_Name = 0;
    Pop_Decl_Spec();
    s.Typedef_Lookup = true;
}

void Kr_Param_Declarators(Parser_State& s) {
    using R = rhs::Kr_Param_Decl_Declarators;
    if (!In_Pass(Pass::III)) Walk_Var_List(Rhs(R::Declarator_List).V_Name, Cur_Type(), true);
    s.Yyval = Rhs(R::Declarator_List);
    // Pass III builds no declarator lists.
    if (In_Pass(Pass::III)) s.Yyval.V_Name = 0;
    Pop_Decl_Spec();
    s.Typedef_Lookup = true;
}

void Kr_Param_Error(Parse_Value& y) {
    base::Report_Warning("Skipped to here after error in parameter");
    Error_Ok();
    y.V_Name = 0;
}

// ---- Type names, parameters, pointers ----

void Type_Name(Parse_Value& y) {
    using R = rhs::Type_Name;
    y = Rhs(R::Opt_Abstract_Declarator);
    Pop_Decl_Spec();
    const Node_H t = y.Node();
    if (t != Nil_Handle) storage::Edit_Rec<Type_Rec>(t, [](Type_Rec& r) { r.Needs_Name = 1; });
    // A qualified pointer type (const int *) is cast through the name of the
    // pointer it wraps.
    if (t != Nil_Handle && semantic::Type_Class(t) == semantic::Ty_Pointer)
        storage::Edit_Rec<Type_Rec>(semantic::Unclassify(t), [](Type_Rec& r) { r.Needs_Name = 1; });
    // Outside Pass I the tree is the type-name leaf that casts and sizeof use.
    if (!In_Pass(Pass::I)) {
        semantic::Leaf_Source src;
        src.Type = t;
        y.Tree_Ptr = semantic::Mk_Leaf(src, base::Op_Type_Name_Tag);
    }
}

// The value's type (a nonterminal's V_Name holds it).
void Give_Type(Parse_Value& y, Node_H t) {
    y.Set_Node(t);
}

void Pointer_Star_Specs(Parse_Value& y) {
    using R = rhs::Pointer_Part_Star_Specs;
    Give_Type(y, Build_Type(Rhs(R::Simple_Spec_List).Node(), K().Void_Ptr_Type));
}

void Pointer_Append(Parse_Value& y) {
    using R = rhs::Pointer_Append;
    Give_Type(y, Build_Type(y.Node(), Rhs(R::Pointer_Part).Node()));
}

// The list ends in "...", which the function declarator takes from the token class;
// a binding also declares it as the routine's last parameter.
void Param_Ellipsis(Parse_Value& y) {
    y.Tok_Class = frontend::Cls_Ellipsis;
    if (base::Lp64()) y.V_Type = Append_Chain(y.V_Type, New_Var(Ellipsis_Name(), Nil_Handle));
}

bool Ends_In_Dots(const Parse_Value& params) {
    return params.Tok_Class == frontend::Cls_Ellipsis;
}

void Param_List_Append(Parse_Value& y) {
    using R = rhs::Param_List_Append;
    y.V_Type = Append_Chain(Rhs(R::Param_List).V_Type, Rhs(R::Param_Decl).V_Type);
}

// The prototype's parameters live only in the parameter chain.
void Proto_Params() {
    Edit_Scope_Vars(Block_Level()) = Nil_Handle;
}

void Param_Declarator(Parser_State& s) {
    using R = rhs::Param_Decl_Declarator;
    if (!In_Pass(Pass::III)) Build_Record_Type(Rhs(R::Declarator).V_Type, Cur_Type());
    s.Yyval = Rhs(R::Declarator);
    Pop_Decl_Spec();
    s.Typedef_Lookup = true;
}

void Param_Abstract(Parser_State& s) {
    using R = rhs::Param_Decl_Abstract;
    Parse_Value& d = Rhs(R::Opt_Abstract_Declarator);
    d.V_Type = New_Var(Str_H{Nil_Str}, d.Node());
    Pop_Decl_Spec();
    s.Yyval = d;
    s.Typedef_Lookup = true;
}

// ---- Declaration specifiers ----

void No_Decl_Specs(Parse_Value& y) {
    y.Set_Node(Nil_Handle);
    Push_Decl_Spec(Nil_Handle);
}

// The type words of declaration specifiers, as bits of a list's Spec_Words, so that
// a combination C has no type for is refused (unsigned _Bool, short long, long long
// long). Long_Twice marks a second long.
enum Spec_Word : uint16_t {
    W_Signed = 1,
    W_Unsigned = 2,
    W_Short = 4,
    W_Long = 8,
    W_Long_Twice = 16,
    W_Char = 32,
    W_Int = 64,
    W_Bool = 128,
    W_Float = 256,
    W_Double = 512,
    W_Void = 1024,
    W_Tag = 2048,
    W_Counted = 0x8000 // the list's words are counted (its first specifier included)
};

// The type word of a specifier by its keyword's class; 0 for storage classes,
// qualifiers and typedef names (a parameter list reads long T as long and the typedef
// name T, which the declaration takes as a parameter named T, as C does).
uint16_t Word_Of(uint8_t cls) {
    switch (cls) {
    case frontend::Cls_Signed: return W_Signed;
    case frontend::Cls_Unsigned: return W_Unsigned;
    case frontend::Cls_Short: return W_Short;
    case frontend::Cls_Long: return W_Long;
    case frontend::Cls_Long_Long: return W_Long | W_Long_Twice;
    case frontend::Cls_Char: return W_Char;
    case frontend::Cls_Int: return W_Int;
    case frontend::Cls_Bool: return W_Bool;
    case frontend::Cls_Float: return W_Float;
    case frontend::Cls_Double: return W_Double;
    case frontend::Cls_Void: return W_Void;
    case frontend::Cls_Struct:
    case frontend::Cls_Union:
    case frontend::Cls_Enum: return W_Tag;
    default: return 0;
    }
}

// The words a type word goes with (long float is K&R's double).
uint16_t Partners(uint16_t w) {
    constexpr uint16_t Sign = W_Signed | W_Unsigned;
    switch (w) {
    case W_Signed:
    case W_Unsigned: return W_Short | W_Long | W_Long_Twice | W_Char | W_Int;
    case W_Short: return Sign | W_Int;
    case W_Long: return Sign | W_Int | W_Float | W_Double;
    case W_Long | W_Long_Twice: return Sign | W_Int;
    case W_Char: return Sign;
    case W_Int: return Sign | W_Short | W_Long | W_Long_Twice;
    case W_Float:
    case W_Double: return W_Long;
    default: return 0;
    }
}

// The words as C writes them, for the message.
std::string Words_Text(uint16_t words) {
    static const struct {
        uint16_t Word;
        const char* Text;
    } Texts[] = {{W_Signed, "signed"}, {W_Unsigned, "unsigned"},
                 {W_Short, "short"},   {W_Long_Twice, "long long"},
                 {W_Long, "long"},     {W_Char, "char"},
                 {W_Int, "int"},       {W_Bool, "_Bool"},
                 {W_Float, "float"},   {W_Double, "double"},
                 {W_Void, "void"},     {W_Tag, "struct, union or enum"}};
    std::string r;
    for (const auto& t : Texts)
        if (words & t.Word) {
            if (!r.empty()) r += ' ';
            r += t.Text;
            if (t.Word == W_Long_Twice) words &= static_cast<uint16_t>(~W_Long);
        }
    return r;
}

// The list y's words with the next specifier's: an error in Pass III when C has no
// type for them together.
void Count_Spec_Word(Parse_Value& y, const Parse_Value& next) {
    uint16_t have = y.Spec_Words & W_Counted ? y.Spec_Words : Word_Of(y.Tok_Class);
    have &= static_cast<uint16_t>(~W_Counted);
    uint16_t w = Word_Of(next.Tok_Class);
    // A second long makes long long, unless a long long or a floating type is there.
    if (w == W_Long && (have & W_Long) && !(have & (W_Long_Twice | W_Float | W_Double))) {
        have &= static_cast<uint16_t>(~W_Long);
        w = W_Long | W_Long_Twice;
    }
    const bool fits = (have & w) == 0 && (have & ~Partners(w)) == 0;
    if (w != 0 && !fits && In_Pass(Pass::III))
        base::Report_Error(base::Err::III, "Type specifier " + Words_Text(w) +
                                               " cannot be combined with " + Words_Text(have));
    y.Spec_Words = static_cast<uint16_t>(have | w | W_Counted);
}

// A list of specifiers: the merged type of the first ones and the next.
void Spec_List_Append(Parse_Value& y, int next) {
    y.Set_Node(Merge_Specs(y.Node(), Rhs(next).Node()));
}

// A storage class or qualifier: its wrapper over no type yet.
void Class_Spec(Parse_Value& y, uint8_t qualifier) {
    Give_Type(y, Mk_Class(qualifier, Nil_Handle));
}

// After a type specifier the declared name is never a typedef name, a parameter's
// too (void draw(point point)); the next parameter starts looking up again.
void Type_Spec_Done(Parser_State& s) {
    s.Typedef_Lookup = false;
}

// A type specifier keyword: its type.
void Simple_Spec(Parser_State& s, Node_H t) {
    s.Yyval.Set_Node(t);
    Type_Spec_Done(s);
}

void Typedef_Name_Spec(Parser_State& s) {
    Give_Type(s.Yyval, s.Yyval.Node());
    Type_Spec_Done(s);
}

// ---- Struct, union and enum ----

// A tag is never a typedef name; the members are looked up afresh.
void Tag_Next(Parser_State& s, bool lookup) {
    s.Typedef_Lookup = lookup;
}

// Struct or union, by the class of its keyword.
uint8_t Struct_Class(const Parse_Value& keyword) {
    return keyword.Tok_Class == frontend::Cls_Struct ? Ty_Struct : Ty_Union;
}

void Struct_Tag(Parse_Value& y) {
    using R = rhs::Struct_Tag;
    y.V_Type = Lookup_Tag(Rhs(R::Identifier).Name(), Struct_Class(Rhs(R::Struct_Or_Union)));
}

void Struct_Spec_Tag(Parse_Value& y) {
    Give_Type(y, y.V_Type == Nil_Handle ? Nil_Handle : Rec_View<Var_Rec>(y.V_Type)->Vtype);
}

void Struct_Spec_Body(Parse_Value& y) {
    using R = rhs::Struct_Spec_Body;
    const Node_H members = Rhs(R::Member_List).Node();
    Give_Type(y, Struct_Class(Rhs(R::Struct_Open)) == Ty_Struct ? Mk_Struct(Str_H{Nil_Str}, members)
                                                                : Mk_Union(Str_H{Nil_Str}, members));
}

void Struct_Spec_Tag_Body(Parse_Value& y) {
    using R = rhs::Struct_Spec_Tag_Body;
    Give_Type(y, Complete_Tag(Rhs(R::Struct_Tag_Open).V_Type, Rhs(R::Member_List).Node()));
}

void Members_Open(Parse_Value& y) {
    Block_Entry();
    y.Set_Node(Nil_Handle);
}

// The member records of the list so far and those at position next; Pass III makes
// none.
void Members_Append(Parse_Value& y, int next) {
    if (!In_Pass(Pass::III)) y.Set_Node(Append_Fields(y.Node(), Rhs(next).Node()));
}

void Member_Decl_Error(Parse_Value& y) {
    using R = rhs::Member_Decl_List_Error;
    base::Report_Warning("Skipped to here after error in structure");
    Error_Ok();
    y.V_Name = Rhs(R::Member_Decl_List).V_Name;
}

void Member_List(Parse_Value& y) {
    Mk_Fields_Unique(y.Node());
    Block_Ignore(false);
}

void Member_Decl(Parse_Value& y) {
    using R = rhs::Member_Decl_Declarators;
    y = Rhs(R::Member_Declarator_List);
    Pop_Decl_Spec();
}

// A struct or union without a tag declared as a member without a name (C11's
// anonymous member): a member of the generated name "Anon" in Pascal, through which
// its own members are reached as the enclosing aggregate's. Any other specifier
// alone declares nothing.
void Anonymous_Member(Parse_Value& y) {
    y.Set_Node(Nil_Handle);
    const Node_H t = Cur_Type();
    const uint8_t c = Type_Class(t);
    const bool anonymous = (c == Ty_Struct || c == Ty_Union) &&
                           storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Tag() == Nil_Str;
    if (!anonymous) {
        base::Report_Warning("Declaration declares no member");
    } else if (!In_Pass(Pass::III)) {
        const Node_H f = Mk_Field(storage::Ident(storage::Intern_Text("Anon")).Name, Nil_Handle);
        storage::Edit_Rec<storage::Field_Rec>(
            f, [](storage::Field_Rec& r) { r.Bit_Width = storage::Anonymous_Member; });
        y.Set_Node(f);
    }
    Pop_Decl_Spec();
}

// A member of the declarator's name and type; a bit field with its width.
void Named_Member(Parser_State& s, const Parse_Value& declarator, const Parse_Value* width) {
    s.Typedef_Lookup = true;
    if (In_Pass(Pass::III)) return;
    const Rec_View<Var_Rec> r(declarator.V_Type);
    const Node_H f = Mk_Field(r->Name, r->Vtype);
    if (width) Set_Width(f, *width);
    s.Yyval.Set_Node(f);
}

void Member_Declarator(Parser_State& s) {
    Named_Member(s, Rhs(rhs::Member_Declarator_Declarator::Declarator), nullptr);
}

void Member_Bits(Parser_State& s) {
    using R = rhs::Member_Declarator_Bits;
    Named_Member(s, Rhs(R::Declarator), &Rhs(R::Expr_No_Comma));
}

// An unnamed bit field is a member named "Filler".
void Unnamed_Bits(Parser_State& s) {
    using R = rhs::Member_Declarator_Unnamed_Bits;
    if (In_Pass(Pass::III)) return;
    const Node_H f = Mk_Field(s.Filler, K().Int_Type);
    Set_Width(f, Rhs(R::Expr_No_Comma));
    s.Yyval.Set_Node(f);
}

// Declarator lists: a new list of the value's record, or the list so far with the
// record at position next; Pass III builds none where it declares nothing again.
void Vlist_First(Parse_Value& y) {
    y.V_Name = Mk_Vlist(0, y.V_Type);
}
void Vlist_Append(Parse_Value& y, int next) {
    y.V_Name = Mk_Vlist(y.V_Name, Rhs(next).V_Type);
}
void Vlist_First_Before_Pass_III(Parse_Value& y) {
    if (!In_Pass(Pass::III)) Vlist_First(y);
}
void Vlist_Append_Before_Pass_III(Parse_Value& y, int next) {
    if (!In_Pass(Pass::III)) Vlist_Append(y, next);
}

void Enumerators_First(Parse_Value& y) {
    y.V_Name = In_Pass(Pass::III) ? 0 : Mk_Vlist(0, y.V_Type);
}

void Enum_Spec_Tag(Parse_Value& y) {
    using R = rhs::Enum_Spec_Tag;
    y.V_Type = Lookup_Tag(Rhs(R::Identifier).Name(), Ty_Enum);
    Give_Type(y, Rec_View<Var_Rec>(y.V_Type)->Vtype);
}

void Enum_Spec_Body(Parse_Value& y) {
    using R = rhs::Enum_Spec_Body;
    Give_Type(y, Mk_Enum(Str_H{Nil_Str}, Rhs(R::Enumerator_List).V_Name));
}

void Enum_Spec_Tag_Body(Parse_Value& y) {
    using R = rhs::Enum_Spec_Tag_Body;
    const Node_H t = Declare_Tag(Rhs(R::Identifier).Name(), Ty_Enum);
    y.V_Type = t;
    // The tag text of the type Declare_Tag made: the tag's own name, or the one it
    // was given beside a struct or union of that name.
    const Str_H tag = storage::Rec_View<storage::Type_Rec>(Rec_View<Var_Rec>(t)->Vtype)->Tag();
    const Node_H e = Mk_Enum(tag, Rhs(R::Enumerator_List).V_Name);
    storage::Edit_Rec<Var_Rec>(t, [e](Var_Rec& r) { r.Vtype = e; });
    Give_Type(y, e);
}

void Enumerators_Done(Parser_State& s) {
    s.Enum_Value = -1;
}

void Enumerator_Name(Parser_State& s) {
    ++s.Enum_Value;
    s.Yyval.V_Type = Mk_Enumerator(s.Yyval.Name(), s.Enum_Value);
}

void Enumerator_Valued(Parser_State& s) {
    using R = rhs::Enumerator_Valued;
    s.Enum_Value = Folded_Value(Rhs(R::Expr_No_Comma), s.Enum_Value + 1);
    s.Yyval.V_Type = Mk_Enumerator(s.Yyval.Name(), s.Enum_Value);
}

// ---- Declarators ----

// A declarator record of the name at position at, of no type yet.
void Declared_Name(Parse_Value& y, int at) {
    y.V_Type = New_Var(Rhs(at).Name(), Nil_Handle);
}

void Ident_List_Append(Parse_Value& y) {
    using R = rhs::Ident_List_Append;
    y.V_Type = Append_Chain(Rhs(R::Ident_List).V_Type, New_Var(Rhs(R::Identifier).Name(), Nil_Handle));
}

// The value of the declarator inside parentheses.
void Parenthesized(Parse_Value& y, const Parse_Value& inner) {
    y = inner;
}

// "name(": the declarator becomes a function, and its parameters get a scope.
void Func_Declarator_Open(Parser_State& s) {
    const Node_H rec = s.Yyval.V_Type;
    if (rec != Nil_Handle) {
        const Node_H t = Rec_View<Var_Rec>(rec)->Vtype;
        const Node_H built =
            t == Nil_Handle ? Mk_Func_Type(Nil_Handle) : Build_Type(t, K().Any_Fn_Type);
        Rec_Edit<Var_Rec>(rec)->Vtype = built;
    }
    Block_Entry();
    s.Typedef_Lookup = true;
    s.Params_Open = true;
}

// ")" of a function declarator with the parameter chain params (-1 none); only a
// prototype's parameters stay out of the scope's variables.
void Func_Declarator_Closed(Parser_State& s, const Parse_Value& open, Node_H params,
                            bool prototype, bool variadic = false) {
    if (!prototype) Edit_Scope_Vars(Block_Level()) = Nil_Handle;
    Set_Up_Params(open.V_Type, params, variadic);
    Block_Ignore(true);
    Params_Closed(s);
}

void Func_No_Params(Parser_State& s) {
    using R = rhs::Func_Direct_Declarator_No_Params;
    Func_Declarator_Closed(s, Rhs(R::Func_Declarator_Open), Nil_Handle, false);
}

void Func_Kr_Params(Parser_State& s) {
    using R = rhs::Func_Direct_Declarator_Kr_Params;
    Func_Declarator_Closed(s, Rhs(R::Func_Declarator_Open), Rhs(R::Ident_List).V_Type, false);
}

void Func_Proto_Params(Parser_State& s) {
    using R = rhs::Func_Direct_Declarator_Proto_Params;
    Func_Declarator_Closed(s, Rhs(R::Func_Declarator_Open), Rhs(R::Proto_Params).V_Type, true,
                           Ends_In_Dots(Rhs(R::Proto_Params)));
}

void Unsized_Array(Parse_Value& y) {
    Build_Record_Type(y.V_Type, K().Any_Array_Type);
}

// "[bound]" after a declarator; the bound is at position at.
void Sized_Array_Declarator(Parse_Value& y, int at) {
    if (In_Pass(Pass::III))
        pascal::Array_Bound_Check(
            Rhs(at).Tree_Ptr,
            y.V_Type == Nil_Handle ? Nil_Str : storage::Rec_View<storage::Var_Rec>(y.V_Type)->Name);
    const Node_H a = Sized_Array(Rhs(at));
    Give_Type(y, a);
    Build_Record_Type(y.V_Type, a);
}

// A pointer declarator: the declarator's record gets the pointer over its type.
void Pointer_Declarator(Parse_Value& y, const Parse_Value& pointer, const Parse_Value& declarator) {
    Build_Record_Type(declarator.V_Type, pointer.Node());
    y = declarator;
}

void Declarator_Pointer(Parse_Value& y) {
    using R = rhs::Declarator_Pointer;
    Pointer_Declarator(y, Rhs(R::Pointer), Rhs(R::Direct_Declarator));
}

void Function_Declarator_Pointer(Parse_Value& y) {
    using R = rhs::Function_Declarator_Pointer;
    Pointer_Declarator(y, Rhs(R::Pointer), Rhs(R::Func_Direct_Declarator));
}

void Array_Function_Declarator_Pointer(Parse_Value& y) {
    using R = rhs::Array_Function_Declarator_Pointer;
    Pointer_Declarator(y, Rhs(R::Pointer), Rhs(R::Array_Declarator));
}

void Plain_Init_Declarator(Parser_State& s) {
    s.Typedef_Lookup = true;
    Partial_Declare(s.Yyval.V_Type);
}

// ---- Abstract declarators ----

void Abstract_Func_Open(Parser_State& s) {
    s.Typedef_Lookup = true;
    s.Params_Open = true;
}

void Abstract_Func(Parser_State& s) {
    Give_Type(s.Yyval, Build_Type(s.Yyval.Node(), K().Any_Fn_Type));
    Params_Closed(s);
}

void Abstract_Func_Params(Parser_State& s) {
    using R = rhs::Direct_Abstract_Func_Params;
    const Node_H f = Mk_Funcp(Nil_Handle, Without_Void_Param(Rhs(R::Param_Type_List).V_Type),
                              Ends_In_Dots(Rhs(R::Param_Type_List)));
    Give_Type(s.Yyval, Build_Type(s.Yyval.Node(), f));
    Params_Closed(s);
}

void Abstract_Bare_Func_Params(Parser_State& s) {
    using R = rhs::Direct_Abstract_Bare_Func_Params;
    Give_Type(s.Yyval, Mk_Funcp(Nil_Handle, Without_Void_Param(Rhs(R::Param_Type_List).V_Type),
                                Ends_In_Dots(Rhs(R::Param_Type_List))));
    Params_Closed(s);
}

void Abstract_Array_Of(Parse_Value& y, Node_H a) {
    Give_Type(y, Build_Type(y.Node(), a));
}

void Abstract_Pointer(Parse_Value& y) {
    using R = rhs::Abstract_Declarator_Pointer;
    Give_Type(y, Build_Type(Rhs(R::Direct_Abstract).Node(), Rhs(R::Pointer).Node()));
}

// The type of a type name or abstract parameter: its declarator over the specifiers.
void Abstract_Done(Parser_State& s) {
    s.Typedef_Lookup = true;
    Give_Type(s.Yyval, Build_Type(s.Yyval.Node(), Cur_Type()));
}

void Empty_Abstract_Done(Parser_State& s) {
    Give_Type(s.Yyval, Cur_Type());
    s.Typedef_Lookup = true;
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
    case P_Block_Item_List_Empty: Missing_Function_Header(); break;
    case P_Stray_Block: Block_Ignore(false); break;
    case P_Declaration_Specs_Only:
    case P_Local_Declaration_Specs_Only: Specs_Only(s); break;
    case P_Declaration_Error: Declaration_Error(s); break;
    case P_Declaration_Init_Declarators: File_Declaration(); break;
    case P_Declaration_Stray_Rparen: base::Report_Error(base::Err::G, "Unexpected )"); break;
    case P_Compound_Item_List_Empty:
        Block_Entry();
        pascal::Nest_Block(true);
        break;
    case P_Compound_Stmt:
        Block_Exit();
        pascal::Nest_Block(false);
        break;
    case P_Local_Declaration_Init_Declarators: Local_Declaration(); break;

    // ---- Function definitions ----
    case P_Kr_Param_Decls_Empty: Kr_Params_Open(s); break;
    case P_Kr_Param_Decls_Append: Kr_Params_Append(y); break;
    case P_Function_Head: Function_Head(s, Rhs(rhs::Function_Head::Function_Declarator)); break;
    // A function that returns a pointer to an array takes no old-style parameter
    // declarations: "int a[3]" followed by a declaration lacks its ";".
    case P_Array_Function_Head:
        Function_Head(s, Rhs(rhs::Array_Function_Head::Array_Function_Declarator));
        break;
    case P_No_Kr_Param_Decls: Kr_Params_Open(s); break;
    case P_Function_Header_Kr_Params:
        Function_Header(s, Rhs(rhs::Function_Header_Kr_Params::Kr_Param_Decls).V_Name);
        break;
    case P_Function_Header_Array_Result: Function_Header(s, 0); break;
    case P_Function_Def: Function_Def(s); break;
    case P_Kr_Param_Decl_Specs_Only: Kr_Param_Specs_Only(s); break;
    case P_Kr_Param_Decl_Declarators: Kr_Param_Declarators(s); break;
    case P_Kr_Param_Decl_Error: Kr_Param_Error(y); break;

    // ---- Type names, parameters, pointers ----
    case P_Type_Name: Type_Name(y); break;
    case P_Pointer_Part_Star: Give_Type(y, K().Void_Ptr_Type); break;
    case P_Pointer_Part_Star_Specs: Pointer_Star_Specs(y); break;
    case P_Pointer_Append: Pointer_Append(y); break;
    case P_Param_List_Append: Param_List_Append(y); break;
    case P_Param_Type_List_Ellipsis: Param_Ellipsis(y); break;
    case P_Proto_Params: Proto_Params(); break;
    case P_Param_Decl_Declarator: Param_Declarator(s); break;
    case P_Param_Decl_Abstract: Param_Abstract(s); break;

    // ---- Declaration specifiers ----
    case P_Opt_Decl_Specs_Empty: No_Decl_Specs(y); break;
    case P_Decl_Specs: Push_Decl_Spec(y.Node()); break;
    case P_Decl_Spec_List_Append:
        Count_Spec_Word(y, Rhs(rhs::Decl_Spec_List_Append::Decl_Spec));
        Spec_List_Append(y, rhs::Decl_Spec_List_Append::Decl_Spec);
        break;
    case P_Simple_Spec_List_Append:
        Spec_List_Append(y, rhs::Simple_Spec_List_Append::Simple_Spec);
        break;
    case P_Storage_Class_Auto: Class_Spec(y, Qk_Auto); break;
    case P_Storage_Class_Static: Class_Spec(y, Qk_Static); break;
    case P_Storage_Class_Extern: Class_Spec(y, Qk_Extern); break;
    case P_Storage_Class_Register: Class_Spec(y, Qk_Register); break;
    case P_Storage_Class_Typedef: Class_Spec(y, Qk_Typedef); break;
    case P_Simple_Spec_Const: Class_Spec(y, Qk_Const); break;
    case P_Simple_Spec_Volatile: Class_Spec(y, Qk_Volatile); break;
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
    case P_Simple_Spec_Interrupt: Give_Type(y, Nil_Handle); break;
    case P_Simple_Spec_Long_Long: Simple_Spec(s, semantic::Long_Long_Type(true)); break;
    case P_Simple_Spec_Bool: Simple_Spec(s, semantic::Bool_Type()); break;
    case P_Type_Spec_Typedef_Name: Typedef_Name_Spec(s); break;
    case P_Type_Spec_Struct_Spec:
    case P_Type_Spec_Enum_Spec: Type_Spec_Done(s); break;

    // ---- Struct, union and enum ----
    case P_Struct_Or_Union_Struct:
    case P_Struct_Or_Union_Union:
    case P_Enum_Keyword: Tag_Next(s, false); break;
    case P_Struct_Tag: Struct_Tag(y); break;
    case P_Struct_Tag_Open:
    case P_Struct_Open: Tag_Next(s, true); break;
    case P_Struct_Spec_Tag: Struct_Spec_Tag(y); break;
    case P_Struct_Spec_Body: Struct_Spec_Body(y); break;
    case P_Struct_Spec_Tag_Body: Struct_Spec_Tag_Body(y); break;
    case P_Member_Decl_List_Empty: Members_Open(y); break;
    case P_Member_Decl_List_Append:
        Members_Append(y, rhs::Member_Decl_List_Append::Member_Decl);
        break;
    case P_Member_Decl_List_Error: Member_Decl_Error(y); break;
    case P_Member_List: Member_List(y); break;
    case P_Member_Decl_Declarators: Member_Decl(y); break;
    case P_Member_Decl_Anonymous: Anonymous_Member(y); break;
    case P_Member_Declarator_Declarator: Member_Declarator(s); break;
    case P_Member_Declarator_Bits: Member_Bits(s); break;
    case P_Member_Declarator_Unnamed_Bits: Unnamed_Bits(s); break;
    case P_Member_Declarator_List_Append:
        Members_Append(y, rhs::Member_Declarator_List_Append::Member_Declarator);
        break;
    case P_Enumerator_Seq_First: Enumerators_First(y); break;
    case P_Enumerator_Seq_Append_No_Comma:
        Vlist_Append_Before_Pass_III(y, rhs::Enumerator_Seq_Append_No_Comma::Enumerator);
        break;
    case P_Enumerator_Seq_Append:
        Vlist_Append_Before_Pass_III(y, rhs::Enumerator_Seq_Append::Enumerator);
        break;
    case P_Enumerator_List_Enumerator_Seq:
    case P_Enumerator_List_Trailing_Comma: Enumerators_Done(s); break;
    case P_Enum_Spec_Tag: Enum_Spec_Tag(y); break;
    case P_Enum_Spec_Body: Enum_Spec_Body(y); break;
    case P_Enum_Spec_Tag_Body: Enum_Spec_Tag_Body(y); break;
    case P_Enumerator_Name: Enumerator_Name(s); break;
    case P_Enumerator_Valued: Enumerator_Valued(s); break;

    // ---- Declarators ----
    case P_Declarator_Base_Identifier:
        Declared_Name(y, rhs::Declarator_Base_Identifier::Identifier);
        break;
    case P_Ident_List_First: Declared_Name(y, rhs::Ident_List_First::Identifier); break;
    case P_Ident_List_Append: Ident_List_Append(y); break;
    case P_Declarator_Base_Paren:
        Parenthesized(y, Rhs(rhs::Declarator_Base_Paren::Declarator));
        break;
    case P_Paren_Abstract: Parenthesized(y, Rhs(rhs::Paren_Abstract::Abstract_Declarator)); break;
    case P_Func_Declarator_Open: Func_Declarator_Open(s); break;
    case P_Func_Direct_Declarator_No_Params: Func_No_Params(s); break;
    case P_Func_Direct_Declarator_Kr_Params: Func_Kr_Params(s); break;
    case P_Func_Direct_Declarator_Proto_Params: Func_Proto_Params(s); break;
    case P_Direct_Declarator_Unsized_Array: Unsized_Array(y); break;
    case P_Direct_Declarator_Array:
        Sized_Array_Declarator(y, rhs::Direct_Declarator_Array::Cond_Expr);
        break;
    // The declarator of a function that returns a pointer to an array ends in the
    // array's bound: int (*row(int i))[3].
    case P_Array_Declarator_Unsized: Unsized_Array(y); break;
    case P_Array_Declarator_Sized: Sized_Array_Declarator(y, rhs::Array_Declarator_Sized::Cond_Expr); break;
    case P_Array_Function_Declarator_Pointer: Array_Function_Declarator_Pointer(y); break;
    case P_Declarator_Pointer: Declarator_Pointer(y); break;
    case P_Function_Declarator_Pointer: Function_Declarator_Pointer(y); break;
    case P_Plain_Init_Declarator: Plain_Init_Declarator(s); break;
    case P_Init_Declarator_Head:
    case P_Init_Declarator_Initialized:
    case P_Initializer_Seq_First:
    case P_Initializer_Seq_Append:
    case P_Initializer_Braced:
    case P_Initializer_List_Initializer_Seq:
    case P_Initializer_List_Trailing_Comma:
    case P_Initializer_Seq_Designated_First:
    case P_Initializer_Seq_Designated_Append:
    case P_Designator_List_Append:
    case P_Designator_Index:
    case P_Designator_Member: Init_Action(p); break;
    case P_Init_Declarator_List_First: Vlist_First(y); break;
    case P_Init_Declarator_List_Append:
        Vlist_Append(y, rhs::Init_Declarator_List_Append::Init_Declarator);
        break;
    case P_Declarator_List_First: Vlist_First_Before_Pass_III(y); break;
    case P_Declarator_List_Append:
        Vlist_Append_Before_Pass_III(y, rhs::Declarator_List_Append::Declarator);
        break;

    // ---- Abstract declarators ----
    case P_Abstract_Func_Open: Abstract_Func_Open(s); break;
    case P_Direct_Abstract_Func: Abstract_Func(s); break;
    case P_Direct_Abstract_Func_Params: Abstract_Func_Params(s); break;
    case P_Direct_Abstract_Bare_Func_Params: Abstract_Bare_Func_Params(s); break;
    case P_Direct_Abstract_Bare_Func: Give_Type(y, Mk_Func_Type(Nil_Handle)); break;
    case P_Direct_Abstract_Unsized_Array: Abstract_Array_Of(y, K().Any_Array_Type); break;
    case P_Direct_Abstract_Array:
        Abstract_Array_Of(y, Sized_Array(Rhs(rhs::Direct_Abstract_Array::Cond_Expr)));
        break;
    case P_Direct_Abstract_Bare_Unsized_Array: Give_Type(y, K().Any_Array_Type); break;
    case P_Direct_Abstract_Bare_Array:
        Give_Type(y, Sized_Array(Rhs(rhs::Direct_Abstract_Bare_Array::Cond_Expr)));
        break;
    case P_Abstract_Declarator_Pointer: Abstract_Pointer(y); break;
    case P_Opt_Abstract_Declarator_Abstract: Abstract_Done(s); break;
    case P_Opt_Abstract_Declarator_Empty: Empty_Abstract_Done(s); break;
    default: break;
    }
}

} // namespace parser
