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

uint8_t Op(uint32_t n) {
    return n == Nil_Node ? uint8_t{0} : Node(n).Op;
}

bool Is_List(uint32_t n) {
    return Op(n) == base::Op_Init_Cell;
}

bool Is_Aggregate(int16_t t) {
    return Is_Aggregate_Class(Type_Class(t));
}

// A designation anywhere in the list and its braced elements.
bool Has_Designation(uint32_t list) {
    for (uint32_t c = list; Is_List(c); c = Node(c).Right) {
        const uint32_t e = Node(c).Left;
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
    uint32_t Value = Nil_Node;        // the element's initializer, nil when left out
    std::unique_ptr<Aggregate> Inner; // or the aggregate it is filled as
};
struct Aggregate {
    int16_t Type;
    std::vector<Slot> Slots;
};

// The type of member or element i of the aggregate t; -1 past its end.
int16_t Member_Type(int16_t t, size_t i) {
    const storage::Type_Rec r = storage::Get_Type(Unclassify(t));
    if (r.Class == Ty_Array)
        return r.Elem_Count() == 0 || i < r.Elem_Count() ? r.Elem_Type() : Nil_Type;
    // A union takes one value, for its first member.
    if (r.Class == Ty_Union && i > 0) return Nil_Type;
    size_t k = 0;
    for (int16_t f = r.Fields(); f != -1; f = storage::Get_Field(f).Chain, ++k)
        if (k == i) return storage::Get_Field(f).Field_Type;
    return Nil_Type;
}

bool Fill(Aggregate& a, uint32_t list);

// The position a designator names in the aggregate a, and the designators that go on
// from there (rest): those after d, or d itself again for a member of an anonymous
// member, which d designates inside it.
bool Designated_Position(const Aggregate& a, uint32_t d, size_t& pos, uint32_t& rest) {
    const storage::Type_Rec r = storage::Get_Type(Unclassify(a.Type));
    rest = Node(d).Right;
    if (Op(d) == base::Op_Member_Designator) {
        const uint32_t name = Node(d).Left;
        if (r.Class != Ty_Struct && r.Class != Ty_Union)
            return Refuse("Member designator ." + storage::Str_To_Text(name) +
                          " for an object that is no struct or union");
        const std::vector<int16_t> via = Anonymous_Path(a.Type, name);
        if (!via.empty()) rest = d;
        size_t k = 0;
        for (int16_t f = r.Fields(); f != -1; f = storage::Get_Field(f).Chain, ++k) {
            const storage::Field_Rec fr = storage::Get_Field(f);
            if (via.empty() ? fr.Bit_Width == storage::Anonymous_Member ||
                                  !storage::Str_Equal(fr.Field_Name, name)
                            : f != via.front())
                continue;
            if (r.Class == Ty_Union && k != 0)
                return Refuse("Designated union member ." + storage::Str_To_Text(name) +
                              " other than the first is not translated");
            pos = k;
            return true;
        }
        return Refuse("Designator ." + storage::Str_To_Text(name) + " names no member");
    }
    if (r.Class != Ty_Array) return Refuse("Index designator for an object that is no array");
    int32_t index = 0;
    if (!Fold_Const_Tree(Node(d).Left, index)) return Refuse("Designator index is not constant");
    if (index < 0 || (r.Elem_Count() != 0 && static_cast<uint32_t>(index) >= r.Elem_Count()))
        return Refuse("Designator index [" + std::to_string(index) + "] lies outside the array");
    pos = static_cast<size_t>(index);
    return true;
}

// Places value at pos of a, through the designators from rest on.
bool Put(Aggregate& a, size_t pos, uint32_t rest, uint32_t value) {
    const int16_t t = Member_Type(a.Type, pos);
    if (t == Nil_Type) return true; // beyond the members: dropped, as C drops it
    if (a.Slots.size() <= pos) a.Slots.resize(pos + 1);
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
    uint32_t after = Nil_Node;
    if (!Designated_Position(*s.Inner, rest, inner, after)) return false;
    return Put(*s.Inner, inner, after, value);
}

bool Fill(Aggregate& a, uint32_t list) {
    size_t pos = 0;
    for (uint32_t c = list; Is_List(c); c = Node(c).Right, ++pos) {
        const uint32_t e = Node(c).Left;
        if (Op(e) == base::Op_Designation) {
            uint32_t rest = Nil_Node;
            if (!Designated_Position(a, Node(e).Left, pos, rest) ||
                !Put(a, pos, rest, Node(e).Right))
                return false;
            continue;
        }
        // A positional element goes on after the one before it.
        if (!Put(a, pos, Nil_Node, e)) return false;
    }
    return true;
}

// The positional list of the aggregate: an element left out is 0, an aggregate one
// a list of one 0 (the printers fill the rest of it with zeros).
uint32_t Emit(const Aggregate& a) {
    uint32_t list = Nil_Node;
    for (size_t i = a.Slots.size(); i-- > 0;) {
        const Slot& s = a.Slots[i];
        uint32_t e = s.Inner ? Emit(*s.Inner) : s.Value;
        if (e == Nil_Node) {
            e = Mk_Int_Const(0);
            if (Is_Aggregate(Member_Type(a.Type, i))) e = Mk_Init_Tree(e, Nil_Node);
        }
        list = Mk_Init_Tree(e, list);
    }
    // An aggregate with nothing placed in it is all zeros.
    return list != Nil_Node ? list : Mk_Init_Tree(Mk_Int_Const(0), Nil_Node);
}

uint32_t Mk_Node(uint8_t op, uint32_t left, uint32_t right) {
    const uint32_t n = storage::Get_Node();
    Node(n).Op = op;
    Node(n).Left = left;
    Node(n).Right = right;
    return n;
}

} // namespace

uint32_t Mk_Designation(uint32_t designators, uint32_t value) {
    return Mk_Node(base::Op_Designation, designators, value);
}

uint32_t Mk_Member_Designator(uint32_t name, uint32_t next) {
    return Mk_Node(base::Op_Member_Designator, name, next);
}

uint32_t Mk_Index_Designator(uint32_t index, uint32_t next) {
    return Mk_Node(base::Op_Index_Designator, index, next);
}

uint32_t Append_Designator(uint32_t chain, uint32_t d) {
    if (chain == Nil_Node) return d;
    uint32_t last = chain;
    while (Node(last).Right != Nil_Node)
        last = Node(last).Right;
    Node(last).Right = d;
    return chain;
}

uint32_t Place_Designations(int16_t t, uint32_t init) {
    if (!Is_List(init) || !Has_Designation(init)) return init;
    if (!Is_Aggregate(t)) {
        Refuse("Designated initializer for an object that is no struct, union or array");
        return Nil_Node;
    }
    Aggregate a{t, {}};
    return Fill(a, init) ? Emit(a) : Nil_Node;
}

} // namespace semantic
