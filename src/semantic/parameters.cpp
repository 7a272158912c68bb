// Function parameters: prototype and old-style parameter lists attached to the
// function's type, and the parameters declared in the body's scope.
#include <vector>

#include "base/pass.h"
#include "semantic/declarations.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"

namespace semantic {
namespace {

using storage::Rec_Edit;
using storage::Rec_View;

// The pointer a parameter of type t is passed as: one to the element for an array,
// one to the function for a function type (int f(int)); nil for any other type.
Node_H As_Pointer_Param(Node_H t) {
    if (t == Nil_Handle) return Nil_Handle;
    switch (Type_Class(t)) {
    case Ty_Array: return Mk_Ptr(storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Elem_Type());
    case Ty_Function: return Mk_Ptr(Unclassify(t));
    default: return Nil_Handle;
    }
}

// The parameter records of a chain, first to last.
std::vector<Node_H> Chain_Of(Node_H first) {
    std::vector<Node_H> ps;
    for (Node_H p = first; p != Nil_Handle; p = Rec_View<Var_Rec>(p)->Chain)
        ps.push_back(p);
    return ps;
}

// Declares a copy of each parameter in the current scope, last to first, so the
// first parameter is the newest record. With keep_ids the copies use up no numbers.
void Declare_Copies(Node_H first, bool keep_ids) {
    const std::vector<Node_H> ps = Chain_Of(first);
    for (auto it = ps.rbegin(); it != ps.rend(); ++it) {
        const Rec_View<Var_Rec> p(*it);
        const int32_t saved = Lists().Next_Unique;
        if (keep_ids) Lists().Next_Unique = p->Unique_Id;
        const Node_H n = New_Var(p->Name, Nil_Handle);
        if (keep_ids) Lists().Next_Unique = saved;
        Var_Rec c = *p;
        Name_Entry& e = Name_Table(c.Hash_No);
        c.Hash_Chain = e.Var_Head;
        e.Var_Head = n;
        storage::Put_Rec(n, c);
        Prepend_To_Scope(n);
    }
}

// t with params as the parameter list of its innermost function type that has
// none yet (the one a pointer or array declarator reaches, as in int (*f)(int));
// t itself when there is no such function type.
Node_H With_Params(Node_H t, Node_H params, bool variadic, bool& done) {
    if (t == Nil_Handle) return t;
    const storage::Rec_View<storage::Type_Rec> r(t);
    if (Is_Wrapper_Class(r->Class)) {
        const Node_H q = With_Params(r->Q_Type(), params, variadic, done);
        return done ? Mk_Class(r->Q_Kind(), q) : t;
    }
    switch (r->Class) {
    case Ty_Pointer:
    case Ty_Fn_Pointer: {
        const Node_H q = With_Params(r->Ptr_To(), params, variadic, done);
        return done ? Mk_Ptr(q) : t;
    }
    case Ty_Array: {
        const Node_H q = With_Params(r->Elem_Type(), params, variadic, done);
        return done ? Mk_Array(q, r->Elem_Count(), r->Dim_Str()) : t;
    }
    case Ty_Function: {
        const Node_H q = With_Params(r->Ret_Type(), params, variadic, done);
        if (done) return Mk_Funcp(q, r->PList(), r->Variadic());
        if (r->PList() != Nil_Handle || r->Variadic()) return t;
        done = true;
        return Mk_Funcp(r->Ret_Type(), params, variadic);
    }
    default: return t;
    }
}

// Array parameters are passed as pointers to their elements, function parameters as
// pointers to functions.
void Arrays_As_Pointers(Node_H params) {
    for (Node_H p : Chain_Of(params)) {
        const Node_H as_pointer = As_Pointer_Param(Rec_View<Var_Rec>(p)->Vtype);
        if (as_pointer != Nil_Handle) Rec_Edit<Var_Rec>(p)->Vtype = as_pointer;
    }
}

} // namespace

Node_H Plist_Of(Node_H fn) {
    if (fn == Nil_Handle) return Nil_Handle;
    const Node_H t = Rec_View<Var_Rec>(fn)->Vtype;
    if (t == Nil_Handle) return Nil_Handle;
    const storage::Rec_View<storage::Type_Rec> f(Unclassify(t));
    return f->Class == Ty_Function ? f->PList() : Nil_Handle;
}

Node_H Without_Void_Param(Node_H params) {
    if (params == Nil_Handle) return params;
    const Rec_View<Var_Rec> p(params);
    const bool void_only = p->Chain == Nil_Handle && p->Name == Nil_Str &&
                           p->Vtype != Nil_Handle && Type_Class(p->Vtype) == Ty_Void;
    return void_only ? Nil_Handle : params;
}

void Set_Up_Params(Node_H fn, Node_H params, bool variadic) {
    if (base::In_Pass(base::Pass::III) || fn == Nil_Handle) return;
    params = Without_Void_Param(params);
    Copy_Fn_Type(fn);
    const Node_H t = Rec_View<Var_Rec>(fn)->Vtype;
    if (t == Nil_Handle) return;
    const Node_H f = Unclassify(t);
    const storage::Rec_View<storage::Type_Rec> fr(f);
    bool done = false;
    if (fr->Class == Ty_Function) {
        // The newest function type is the innermost one: int (*h())(char) gives
        // the parameters to the function h returns a pointer to.
        const Node_H q = With_Params(fr->Ret_Type(), params, variadic, done);
        if (done) {
            storage::Rec_Edit<storage::Type_Rec>(f)->Set_Ret_Type(q);
            Arrays_As_Pointers(params);
            return;
        }
    }
    if (fr->Class == Ty_Function && fr->PList() == Nil_Handle && !fr->Variadic()) {
        const storage::Rec_Edit<storage::Type_Rec> edit(f);
        edit->Set_PList(params);
        edit->Set_Variadic(variadic);
        Arrays_As_Pointers(params);
        return;
    }
    // A pointer to a function (or an array of them, a function returning one)
    // keeps its parameters in the function type it reaches.
    const Node_H n = With_Params(t, params, variadic, done);
    if (!done) return;
    storage::Edit_Rec<Var_Rec>(fn, [n](Var_Rec& r) { r.Vtype = n; });
    Arrays_As_Pointers(params);
}

void Walk_Params(uint32_t decls, Node_H fn) {
    const Node_H first = Plist_Of(fn);
    for (uint32_t c = decls; c != 0; c = Vlist_Next(c)) {
        const Node_H v = Vlist_Var(c);
        if (v == Nil_Handle) continue;
        const Rec_View<Var_Rec> d(v);
        Node_H p = first;
        while (p != Nil_Handle && Rec_View<Var_Rec>(p)->Name != d->Name)
            p = Rec_View<Var_Rec>(p)->Chain;
        if (p == Nil_Handle) continue;
        Rec_Edit<Var_Rec> r(p);
        if (d->Vtype != Nil_Handle) r->Vtype = d->Vtype;
        if (r->Vtype == Nil_Handle) {
            r->Vtype = Known().Int_Type;
        } else if (const Node_H as_pointer = As_Pointer_Param(r->Vtype); as_pointer != Nil_Handle) {
            r->Vtype = as_pointer;
        } else {
            // A Pascal parameter type must be a type identifier.
            storage::Edit_Rec<Type_Rec>(r->Vtype, [](Type_Rec& t) { t.Needs_Name = 1; });
        }
        // The declaration is no separate variable any more.
        Node_H& newest = Edit_Scope_Vars(Block_Level());
        if (newest == v || newest == p) {
            newest = d->Chain;
            Name_Table(d->Hash_No).Var_Head = d->Hash_Chain;
        }
    }
}

void Fixup_Params(Node_H fn) {
    Declare_Copies(Plist_Of(fn), false);
}

Node_H Fixup_Params_Kept(Node_H params) {
    const Node_H saved = Scope_Vars(Block_Level());
    Declare_Copies(params, true);
    return saved;
}

void Drop_Params_Kept(Node_H saved) {
    // The copies are the newest records of the scope they were made in; records
    // moved there since are appended at its far end.
    Drop_Newest_To(saved);
}

} // namespace semantic
