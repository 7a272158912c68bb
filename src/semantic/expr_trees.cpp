#include "semantic/expr_trees.h"

#include <bitset>

#include "base/diagnostics.h"
#include "base/options.h"
#include "base/pass.h"
#include "semantic/identifiers.h"
#include "semantic/model_hooks.h"
#include "semantic/types.h"
#include "semantic/xref.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

struct Trees_State {
    std::bitset<256> Side_Ops;
    // The untagged struct and union of no known members that member accesses are
    // checked against; made on the first access.
    Node_H Any_Struct = Nil_Handle;
    Node_H Any_Union = Nil_Handle;
};
Trees_State St;

using storage::Expr_Node;
using storage::Get_Node;
using storage::Node;

// The class of a type node itself, no wrapper looked through; -1 for nil.
int Raw_Class(Node_H t) {
    return t == Nil_Handle ? -1 : storage::Rec_View<storage::Type_Rec>(t)->Class;
}

bool Is_Struct_Or_Union(Node_H t) {
    if (St.Any_Struct == Nil_Handle) St.Any_Struct = Mk_Struct(Nil_Str, Nil_Handle);
    if (St.Any_Union == Nil_Handle) St.Any_Union = Mk_Union(Nil_Str, Nil_Handle);
    const uint8_t c = Type_Class(t);
    if (c != Ty_Struct && c != Ty_Union) return false;
    return Check_Type(t, St.Any_Struct) || Check_Type(t, St.Any_Union);
}

bool Is_Pointer_Like(Node_H t) {
    const Known_Types& k = Known();
    const uint8_t c = Type_Class(t);
    return (c == Ty_Pointer && Check_Type(t, k.Void_Ptr_Type)) ||
           (c == Ty_Fn_Pointer && Check_Type(t, k.Fn_Ptr_Type));
}

Expr_H Const_Leaf_Node(uint8_t size, int64_t v, Node_H type) {
    const Expr_H n = Get_Node();
    Expr_Node& e = Node(n);
    e.Op = base::Op_Int_Const;
    e.Set_Const(size, v);
    e.N_Type = type;
    return n;
}

// A type-name leaf of one of the codes 5, 6, 8, 13 and 134.
// The leaf of record v, whose type the caller has read as t.
Expr_H Typed_Varleaf(Node_H v, Node_H t) {
    const Expr_H n = Get_Node();
    Expr_Node& e = Node(n);
    e.Op = base::Op_Var_Leaf;
    e.Set_Leaf_Var(v);
    e.N_Type = t;
    return n;
}

Expr_H Type_Leaf(uint8_t op, Node_H type) {
    const Expr_H n = Get_Node();
    Node(n).Op = op;
    Node(n).N_Type = type;
    return n;
}

Expr_H Type_Name_Leaf(Node_H t) {
    const Known_Types& k = Known();
    if (t == Nil_Handle) return Type_Leaf(base::Op_Int_Type_Name, k.Int_Type);
    const storage::Rec_View<storage::Type_Rec> r(t);
    // void is never named, even when the types unit has a Void for P_Void: (void)
    // casts get a leaf of their own.
    const Node_H u = Unclassify(t);
    if (Type_Class(u) == Ty_Void) return Type_Leaf(base::Op_Void_Type_Name, k.Void_Type);
    if (r->Tdefname != Nil_Handle) return Varleaf(r->Tdefname);
    // Under a storage class or qualifier, the type's own name: a compatible type of
    // the wrapper's class may be an array of another size.
    if (u != t && storage::Rec_View<storage::Type_Rec>(u)->Tdefname != Nil_Handle)
        return Varleaf(storage::Rec_View<storage::Type_Rec>(u)->Tdefname);
    switch (Type_Class(u)) {
    case Ty_Integer: return Type_Leaf(base::Op_Int_Type_Name, u);
    case Ty_Floating: return Type_Leaf(base::Op_Float_Type_Name, u);
    case Ty_Char: return Type_Leaf(base::Op_Char_Type_Name, u);
    // A cast to a pointer keeps its target type, so member access and dereference
    // go through the named pointer type; void pointers stay Pointer.
    case Ty_Pointer:
        if (!Is_Void(storage::Rec_View<storage::Type_Rec>(u)->Ptr_To()))
            return Type_Leaf(base::Op_Ptr_Type_Name, u);
        return Type_Leaf(base::Op_Ptr_Type_Name, k.Void_Ptr_Type);
    case Ty_Fn_Pointer: return Type_Leaf(base::Op_Ptr_Type_Name, k.Void_Ptr_Type);
    case Ty_Function: return Type_Leaf(base::Op_Ptr_Type_Name, k.Fn_Ptr_Type);
    default: break;
    }
    Node_H named = Find_Named_Type(t);
    // A qualified aggregate (const struct s) is named by the aggregate's name.
    if (named == Nil_Handle && u != t)
        named = storage::Rec_View<storage::Type_Rec>(u)->Tdefname != Nil_Handle
                    ? u
                    : Find_Named_Type(u);
    if (named != Nil_Handle) return Varleaf(storage::Rec_View<storage::Type_Rec>(named)->Tdefname);
    base::Report_Error(base::Err::Internal, "Mk_Leaf/Type");
    return Nil_Node;
}

} // namespace

bool Is_Leaf_Op(uint8_t op) {
    switch (op) {
    case base::Op_Var_Leaf:
    case base::Op_Field_Leaf:
    case base::Op_Int_Const:
    case base::Op_Radix_Const:
    case base::Op_Char_Const:
    case base::Op_Float_Const:
    case base::Op_String:
    case base::Op_Named_Const:
    case base::Op_Char_Type_Name:
    case base::Op_Float_Type_Name:
    case base::Op_Int_Type_Name:
    case base::Op_Void_Type_Name:
    case base::Op_Ptr_Type_Name:
    case base::Op_Type_Name_Tag: return true;
    default: return false;
    }
}

bool Is_Side_Effect_Op(uint8_t op) {
    return St.Side_Ops.test(op);
}

void Init_Expr_Trees() {
    St = Trees_State{};
    // The loops take whole ranges of operator codes. The numbering must keep the operators with
    // side effects inside these two ranges and the others outside.
    for (int op = base::Op_Assign; op <= base::Op_Caret_Asg; ++op)
        St.Side_Ops.set(op);
    for (int op = base::Op_Call; op <= base::Op_Pre_Dec; ++op)
        St.Side_Ops.set(op);
}

Expr_H Mk_Tree(Expr_H l, Expr_H r, uint8_t op) {
    if (op == base::Op_Assign && r != Nil_Node && Node(r).Op == base::Op_Cond) {
        const Expr_H c = Node(r).Left;
        const Expr_H branches = Node(r).Right;
        const Expr_H x = Node(branches).Left;
        const Expr_H y = Node(branches).Right;
        const Expr_H ax = Mk_Tree(l, x, base::Op_Assign);
        const Expr_H ay = Mk_Tree(l, y, base::Op_Assign);
        return Mk_Tree(c, Mk_Tree(ax, ay, base::Op_Branches), base::Op_Cond);
    }
    const Expr_H n = Get_Node();
    Expr_Node& e = Node(n);
    e.Left = l;
    e.Right = r;
    e.Op = op;
    if (l != Nil_Node) e.N_Type = Unclassify(Node(l).N_Type);
    // A member's leaf never carries a side effect into the access.
    if (r != Nil_Node && op != base::Op_Dot) e.Side_Effect = Node(r).Side_Effect;
    if (l != Nil_Node)
        e.Side_Effect = Node(l).Side_Effect || e.Side_Effect || Is_Side_Effect_Op(op);
    return n;
}

Expr_H Mk_Init_Tree(Expr_H l, Expr_H r) {
    const Expr_H n = Get_Node();
    Node(n).Op = base::Op_Init_Cell;
    Node(n).Left = l;
    Node(n).Right = r;
    return n;
}

Expr_H Varleaf(Node_H v) {
    return Typed_Varleaf(v, v == Nil_Handle ? Nil_Handle
                                            : storage::Rec_View<storage::Var_Rec>(v)->Vtype);
}

Expr_H Fieldleaf(Str_H name, Node_H t) {
    const Node_H u = Unclassify(t);
    Node_H f;
    const uint8_t c = Type_Class(u);
    if (c == Ty_Struct || c == Ty_Union)
        f = Get_Field(name, storage::Rec_View<storage::Type_Rec>(u)->Fields());
    if (f == Nil_Handle) f = Mk_Field(name, Mk_Class(Qk_Auto, Nil_Handle));
    return Fieldleaf_Of(f);
}

Expr_H Fieldleaf_Of(Node_H f) {
    const Expr_H n = Get_Node();
    Node(n).Op = base::Op_Field_Leaf;
    Node(n).Set_Leaf_Field(f);
    Node(n).N_Type = storage::Rec_View<storage::Field_Rec>(f)->Field_Type;
    return n;
}

Expr_H Leaf(Str_H str) {
    const Expr_H n = Get_Node();
    Node(n).Op = base::Op_String;
    Node(n).Set_Leaf_Str(str);
    Node(n).N_Type = Known().Char_Ptr_Type;
    return n;
}

Expr_H Mk_Long_Const(int32_t v) {
    return Const_Leaf_Node(base::Const_Long, v, Known().Long_Type);
}

Expr_H Mk_Int_Const(int32_t v) {
    const bool two = !base::Int_Is_Long();
    return Const_Leaf_Node(two ? base::Const_Int : base::Const_Long, v, Known().Int_Type);
}

uint8_t Named_Const_Radix(const std::string& body) {
    constexpr uint8_t octal = 1, decimal = 2, hex = 4; // the literal subkinds
    // Follows C's prefixes: "0x1F" is hexadecimal, "017" is octal, and a lone "0" counts as
    // decimal.
    if (body.empty() || body[0] != '0') return decimal;
    if (body.size() == 1) return decimal;
    return body[1] == 'x' || body[1] == 'X' ? hex : octal;
}

Expr_H Mk_Leaf(const Leaf_Source& v, uint8_t tag) {
    switch (tag) {
    case base::Op_Var_Leaf: {
        const Node_H t =
            v.Var == Nil_Handle ? Nil_Handle : storage::Rec_View<storage::Var_Rec>(v.Var)->Vtype;
        storage::Type_Rec r;
        const uint8_t c = Strip_Wrappers(t, r) == Nil_Handle ? Ty_Integer : r.Class;
        if (c == Ty_Enum_Const) return Mk_Long_Const(r.E_Value());
        if (c == Ty_Array) return Mk_Tree(Typed_Varleaf(v.Var, t), Nil_Node, base::Op_Addr);
        return Typed_Varleaf(v.Var, t);
    }
    case base::Op_Type_Name_Tag: return Type_Name_Leaf(v.Type);
    case base::Op_Float_Const: {
        const Expr_H n = Get_Node();
        Node(n).Op = base::Op_Float_Const;
        Node(n).Set_Leaf_Str(v.Text);
        Node(n).N_Type = Known().Double_Type;
        return n;
    }
    case base::Op_String: return Leaf(v.Text);
    case base::Op_Named_Const: {
        const std::string body = v.Body.empty() ? std::string("0") : v.Body;
        const int32_t value = Const_Value(Scan_Number(body, Named_Const_Radix(body)), 0);
        const Expr_H n = Get_Node();
        Node(n).Op = base::Op_Named_Const;
        Node(n).Set_Leaf_Str(v.Text);
        Node(n).N_Type = Mk_Iconst(value, v.Text);
        return n;
    }
    default: break;
    }
    base::Report_Error(base::Err::Internal, "Mk_Leaf/Tag");
    return Nil_Node;
}

Expr_H Skip_Parens(Expr_H n) {
    while (n != Nil_Node && Node(n).Op == base::Op_Paren)
        n = Node(n).Left;
    return n;
}

Expr_H Reverse_List(Expr_H n) {
    Expr_H before = Nil_Node;
    Expr_H last = Nil_Node;
    while (n != Nil_Node) {
        Expr_Node& e = Node(n);
        const Expr_H rest = e.Left;
        e.Left = e.Right;
        e.Right = before;
        before = n;
        last = n;
        n = rest;
    }
    return last;
}

int32_t Const_Value(Expr_H n, int32_t dflt) {
    while (n != Nil_Node && Node(n).Op == base::Op_Cast)
        n = Node(n).Right;
    if (n == Nil_Node) return dflt;
    const Expr_Node& e = Node(n);
    if (e.Op != base::Op_Int_Const && e.Op != base::Op_Radix_Const) return dflt;
    if (e.Const_Size() > base::Const_Ulong) return dflt;
    return static_cast<int32_t>(e.Const_Value());
}

bool Is_Zero_Constant(Expr_H n) {
    n = Skip_Parens(n);
    if (n == Nil_Node) return false;
    const Expr_Node& e = Node(n);
    if (e.Op == base::Op_Int_Const || e.Op == base::Op_Radix_Const) return Const_Value(n, 1) == 0;
    return e.Op == base::Op_Named_Const && Get_Val(e.N_Type, 1) == 0;
}

int32_t Get_Val(Node_H t, int32_t dflt, Str_H& i_name) {
    i_name = Nil_Str;
    if (Raw_Class(t) != Ty_Int_Const) return dflt;
    const storage::Rec_View<storage::Type_Rec> r(t);
    i_name = r->I_Name();
    return r->I_Value();
}

int32_t Get_Val(Node_H t, int32_t dflt) {
    Str_H name;
    return Get_Val(t, dflt, name);
}

void Index_Exp(Node_H& t) {
    if (t == Nil_Handle) {
        base::Report_Warning("Null type used in array reference");
        return;
    }
    const uint8_t c = Type_Class(t);
    if ((c == Ty_Array && Check_Type(t, Known().Any_Array_Type)) || Is_Pointer_Like(t)) {
        const storage::Rec_View<storage::Type_Rec> u(Unclassify(t));
        t = c == Ty_Array ? u->Elem_Type() : u->Ptr_To();
        return;
    }
    base::Report_Warning("Non-address indexed");
    t = Nil_Handle;
}

void Deref(Node_H& t) {
    if (t == Nil_Handle) {
        base::Report_Warning("Null type used in pointer dereference");
        return;
    }
    if (Is_Pointer_Like(t)) {
        t = storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Ptr_To();
    } else if (Type_Class(t) == Ty_Array && Check_Type(t, Known().Any_Array_Type)) {
        t = storage::Rec_View<storage::Type_Rec>(Promote_Type(t))->Ptr_To();
    } else {
        base::Report_Warning("Non-address dereferenced");
    }
}

Node_H Dot_Exp(Node_H t, Str_H name) {
    if (t == Nil_Handle) {
        base::Report_Warning("Null type used in dot expression");
        return Nil_Handle;
    }
    if (!Is_Struct_Or_Union(t)) {
        base::Report_Warning("Non-struct . identifier");
        return Nil_Handle;
    }
    const Node_H agg = Promote_Type(t);
    Node_H f = Get_Field(name, storage::Rec_View<storage::Type_Rec>(agg)->Fields());
    if (f == Nil_Handle) {
        // Added once, so later accesses find the member and stay silent.
        f = Mk_Field(name, Mk_Class(Qk_Auto, Nil_Handle));
        Add_Member(agg, f);
        Mk_Fields_Unique(f);
    }
    return storage::Rec_View<storage::Field_Rec>(f)->Field_Type;
}

namespace {

// The path to name through the anonymous members of the list from f, into path;
// false when none leads there.
bool Find_Anonymous(Str_H name, Node_H f, std::vector<Node_H>& path, int depth) {
    if (depth > 64) return false;
    for (; f != Nil_Handle; f = storage::Rec_View<storage::Field_Rec>(f)->Chain) {
        const storage::Rec_View<storage::Field_Rec> r(f);
        if (r->Bit_Width != storage::Anonymous_Member) continue;
        const Node_H inner =
            storage::Rec_View<storage::Type_Rec>(Unclassify(r->Field_Type))->Fields();
        path.push_back(f);
        for (Node_H m = inner; m != Nil_Handle;
             m = storage::Rec_View<storage::Field_Rec>(m)->Chain) {
            const storage::Rec_View<storage::Field_Rec> mr(m);
            if (mr->Field_Name == name && mr->Bit_Width != storage::Anonymous_Member) return true;
        }
        if (Find_Anonymous(name, inner, path, depth + 1)) return true;
        path.pop_back();
    }
    return false;
}

} // namespace

std::vector<Node_H> Anonymous_Path(Node_H t, Str_H name) {
    std::vector<Node_H> path;
    if (t == Nil_Handle || !Is_Struct_Or_Union(t)) return path;
    const Node_H fields = storage::Rec_View<storage::Type_Rec>(Promote_Type(t))->Fields();
    for (Node_H f = fields; f != Nil_Handle; f = storage::Rec_View<storage::Field_Rec>(f)->Chain) {
        const storage::Rec_View<storage::Field_Rec> r(f);
        if (r->Field_Name == name && r->Bit_Width != storage::Anonymous_Member) return path;
    }
    Find_Anonymous(name, fields, path, 0);
    return path;
}

Node_H Get_Field(Str_H name, Node_H f) {
    while (f != Nil_Handle) {
        const storage::Rec_View<storage::Field_Rec> r(f);
        // An anonymous member has no name a C program can write.
        if (r->Field_Name == name && r->Bit_Width != storage::Anonymous_Member) return f;
        f = r->Chain;
    }
    base::Report_Warning("Field name not found in given struct/union");
    return Nil_Handle;
}

void Call_Type(Node_H& t, Node_H v) {
    if (t == Nil_Handle) {
        base::Report_Warning("Null type used in function call");
        return;
    }
    const uint8_t c = Type_Class(t);
    if (c == Ty_Function) {
        t = storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Ret_Type();
    } else if (c == Ty_Fn_Pointer) {
        const Node_H fn = storage::Rec_View<storage::Type_Rec>(Unclassify(t))->Ptr_To();
        t = fn == Nil_Handle ? Nil_Handle
                             : storage::Rec_View<storage::Type_Rec>(Unclassify(fn))->Ret_Type();
        if (base::In_Pass(base::Pass::III) && v != Nil_Handle) Mk_Xline(Xpfcall, v, Nil_Handle);
    } else {
        base::Report_Warning("Non-function applied");
        t = Nil_Handle;
    }
}

Node_H Arith_Type(Node_H a, Node_H b) {
    for (;;) {
        if (Raw_Class(a) == Ty_Storage) {
            a = storage::Rec_View<storage::Type_Rec>(a)->Q_Type();
        } else if (Raw_Class(b) == Ty_Storage) {
            b = storage::Rec_View<storage::Type_Rec>(b)->Q_Type();
        } else {
            break;
        }
    }
    if (a == b) return a;
    const int ca = Raw_Class(a);
    const int cb = Raw_Class(b);
    if (ca == Ty_Pointer || ca == Ty_Fn_Pointer) return a;
    const auto arith = [](int c) { return c == Ty_Integer || c == Ty_Floating; };
    if (!arith(ca) || !arith(cb)) return Nil_Handle;
    if (ca == Ty_Floating || cb == Ty_Floating) return Known().Double_Type;
    const storage::Rec_View<storage::Type_Rec> ra(a);
    const storage::Rec_View<storage::Type_Rec> rb(b);
    // long long holds every value of the narrower types, so it keeps its sign.
    const bool la = ra->Size_Code() == Size_Long_Long, lb = rb->Size_Code() == Size_Long_Long;
    if (la || lb) {
        const bool is_signed = la && lb ? ra->Signed() && rb->Signed()
                               : la     ? ra->Signed()
                                        : rb->Signed();
        return Long_Long_Type(is_signed);
    }
    const uint8_t size = ra->Size_Code() == 2 || rb->Size_Code() == 2 ? 2 : 1;
    // _Bool operands are ints.
    const bool sa = ra->Signed() || ra->Size_Code() == Size_Bool;
    const bool sb = rb->Signed() || rb->Size_Code() == Size_Bool;
    return Base_Type(Ty_Integer, size, sa && sb);
}

} // namespace semantic
