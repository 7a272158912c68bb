#include "pascal/skeleton.h"

#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/run_end.h"
#include "base/pass.h"
#include "frontend/macros.h"
#include "frontend/reader.h"
#include "output/writer.h"
#include "pascal/binding_unit.h"
#include "pascal/helper_names.h"
#include "pascal/macro_consts.h"
#include "pascal/print_decl.h"
#include "pascal/print_types.h"
#include "pascal/typed_consts.h"
#include "pascal/types_unit.h"
#include "platform/files.h"
#include "semantic/identifiers.h"
#include "semantic/model_hooks.h"
#include "semantic/type_names.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;
using storage::Rec_View;
using storage::Type_Rec;
using storage::Var_Rec;

struct Skeleton_State {
    File_Names Names;
    std::string Ident;       // the program or unit name
    std::string Out_File;    // the program's or unit's file
    int32_t Pass2_Start = 0; // Next_Unique at the start of Pass II (and Pass III)
    int32_t Pass2_End = 0;   // Next_Unique reached at the end of Pass II
    Skeleton_Hooks Hooks;
    std::vector<std::string> Bodiless; // the C names of the dummy bodies, in their order
};
Skeleton_State St;

void Star() {
    base::Check_Interrupt();
    if (St.Hooks.Progress_Star) St.Hooks.Progress_Star();
}

void Line(const std::string& text) {
    if (!text.empty()) Out_P_Str(text);
    Out_P_Newline();
}

semantic::Model_Lists& L() {
    return semantic::Lists();
}

// A record of the C file being translated (File_No 0 counts as the current file).
bool Of_This_File(const Var_Rec& r) {
    return r.File_No == 0 || r.File_No == semantic::Cur_File_No();
}

bool Is_Function_Type(Node_H t) {
    return t != semantic::Nil_Handle && semantic::Type_Class(t) == semantic::Ty_Function;
}

bool Exported(Node_H v) {
    const Node_H x = semantic::Mk_Xref(semantic::Xother, v);
    return storage::Rec_View<storage::Xother_Rec>(x)->Exported != 0;
}

void Clear_Exported(Node_H v) {
    const Node_H x = semantic::Mk_Xref(semantic::Xother, v);
    storage::Rec_Edit<storage::Xother_Rec>(x)->Exported = 0;
}

bool Heading_Pending(Node_H fn) {
    const Node_H x =
        semantic::Mk_Xref(semantic::Xfunc, semantic::Get_Glob(semantic::Get_Perm(fn)));
    return storage::Rec_View<storage::Xfunc_Rec>(x)->Heading_Pending != 0;
}

// The heading of fn is written elsewhere: it is no longer pending.
void Heading_Given(Node_H fn) {
    const Node_H x =
        semantic::Mk_Xref(semantic::Xfunc, semantic::Get_Glob(semantic::Get_Perm(fn)));
    storage::Rec_Edit<storage::Xfunc_Rec> r(x);
    r->Heading_Pending = 0;
}

bool Contains(const std::vector<Node_H>& list, Node_H v) {
    for (Node_H w : list)
        if (w == v) return true;
    return false;
}

// The records of a list through Chain, in list order.
std::vector<Node_H> Records_Of(Node_H head) {
    std::vector<Node_H> out;
    for (Node_H v = head; v != Nil_Handle; v = Rec_View<Var_Rec>(v)->Chain)
        out.push_back(v);
    return out;
}

// An extern declaration with an initializer defines the variable.
bool Extern_Definition(const Var_Rec& r) {
    return semantic::Has_Qualifier(semantic::Qk_Extern, r.Vtype) && semantic::Has_Init(r.Init_Code);
}

// The global declarations of the implementation part, in Glob_List order; those
// of the interface are not declared again.
void Print_Implementation_Decls(const std::vector<Node_H>& in_interface) {
    for (Node_H v : Records_Of(L().Glob_List)) {
        const Rec_View<Var_Rec> r(v);
        if (!Of_This_File(*r) || Exported(v) || Contains(in_interface, v)) continue;
        if (r->Vtype == semantic::Nil_Handle) {
            Print_Var_Decl(v);
            continue;
        }
        const uint8_t cls = Rec_View<Type_Rec>(r->Vtype)->Class;
        if (!semantic::Is_Wrapper_Class(cls)) {
            if (cls != semantic::Ty_Function && cls != semantic::Ty_Enum_Const &&
                cls != semantic::Ty_Int_Const)
                Print_Var_Decl(v);
        } else if (semantic::Has_Qualifier(semantic::Qk_Extern, r->Vtype)) {
            // Declared elsewhere; but with an initializer this is the definition,
            // and the initialising assignment needs the variable declared here.
            if (Extern_Definition(*r) && !Is_Function_Type(r->Vtype)) {
                Print_Var_Decl(v);
                continue;
            }
            // An extern declaration after the definition in this file hides the
            // definition from the scope, but the stored record keeps its type.
            const Node_H stored =
                Rec_View<Var_Rec>(semantic::Get_Glob(semantic::Get_Perm(v)))->Vtype;
            if (stored != semantic::Nil_Handle &&
                !semantic::Has_Qualifier(semantic::Qk_Extern, stored) &&
                !semantic::Has_Qualifier(semantic::Qk_Typedef, stored) &&
                !Is_Function_Type(stored)) {
                storage::Edit_Rec<Var_Rec>(v, [stored](Var_Rec& w) { w.Vtype = stored; });
                Print_Var_Decl(v);
            }
        } else if (!semantic::Has_Qualifier(semantic::Qk_Typedef, r->Vtype) &&
                   !Is_Function_Type(r->Vtype)) {
            Print_Var_Decl(v);
        }
    }
}

// A name is spelt the same as a record's Pascal name (ignoring case).
bool Same_Name_In(Node_H head, const std::string& lc) {
    for (Node_H h = head; h != Nil_Handle;) {
        const Rec_View<Var_Rec> r(h);
        if (r->Name != Nil_Str && platform::Lower_Ascii(semantic::Name_2_String(h)) == lc)
            return true;
        h = r->Hash_Chain;
    }
    return false;
}

} // namespace

void Install_Skeleton_Hooks(const Skeleton_Hooks& h) {
    St.Hooks = h;
}

void Init_Skeleton() {
    St = Skeleton_State{};
    base::Init_Pass();
}

void Reserve_Unit_Names() {
    St.Names = Make_File_Names(base::Opt().Main_File_Name);
    semantic::Reserve(St.Names.Types_Unit_Name);
    semantic::Reserve("Zarvunit");
    // The System unit's types a binding writes.
    if (base::Lp64())
        for (const char* name : {"PChar", "PPChar", "Int64", "QWord", "SmallInt", "Cardinal", "ShortInt", "CExtended"})
            semantic::Reserve(name);
}

const std::vector<std::string>& Routines_Without_Body() {
    return St.Bodiless;
}

const File_Names& Cur_File_Names() {
    return St.Names;
}
const std::string& Program_Ident() {
    return St.Ident;
}
const std::string& Program_File() {
    return St.Out_File;
}

bool Name_In_Use(const std::string& name) {
    if (semantic::Is_Reserved_Word(name)) return true;
    const std::string lc = platform::Lower_Ascii(name);
    for (int i = 0; i < semantic::Name_Entries; ++i) {
        const semantic::Name_Entry& e = semantic::Name_Table(i);
        if (Same_Name_In(e.Glob_Head, lc) || Same_Name_In(e.Perm_Head, lc) ||
            Same_Name_In(e.Var_Head, lc))
            return true;
    }
    return false;
}

void Pass_End() {
    frontend::Dot_Line_Break();
    // Without the model's start-up (the preprocessor on its own) there is no file
    // scope and nothing to write: the pass only moves on.
    if (semantic::Block_Level() == 0) {
        frontend::Reset_Preprocessor();
        base::Next_Pass();
        return;
    }
    St.Names = Make_File_Names(base::Opt().Main_File_Name);
    switch (base::Current_Pass()) {
    case base::Pass::I:
        // A binding is written whole at the end of its only pass.
        if (base::Lp64())
            Write_Binding(St.Names);
        else
            Pass1_End();
        break;
    case base::Pass::II:
        // The name is made once the whole file has been seen twice; Pass III keeps it.
        St.Ident = Program_Name(St.Names, Name_In_Use);
        St.Out_File = Output_File_Name(St.Names, L().Program_Flag, St.Ident);
        Print_Program_Head();
        break;
    case base::Pass::III: Print_Main_Body(); break;
    }
    // Every pass sees the same token stream: user macros go, the preprocessor restarts.
    frontend::Reset_Preprocessor();
}

void Pass1_End() {
    Star();
    semantic::Do_Typedefs();
    Star();
    semantic::Store_Globals();
    // The file scope as Store_Globals leaves it: the externals are found there.
    const Node_H head = L().Glob_List;
    Star();
    Print_Types(head);
    Star();
    Out_P_Newline();
    Out_P_Newline();
    if (!output::Close_P_File())
        base::Report_Warning("Unable to close " + St.Names.Types_Unit_File);
    L().Glob_List = Nil_Handle;
    L().Next_Unique = L().Base_Unique;
    St.Pass2_Start = L().Base_Unique;
    base::Next_Pass();
    semantic::Block_Entry();
    L().Program_Flag = false;
}

void Print_Types(Node_H head) {
    Order_Types();
    // A Pascal file that cannot be made fails the translation: the run would end
    // with nothing written.
    if (!output::Open_P_File(St.Names.Types_Unit_File))
        output::Open_P_File_Failed(St.Names.Types_Unit_File);
    Print_Types_Head(St.Names);
    Print_Macro_Consts([](Str_H name) { return semantic::Glob_Name(name); });
    Line("");
    Print_Type_Section();
    Print_Externals(head);
    Line("End.");
}

void Print_Externals(Node_H head) {
    std::vector<Node_H> vars, funcs; // each in reverse list order
    for (Node_H v : Records_Of(head)) {
        const Rec_View<Var_Rec> r(v);
        // The support unit provides what the bundled headers declare: a heading with
        // a dummy body here would hide its routine from the program, and its heading
        // counts as given, so the program writes no Forward declaration for it.
        if (!r->Defined && semantic::Is_Library(v)) {
            if (Is_Function_Type(r->Vtype)) Heading_Given(v);
            continue;
        }
        if (!r->Used || r->Defined) continue;
        if (Is_Function_Type(r->Vtype))
            funcs.insert(funcs.begin(), v);
        else if (semantic::Has_Qualifier(semantic::Qk_Extern, r->Vtype) && !Extern_Definition(*r))
            vars.insert(vars.begin(), v);
    }
    Set_Var_Header(false);
    if (!vars.empty()) {
        Line("");
        Line("Var");
    }
    for (Node_H v : vars) {
        Out_P_Str("    ");
        Print_Decl(v);
        Line("; { externally defined }");
    }
    if (!funcs.empty()) {
        Line("");
        for (Node_H f : funcs) {
            Print_Decl(f);
            Line(";");
            // A routine the file declares but does not define: its body is to come
            // from elsewhere (one never declared is reported at its call instead).
            const Str_H name = Rec_View<Var_Rec>(f)->Name;
            if (!semantic::Undeclared_Routine(name)) St.Bodiless.push_back(storage::Str_To_Text(name));
        }
        Line("");
    }
    Line("");
    Line("Implementation");
    Line("");
    if (!funcs.empty()) {
        Line("");
        for (Node_H f : funcs) {
            Print_Decl(f);
            Line(";");
            Line("Begin { dummy body } End;");
        }
        Line("");
    }
}

void Print_Program_Head() {
    Star();
    if (!output::Open_P_File(St.Out_File)) output::Open_P_File_Failed(St.Out_File);
    Print_File_Head(St.Out_File, (L().Program_Flag ? "Program " : "Unit ") + St.Ident);
    semantic::Block_Exit();
    Star();
    Line("");
    Do_Globals();
    Line("");
    Line("");
    Star();
    base::Next_Pass();
    // The initializer trees kept for the declarations are released with the rest.
    storage::Clear_Release_Mark();
    storage::Free_Nodes();
    semantic::Block_Entry();
    L().Glob_List = Nil_Handle;
    St.Pass2_End = L().Next_Unique;
    L().Next_Unique = St.Pass2_Start;
}

namespace {

// "Forward" headings of this file's functions whose stored record g is wanted and
// whose heading is not yet written.
template <class Wanted>
void Print_Forward_Headings(const std::vector<Node_H>& exported, Wanted&& wanted) {
    Set_Full_Heading(false);
    Set_Var_Header(true);
    for (Node_H v : Records_Of(L().Glob_List)) {
        if (Exported(v) || Contains(exported, v)) continue;
        const Node_H g = semantic::Get_Glob(semantic::Get_Perm(v));
        const Rec_View<Var_Rec> r(g);
        if (!Of_This_File(*r) || !Is_Function_Type(r->Vtype) || !wanted(g) || !Heading_Pending(g))
            continue;
        Print_Decl(v);
        Line("; Forward;");
    }
    Set_Full_Heading(true);
}

} // namespace

void Do_Globals() {
    const bool unit = !L().Program_Flag;
    Line("");
    if (unit) Line("Interface");
    Set_Full_Heading(!unit);
    Line("Uses");
    Line("    Zarvunit, " + St.Names.Types_Unit_Name + ";");
    Line("");

    // Interface: variables defined here and used by other files, and the functions
    // defined here that are not static.
    Set_Var_Header(true);
    std::vector<Node_H> interface_funcs; // in reverse list order
    // The mark is cleared once the interface has used it, but the records it named
    // stay out of the implementation part, which would declare them a second time.
    std::vector<Node_H> exported;
    for (Node_H v : Records_Of(L().Glob_List)) {
        const Rec_View<Var_Rec> r(v);
        if (!Of_This_File(*r)) continue;
        if (r->Vtype == semantic::Nil_Handle || !Is_Function_Type(r->Vtype) || !r->Defined) {
            if (Exported(v)) {
                Clear_Exported(v);
                exported.push_back(v);
                if (!semantic::Has_Qualifier(semantic::Qk_Extern, r->Vtype) &&
                    !semantic::Has_Qualifier(semantic::Qk_Typedef, r->Vtype))
                    Print_Var_Decl(v);
            }
        } else if (!semantic::Has_Qualifier(semantic::Qk_Static, r->Vtype)) {
            interface_funcs.insert(interface_funcs.begin(), v);
        }
    }
    // The switch is clear only after a "Var" header was the last one written.
    if (!Var_Header()) Line("");
    Set_Var_Header(false);

    if (unit) {
        bool any = false;
        for (Node_H f : interface_funcs) {
            if (!Heading_Pending(f)) continue;
            Print_Decl(f);
            Line(";");
            any = true;
        }
        if (any) Line("");
        Line("");
        Line("Implementation");
    }

    // A typed constant that names routines (a table of procedure variables) is
    // written before their bodies, so they are declared Forward ahead of it.
    std::vector<Node_H> named;
    for (Node_H v : Records_Of(L().Glob_List))
        if (Of_This_File(*Rec_View<Var_Rec>(v)) && Is_Typed_Const(v))
            Routines_Named(Rec_View<Var_Rec>(v)->Init_Code, named);
    for (Node_H& f : named)
        f = semantic::Get_Glob(semantic::Get_Perm(f));
    Print_Forward_Headings(exported, [&](Node_H g) { return Contains(named, g); });

    Set_Full_Heading(true);
    Set_Var_Header(true);
    Print_Implementation_Decls(exported);

    // Forward declarations of the functions called before their definitions.
    Print_Forward_Headings(exported,
                           [](Node_H g) { return Rec_View<Var_Rec>(g)->Needs_Forward != 0; });
}

namespace {

// The arguments main is called with: C's argc and argv from the command line (the
// program's name and its words, then a null pointer), Nil for any further
// parameter; nothing for a main without parameters.
std::string Main_Arguments(Node_H params) {
    std::string list;
    int count = 0;
    for (Node_H p = params; p != Nil_Handle; p = Rec_View<Var_Rec>(p)->Chain, ++count) {
        list += count == 0 ? "(" : ", ";
        list += count == 0 ? Fixed_Name("Arg_Count") : count == 1 ? Fixed_Name("Arg_Vector") : "Nil";
    }
    return count == 0 ? list : list + ")";
}

} // namespace

void Print_Main_Body() {
    Star();
    Line("");
    Line("Begin { " + St.Ident + " }");
    for (std::string& l : output::Read_Work_File()) {
        if (l.size() > 200) l.resize(200);
        Line(l);
    }
    Line("");
    output::Open_Work_File();
    if (L().Program_Flag) {
        // The main function as Pass II stored it, to see its parameters.
        Node_H fn;
        for (Node_H h = semantic::Name_Table(storage::Text_Hash("main")).Perm_Head; h != Nil_Handle;) {
            const Rec_View<Var_Rec> r(h);
            if (r->Name != Nil_Str && storage::Str_Equal_Text(r->Name, "main")) {
                fn = h;
                break;
            }
            h = r->Hash_Chain;
        }
        std::string call = "Main";
        // A C name that took "main" first leaves main a renamed Pascal name.
        if (fn != Nil_Handle && platform::Lower_Ascii(semantic::Name_2_String(fn)) != "main")
            call = semantic::Name_2_String(fn);
        // A main that returns its int gives the program's exit code, as in C.
        bool result = false;
        if (fn != Nil_Handle) {
            const Node_H t = semantic::Unclassify(Rec_View<Var_Rec>(fn)->Vtype);
            if (t != Nil_Handle && Rec_View<Type_Rec>(t)->Class == semantic::Ty_Function) {
                call += Main_Arguments(Rec_View<Type_Rec>(t)->PList());
                const storage::Rec_View<storage::Xfunc_Rec> x(
                    semantic::Mk_Xref(semantic::Xfunc, fn));
                result = !semantic::Is_Void(Rec_View<Type_Rec>(t)->Ret_Type()) &&
                         x->Returns_Value != 0 && x->Is_Proc == 0;
            }
        }
        // Halt takes the low byte, as C's exit status does: Free Pascal would end
        // with 255 for any code outside 0..255.
        Out_P_Str(result ? "Halt(" + call + " And 255)" : call);
        Line(";");
    }
    L().Program_Flag = false;
    Line("End.");
    Line("");
    Star();
    if (!output::Close_P_File()) base::Report_Warning("Unable to close " + St.Out_File);
    L().Glob_List = Nil_Handle;
    L().Next_Unique = St.Pass2_End;
    semantic::Clear_Perm_Chains();
}

} // namespace pascal
