// Type queries: classes and underlying types through the wrappers, compatibility,
// promotion, and the comparisons of parameter and member lists.
#include "semantic/types.h"

#include <utility>

namespace semantic {

using storage::Rec_View;

Node_H Strip_Wrappers(Node_H t, Type_Rec& r) {
    while (t != Nil_Handle) {
        r = storage::Get_Rec<Type_Rec>(t);
        if (!Is_Wrapper_Class(r.Class)) break;
        t = r.Q_Type();
    }
    return t;
}

Node_H Strip_Wrappers(Node_H t) {
    while (t != Nil_Handle) {
        const Rec_View<Type_Rec> r(t);
        if (!Is_Wrapper_Class(r->Class)) break;
        t = r->Q_Type();
    }
    return t;
}

uint8_t Type_Class(Node_H t) {
    Type_Rec r;
    return Strip_Wrappers(t, r) == Nil_Handle ? Ty_Integer : r.Class;
}

Node_H Unclassify(Node_H t) {
    Type_Rec r;
    t = Strip_Wrappers(t, r);
    if (t == Nil_Handle || r.Class == Ty_Int_Const) return Known().Int_Type;
    return t;
}

bool Has_Qualifier(uint8_t q_kind, Node_H t) {
    while (t != Nil_Handle) {
        const Rec_View<Type_Rec> r(t);
        if (!Is_Wrapper_Class(r->Class) || r->Q_Type() == Nil_Handle) return false;
        if (r->Q_Kind() == q_kind) return true;
        t = r->Q_Type();
    }
    return false;
}

bool Is_Void(Node_H t) {
    Type_Rec r;
    return Strip_Wrappers(t, r) == Nil_Handle || r.Class == Ty_Void;
}

namespace {

bool Has_Integer_Size(Node_H t, uint8_t size) {
    Type_Rec r;
    return Strip_Wrappers(t, r) != Nil_Handle && r.Class == Ty_Integer && r.Size_Code() == size;
}

} // namespace

bool Is_Long_Long(Node_H t) {
    return Has_Integer_Size(t, Size_Long_Long);
}

bool Is_Bool(Node_H t) {
    return Has_Integer_Size(t, Size_Bool);
}

Node_H Promote_Type(Node_H t) {
    Type_Rec r;
    t = Strip_Wrappers(t, r);
    if (t == Nil_Handle) return Known().Int_Type;
    switch (r.Class) {
    case Ty_Char: return Base_Type(Ty_Integer, 1, r.Signed());
    case Ty_Integer:
        if (r.Size_Code() == Size_Bool) return Known().Int_Type;
        return r.Size_Code() == 0 ? Base_Type(Ty_Integer, 1, r.Signed()) : t;
    case Ty_Floating: return Known().Double_Type;
    case Ty_Array: return Mk_Ptr(r.Elem_Type());
    case Ty_Function: return Mk_Ptr(t);
    case Ty_Enum_Const:
    case Ty_Int_Const: return Known().Int_Type;
    default: return t;
    }
}

bool Check_Type(Node_H lhs, Node_H rhs) {
    for (;;) {
        if (lhs == Nil_Handle || rhs == Nil_Handle) return true;
        const Rec_View<Type_Rec> l(lhs);
        const Rec_View<Type_Rec> r(rhs);
        const bool lw = Is_Wrapper_Class(l->Class);
        if (Is_Wrapper_Class(r->Class)) {
            if (lw) {
                lhs = l->Q_Type();
                rhs = r->Q_Type();
            } else {
                std::swap(lhs, rhs);
            }
            continue;
        }
        // A wrapper of nil answers as nil does; the probe leaves it as it is.
        if (lw) {
            lhs = l->Q_Type();
            continue;
        }
        if (l->Class != r->Class) return false;
        switch (l->Class) {
        case Ty_Pointer:
        case Ty_Fn_Pointer:
            lhs = l->Ptr_To();
            rhs = r->Ptr_To();
            break;
        case Ty_Array:
            lhs = l->Elem_Type();
            rhs = r->Elem_Type();
            break;
        case Ty_Function:
            lhs = l->Ret_Type();
            rhs = r->Ret_Type();
            break;
        default: return true;
        }
    }
}

Node_H Find_Named_Type(Node_H t) {
    if (t == Nil_Handle) return Nil_Handle;
    for (Node_H h = Class_Head(Rec_View<Type_Rec>(t)->Class); h != Nil_Handle;) {
        const Rec_View<Type_Rec> r(h);
        if (r->Tdefname != Nil_Handle && Check_Type(h, t)) return h;
        h = r->Chain;
    }
    return Nil_Handle;
}

bool Same_Params(Node_H a, Node_H b) {
    while (a != b) {
        if (a == Nil_Handle || b == Nil_Handle) return false;
        const storage::Rec_View<storage::Var_Rec> va(a);
        const storage::Rec_View<storage::Var_Rec> vb(b);
        if (va->Vtype != vb->Vtype || va->Name != vb->Name) return false;
        a = va->Chain;
        b = vb->Chain;
    }
    return true;
}

namespace {

// Types nest only as deep as the source writes them; a broken source's cycle stops.
constexpr int Max_Shape_Depth = 64;

bool Same_Shape_At(Node_H a, Node_H b, int depth);

bool Same_Param_Shapes(Node_H a, Node_H b, int depth) {
    while (a != b) {
        if (a == Nil_Handle || b == Nil_Handle) return false;
        const storage::Rec_View<storage::Var_Rec> va(a);
        const storage::Rec_View<storage::Var_Rec> vb(b);
        if (va->Name != vb->Name || !Same_Shape_At(va->Vtype, vb->Vtype, depth + 1)) return false;
        a = va->Chain;
        b = vb->Chain;
    }
    return true;
}

bool Same_Shape_At(Node_H a, Node_H b, int depth) {
    for (; a != b; ++depth) {
        if (a == Nil_Handle || b == Nil_Handle || depth > Max_Shape_Depth) return false;
        const Rec_View<Type_Rec> l(a);
        const Rec_View<Type_Rec> r(b);
        if (l->Class != r->Class) return false;
        if (Is_Wrapper_Class(l->Class)) {
            if (l->Q_Kind() != r->Q_Kind()) return false;
            a = l->Q_Type();
            b = r->Q_Type();
            continue;
        }
        switch (l->Class) {
        case Ty_Pointer:
        case Ty_Fn_Pointer:
            a = l->Ptr_To();
            b = r->Ptr_To();
            break;
        case Ty_Array:
            if (l->Elem_Count() != r->Elem_Count() || l->Dim_Str() != r->Dim_Str()) return false;
            a = l->Elem_Type();
            b = r->Elem_Type();
            break;
        case Ty_Function:
            if (l->Sharable() != r->Sharable() || !l->Sharable()) return false;
            if (!Same_Param_Shapes(l->PList(), r->PList(), depth)) return false;
            a = l->Ret_Type();
            b = r->Ret_Type();
            break;
        default: return false; // other classes are shared: two nodes are two types
        }
    }
    return true;
}

} // namespace

bool Same_Shape(Node_H a, Node_H b) {
    return Same_Shape_At(a, b, 0);
}

bool Same_Fields(Node_H a, Node_H b) {
    while (a != b) {
        if (a == Nil_Handle || b == Nil_Handle) return false;
        const storage::Rec_View<storage::Field_Rec> fa(a);
        const storage::Rec_View<storage::Field_Rec> fb(b);
        if (!Same_Shape(fa->Field_Type, fb->Field_Type) || fa->Field_Name != fb->Field_Name ||
            fa->Bit_Width != fb->Bit_Width)
            return false;
        a = fa->Chain;
        b = fb->Chain;
    }
    return true;
}

} // namespace semantic
