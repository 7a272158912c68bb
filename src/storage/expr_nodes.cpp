#include "storage/expr_nodes.h"

#include <deque>
#include <new>
#include <vector>

#include "platform/memory.h"

namespace storage {
namespace {

struct Expr_Arena {
    std::deque<Expr_Node> Nodes = std::deque<Expr_Node>(1); // slot 0: scratch
    std::vector<bool> Live = std::vector<bool>(1, false);
    std::vector<uint32_t> Free;
    uint32_t Head = Nil_Node;
    uint32_t Mark = Nil_Node;
    int Depth = 0;
    uint32_t In_Use = 0;
};
Expr_Arena St;

} // namespace

int64_t Expr_Node::Const_Value() const {
    switch (Const_Size()) {
    case Const_Int: return static_cast<int16_t>(static_cast<uint16_t>(Right));
    case Const_Uint: return static_cast<uint16_t>(Right);
    case Const_Long: return static_cast<int32_t>(Right);
    default: return Right;
    }
}

void Expr_Node::Set_Const(uint8_t size, int64_t value) {
    Left = size;
    const uint32_t bits = static_cast<uint32_t>(static_cast<uint64_t>(value));
    Right = size <= Const_Uint ? (bits & 0xFFFFu) : bits;
}

void Init_Expr_Nodes() {
    St = Expr_Arena{};
}

uint32_t Get_Node() {
    uint32_t n;
    if (!St.Free.empty()) {
        n = St.Free.back();
        St.Free.pop_back();
    } else {
        // Nodes model the DOS heap: each new one is charged to the memory budget.
        if (!platform::Mem_Take(static_cast<int32_t>(sizeof(Expr_Node)))) throw std::bad_alloc();
        n = static_cast<uint32_t>(St.Nodes.size());
        St.Nodes.emplace_back();
        St.Live.push_back(false);
    }
    Expr_Node& e = St.Nodes[n];
    e = Expr_Node{};
    e.Alloc_Link = St.Head;
    St.Head = n;
    St.Live[n] = true;
    ++St.In_Use;
    return n;
}

Expr_Node& Node(uint32_t n) {
    if (n == Nil_Node || n >= St.Nodes.size()) {
        St.Nodes[0] = Expr_Node{};
        return St.Nodes[0];
    }
    return St.Nodes[n];
}

bool Node_Live(uint32_t n) {
    return n != Nil_Node && n < St.Nodes.size() && St.Live[n];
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
        const uint32_t next = St.Nodes[n].Alloc_Link;
        St.Live[n] = false;
        St.Free.push_back(n);
        --St.In_Use;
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
    return St.In_Use;
}

uint32_t Nodes_Made() {
    return static_cast<uint32_t>(St.Nodes.size() - 1);
}

} // namespace storage
