// The state of the declarations unit, shared by its files (specifiers, tags,
// parameters, labels) and by nothing else.
#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include "semantic/handle_names.h"

namespace semantic {

// A tag record renamed in Pass I: its tag text, and whether it was renamed because
// its tag was defined again with other members (else: beside a tag of another kind).
// A tag renamed inside a block is visible only in that block, which Level and
// Serial name (Scope_Serial).
struct Renamed_Tag {
    Str_H Text;
    bool Redefinition = false;
    int Level = 1;
    uint32_t Serial = 0;
};

struct Decl_State {
    Node_H Cur;                // Cur_Type
    std::vector<Node_H> Saved; // the specifier stack, top last
    // Tags given a name of their own ("s_1" for a second `struct s` with other
    // members, or a `union s` beside a `struct s`), by the Unique_Id of their tag
    // record, which is the same in every pass: the interned tag text.
    std::map<int32_t, Renamed_Tag> Renamed_Tags;
};

Decl_State& Decls();

} // namespace semantic
