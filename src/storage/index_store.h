// Index stores: records named by 32-bit indices, 0 for nil, for the stores that live
// on the ordinary heap (expression nodes, strings, identifier entries, token cells,
// macro records and their parts). Slot 0 is a scratch record that reads as a fresh
// one, so code may read through nil; an index past the end of the store can only be
// a stale or corrupt handle and ends the run as an internal-logic error. Freed slots
// are handed out again, the last freed first. Records live in fixed chunks that
// never move, so references to records stay valid while new ones are made, and a
// lookup is a bounds check and two loads.
#pragma once
#include <cassert>
#include <cstdint>
#include <vector>

#include "storage/chunked_array.h"

namespace storage {

// Reports an index that names no slot of the store `what` and ends the run.
[[noreturn]] void Index_Fault(const char* what, uint32_t index);

template <class T> class Index_Store {
    struct Slot {
        T Rec{};
        bool Used = false;
    };

public:
    explicit Index_Store(const char* what) : What(what) { Table.Append(); }

    // A freed slot if there is one, else a new slot; its record reset to T{}.
    uint32_t Make() {
        uint32_t i;
        if (!Free.empty()) {
            i = Free.back();
            Free.pop_back();
            Table[i].Rec = T{};
        } else {
            i = Count();
            Table.Append();
        }
        Table[i].Used = true;
        return i;
    }
    // Whether Make would reuse a freed slot rather than take new memory.
    bool Has_Free() const { return !Free.empty(); }

    // The record of slot i: nil gives the scratch record, reset first; a freed slot
    // gives what it held when it was freed.
    T& At(uint32_t i) {
        if (i == 0) {
            T& r = Table[0].Rec;
            r = T{};
            return r;
        }
        Check(i);
        return Table[i].Rec;
    }
    // Ends the run unless i is nil or a slot the store has made.
    void Check(uint32_t i) const {
        assert(i < Count() && "index past the end of its store");
        if (i >= Count()) [[unlikely]]
            Index_Fault(What, i);
    }
    // The record of slot i while it is in use; null for nil and a freed slot. An
    // index the store never made ends the run.
    T* Live_Rec(uint32_t i) {
        if (i == 0) return nullptr;
        Check(i);
        Slot& s = Table[i];
        return s.Used ? &s.Rec : nullptr;
    }
    // Slot i is in use: made and not freed since. A question, so never a fault.
    bool Live(uint32_t i) const { return i != 0 && i < Count() && Table[i].Used; }

    // Frees slot i; nothing for nil or a slot already free. The record keeps its
    // contents until the slot is made again.
    void Drop(uint32_t i) {
        if (i == 0) return;
        Check(i);
        Slot& s = Table[i];
        if (!s.Used) return;
        s.Used = false;
        Free.push_back(i);
    }

    uint32_t Slots() const { return Count() - 1; } // fresh slots made
    uint32_t In_Use() const { return Slots() - static_cast<uint32_t>(Free.size()); }

private:
    uint32_t Count() const { return static_cast<uint32_t>(Table.size()); }

    const char* What;
    Chunked_Array<Slot, 10> Table; // slot 0, the scratch record, is always there
    std::vector<uint32_t> Free;
};

} // namespace storage
