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
#include <memory>
#include <vector>

namespace storage {

// Reports an index that names no slot of the store `what` and ends the run.
[[noreturn]] void Index_Fault(const char* what, uint32_t index);

template <class T> class Index_Store {
    static constexpr uint32_t Chunk_Bits = 10;
    static constexpr uint32_t Chunk_Size = uint32_t{1} << Chunk_Bits;
    static constexpr uint32_t Chunk_Mask = Chunk_Size - 1;

    struct Slot {
        T Rec{};
        bool Used = false;
    };

public:
    explicit Index_Store(const char* what) : What(what) { Grow(); }

    // A freed slot if there is one, else a new slot; its record reset to T{}.
    uint32_t Make() {
        uint32_t i;
        if (!Free.empty()) {
            i = Free.back();
            Free.pop_back();
            Slot_At(i).Rec = T{};
        } else {
            i = Count;
            if ((i & Chunk_Mask) == 0) Grow();
            ++Count;
        }
        Slot_At(i).Used = true;
        return i;
    }
    // Whether Make would reuse a freed slot rather than take new memory.
    bool Has_Free() const { return !Free.empty(); }

    // The record of slot i: nil gives the scratch record, reset first; a freed slot
    // gives what it held when it was freed.
    T& At(uint32_t i) {
        if (i == 0) {
            T& r = Chunks[0][0].Rec;
            r = T{};
            return r;
        }
        Check(i);
        return Slot_At(i).Rec;
    }
    // Ends the run unless i is nil or a slot the store has made.
    void Check(uint32_t i) const {
        assert(i < Count && "index past the end of its store");
        if (i >= Count) [[unlikely]]
            Index_Fault(What, i);
    }
    // The record of slot i while it is in use; null for nil and a freed slot. An
    // index the store never made ends the run.
    T* Live_Rec(uint32_t i) {
        if (i == 0) return nullptr;
        Check(i);
        Slot& s = Slot_At(i);
        return s.Used ? &s.Rec : nullptr;
    }
    // Slot i is in use: made and not freed since. A question, so never a fault.
    bool Live(uint32_t i) const { return i != 0 && i < Count && Slot_At(i).Used; }

    // Frees slot i; nothing for nil or a slot already free. The record keeps its
    // contents until the slot is made again.
    void Drop(uint32_t i) {
        if (i == 0) return;
        Check(i);
        Slot& s = Slot_At(i);
        if (!s.Used) return;
        s.Used = false;
        Free.push_back(i);
    }

    uint32_t Slots() const { return Count - 1; } // fresh slots made
    uint32_t In_Use() const { return Slots() - static_cast<uint32_t>(Free.size()); }

private:
    Slot& Slot_At(uint32_t i) const { return Chunks[i >> Chunk_Bits][i & Chunk_Mask]; }
    void Grow() { Chunks.push_back(std::make_unique<Slot[]>(Chunk_Size)); }

    const char* What;
    std::vector<std::unique_ptr<Slot[]>> Chunks;
    uint32_t Count = 1; // slot 0, the scratch record, is always there
    std::vector<uint32_t> Free;
};

} // namespace storage
