#include "semantic/designators.h"

#include <memory>
#include <string>
#include <vector>

#include "base/codes.h"
#include "base/diagnostics.h"
#include "base/pass.h"
#include "semantic/const_fold.h"
#include "semantic/expr_trees.h"
#include "semantic/init_make.h"
#include "semantic/initializers.h"
#include "semantic/types.h"
#include "storage/expr_nodes.h"
#include "storage/node_records.h"
#include "storage/string_store.h"

namespace semantic {
namespace {

using storage::Nil_Node;
using storage::Node;

uint8_t Op(Expr_H n) {
    return n == Nil_Node ? uint8_t{0} : Node(n).Op;
}

bool Is_List(Expr_H n) {
    return Op(n) == base::Op_Init_Cell;
}

bool Is_Aggregate(Node_H t) {
    return Is_Aggregate_Class(Type_Class(t));
}

// A designation anywhere in the list and its braced elements.
bool Has_Designation(Expr_H list) {
    for (Expr_H c = list; Is_List(c); c = Node(c).Right) {
        const Expr_H e = Node(c).Left;
        if (Op(e) == base::Op_Designation || (Is_List(e) && Has_Designation(e))) return true;
    }
    return false;
}

// Reported once, in the pass that writes the Pascal.
bool Refuse(const std::string& why) {
    if (base::In_Pass(base::Pass::III)) base::Report_Error(base::Err::III, why);
    return false;
}

// An aggregate being filled: one slot per member or element placed so far.
struct Aggregate;
struct Slot {
    Expr_H Value = Nil_Node;        // the element's initializer, nil when left out
    std::unique_ptr<Aggregate> Inner; // or the aggregate it is filled as
};
struct Aggregate {
    Node_H Type;
    std::vector<Slot> Slots;
};

// The type of member or element i of the aggregate t; -1 past its end.
Node_H Member_Type(Node_H t, size_t i) {
    const storage::Rec_View<storage::Type_Rec> r(Unclassify(t));
    if (r->Class == Ty_Array)
        return r->Elem_Count() == 0 || i < r->Elem_Count() ? r->Elem_Type() : Nil_Handle;
    size_t k = 0;
    for (Node_H f = r->Fields(); f != Nil_Handle;
         f = storage::Rec_View<storage::Field_Rec>(f)->Chain, ++k)
        if (k == i) return storage::Rec_View<storage::Field_Rec>(f)->Field_Type;
    return Nil_Handle;
}

bool Fill(Aggregate& a, Expr_H list);

// The position a designator names in the aggregate a, and the designators that go on
// from there (rest): those after d, or d itself again for a member of an anonymous
// member, which d designates inside it.
bool Designated_Position(const Aggregate& a, Expr_H d, size_t& pos, Expr_H& rest) {
    const storage::Rec_View<storage::Type_Rec> r(Unclassify(a.Type));
    rest = Node(d).Right;
    if (Op(d) == base::Op_Member_Designator) {
        const Str_H name = Node(d).Leaf_Str();
        if (r->Class != Ty_Struct && r->Class != Ty_Union)
            return Refuse("Member designator ." + storage::Str_To_Text(name) +
                          " for an object that is no struct or union");
        const std::vector<Node_H> via = Anonymous_Path(a.Type, name);
        if (!via.empty()) rest = d;
        size_t k = 0;
        for (Node_H f = r->Fields(); f != Nil_Handle;
             f = storage::Rec_View<storage::Field_Rec>(f)->Chain, ++k) {
            const storage::Rec_View<storage::Field_Rec> fr(f);
            if (via.empty() ? fr->Bit_Width == storage::Anonymous_Member ||
                                  !storage::Str_Equal(fr->Field_Name, name)
                            : f != via.front())
                continue;
            pos = k;
            return true;
        }
        return Refuse("Designator ." + storage::Str_To_Text(name) + " names no member");
    }
    if (r->Class != Ty_Array) return Refuse("Index designator for an object that is no array");
    int32_t index = 0;
    if (!Fold_Const_Tree(Node(d).Left, index)) return Refuse("Designator index is not constant");
    if (index < 0 || (r->Elem_Count() != 0 && static_cast<uint32_t>(index) >= r->Elem_Count()))
        return Refuse("Designator index [" + std::to_string(index) + "] lies outside the array");
    pos = static_cast<size_t>(index);
    return true;
}

// Places value at pos of a, through the designators from rest on.
bool Put(Aggregate& a, size_t pos, Expr_H rest, Expr_H value) {
    const Node_H t = Member_Type(a.Type, pos);
    if (t == Nil_Handle) return true; // beyond the members: dropped, as C drops it
    if (a.Slots.size() <= pos) a.Slots.resize(pos + 1);
    // A union holds the member initialized last.
    if (Type_Class(a.Type) == Ty_Union)
        for (size_t i = 0; i < a.Slots.size(); ++i)
            if (i != pos) a.Slots[i] = Slot{};
    Slot& s = a.Slots[pos];
    if (rest == Nil_Node) {
        s.Inner.reset();
        s.Value = Nil_Node;
        if (Is_Aggregate(t) && Is_List(value) && Has_Designation(value)) {
            s.Inner = std::make_unique<Aggregate>(Aggregate{t, {}});
            return Fill(*s.Inner, value);
        }
        if (Is_Aggregate(t) && !Takes_One_Cell(t, value))
            return Refuse("An aggregate in a designated initializer needs its own braces");
        s.Value = value;
        return true;
    }
    if (!Is_Aggregate(t)) return Refuse("Designator for a member that is no struct, union or array");
    if (!s.Inner) {
        s.Inner = std::make_unique<Aggregate>(Aggregate{t, {}});
        // What an earlier element gave the aggregate stays where it is not designated.
        if (Is_List(s.Value) && !Fill(*s.Inner, s.Value)) return false;
        s.Value = Nil_Node;
    }
    size_t inner = 0;
    Expr_H after = Nil_Node;
    if (!Designated_Position(*s.Inner, rest, inner, after)) return false;
    return Put(*s.Inner, inner, after, value);
}

bool Fill(Aggregate& a, Expr_H list) {
    size_t pos = 0;
    for (Expr_H c = list; Is_List(c); c = Node(c).Right, ++pos) {
        const Expr_H e = Node(c).Left;
        if (Op(e) == base::Op_Designation) {
            Expr_H rest = Nil_Node;
            if (!Designated_Position(a, Node(e).Left, pos, rest) ||
                !Put(a, pos, rest, Node(e).Right))
                return false;
            continue;
        }
        // A positional element goes on after the one before it; a union takes only
        // one, which C drops after the first or after a designated member.
        if (Type_Class(a.Type) == Ty_Union && pos > 0) continue;
        if (!Put(a, pos, Nil_Node, e)) return false;
    }
    return true;
}

Expr_H Mk_Node(uint8_t op, Expr_H left, Expr_H right) {
    const Expr_H n = storage::Get_Node();
    Node(n).Op = op;
    Node(n).Left = left;
    Node(n).Right = right;
    return n;
}

// The positional list of the aggregate: an element left out is 0, an aggregate one
// a list of one 0 (the printers fill the rest of it with zeros). A union whose value
// is for a member other than the first is the list of one designation of that
// member by its position ([k] = value), which Union_Member reads.
Expr_H Emit(const Aggregate& a) {
    if (Type_Class(a.Type) == Ty_Union)
        for (size_t i = 1; i < a.Slots.size(); ++i) {
            const Slot& s = a.Slots[i];
            const Expr_H value = s.Inner ? Emit(*s.Inner) : s.Value;
            if (value == Nil_Node) continue;
            const Expr_H at = Mk_Index_Designator(Mk_Int_Const(static_cast<int32_t>(i)), Nil_Node);
            return Mk_Init_Tree(Mk_Designation(at, value), Nil_Node);
        }
    Expr_H list = Nil_Node;
    for (size_t i = a.Slots.size(); i-- > 0;) {
        const Slot& s = a.Slots[i];
        Expr_H e = s.Inner ? Emit(*s.Inner) : s.Value;
        if (e == Nil_Node) {
            e = Mk_Int_Const(0);
            if (Is_Aggregate(Member_Type(a.Type, i))) e = Mk_Init_Tree(e, Nil_Node);
        }
        list = Mk_Init_Tree(e, list);
    }
    // An aggregate with nothing placed in it is all zeros.
    return list != Nil_Node ? list : Mk_Init_Tree(Mk_Int_Const(0), Nil_Node);
}

} // namespace

Expr_H Mk_Designation(Expr_H designators, Expr_H value) {
    return Mk_Node(base::Op_Designation, designators, value);
}

Expr_H Mk_Member_Designator(Str_H name, Expr_H next) {
    const Expr_H n = Mk_Node(base::Op_Member_Designator, Nil_Node, next);
    Node(n).Set_Leaf_Str(name);
    return n;
}

Expr_H Mk_Index_Designator(Expr_H index, Expr_H next) {
    return Mk_Node(base::Op_Index_Designator, index, next);
}

Expr_H Append_Designator(Expr_H chain, Expr_H d) {
    if (chain == Nil_Node) return d;
    Expr_H last = chain;
    while (Node(last).Right != Nil_Node)
        last = Node(last).Right;
    Node(last).Right = d;
    return chain;
}

Node_H Union_Member(Node_H t, Expr_H cell, Expr_H& value) {
    const storage::Rec_View<storage::Type_Rec> r(Unclassify(t));
    value = Is_List(cell) ? Node(cell).Left : Nil_Node;
    int32_t k = 0;
    if (Op(value) == base::Op_Designation && Op(Node(value).Left) == base::Op_Index_Designator) {
        k = Const_Value(Node(Node(value).Left).Left, 0);
        value = Node(value).Right;
    }
    Node_H f = r->Fields();
    for (; f != Nil_Handle && k > 0; --k)
        f = storage::Rec_View<storage::Field_Rec>(f)->Chain;
    return f;
}

Expr_H Place_Designations(Node_H t, Expr_H init) {
    if (!Is_List(init) || !Has_Designation(init)) return init;
    if (!Is_Aggregate(t)) {
        Refuse("Designated initializer for an object that is no struct, union or array");
        return Nil_Node;
    }
    Aggregate a{t, {}};
    return Fill(a, init) ? Emit(a) : Nil_Node;
}

} // namespace semantic
