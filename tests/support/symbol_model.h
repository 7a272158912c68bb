// Pieces the model fixtures share: the symbol model started on a fresh node store
// as at start-up, interned names, and named types and member chains made inside
// the node store.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/pass.h"
#include "semantic/init_make.h"
#include "semantic/types.h"
#include "semantic/variables.h"
#include "semantic/xref.h"
#include "storage/ident_table.h"
#include "storage/node_records.h"
#include "storage/node_store.h"
#include "storage/string_store.h"

using namespace storage::handles;

namespace zarv_test {

// Starts a node store (the store's start-up done before) with the string store,
// the identifier table, the cross-references and Init_Make, in Pass I, under the
// options set so far. False when the store does not start.
[[nodiscard]] inline bool Start_Symbols() {
    if (!storage::Start_Memman("Zarv_Sw", 4500, 32000)) return false;
    storage::Str_Init();
    storage::Hash_Init();
    base::Init_Pass();
    semantic::Init_Xref();
    semantic::Init_Make();
    return true;
}

// The interned string of a name, as the lexer hands it over.
inline Str_H Nm(std::string_view text) {
    return storage::Ident(storage::Intern_Text(text)).Name;
}

// Gives t and its shared typedef wrapper the Pascal name, as the generated type
// names of Pass I do; the wrapper is the typedef entry of the class-0 list.
// Returns the name's record.
inline Node_H Name_Type(Node_H t, std::string_view name) {
    const Node_H w = semantic::Mk_Class(semantic::Qk_Typedef, t);
    const Node_H n = semantic::New_Var(Nm(name), w);
    for (Node_H h : {t, w})
        storage::Edit_Rec<storage::Type_Rec>(h, [n](storage::Type_Rec& r) { r.Tdefname = n; });
    return n;
}

// One member record: its name (a string handle), type and bit width.
struct Member_Item {
    Str_H Name;
    Node_H Type;
    int8_t Width = -1;
};

// Member records chained in order through Chain; the first, or -1 for none.
inline Node_H Chain_Members(const std::vector<Member_Item>& ms) {
    Node_H first, last;
    for (const Member_Item& m : ms) {
        storage::Field_Rec f;
        f.Field_Name = m.Name;
        f.Field_Type = m.Type;
        f.Bit_Width = m.Width;
        const Node_H h = storage::New_Rec(f);
        if (last == Nil_Handle)
            first = h;
        else
            storage::Edit_Rec<storage::Field_Rec>(last,
                                                  [h](storage::Field_Rec& r) { r.Chain = h; });
        last = h;
    }
    return first;
}

} // namespace zarv_test
