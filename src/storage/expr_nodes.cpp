#include "storage/expr_nodes.h"

#include <new>

#include "platform/memory.h"
#include "storage/index_store.h"

namespace storage {

Expr_Arena Expr_St;

namespace {

Expr_Arena& St = Expr_St;

} // namespace

int64_t Expr_Node::Const_Value() const {
    switch (Const_Size()) {
    case Const_Int: return static_cast<int16_t>(static_cast<uint16_t>(Right));
    case Const_Uint: return static_cast<uint16_t>(Right);
    case Const_Long: return static_cast<int32_t>(Right);
    case Const_Llong:
    case Const_Ullong:
        return Right < St.Wide.size() ? static_cast<int64_t>(St.Wide[Right]) : 0;
    default: return Right;
    }
}

void Expr_Node::Set_Const(uint8_t size, int64_t value) {
    Left = size;
    if (size == Const_Llong || size == Const_Ullong) {
        const auto bits = static_cast<uint64_t>(value);
        auto [at, fresh] = St.Wide_Index.try_emplace(bits, static_cast<uint32_t>(St.Wide.size()));
        if (fresh) St.Wide.push_back(bits);
        Right = at->second;
        return;
    }
    const uint32_t bits = static_cast<uint32_t>(static_cast<uint64_t>(value));
    Right = size <= Const_Uint ? (bits & 0xFFFFu) : bits;
}

void Init_Expr_Nodes() {
    St = Expr_Arena{};
}

uint32_t Get_Node() {
    // Nodes model the DOS heap: each one taken from fresh memory is charged to the
    // memory budget.
    if (!St.Nodes.Has_Free() && !platform::Mem_Take(static_cast<int32_t>(sizeof(Expr_Node))))
        throw std::bad_alloc();
    const uint32_t n = St.Nodes.Make();
    St.Nodes.At(n).Alloc_Link = St.Head;
    St.Head = n;
    return n;
}

bool Node_Live(uint32_t n) {
    return St.Nodes.Live(n);
}

void Set_Release_Mark() {
    St.Mark = St.Head;
}

void Clear_Release_Mark() {
    St.Mark = Nil_Node;
}

void Free_Nodes() {
    if (St.Depth > 0) return;
    uint32_t n = St.Head;
    // A chain that does not reach the mark ends at nil or at a node already free.
    while (n != St.Mark && Node_Live(n)) {
        const uint32_t next = St.Nodes.At(n).Alloc_Link;
        St.Nodes.Drop(n);
        n = next;
    }
    St.Head = St.Mark;
}

uint32_t Alloc_Head() {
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
