// Index stores: records named by 32-bit indices, 0 for nil, for the stores that live
// on the ordinary heap (expression nodes, strings, identifier entries, token cells,
// macro records and their parts). Slot 0 is a scratch record that reads as a fresh
// one, so code may read through nil; an index past the end of the store can only be
// a stale or corrupt handle and ends the run as an internal-logic error. Freed slots
// are handed out again, the last freed first. A deque keeps references to records
// stable while new ones are made.
#pragma once
#include <cassert>
#include <cstdint>
#include <deque>
#include <vector>

namespace storage {

// Reports an index that names no slot of the store `what` and ends the run.
[[noreturn]] void Index_Fault(const char* what, uint32_t index);

template <class T> class Index_Store {
public:
    explicit Index_Store(const char* what) : What(what) {}

    // A freed slot if there is one, else a new slot; its record reset to T{}.
    uint32_t Make() {
        uint32_t i;
        if (!Free.empty()) {
            i = Free.back();
            Free.pop_back();
            Recs[i] = T{};
        } else {
            i = static_cast<uint32_t>(Recs.size());
            Recs.emplace_back();
            Flags.push_back(false);
        }
        Flags[i] = true;
        return i;
    }
    // Whether Make would reuse a freed slot rather than take new memory.
    bool Has_Free() const { return !Free.empty(); }

    // The record of slot i: nil gives the scratch record, reset first; a freed slot
    // gives what it held when it was freed.
    T& At(uint32_t i) {
        if (i == 0) {
            Recs[0] = T{};
            return Recs[0];
        }
        Check(i);
        return Recs[i];
    }
    // Ends the run unless i is nil or a slot the store has made.
    void Check(uint32_t i) const {
        assert(i < Recs.size() && "index past the end of its store");
        if (i >= Recs.size()) Index_Fault(What, i);
    }
    // Slot i is in use: made and not freed since. A question, so never a fault.
    bool Live(uint32_t i) const { return i != 0 && i < Recs.size() && Flags[i]; }

    // Frees slot i; nothing for nil or a slot already free. The record keeps its
    // contents until the slot is made again.
    void Drop(uint32_t i) {
        if (i == 0) return;
        Check(i);
        if (!Flags[i]) return;
        Flags[i] = false;
        Free.push_back(i);
    }

    uint32_t Slots() const { return static_cast<uint32_t>(Recs.size() - 1); } // fresh slots made
    uint32_t In_Use() const { return Slots() - static_cast<uint32_t>(Free.size()); }

private:
    const char* What;
    std::deque<T> Recs = std::deque<T>(1);
    std::vector<bool> Flags = std::vector<bool>(1, false);
    std::vector<uint32_t> Free;
};

} // namespace storage
