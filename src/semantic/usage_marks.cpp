/*
 * Records how variables are used by switching single flags in their cross-reference records, with
 * every change going through one read, edit and write-back helper.
 */
#include "semantic/usage_marks.h"

#include "semantic/types.h"
#include "semantic/xref.h"
#include "storage/node_records.h"

namespace semantic {
namespace {

template <class F> void Edit_Marks(int16_t v, F&& change) {
    const int16_t x = Mk_Xref(Xother, v);
    // r is a local copy, so a change is lost unless Put_Xother stores it again.
    storage::Xother_Rec r = storage::Get_Xother(x);
    change(r);
    storage::Put_Xother(x, r);
}

} // namespace

void Could_Be_Bool(bool is_var, int16_t v) {
    if (!is_var || v == -1) return;
    const int16_t t = storage::Get_Var(v).Vtype;
    const uint8_t c = Type_Class(t);
    const bool may = !Has_Qualifier(Qk_Extern, t) && (c == Ty_Char || c == Ty_Integer);
    Edit_Marks(v, [may](storage::Xother_Rec& r) {
        r.Bool_Used = 1;
        // Only ever cleared here, never set, so an earlier Mark_Not_Bool still holds; an extern
        // int gets Bool_Used but loses Maybe_Bool.
        if (!may) r.Maybe_Bool = 0;
    });
}

void Mark_Not_Bool(bool is_var, int16_t v) {
    if (!is_var || v == -1) return;
    Edit_Marks(v, [](storage::Xother_Rec& r) { r.Maybe_Bool = 0; });
}

void Mark_Address_Used(bool is_var, int16_t v) {
    if (!is_var || v == -1) return;
    Edit_Marks(v, [](storage::Xother_Rec& r) { r.Address_Taken = 1; });
}

void Ptr_Arith(int16_t p) {
    if (p == -1) return;
    Edit_Marks(p, [](storage::Xother_Rec& r) { r.Ptr_Arith_Used = 1; });
}

int16_t Designated_Ptr(int16_t t, int16_t v) {
    // Given -1, Ptr_Arith returns at once, so callers need no pointer test.
    return Type_Class(t) == Ty_Pointer ? v : -1;
}

} // namespace semantic
