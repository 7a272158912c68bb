#include "semantic/declarations.h"
#include "base/pass.h"

#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "semantic/decl_state.h"
#include "semantic/expr_trees.h"
#include "semantic/init_make.h"
#include "semantic/initializers.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"

namespace semantic {

using storage::Rec_Edit;
using storage::Rec_View;

Decl_State& Decls() {
    static Decl_State s;
    return s;
}

Node_H Cur_Type() {
    return Decls().Cur;
}

void Push_Decl_Spec(Node_H t) {
    Decls().Saved.push_back(Decls().Cur);
    Decls().Cur = t;
}

void Pop_Decl_Spec() {
    Decl_State& d = Decls();
    if (d.Saved.empty()) return;
    d.Cur = d.Saved.back();
    d.Saved.pop_back();
}

int Decl_Spec_Depth() {
    return static_cast<int>(Decls().Saved.size());
}

void Init_Decl_Specs() {
    Decls() = Decl_State{};
}

namespace {

// What the specifier type of a declaration says about a plain object declarator.
struct Spec_Facts {
    bool Typedef_Seen = false;
    bool Is_Void = false;
    bool Undefined_Struct = false;
    bool Undefined_Enum = false;
};

Spec_Facts Examine_Specifiers(Node_H t) {
    Spec_Facts f;
    while (t != Nil_Handle) {
        const storage::Rec_View<storage::Type_Rec> r(t);
        if (!Is_Wrapper_Class(r->Class)) break;
        if (r->Class == Ty_Storage && r->Q_Kind() == Qk_Typedef) f.Typedef_Seen = true;
        t = r->Q_Type() == Nil_Handle ? Known().Int_Type : r->Q_Type();
    }
    if (t == Nil_Handle) return f;
    const storage::Rec_View<storage::Type_Rec> r(t);
    if (r->Class == Ty_Void) f.Is_Void = true;
    if (f.Typedef_Seen) return f;
    if ((r->Class == Ty_Struct || r->Class == Ty_Union) && r->Fields() == Nil_Handle)
        f.Undefined_Struct = true;
    if (r->Class == Ty_Enum && r->Enum_List() == 0) f.Undefined_Enum = true;
    return f;
}

} // namespace

Node_H General_Declare(Node_H v) {
    if (v == Nil_Handle) return v;
    const Node_H cur = Decls().Cur;
    const Spec_Facts f = Examine_Specifiers(cur);
    Rec_Edit<Var_Rec> r(v);
    r->File_No = Cur_File_No();
    if (r->Vtype != Nil_Handle || f.Typedef_Seen || base::In_Pass(base::Pass::III)) {
        r->Vtype = Build_Type(r->Vtype, cur);
    } else if (f.Is_Void) {
        base::Report_Warning("Object has type void - Type int assumed");
        r->Vtype = Build_Type(Known().Int_Type, cur);
    } else {
        if (f.Undefined_Struct)
            base::Report_Warning("struct used before definition");
        else if (f.Undefined_Enum)
            base::Report_Warning("enum used before definition");
        r->Vtype = cur;
        if (cur == Nil_Handle) base::Report_Warning("Type specifier omitted - assumed int");
    }
    // Implicit int under a storage class or qualifier (`register i;`) is made
    // explicit here, so later compatibility probes never have to complete it.
    Complete_Nil_Wrapper(r->Vtype);
    return Variable_Decl(v);
}

namespace {

// The class of the type a declarator gives its name once the specifiers complete it.
uint8_t Declared_Class(Node_H v) {
    const Node_H t = Strip_Wrappers(Rec_View<Var_Rec>(v)->Vtype);
    if (t == Nil_Handle) return Type_Class(Decls().Cur);
    const Rec_View<Type_Rec> r(t);
    // A pointer declarator over a typedef of a function type (fn *p) makes a pointer
    // to the function once the specifiers complete it.
    if (r->Class == Ty_Pointer && Strip_Wrappers(r->Ptr_To()) == Nil_Handle &&
        Type_Class(Decls().Cur) == Ty_Function)
        return Ty_Fn_Pointer;
    return r->Class;
}

} // namespace

void Partial_Declare(Node_H v) {
    // A static function declaration (static int g(); or, with a typedef of a function
    // type, static fn g;) declares no object. A static scalar without initializer is
    // given the initializer 0; a static array, struct or union is given none: Free
    // Pascal clears global variables itself, and a typed constant of zeros would cost
    // the Pascal as much text as the object has elements. A procedure variable takes
    // none either: its typed constant of 0 had no value. A file-level static declared
    // again after its initialised declaration keeps that value, so it is given no 0.
    const uint8_t cls = v == Nil_Handle ? Ty_Integer : Declared_Class(v);
    const bool no_zero = cls == Ty_Function || cls == Ty_Fn_Pointer || Is_Aggregate_Class(cls);
    const Node_H before =
        v != Nil_Handle && Block_Level() == 1 ? Newest_Named(1, Rec_View<Var_Rec>(v)->Name) : Nil_Handle;
    const bool valued = before != Nil_Handle && Has_Init(Rec_View<Var_Rec>(before)->Init_Code);
    if (!Has_Qualifier(Qk_Static, Decls().Cur) || no_zero || valued) {
        General_Declare(v);
        return;
    }
    Init_Declare(v);
    Finish_Declare(v, Mk_Int_Const(0));
}

namespace {

bool Library_Scalar_Typedef(Node_H t) {
    const uint8_t cls = storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Class;
    // A binding writes the base types by their sizes and declares its typedef
    // names of them itself, so they name no type (P_Longint, not P_fixedt).
    if (base::Lp64() && cls >= Ty_Char && cls <= Ty_Floating) return true;
    if (!Reading_Library()) return false;
    return cls != Ty_Struct && cls != Ty_Union && cls != Ty_Enum;
}

} // namespace

void Walk_Var_List(uint32_t list, Node_H t, bool build) {
    // Two objects declared with one anonymous type share a Pascal type name. The
    // mark goes on the type itself, not on a qualifier or storage class around it.
    if (t != Nil_Handle && Vlist_Next(list) != 0) {
        const Node_H u = Unclassify(t);
        storage::Edit_Rec<Type_Rec>(u, [](Type_Rec& r) { r.Needs_Name = 1; });
    }
    const bool typedef_spec = Is_Storage_Kind(t, Qk_Typedef);
    for (uint32_t c = list; c != 0; c = Vlist_Next(c)) {
        const Node_H v = Vlist_Var(c);
        if (v == Nil_Handle) continue;
        if (build) {
            const Node_H built = Build_Type(Rec_View<Var_Rec>(v)->Vtype, Decls().Cur);
            Rec_Edit<Var_Rec>(v)->Vtype = built;
        }
        const Rec_View<Var_Rec> r(v);
        const bool is_func = r->Vtype != Nil_Handle && Type_Class(r->Vtype) == Ty_Function;
        const bool outer = is_func || Is_Storage_Kind(r->Vtype, Qk_Extern) ||
                           Is_Storage_Kind(r->Vtype, Qk_Typedef);
        // A block-level extern or function declaration names the file-level object.
        if (outer && Block_Level() > 1) {
            const Node_H w = Newest_Named(1, r->Name);
            if (w != Nil_Handle) {
                const Rec_View<Var_Rec> o(w);
                const bool names_object =
                    o->Vtype != Nil_Handle &&
                    (storage::Rec_View<storage::Type_Rec>(o->Vtype)->Class != Ty_Storage ||
                     Is_Storage_Kind(o->Vtype, Qk_Extern));
                if (is_func || names_object) Rec_Edit<Var_Rec>(v)->Unique_Id = o->Unique_Id;
            }
        }
        // The first typedef name given to a type becomes its Pascal name, on the
        // shared typedef wrapper and on the type it wraps, so that an object
        // declared with the typedef name (`flags g;`) is written with that name.
        // The bundled headers' typedefs of other than aggregates (size_t, int32_t)
        // name nothing: their types are written as they are, whatever the int size.
        if (typedef_spec && r->Vtype != Nil_Handle && !Library_Scalar_Typedef(r->Vtype)) {
            if (Rec_View<Type_Rec>(r->Vtype)->Tdefname == Nil_Handle)
                Rec_Edit<Type_Rec>(r->Vtype)->Tdefname = v;
            const Rec_View<Type_Rec> w(r->Vtype);
            const Node_H q = w->Class == Ty_Storage ? w->Q_Type() : Nil_Handle;
            if (q != Nil_Handle) {
                const Rec_View<Type_Rec> inner(q);
                const bool nameable = !Is_Wrapper_Class(inner->Class) &&
                                      !(inner->Class >= Ty_Char && inner->Class <= Ty_Floating);
                if (nameable && inner->Tdefname == Nil_Handle)
                    Rec_Edit<Type_Rec>(q)->Tdefname = w->Tdefname;
            }
        }
    }
}

Node_H Mk_Enumerator(Str_H name, int32_t value) {
    const Node_H v = Declare_Name(name);
    if (v == Nil_Handle) return v;
    const Node_H t = Mk_Econst(value);
    storage::Edit_Rec<Var_Rec>(v, [t](Var_Rec& r) {
        r.No_Decl = No_Decl_Name;
        r.Vtype = t;
    });
    return v;
}

} // namespace semantic
