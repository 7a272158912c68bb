#include "semantic/declarations.h"

#include <vector>

namespace semantic {
namespace {

struct Decl_State {
    int16_t Cur = -1;
    std::vector<int16_t> Saved; // the specifier stack, top last
};
Decl_State Ds;

struct Vlist_Cell {
    uint32_t Next = 0;
    int16_t Var = -1;
};
struct Vlist_State {
    std::vector<Vlist_Cell> Cells{Vlist_Cell{}}; // cell 0 is the nil address
};
Vlist_State Vs;

} // namespace

// A plain value for now; the declaration actions fill in the specifier handling.
int16_t Cur_Type() {
    return Ds.Cur;
}

// A plain stack for now; the declaration actions fill in the cell free list.
void Push_Decl_Spec(int16_t t) {
    Ds.Saved.push_back(Ds.Cur);
    Ds.Cur = t;
}

// Restores the saved type; an unmatched pop leaves Cur_Type as it is (for now).
void Pop_Decl_Spec() {
    if (Ds.Saved.empty()) return;
    Ds.Cur = Ds.Saved.back();
    Ds.Saved.pop_back();
}

// Clears the specifier state; the declaration actions' start-up takes it over.
void Init_Decl_Specs() {
    Ds = Decl_State{};
}

// A growing cell table for now, never freed; the variables unit replaces it with
// its cells and their free list.
uint32_t Mk_Vlist(uint32_t next, int16_t v) {
    Vs.Cells.push_back(Vlist_Cell{next, v});
    return static_cast<uint32_t>(Vs.Cells.size() - 1);
}

// The cell's successor, 0 for nil or an unknown address (for now, as above).
uint32_t Vlist_Next(uint32_t cell) {
    return cell < Vs.Cells.size() ? Vs.Cells[cell].Next : 0;
}

// The cell's record, -1 for nil or an unknown address (for now, as above).
int16_t Vlist_Var(uint32_t cell) {
    return cell < Vs.Cells.size() ? Vs.Cells[cell].Var : -1;
}

} // namespace semantic
