// Cross-reference records (node kind 3): facts about an entity gathered in one pass
// and used in a later one, kept under the entity's Unique_Id, which is the same in
// every pass.
#pragma once
#include <cstdint>

#include "storage/node_records.h"
#include "semantic/handle_names.h"

namespace semantic {

using storage::Xfunc;
using storage::Xother;
using storage::Xpfcall;
using storage::Xpfset;

constexpr int Xref_Buckets = 101;

// The record of that kind for the entity of variable record v, made on first request.
Node_H Mk_Xref(uint8_t xkind, Node_H v);
// Adds (current Pascal line, w) to the line list of v's record of kind 2 or 3.
void Mk_Xline(uint8_t xkind, Node_H v, Node_H w);
// An assignment to the variable a of b (or -1): recorded when a is a function pointer.
void Check_Ptr_To_Fn(Node_H a, Node_H b);

// The record of that kind for the entity of v, or -1 when none has been made.
Node_H Find_Xref(uint8_t xkind, Node_H v);

// An entity declared in the translator's own headers is provided by the support
// unit under the Pascal spelling of its C name, so the types unit does not declare
// it. The mark is kept in the entity's kind-1 record, under its Unique_Id.
void Mark_Library(Node_H v);
bool Is_Library(Node_H v);

// The bucket an entity with Unique_Id u uses (0 to 100).
int Xref_Bucket(int32_t u);
// The heads of the global Xpfcall and Xpfset lists.
Node_H Xpf_List(uint8_t xkind);

// Start-up: empty buckets, empty global lists, the unnamed-parameter counter 1.
void Init_Xref();

} // namespace semantic
