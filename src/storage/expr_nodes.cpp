#include "storage/expr_nodes.h"

#include "platform/memory.h"
#include "storage/index_store.h"

namespace storage {

Expr_Arena Expr_St;

namespace {

Expr_Arena& St = Expr_St;
constexpr int32_t Expr_Node_Cost = 16;

} // namespace

int64_t Expr_Node::Const_Value() const {
    switch (Const_Size()) {
    case Const_Int: return static_cast<int16_t>(static_cast<uint16_t>(Right.Index()));
    case Const_Uint: return static_cast<uint16_t>(Right.Index());
    case Const_Long: return static_cast<int32_t>(Right.Index());
    case Const_Llong:
    case Const_Ullong:
        return Right.Index() < St.Wide.size() ? static_cast<int64_t>(St.Wide[Right.Index()]) : 0;
    default: return Right.Index();
    }
}

void Expr_Node::Set_Const(uint8_t size, int64_t value) {
    Left = Expr_H{size};
    if (size == Const_Llong || size == Const_Ullong) {
        const auto bits = static_cast<uint64_t>(value);
        auto [at, fresh] = St.Wide_Index.try_emplace(bits, static_cast<uint32_t>(St.Wide.size()));
        if (fresh) St.Wide.push_back(bits);
        Right = Expr_H{at->second};
        return;
    }
    const uint32_t bits = static_cast<uint32_t>(static_cast<uint64_t>(value));
    Right = Expr_H{size <= Const_Uint ? (bits & 0xFFFFu) : bits};
}

void Init_Expr_Nodes() {
    St = Expr_Arena{};
}

Expr_H Get_Node() {
    // Nodes model the DOS heap: each one taken from fresh memory is charged to the
    // memory budget at the 16 bytes a node took there. The host gives the memory, so
    // a budget used up only shows in the figures.
    if (!St.Nodes.Has_Free()) platform::Mem_Charge(Expr_Node_Cost);
    const Expr_H n{St.Nodes.Make()};
    Node(n).Alloc_Link = St.Head;
    St.Head = n;
    return n;
}

bool Node_Live(Expr_H n) {
    return St.Nodes.Live(n.Index());
}

void Set_Release_Mark() {
    St.Mark = St.Head;
}

void Clear_Release_Mark() {
    St.Mark = Nil_Node;
}

void Free_Nodes() {
    if (St.Depth > 0) return;
    Expr_H n = St.Head;
    // A chain that does not reach the mark ends at nil or at a node already free.
    while (n != St.Mark && Node_Live(n)) {
        const Expr_H next = Node(n).Alloc_Link;
        St.Nodes.Drop(n.Index());
        n = next;
    }
    St.Head = St.Mark;
}

Expr_H Alloc_Head() {
    return St.Head;
}

void Enter_Context() {
    ++St.Depth;
}

void Leave_Context() {
    if (St.Depth > 0) --St.Depth;
}

int Context_Depth() {
    return St.Depth;
}

uint32_t Nodes_In_Use() {
    return St.Nodes.In_Use();
}

uint32_t Nodes_Made() {
    return St.Nodes.Slots();
}

} // namespace storage
