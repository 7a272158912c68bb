// Type printing: Print_Ft, Print_Cur_Type and Order_Types.
#include "pascal/print_types.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/run_end.h"
#include "frontend/macros.h"
#include "output/writer.h"
#include "pascal/print_decl.h"
#include "semantic/identifiers.h"
#include "semantic/support_names.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/node_records.h"

namespace pascal {
namespace {

using output::Out_P_Long;
using output::Out_P_Newline;
using output::Out_P_Str;
using semantic::Nil_Handle;
using storage::Rec_Edit;
using storage::Rec_View;
using storage::Type_Rec;

// The storage-class comments waiting for the innermost type of a wrapper chain.
struct Print_Types_State {
    bool Pending_Static = false;
    bool Pending_Register = false;
    bool Pending_Const = false;
    bool Pending_Volatile = false;
    int Depth = 0; // nesting of Print_Ft, bounded against a type that holds itself
};

// No type built from C source nests this deep; a cycle of unnamed types would.
constexpr int Max_Type_Depth = 100;
Print_Types_State St;

// ---- Order_Types ----

bool Is_Typedef_Entry(const Type_Rec& r) {
    return r.Class == semantic::Ty_Storage && r.Q_Kind() == semantic::Qk_Typedef;
}

// Positions and predecessors in the class-0 list. Positions increase from the
// head, and an entry moved to the head gets one below the smallest, so "lies
// after" is one comparison and a move needs no walk.
struct List_Places {
    std::unordered_map<Node_H, int32_t> Place;
    std::unordered_map<Node_H, Node_H> Pred;
    int32_t First = 0;
};

void Number_List(List_Places& p) {
    p = List_Places{};
    int32_t n = 0;
    Node_H pred = Nil_Handle;
    for (Node_H h = semantic::Class_Head(semantic::Ty_Storage); h != Nil_Handle;
         h = Rec_View<Type_Rec>(h)->Chain) {
        p.Place[h] = n++;
        p.Pred[h] = pred;
        pred = h;
    }
}

// Entry e lies somewhere after cur in the class-0 list.
bool Lies_After(const List_Places& p, Node_H cur, Node_H e) {
    const auto c = p.Place.find(cur), f = p.Place.find(e);
    return c != p.Place.end() && f != p.Place.end() && f->second > c->second;
}

// Unlinks e (not the head) from the class-0 list and pushes it on the front.
void Move_To_Head(List_Places& p, Node_H e) {
    const Node_H pred = p.Pred[e];
    if (pred == Nil_Handle) return;
    const Node_H next = Rec_View<Type_Rec>(e)->Chain;
    Rec_Edit<Type_Rec> r(pred);
    r->Chain = next;
    if (next != Nil_Handle) p.Pred[next] = pred;
    const Node_H head = semantic::Class_Head(semantic::Ty_Storage);
    semantic::Push_Class_List(e);
    p.Pred[head] = e;
    p.Pred[e] = Nil_Handle;
    p.Place[e] = --p.First;
}

struct Sweep {
    Node_H Cur = Nil_Handle; // the entry whose type is being scanned
    bool Moved = false;
    List_Places Places;
};

void Scan_Type(Sweep& s, Node_H t, int depth);
void Print_Structure(Node_H t);

// Descends into a type without a name: the element of an array, the target of a
// pointer to function, the members of a struct or union, the parameters and the
// return type of a function. Qualifier wrappers are looked through, since their
// inner type is printed in their place.
void Descend(Sweep& s, Node_H t, int depth) {
    if (t == Nil_Handle || depth > 64) return;
    const Rec_View<Type_Rec> r(t);
    switch (r->Class) {
    case semantic::Ty_Array: Scan_Type(s, r->Elem_Type(), depth + 1); break;
    case semantic::Ty_Fn_Pointer: Scan_Type(s, r->Ptr_To(), depth + 1); break;
    case semantic::Ty_Struct:
    case semantic::Ty_Union:
        for (Node_H f = r->Fields(); f != Nil_Handle;) {
            const storage::Rec_View<storage::Field_Rec> fr(f);
            Scan_Type(s, fr->Field_Type, depth + 1);
            f = fr->Chain;
        }
        break;
    case semantic::Ty_Function:
        for (Node_H p = r->PList(); p != Nil_Handle;) {
            const storage::Rec_View<storage::Var_Rec> pr(p);
            Scan_Type(s, pr->Vtype, depth + 1);
            p = pr->Chain;
        }
        Scan_Type(s, r->Ret_Type(), depth + 1);
        break;
    case semantic::Ty_Storage:
    case semantic::Ty_Const:
    case semantic::Ty_Volatile: Scan_Type(s, r->Q_Type(), depth + 1); break;
    default: break; // pointers and enumerations need no earlier declaration
    }
}

// A named type needs its typedef entry declared first: moved to the head when it
// lies after the entry being scanned. An unnamed type is descended into.
void Scan_Type(Sweep& s, Node_H t, int depth) {
    if (t == Nil_Handle) return;
    const Rec_View<Type_Rec> r(t);
    if (r->Tdefname == Nil_Handle) {
        Descend(s, t, depth);
        return;
    }
    const Node_H e = storage::Rec_View<storage::Var_Rec>(r->Tdefname)->Vtype;
    if (e == Nil_Handle || e == s.Cur || !Is_Typedef_Entry(*Rec_View<Type_Rec>(e))) return;
    if (Lies_After(s.Places, s.Cur, e)) {
        Move_To_Head(s.Places, e);
        s.Moved = true;
    }
}

int List_Length() {
    int n = 0;
    for (Node_H h = semantic::Class_Head(semantic::Ty_Storage); h != Nil_Handle;
         h = Rec_View<Type_Rec>(h)->Chain)
        ++n;
    return n;
}

// ---- Print_Ft ----

void Print_Fields(Node_H f, bool variants) {
    for (int n = 0; f != Nil_Handle; ++n) {
        const storage::Rec_View<storage::Field_Rec> fr(f);
        Out_P_Str("        ");
        if (variants) {
            Out_P_Long(n);
            Out_P_Str(" :(");
        }
        Out_P_Str(semantic::Tag_To_String(fr->Field_Name, fr->Clash_No));
        Out_P_Str(" : ");
        if (fr->Bit_Width >= 0)
            Out_P_Str(Bit_Field_Text(fr->Bit_Width));
        else
            Print_Cur_Type(fr->Field_Type);
        if (variants) Out_P_Str(")");
        Out_P_Str(";");
        Out_P_Newline();
        f = fr->Chain;
    }
}

bool Has_Bit_Field(Node_H f) {
    for (; f != Nil_Handle; f = storage::Rec_View<storage::Field_Rec>(f)->Chain)
        if (storage::Rec_View<storage::Field_Rec>(f)->Bit_Width >= 0) return true;
    return false;
}

// Enumerators become numbers in expressions, so the type is the integer type of
// its size; the names and values are kept in a comment, in declaration order.
void Print_Enum(const Type_Rec& r) {
    Out_P_Str(Enum_Base_Name());
    std::vector<Node_H> names;
    for (uint32_t c = r.Enum_List(); c != 0; c = semantic::Vlist_Next(c))
        names.push_back(semantic::Vlist_Var(c));
    if (names.empty()) return;
    Out_P_Str(" {");
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) Out_P_Str(",");
        Out_P_Str(" ");
        Out_P_Str(semantic::Name_2_String(*it));
        const Node_H et = storage::Rec_View<storage::Var_Rec>(*it)->Vtype;
        if (et != Nil_Handle && Rec_View<Type_Rec>(et)->Class == semantic::Ty_Enum_Const) {
            Out_P_Str(" = ");
            Out_P_Long(Rec_View<Type_Rec>(et)->E_Value());
        }
    }
    Out_P_Str(" }");
}

void Print_Function_Type(const Type_Rec& r) {
    const Node_H ret = r.Ret_Type();
    const bool is_void = semantic::Is_Void(ret);
    Out_P_Str(is_void ? "Procedure" : "Function");
    if (r.PList() != Nil_Handle) {
        Out_P_Str(" (");
        Set_Var_Header(false);
        Clear_Typed_Const();
        Print_Plist(r.PList());
        Out_P_Str(")");
    }
    if (is_void) return;
    Out_P_Str(" : ");
    Print_Cur_Type(ret);
    const uint8_t rc = semantic::Type_Class(ret);
    if (rc == semantic::Ty_Struct)
        Out_P_Str(" { ** Functions cannot return RECORDs ** }");
    else if (rc == semantic::Ty_Fn_Pointer)
        Out_P_Str(" { ** Functions cannot return PROC/FUNCs ** }");
}

void Print_Array(const Type_Rec& r) {
    if (semantic::Type_Class(r.Elem_Type()) == semantic::Ty_Char) Out_P_Str("Packed ");
    Out_P_Str("Array [");
    if (r.Elem_Count() == 0) {
        Out_P_Str("-2..2");
    } else if (r.Dim_Str() != Nil_Str && !frontend::Undefined_Const(r.Dim_Str())) {
        // A bound named by a constant macro of one value in the whole file.
        Out_P_Str("0..");
        Out_P_Str(semantic::Glob_Name(r.Dim_Str()));
        Out_P_Str("-1");
    } else {
        Out_P_Str("0..");
        Out_P_Long(static_cast<int32_t>(r.Elem_Count()) - 1);
    }
    Out_P_Str("] Of ");
    Print_Cur_Type(r.Elem_Type());
}

const char* Integer_Name(const Type_Rec& r) {
    const bool int4 = base::Int_Is_Long();
    switch (r.Size_Code()) {
    case 0: return r.Signed() ? "Integer" : "Word";
    case 1: return r.Signed() ? (int4 ? "Longint" : "Integer") : (int4 ? "Ulongint" : "Word");
    case semantic::Size_Long_Long: return r.Signed() ? "Int64" : "QWord";
    case semantic::Size_Bool: return "CBool";
    default: return r.Signed() ? "Longint" : "Ulongint";
    }
}

} // namespace

void Init_Print_Types() {
    St = Print_Types_State{};
}

int Order_Sweep_Bound(int n) {
    // A list whose entries only need entries further on settles in about one sweep
    // per entry in a chain of needs; twice that and a margin leaves room for any
    // order of a list without cycles.
    return 2 * n + 8;
}

bool Order_Types() {
    const int bound = Order_Sweep_Bound(List_Length());
    for (int sweep = 0; sweep < bound; ++sweep) {
        base::Check_Interrupt(); // the sweeps may take long for many typedefs
        Sweep s;
        Number_List(s.Places);
        for (Node_H cur = semantic::Class_Head(semantic::Ty_Storage); cur != Nil_Handle;) {
            const Rec_View<Type_Rec> r(cur);
            if (Is_Typedef_Entry(*r) && r->Tdefname != Nil_Handle && r->Q_Type() != Nil_Handle) {
                s.Cur = cur;
                // The entry's own type is descended into, never taken for its name.
                Descend(s, r->Q_Type(), 0);
            }
            // A moved entry went to the head; the walk goes on after the current one.
            cur = Rec_View<Type_Rec>(cur)->Chain;
        }
        if (!s.Moved) return true;
    }
    base::Report_Warning("Unable to order type declarations");
    return false;
}

namespace {

// A typedef of the bundled headers whose type the support unit declares under the
// same name (FILE, div_t, jmp_buf ...): the program takes the unit's, so that the
// values the unit's routines give and take have the program's types.
bool Unit_Type(Node_H tdefname) {
    if (!semantic::Is_Library(tdefname)) return false;
    semantic::Support_Name n;
    return semantic::Find_Support_Name(semantic::Name_2_String(tdefname), n) && n.Kind == semantic::Support_Kind::Type &&
           n.Family == semantic::Support_Family::Library;
}

} // namespace

void Print_Type_Section() {
    bool any = false;
    for (Node_H h = semantic::Class_Head(semantic::Ty_Storage); h != Nil_Handle;) {
        const Rec_View<Type_Rec> r(h);
        if (Is_Typedef_Entry(*r) && r->Tdefname != Nil_Handle && r->Q_Type() != Nil_Handle &&
            Rec_View<Type_Rec>(r->Q_Type())->Class != semantic::Ty_Function &&
            !Unit_Type(r->Tdefname)) {
            if (!any) {
                Out_P_Str("Type");
                Out_P_Newline();
                any = true;
            }
            Out_P_Str("    ");
            semantic::Print_Name(r->Tdefname);
            Out_P_Str(" = ");
            Print_Ft(r->Q_Type());
            Out_P_Str(";");
            Out_P_Newline();
        }
        h = r->Chain;
    }
}

std::string Bit_Field_Text(int w) {
    std::string text;
    if (w >= 32) {
        text = "Longint";
    } else {
        const uint32_t top = w <= 0 ? 0u : (uint32_t{1} << w) - 1u;
        text = "0.." + std::to_string(top);
    }
    return text + " { " + std::to_string(w) + " Bits Wide }";
}

std::string Enum_Base_Name() {
    return base::Int_Is_Long() ? "Longint" : "Integer";
}

void Print_Ft(Node_H t) {
    if (t == Nil_Handle || St.Depth >= Max_Type_Depth) {
        Out_P_Str("Integer{?}");
        return;
    }
    ++St.Depth;
    Print_Structure(t);
    --St.Depth;
}

namespace {

void Print_Structure(Node_H t) {
    const Rec_View<Type_Rec> r(t);
    switch (r->Class) {
    case semantic::Ty_Storage:
    case semantic::Ty_Const:
    case semantic::Ty_Volatile:
        switch (r->Q_Kind()) {
        case semantic::Qk_Register: Out_P_Str("{ Register }"); break;
        case semantic::Qk_Const: Out_P_Str("{ Constant }"); break;
        case semantic::Qk_Volatile: Out_P_Str("{ Volatile }"); break;
        default: break;
        }
        Print_Ft(r->Q_Type());
        break;
    case semantic::Ty_Function: Print_Function_Type(*r); break;
    case semantic::Ty_Char: Out_P_Str("Char"); break;
    case semantic::Ty_Void: Out_P_Str("Integer { Void }"); break;
    case semantic::Ty_Integer: Out_P_Str(Integer_Name(*r)); break;
    case semantic::Ty_Floating:
        if (!base::Opt().Use_8087)
            Out_P_Str("Real");
        else
            Out_P_Str(r->Size_Code() == 0 ? "Single" : "Double");
        break;
    case semantic::Ty_Fn_Pointer:
        // A function type is declared by no name of its own (typedef int fn(int);
        // leaves fn out of the type section), so a pointer to one named so is its
        // procedural type written out.
        if (r->Ptr_To() != Nil_Handle && Rec_View<Type_Rec>(r->Ptr_To())->Class == semantic::Ty_Function)
            Print_Ft(r->Ptr_To());
        else
            Print_Cur_Type(r->Ptr_To());
        break;
    case semantic::Ty_Pointer:
        Out_P_Str("^ ");
        Print_Cur_Type(r->Ptr_To());
        break;
    case semantic::Ty_Array: Print_Array(*r); break;
    case semantic::Ty_Struct:
        if (Has_Bit_Field(r->Fields())) Out_P_Str("Packed ");
        Out_P_Str("Record");
        Out_P_Newline();
        Print_Fields(r->Fields(), false);
        Out_P_Str("        End");
        break;
    case semantic::Ty_Union:
        Out_P_Str("Record Case Integer Of");
        Out_P_Newline();
        Print_Fields(r->Fields(), true);
        Out_P_Str("        End");
        break;
    case semantic::Ty_Enum: Print_Enum(*r); break;
    default:
        Out_P_Str("{ Dodgy Type, Base = ");
        Out_P_Long(r->Class);
        Out_P_Str(" }");
        break;
    }
}

} // namespace

void Print_Cur_Type(Node_H t) {
    if (t == Nil_Handle) {
        Out_P_Str("Integer{?}");
        return;
    }
    const Rec_View<Type_Rec> r(t);
    if (r->Tdefname != Nil_Handle) {
        semantic::Print_Name(r->Tdefname);
        return;
    }
    if (!semantic::Is_Wrapper_Class(r->Class)) {
        Print_Ft(t);
        return;
    }
    switch (r->Q_Kind()) {
    case semantic::Qk_Static: St.Pending_Static = true; break;
    case semantic::Qk_Register: St.Pending_Register = true; break;
    case semantic::Qk_Const: St.Pending_Const = true; break;
    case semantic::Qk_Volatile: St.Pending_Volatile = true; break;
    default: break;
    }
    Print_Cur_Type(r->Q_Type());
    // The flags are shared by the whole chain, so all its comments follow the
    // innermost type in one fixed order.
    if (St.Pending_Static) Out_P_Str(" { Static }");
    if (St.Pending_Register) Out_P_Str(" { Register }");
    if (St.Pending_Const) Out_P_Str(" { Constant }");
    if (St.Pending_Volatile) Out_P_Str(" { Volatile }");
    St.Pending_Static = St.Pending_Register = St.Pending_Const = St.Pending_Volatile = false;
}

} // namespace pascal
