// Expression nodes: the short-lived records of expression trees and scanned
// constants, named by expression-node handles (Nil_Node). Every node is threaded on one
// allocation chain so that all nodes made since a mark can be freed at once; freed
// nodes are handed out again before new memory is taken.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/codes.h"
#include "storage/handles.h"
#include "storage/index_store.h"

namespace storage {

// Size codes of integer-constant leaves.
using base::Const_Int;
using base::Const_Long;
using base::Const_Uint;
using base::Const_Llong;
using base::Const_Ulong;
using base::Const_Ullong;

struct Expr_Node {
    Expr_H Alloc_Link; // the node allocated before this one
    Node_H N_Type;     // type handle, nil when unknown
    bool Side_Effect = false;
    uint8_t Op = 0;
    Expr_H Left;
    Expr_H Right;

    // Leaves keep their payload in the operand area instead of Left and Right.
    // Variable leaf (Op_Var_Leaf) and field leaf (Op_Field_Leaf): a record handle in Left.
    Node_H Leaf_Var() const { return Node_H{static_cast<int32_t>(Left.Index())}; }
    void Set_Leaf_Var(Node_H h) { Left = Expr_H{static_cast<uint32_t>(h.Index())}; }
    Node_H Leaf_Field() const { return Leaf_Var(); }
    void Set_Leaf_Field(Node_H h) { Set_Leaf_Var(h); }
    // String, floating and named-constant leaves (Op_String, Op_Float_Const,
    // Op_Named_Const): a string handle.
    Str_H Leaf_Str() const { return Str_H{Left.Index()}; }
    void Set_Leaf_Str(Str_H s) { Left = Expr_H{s.Index()}; }
    // Integer-constant leaves (Op_Int_Const, Op_Radix_Const, Op_Char_Const): a size code and a
    // value of 16 bits (sizes 0, 1), 32 bits (sizes 2, 3) or 64 bits (sizes 4, 5: long
    // long, kept in the arena), cut to that width when set.
    uint8_t Const_Size() const { return static_cast<uint8_t>(Left.Index() & 0xFFu); }
    int64_t Const_Value() const;
    void Set_Const(uint8_t size, int64_t value);
};
static_assert(sizeof(Expr_Node) == 20);

// Start-up: no node allocated, no release mark, context depth 0.
void Init_Expr_Nodes();

// A fresh node at the head of the chain: N_Type nil, no side effect, Op 0, no
// operands.
Expr_H Get_Node();
// The node's fields. Node(Nil_Node) is a scratch node that reads as a fresh one;
// an index the store never handed out ends the run as an internal-logic error.
// References stay valid while the node is allocated.
inline Expr_Node& Node(Expr_H n);
bool Node_Live(Expr_H n);

void Set_Release_Mark();   // the nodes allocated so far survive later releases
void Clear_Release_Mark(); // the next release frees everything
// Frees every node allocated since the release mark, newest first; does nothing
// while a loop or switch context is open.
void Free_Nodes();
Expr_H Alloc_Head();

// The loop-and-switch context depth, kept by the statement translator: open for
// loops keep their increment expression until the loop is closed.
void Enter_Context();
void Leave_Context();
int Context_Depth();

// Figures for tests and the benchmark.
uint32_t Nodes_In_Use();
uint32_t Nodes_Made(); // taken from fresh memory, not from the free list

// The arena's state. It is declared here only so that Node compiles inline at the
// caller (trees are walked node by node); nothing outside expr_nodes.cpp reads it.
struct Expr_Arena {
    Index_Store<Expr_Node> Nodes{"Node"};
    Expr_H Head;
    Expr_H Mark;
    int Depth = 0;
    // The values of 64-bit constants, which a leaf names by their index here; each
    // distinct value is kept once for the run.
    std::vector<uint64_t> Wide;
    std::unordered_map<uint64_t, uint32_t> Wide_Index;
};
extern Expr_Arena Expr_St;

inline Expr_Node& Node(Expr_H n) {
    return Expr_St.Nodes.At(n.Index());
}

} // namespace storage
