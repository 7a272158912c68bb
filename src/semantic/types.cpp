// Type construction: the class lists, the base-type table, the well-known types and
// the constructors with their sharing rules.
#include "semantic/types.h"

#include <unordered_map>
#include <vector>

#include "base/diagnostics.h"
#include "base/options.h"
#include "semantic/binding_model.h"
#include "semantic/declarations.h"
#include "semantic/model_hooks.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

// The sharing searches go through an index instead of walking the class lists: a
// bucket per search key holds every node that was ever filed under that key, with
// the order in which it joined its class list. A search re-reads each candidate and
// applies the full equality rule, so a stale entry or a key collision only costs a
// read, and among the equal nodes the one nearest the head of the list (the newest)
// wins, exactly as a walk from the head would find it.
struct Indexed {
    uint32_t Seq; // position in the class lists' order: larger is nearer the head
    Node_H Handle;
};

struct Types_State {
    Node_H Class_Head[Class_Lists];
    Node_H Base_Table[4][5][2]; // [class][size code][signed]
    Known_Types Known;
    std::unordered_map<uint64_t, std::vector<Indexed>> Index;
    std::vector<uint32_t> Seq_Of; // by handle
    uint32_t Next_Seq = 1;
};
Types_State St;

using storage::Rec_Edit;
using storage::Rec_View;

bool Empty_Tag(Str_H tag) {
    return storage::Str_Len(tag) == 0;
}

// A handle's index as a key part.
uint64_t Part(Node_H h) {
    return static_cast<uint32_t>(h.Index());
}
uint64_t Part(Str_H s) {
    return s.Index();
}

uint64_t Key(uint64_t search, uint64_t a, uint64_t b = 0, uint64_t c = 0) {
    uint64_t k = search * 0x9E3779B97F4A7C15ull;
    for (uint64_t v : {a, b, c})
        k = (k ^ v) * 0x100000001B3ull + (k >> 29);
    return k;
}

// A type as Same_Shape compares it, folded into one value: the qualifiers, pointers,
// arrays and function results down to the first shared node (the parameters are
// left out; a collision only costs a comparison).
uint64_t Shape_Signature(Node_H t) {
    uint64_t k = 0;
    constexpr int max_depth = 64; // a broken source's cycle stops
    for (int depth = 0; t != Nil_Handle && depth <= max_depth; ++depth) {
        const Rec_View<Type_Rec> r(t);
        if (Is_Wrapper_Class(r->Class)) {
            k = Key(k, r->Class, r->Q_Kind());
            t = r->Q_Type();
        } else if (r->Class == Ty_Pointer || r->Class == Ty_Fn_Pointer) {
            k = Key(k, r->Class);
            t = r->Ptr_To();
        } else if (r->Class == Ty_Array) {
            k = Key(k, r->Class, r->Elem_Count(), Part(r->Dim_Str()));
            t = r->Elem_Type();
        } else if (r->Class == Ty_Function && r->Sharable()) {
            k = Key(k, r->Class);
            t = r->Ret_Type();
        } else {
            return Key(k, Part(t));
        }
    }
    return Key(k, Part(t));
}

// The members of a list as Same_Fields compares them, folded into one value: lists
// that Same_Fields finds equal give the same value.
uint64_t Fields_Signature(Node_H f) {
    uint64_t k = 0;
    while (f != Nil_Handle) {
        const storage::Rec_View<storage::Field_Rec> m(f);
        k = Key(k, Shape_Signature(m->Field_Type), Part(m->Field_Name), uint8_t(m->Bit_Width));
        f = m->Chain;
    }
    return k;
}

// The key under which a search looks for a node like r; false for nodes that no
// search can find (unshared wrappers, unknown element types, untagged enums ...).
bool Search_Key(const Type_Rec& r, uint64_t& key) {
    switch (r.Class) {
    case Ty_Pointer:
    case Ty_Fn_Pointer: key = Key(1, r.Class, Part(r.Ptr_To())); return true;
    case Ty_Array:
        if (r.Elem_Type() == Nil_Handle) return false;
        key = Key(2, Part(r.Elem_Type()), r.Elem_Count(), Part(r.Dim_Str()));
        return true;
    case Ty_Storage:
        if (r.Q_Kind() != Qk_Typedef || r.Q_Type() == Nil_Handle) return false;
        key = Key(3, Part(r.Q_Type()));
        return true;
    case Ty_Int_Const: key = Key(4, uint32_t(r.I_Value()), Part(r.I_Name())); return true;
    case Ty_Struct:
    case Ty_Union:
        key = Empty_Tag(r.Tag()) ? Key(5, r.Class, Fields_Signature(r.Fields()))
                                 : Key(6, r.Class, Part(r.Tag()));
        return true;
    case Ty_Enum:
        if (Empty_Tag(r.Tag())) return false;
        key = Key(7, Part(r.Tag()));
        return true;
    case Ty_Function:
        if (!r.Sharable()) return false;
        key = Key(8, Part(r.Ret_Type()));
        return true;
    default: return false;
    }
}

// Files node h under the key of its present contents.
void File_Node(Node_H h, const Type_Rec& r) {
    uint64_t key;
    if (!Search_Key(r, key)) return;
    const size_t at = static_cast<size_t>(h.Index());
    St.Index[key].push_back(Indexed{at < St.Seq_Of.size() ? St.Seq_Of[at] : 0, h});
}

// The node nearest the head of probe's class list that is equal by the rule.
template <class Equal> Node_H Find_Shared(const Type_Rec& probe, Equal equal) {
    uint64_t key;
    if (!Search_Key(probe, key)) return Nil_Handle;
    const auto it = St.Index.find(key);
    if (it == St.Index.end()) return Nil_Handle;
    Node_H best = Nil_Handle;
    uint32_t best_seq = 0;
    for (const Indexed& e : it->second) {
        if (best != Nil_Handle && e.Seq <= best_seq) continue;
        const Rec_View<Type_Rec> r(e.Handle);
        if (r->Class == probe.Class && equal(*r)) {
            best = e.Handle;
            best_seq = e.Seq;
        }
    }
    return best;
}

// Puts node h on the front of its class list and files it for the searches.
void Link_Node(Node_H h, const Type_Rec& t) {
    St.Class_Head[t.Class] = h;
    const size_t at = static_cast<size_t>(h.Index());
    if (St.Seq_Of.size() <= at) St.Seq_Of.resize(at + 1, 0);
    St.Seq_Of[at] = St.Next_Seq++;
    File_Node(h, t);
}

// Stores t as a new node on the front of its class list.
Node_H Push_New(Type_Rec t) {
    t.Chain = St.Class_Head[t.Class];
    Node_H h = storage::New_Rec(t);
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    Link_Node(h, t);
    return h;
}

// A shared node handed out again must get a Pascal type name; it is written only
// when that changes it.
Node_H Reuse(Node_H h) {
    if (!Rec_View<Type_Rec>(h)->Needs_Name) Rec_Edit<Type_Rec>(h)->Needs_Name = 1;
    return h;
}

// Struct and union share their search: by tag, or for untagged ones by members.
Node_H Mk_Aggregate(uint8_t cls, Str_H tag, Node_H fields) {
    Type_Rec t;
    t.Class = cls;
    t.Set_Tag(tag);
    t.Set_Fields(fields);
    const bool untagged = Empty_Tag(tag);
    const Node_H h = Find_Shared(t, [&](const Type_Rec& r) {
        return untagged ? Empty_Tag(r.Tag()) && Same_Fields(fields, r.Fields()) : r.Tag() == tag;
    });
    const Node_H a = h == Nil_Handle ? Push_New(t) : h;
    if (h != Nil_Handle) {
        Reuse(h);
        // A later definition completes an earlier reference.
        if (fields != Nil_Handle && fields != Rec_View<Type_Rec>(h)->Fields())
            Rec_Edit<Type_Rec>(h)->Set_Fields(fields);
    }
    if (base::Lp64() && fields != Nil_Handle) {
        Note_Struct_Pack(a);
        if (Reading_Main_File()) Mark_Main_Type(a);
    }
    return a;
}

} // namespace

Node_H New_Type_Node() {
    Node_H h = storage::New_Rec(Type_Rec{});
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    return h;
}

void Push_Class_List(Node_H h) {
    Rec_Edit<Type_Rec> t(h);
    if (t->Class >= Class_Lists) return;
    t->Chain = St.Class_Head[t->Class];
    Link_Node(h, *t);
}

Node_H Class_Head(uint8_t cls) {
    return cls < Class_Lists ? St.Class_Head[cls] : Nil_Handle;
}

Node_H Mk_Class(uint8_t q_kind, Node_H q_type) {
    const uint8_t cls = q_kind == Qk_Const      ? Ty_Const
                        : q_kind == Qk_Volatile ? Ty_Volatile
                                                : Ty_Storage;
    // Only typedef wrappers of a known type are shared; the found node keeps its
    // Needs_Name.
    Type_Rec t;
    t.Class = cls;
    t.Set_Q_Type(q_type);
    t.Set_Q_Kind(q_kind);
    if (q_kind == Qk_Typedef && q_type != Nil_Handle) {
        const Node_H h = Find_Shared(
            t, [&](const Type_Rec& r) { return r.Q_Kind() == q_kind && r.Q_Type() == q_type; });
        if (h != Nil_Handle) return h;
    }
    return Push_New(t);
}

Node_H Base_Type(uint8_t cls, uint8_t size, bool is_signed) {
    if (cls < Ty_Char || cls > Ty_Floating) return Nil_Handle;
    if (size > 2 && !(cls == Ty_Integer && size <= Size_Bool)) return Nil_Handle;
    // _Bool is unsigned only.
    if (size == Size_Bool) is_signed = false;
    Node_H& h = St.Base_Table[cls][size][is_signed ? 1 : 0];
    // long long and _Bool are made when first asked for, so that a program without
    // them has the nodes it always had.
    if (h == Nil_Handle) {
        Type_Rec t;
        t.Class = cls;
        t.Set_Base(size, is_signed);
        t.Needs_Name = 1;
        h = Push_New(t);
    }
    return h;
}

Node_H Mk_Ptr(Node_H t) {
    const uint8_t tc = Type_Class(t);
    const uint8_t cls = tc == Ty_Function ? Ty_Fn_Pointer : Ty_Pointer;
    Type_Rec r;
    r.Class = cls;
    r.Set_Ptr_To(t);
    r.Needs_Name = tc == Ty_Array ? 1 : 0;
    Node_H p = Find_Shared(r, [t](const Type_Rec& x) { return x.Ptr_To() == t; });
    p = p == Nil_Handle ? Push_New(r) : Reuse(p);
    // Every pointer to an object type has its open array (Pascal indexes through it).
    if (t != Nil_Handle && tc != Ty_Array && tc != Ty_Function && tc != Ty_Void) Mk_Array(t, 0, Nil_Str);
    return p;
}

Node_H Mk_Array(Node_H elem, uint32_t count, Str_H dim_str) {
    const uint8_t ec = Type_Class(elem);
    if (ec == Ty_Void) return Mk_Ptr(elem);
    if (ec == Ty_Function) elem = Mk_Ptr(elem);
    Type_Rec r;
    r.Class = Ty_Array;
    r.Set_Elem_Type(elem);
    r.Set_Dim_Str(dim_str);
    r.Set_Elem_Count(count);
    r.Needs_Name = count == 1 ? 1 : 0;
    // Arrays of the unknown type are not searched (Search_Key has no key for them).
    Node_H a = Find_Shared(r, [&](const Type_Rec& x) {
        return x.Elem_Type() == elem && x.Elem_Count() == count && x.Dim_Str() == dim_str;
    });
    a = a == Nil_Handle ? Push_New(r) : Reuse(a);
    if (count == 0 && elem != Nil_Handle) Mk_Ptr(a);
    return a;
}

Node_H Mk_Funcp(Node_H ret, Node_H plist, bool variadic) {
    Type_Rec r;
    r.Class = Ty_Function;
    r.Set_Ret_Type(ret);
    r.Set_PList(plist);
    r.Set_Sharable(true);
    r.Set_Variadic(variadic);
    const Node_H h = Find_Shared(r, [&](const Type_Rec& x) {
        return x.Sharable() && x.Ret_Type() == ret && x.Variadic() == variadic &&
               Same_Params(plist, x.PList());
    });
    return h == Nil_Handle ? Push_New(r) : Reuse(h);
}

Node_H Mk_Func_Type(Node_H ret) {
    return Mk_Funcp(ret, Nil_Handle);
}

void Copy_Fn_Type(Node_H v) {
    const Node_H vt = storage::Rec_View<storage::Var_Rec>(v)->Vtype;
    const Node_H f = Unclassify(vt);
    const Rec_View<Type_Rec> fr(f);
    if (fr->Class != Ty_Function || !fr->Sharable()) return;
    Type_Rec r;
    r.Class = Ty_Function;
    r.Set_Ret_Type(fr->Ret_Type());
    r.Set_PList(fr->PList());
    r.Set_Sharable(false);
    r.Set_Variadic(fr->Variadic());
    const Node_H n = Push_New(r);
    if (vt == f) {
        storage::Edit_Rec<storage::Var_Rec>(v, [n](storage::Var_Rec& x) { x.Vtype = n; });
        return;
    }
    // The last wrapper above the function takes the copy.
    for (Node_H w = vt; w != Nil_Handle;) {
        const Rec_View<Type_Rec> wr(w);
        if (!Is_Wrapper_Class(wr->Class)) return;
        if (wr->Q_Type() == f) {
            Rec_Edit<Type_Rec>(w)->Set_Q_Type(n);
            File_Node(w, *wr); // a typedef wrapper is now found by its new type
            return;
        }
        w = wr->Q_Type();
    }
}

Node_H Mk_Struct(Str_H tag, Node_H fields) {
    return Mk_Aggregate(Ty_Struct, tag, fields);
}

Node_H Mk_Union(Str_H tag, Node_H fields) {
    return Mk_Aggregate(Ty_Union, tag, fields);
}

Node_H Mk_Enum(Str_H tag, uint32_t enum_list) {
    Type_Rec r;
    r.Class = Ty_Enum;
    r.Set_Tag(tag);
    r.Set_Enum_List(enum_list);
    // An untagged enum never matches (Search_Key has no key for it).
    Node_H e = Find_Shared(r, [&](const Type_Rec& x) {
        return x.Tag() == tag && (x.Enum_List() == enum_list || x.Enum_List() == 0);
    });
    if (e == Nil_Handle) {
        e = Push_New(r);
    } else {
        Reuse(e);
        if (Rec_View<Type_Rec>(e)->Enum_List() != enum_list)
            Rec_Edit<Type_Rec>(e)->Set_Enum_List(enum_list);
    }
    // The enumerators learn their enum once, when the first one does not know it yet.
    if (enum_list != 0 && Vlist_Var(enum_list) != Nil_Handle) {
        const Node_H first =
            Unclassify(storage::Rec_View<storage::Var_Rec>(Vlist_Var(enum_list))->Vtype);
        const Rec_View<Type_Rec> fr(first);
        if (fr->Class == Ty_Enum_Const && fr->Enum_Type() == Nil_Handle) {
            for (uint32_t c = enum_list; c != 0; c = Vlist_Next(c)) {
                if (Vlist_Var(c) == Nil_Handle) continue;
                const Node_H k =
                    Unclassify(storage::Rec_View<storage::Var_Rec>(Vlist_Var(c))->Vtype);
                if (Rec_View<Type_Rec>(k)->Class != Ty_Enum_Const) continue;
                Rec_Edit<Type_Rec>(k)->Set_Enum_Type(e);
            }
        }
    }
    return e;
}

Node_H Mk_Field(Str_H name, Node_H declarator) {
    storage::Field_Rec f;
    f.Field_Name = name;
    f.Field_Type = Build_Type(declarator, Cur_Type());
    Node_H h = storage::New_Rec(f);
    if (h == storage::Nil_Handle) base::Out_Of_Nodes();
    return h;
}

void Add_Member(Node_H agg, Node_H f) {
    // An untagged aggregate is filed by its members, so it is filed again under
    // the new list (the old entry is only a stale one).
    Rec_Edit<Type_Rec> a(agg);
    storage::Rec_Edit<storage::Field_Rec>(f)->Chain = a->Fields();
    a->Set_Fields(f);
    if (Empty_Tag(a->Tag())) File_Node(agg, *a);
}

Node_H Mk_Econst(int32_t value) {
    Type_Rec r;
    r.Class = Ty_Enum_Const;
    r.Set_Enum_Type(Nil_Handle);
    r.Set_E_Value(value);
    return Push_New(r);
}

Node_H Mk_Iconst(int32_t value, Str_H name) {
    Type_Rec r;
    r.Class = Ty_Int_Const;
    r.Set_I_Name(name);
    r.Set_I_Value(value);
    const Node_H h = Find_Shared(
        r, [&](const Type_Rec& x) { return x.I_Value() == value && x.I_Name() == name; });
    return h == Nil_Handle ? Push_New(r) : h;
}

Node_H Build_Type(Node_H d, Node_H b) {
    if (d == Nil_Handle) return b;
    if (b == Nil_Handle) return d;
    const Rec_View<Type_Rec> br(b);
    const Rec_View<Type_Rec> dr(d);
    // A qualifier of a function's specifiers qualifies what it returns (const char
    // *f(void) returns a pointer to const char); a storage class stays outside.
    const bool qualifier = br->Class == Ty_Const || br->Class == Ty_Volatile;
    if (Is_Wrapper_Class(br->Class) && !(qualifier && dr->Class == Ty_Function))
        return Mk_Class(br->Q_Kind(), Build_Type(d, br->Q_Type()));
    if (Is_Wrapper_Class(dr->Class)) return Mk_Class(dr->Q_Kind(), Build_Type(dr->Q_Type(), b));
    switch (dr->Class) {
    case Ty_Pointer:
    case Ty_Fn_Pointer: return Mk_Ptr(Build_Type(dr->Ptr_To(), b));
    case Ty_Array: return Mk_Array(Build_Type(dr->Elem_Type(), b), dr->Elem_Count(), dr->Dim_Str());
    case Ty_Function: return Mk_Funcp(Build_Type(dr->Ret_Type(), b), dr->PList(), dr->Variadic());
    default: return d;
    }
}

Node_H Merge_Specs(Node_H a, Node_H b) {
    if (a == Nil_Handle) return b;
    if (b == Nil_Handle) return a;
    const Rec_View<Type_Rec> ar(a);
    if (Is_Wrapper_Class(ar->Class)) return Mk_Class(ar->Q_Kind(), Merge_Specs(ar->Q_Type(), b));
    const Rec_View<Type_Rec> br(b);
    if (Is_Wrapper_Class(br->Class)) return Mk_Class(br->Q_Kind(), Merge_Specs(a, br->Q_Type()));
    // Size and signedness exist only on the base classes; any other pair does not
    // combine.
    const bool b_base = br->Class >= Ty_Char && br->Class <= Ty_Floating;
    // Under LP64 a char written signed or unsigned is a number, apart from plain char.
    const uint8_t char_size = base::Lp64() ? 0 : 1;
    switch (ar->Class) {
    case Ty_Char:
        return b_base ? Base_Type(Ty_Char, br->Class == Ty_Integer ? char_size : 1, br->Signed())
                      : Nil_Handle;
    case Ty_Floating: return b_base ? Base_Type(Ty_Floating, br->Size_Code(), true) : Nil_Handle;
    case Ty_Integer: {
        if (br->Class == Ty_Char) return Base_Type(Ty_Char, char_size, ar->Signed());
        if (br->Class == Ty_Floating) return Base_Type(Ty_Floating, ar->Size_Code(), true);
        if (br->Class != Ty_Integer) return Nil_Handle;
        // _Bool takes no other specifier.
        if (ar->Size_Code() == Size_Bool || br->Size_Code() == Size_Bool) return Nil_Handle;
        // int, signed and unsigned carry the size code of plain int: the other
        // specifier decides the size.
        const uint8_t plain = base::Lp64() ? 1 : base::Int_Is_Long() ? 2 : 0;
        const uint8_t size = ar->Size_Code() == plain ? br->Size_Code() : ar->Size_Code();
        return Base_Type(Ty_Integer, size, ar->Signed() && br->Signed());
    }
    default: return Nil_Handle;
    }
}

Node_H Complete_Nil_Wrapper(Node_H t) {
    for (Node_H h = t; h != Nil_Handle;) {
        const Rec_View<Type_Rec> r(h);
        if (!Is_Wrapper_Class(r->Class)) break;
        if (r->Q_Type() == Nil_Handle) {
            Rec_Edit<Type_Rec>(h)->Set_Q_Type(St.Known.Int_Type);
            File_Node(h, *r); // a typedef wrapper is now found as one of int
            break;
        }
        h = r->Q_Type();
    }
    return t;
}

const Known_Types& Known() {
    return St.Known;
}

void Init_Types() {
    for (Node_H& h : St.Class_Head)
        h = Nil_Handle;
    for (auto& by_size : St.Base_Table)
        for (auto& by_sign : by_size)
            for (Node_H& h : by_sign)
                h = Nil_Handle;
    St.Known = Known_Types{};
    St.Index.clear();
    St.Seq_Of.clear();
    St.Next_Seq = 1;
    for (uint8_t cls = Ty_Char; cls <= Ty_Floating; ++cls) {
        for (int sign = 0; sign <= 1; ++sign) {
            for (uint8_t size = 0; size <= 2; ++size) {
                Type_Rec t;
                t.Class = cls;
                t.Set_Base(size, sign == 1);
                t.Needs_Name = 1;
                St.Base_Table[cls][size][sign] = Push_New(t);
            }
        }
    }
    // Plain int and unsigned are the short or the long nodes, by the int size; the
    // nodes made for size code 1 stay on the class list only. Under LP64 int is a
    // size of its own, between short and long.
    if (base::Lp64()) return;
    const int int_size = base::Int_Is_Long() ? 2 : 0;
    for (int sign = 0; sign <= 1; ++sign)
        St.Base_Table[Ty_Integer][1][sign] = St.Base_Table[Ty_Integer][int_size][sign];
}

void Init_Types_Late() {
    Known_Types& k = St.Known;
    k.Int_Type = Base_Type(Ty_Integer, 1, true);
    k.Short_Type = Base_Type(Ty_Integer, 0, true);
    k.Ushort_Type = Base_Type(Ty_Integer, 0, false);
    k.Long_Type = Base_Type(Ty_Integer, 2, true);
    k.Ulong_Type = Base_Type(Ty_Integer, 2, false);
    k.Uint_Type = Base_Type(Ty_Integer, 1, false);
    k.Char_Type = Base_Type(Ty_Char, 1, base::Opt().Char_Signed);
    k.Float_Type = Base_Type(Ty_Floating, 0, true);
    k.Double_Type = Base_Type(Ty_Floating, 1, true);
    k.Ldouble_Type = Base_Type(Ty_Floating, 2, true);
    k.Any_Array_Type = Mk_Array(Nil_Handle, 0, Nil_Str);
    k.Void_Ptr_Type = Mk_Ptr(Nil_Handle);
    k.Char_Ptr_Type = Mk_Ptr(k.Char_Type);
    k.Any_Fn_Type = Mk_Func_Type(Nil_Handle);
    k.Fn_Ptr_Type = Mk_Ptr(k.Any_Fn_Type);
    Type_Rec v; // class void
    k.Void_Type = Push_New(v);
}

} // namespace semantic
