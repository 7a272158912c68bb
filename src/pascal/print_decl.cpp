// Declaration printing: Print_Plist, Print_Decl with the declarator printer and
// the headings, Print_Var_Decl.
#include "pascal/print_decl.h"

#include "base/codes.h"
#include "base/pass.h"
#include "output/writer.h"
#include "pascal/helper_names.h"
#include "pascal/print_types.h"
#include "platform/files.h"
#include "semantic/declarations.h"
#include "semantic/identifiers.h"
#include "semantic/types.h"
#include "semantic/usage_marks.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace pascal {
namespace {

using output::Out_P_Newline;
using output::Out_P_Str;
using semantic::Nil_Handle;
using storage::Rec_View;
using storage::Type_Rec;
using storage::Var_Rec;

struct Print_Decl_State {
    bool Full_Heading = true;
    bool Var_Header = false;
    bool Typed_Const = false;
    Print_Hooks Hooks;
};
Print_Decl_State St;

// The initializer's root is an initializer list or a constant leaf. A string is a
// constant only for a char array: for a pointer it is the value of StrAddr(), a
// function, which a typed constant cannot hold.
bool Constant_Root(Expr_H init, Node_H t) {
    const uint8_t op = storage::Node(init).Op;
    if (op == base::Op_String) return semantic::Type_Class(t) == semantic::Ty_Array;
    return op >= base::Op_Init_Cell && op <= base::Op_Char_Const;
}

// An initializer that Pascal can take where the variable is declared: only global
// declarations written after Pass I, once the file scope is closed.
bool Global_Init(const Var_Rec& r) {
    return !base::In_Pass(base::Pass::I) && semantic::Block_Level() == 0 &&
           semantic::Has_Init(r.Init_Code);
}

// The function type a heading is made from must be the one that is not wrapped.
bool Is_Function_Node(Node_H t) {
    return t != Nil_Handle && Rec_View<Type_Rec>(t)->Class == semantic::Ty_Function;
}

// The return type is written void: its wrapper chain ends in a void node.
bool Ends_In_Void(Node_H t) {
    for (int depth = 0; t != Nil_Handle && depth < 64; ++depth) {
        const Rec_View<Type_Rec> r(t);
        if (r->Class == semantic::Ty_Void) return true;
        if (!semantic::Is_Wrapper_Class(r->Class)) return false;
        t = r->Q_Type();
    }
    return false;
}

// One group of generated labels: "    " then the names separated by ", ", a new
// line of four blanks after every fourth.
void Label_Group(const char* prefix, int32_t count) {
    Out_P_Str("    ");
    for (int32_t n = 1; n <= count; ++n) {
        Out_P_Str(prefix);
        output::Out_P_Int(n);
        if (n < count) {
            Out_P_Str(", ");
            if (n % 4 == 0) {
                Out_P_Newline();
                Out_P_Str("    ");
            }
        }
    }
}

// The Label section of a function: the generated labels in three groups, then the
// user labels (newest first, as the grammar actions name them in the statements).
void Print_Labels(const storage::Xfunc_Rec& x, Node_H fn) {
    const int32_t counts[3] = {x.Continue_Count, x.Break_Count, x.Fall_Count};
    const char* prefixes[3] = {"Continue_", "Break_", "Fall_Through_"};
    bool any_generated = false;
    for (int i = 0; i < 3; ++i) {
        if (counts[i] <= 0) continue;
        if (any_generated) {
            Out_P_Str(",");
            Out_P_Newline();
        }
        Label_Group(prefixes[i], counts[i]);
        any_generated = true;
    }
    if (x.Label_List == Nil_Handle) return;
    if (any_generated) {
        Out_P_Str(",");
        Out_P_Newline();
    }
    for (Node_H l = x.Label_List; l != Nil_Handle;) {
        const storage::Rec_View<storage::Label_Rec> lr(l);
        Out_P_Str("    ");
        Out_P_Str(Label_Spelling(lr->Name, fn));
        l = lr->Next_Label;
        if (l != Nil_Handle) {
            Out_P_Str(",");
            Out_P_Newline();
        }
    }
}

// A named record of the chain from first, other than a label, spelled lc in lower case.
bool Spelled_In(Node_H first, const std::string& lc) {
    for (Node_H v = first; v != Nil_Handle; v = Rec_View<Var_Rec>(v)->Chain) {
        const Rec_View<Var_Rec> r(v);
        if (r->Name != Nil_Str && r->No_Decl != semantic::No_Decl_Label &&
            platform::Lower_Ascii(semantic::Name_2_String(v)) == lc)
            return true;
    }
    return false;
}

// The form of the labels the translation makes itself (Break_3, Bad_Continue).
bool Generated_Label_Form(const std::string& lc) {
    if (lc == "bad_break" || lc == "bad_continue") return true;
    for (const std::string prefix : {"break_", "continue_", "fall_through_"}) {
        if (lc.size() > prefix.size() && lc.compare(0, prefix.size(), prefix) == 0 &&
            lc.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            return true;
    }
    return false;
}

// A procedure or function heading; complete while the heading is pending, then
// name only. With the full-heading switch, the Label section and the locals.
void Print_Heading(Node_H v, Node_H fn) {
    const Node_H xh =
        semantic::Mk_Xref(semantic::Xfunc, semantic::Get_Glob(semantic::Get_Perm(v)));
    // A copy: the printing below may change the record.
    const storage::Xfunc_Rec x = storage::Get_Rec<storage::Xfunc_Rec>(xh);
    const Rec_View<Type_Rec> f(fn);
    const bool proc = Is_Procedure(fn, xh);
    Out_P_Newline();
    Out_P_Str(proc ? "Procedure " : "Function ");
    semantic::Print_Name(v);
    if (x.Heading_Pending) {
        if (f->PList() != Nil_Handle) {
            Out_P_Str("(");
            Out_P_Newline();
            St.Var_Header = false;
            St.Typed_Const = false;
            Print_Plist(f->PList());
            // The "..." arguments come as the items of an open array.
            if (semantic::Takes_Va_Items(v)) {
                Out_P_Str(";");
                Out_P_Newline();
                Out_P_Str("    Const " + Fixed_Name("Va_Args") + " : Array Of " +
                          Fixed_Name("Va_Item"));
            }
            Out_P_Newline();
            Out_P_Str("    )");
        }
        if (!proc) {
            Out_P_Str(" : ");
            Print_Cur_Type(f->Ret_Type());
            if (semantic::Type_Class(f->Ret_Type()) == semantic::Ty_Struct)
                Out_P_Str(" { ** Functions cannot return RECORDs ** }");
        }
    }
    if (St.Full_Heading) {
        const bool generated = x.Continue_Count > 0 || x.Break_Count > 0 || x.Fall_Count > 0;
        if (generated || x.Label_List != Nil_Handle) {
            Out_P_Str(";");
            Out_P_Newline();
            Out_P_Str("Label");
            Out_P_Newline();
            Print_Labels(x, v);
        }
        if (x.Local_List != Nil_Handle) {
            St.Typed_Const = false;
            St.Var_Header = true;
            Print_Plist(x.Local_List);
        }
    }
    storage::Rec_Edit<storage::Xfunc_Rec>(xh)->Heading_Pending = 0;
}

// The declarator printer: a function heading when first is a function type,
// otherwise name, " : " and the type second; then the usage comments.
void Print_Declarator(Node_H v, Node_H first, Node_H second) {
    if (Is_Function_Node(first)) {
        Print_Heading(v, first);
    } else {
        semantic::Print_Name(v);
        Out_P_Str(" : ");
        Print_Cur_Type(second);
    }
    const storage::Rec_View<storage::Xother_Rec> o(semantic::Mk_Xref(semantic::Xother, v));
    if (o->Address_Taken) Out_P_Str(" { & \"Address Of\" Used }");
    if (o->Bool_Used && !o->Maybe_Bool) Out_P_Str(" { Used In Boolean Context }");
}

} // namespace

std::string Label_Spelling(Str_H name, Node_H fn) {
    const std::string text = storage::Str_To_Text(name);
    const std::string lc = platform::Lower_Ascii(text);
    bool clash = semantic::Is_Reserved_Word(text) || Generated_Label_Form(lc);
    if (!clash && fn != Nil_Handle) {
        const Node_H g = semantic::Get_Glob(semantic::Get_Perm(fn));
        const Node_H xh = semantic::Mk_Xref(semantic::Xfunc, g);
        clash = Spelled_In(storage::Rec_View<storage::Xfunc_Rec>(xh)->Local_List, lc) ||
                Spelled_In(semantic::Plist_Of(g), lc);
    }
    if (!clash) {
        const semantic::Name_Entry& e = semantic::Name_Table(storage::Str_Hash(name));
        for (Node_H head : {e.Glob_Head, e.Perm_Head})
            for (Node_H h = head; h != Nil_Handle && !clash; h = Rec_View<Var_Rec>(h)->Hash_Chain)
                clash = Rec_View<Var_Rec>(h)->Name == name &&
                        Rec_View<Var_Rec>(h)->No_Decl != semantic::No_Decl_Label;
    }
    return clash ? text + "_L" : text;
}

void Install_Print_Hooks(const Print_Hooks& h) {
    St.Hooks = h;
}

void Init_Print() {
    St = Print_Decl_State{};
    Init_Print_Types();
}

void Set_Full_Heading(bool on) {
    St.Full_Heading = on;
}
bool Full_Heading() {
    return St.Full_Heading;
}
void Set_Var_Header(bool on) {
    St.Var_Header = on;
}
bool Var_Header() {
    return St.Var_Header;
}
bool Typed_Const() {
    return St.Typed_Const;
}
void Clear_Typed_Const() {
    St.Typed_Const = false;
}

bool Is_Typed_Const(Node_H v) {
    if (v == Nil_Handle) return false;
    const Rec_View<Var_Rec> r(v);
    return Global_Init(*r) && Constant_Root(r->Init_Code, r->Vtype);
}

bool Is_Procedure(Node_H fn_type, Node_H xfunc) {
    // Functions whose body returns no value and is declared void or without a type
    // are procedures; so is every function declared void, defined here or not.
    if (xfunc != Nil_Handle && storage::Rec_View<storage::Xfunc_Rec>(xfunc)->Is_Proc) return true;
    return fn_type != Nil_Handle && Ends_In_Void(Rec_View<Type_Rec>(fn_type)->Ret_Type());
}

void Print_Plist(Node_H first) {
    for (Node_H v = first; v != Nil_Handle;) {
        const Rec_View<Var_Rec> r(v);
        if (!r->No_Decl) {
            if (Is_Typed_Const(v)) {
                if (St.Var_Header) {
                    Out_P_Str(";");
                    Out_P_Newline();
                }
                St.Var_Header = true;
                Out_P_Str("Const");
                Out_P_Newline();
            } else if (St.Var_Header) {
                Out_P_Str(";");
                Out_P_Newline();
                Out_P_Str("Var");
                Out_P_Newline();
                St.Var_Header = false;
            }
            Out_P_Str("    ");
            Print_Decl(v);
        }
        const Node_H next = Rec_View<Var_Rec>(v)->Chain;
        if (next != Nil_Handle && !Rec_View<Var_Rec>(next)->No_Decl && !St.Var_Header) {
            Out_P_Str(";");
            Out_P_Newline();
        }
        v = next;
    }
}

void Print_Decl(Node_H v) {
    St.Typed_Const = false;
    if (v == Nil_Handle) return;
    const Rec_View<Var_Rec> r(v);
    bool assign = false;
    if (Global_Init(*r)) {
        if (Constant_Root(r->Init_Code, r->Vtype))
            St.Typed_Const = true;
        else
            assign = true;
    }
    const storage::Rec_View<storage::Xother_Rec> o(semantic::Mk_Xref(semantic::Xother, v));
    if (o->Maybe_Bool && o->Bool_Used) {
        semantic::Print_Name(v);
        Out_P_Str(" : Boolean");
    } else if (r->Vtype == Nil_Handle) {
        Print_Declarator(v, Nil_Handle, Nil_Handle);
    } else {
        const Rec_View<Type_Rec> t(r->Vtype);
        if (t->Class != semantic::Ty_Storage)
            Print_Declarator(v, r->Vtype, r->Vtype);
        else if (t->Q_Kind() != semantic::Qk_Typedef)
            Print_Declarator(v, t->Q_Type(), r->Vtype);
    }
    if (assign && St.Hooks.Init_Assignment_Text)
        output::Out_Work_Line(St.Hooks.Init_Assignment_Text(v) + ";");
    if (St.Typed_Const) {
        Out_P_Newline();
        Out_P_Str("    = ");
        if (St.Hooks.Typed_Const_Value) St.Hooks.Typed_Const_Value(v);
    }
}

void Print_Var_Decl(Node_H v) {
    if (v == Nil_Handle) return;
    const Rec_View<Var_Rec> r(v);
    if (r->No_Decl) return;
    // A typedef name is declared in the Type section, never as a variable.
    if (r->Vtype != Nil_Handle) {
        const Rec_View<Type_Rec> t(r->Vtype);
        if (t->Class == semantic::Ty_Storage && t->Q_Kind() == semantic::Qk_Typedef) return;
    }
    if (Is_Typed_Const(v)) {
        Out_P_Str("Const");
        Out_P_Newline();
        St.Var_Header = true;
    } else if (St.Var_Header) {
        Out_P_Str("Var");
        Out_P_Newline();
        St.Var_Header = false;
    }
    Out_P_Str("    ");
    Print_Decl(v);
    Out_P_Str(";");
    Out_P_Newline();
}

} // namespace pascal
