// A growing array in chunks of a fixed size (2^Chunk_Bits elements): what it holds
// never moves, so references to elements stay valid while it grows, and its peak is
// its contents (an array that doubles holds the old and the new copy at once while it
// grows). An element is found by a shift, a mask and two loads.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace storage {

template <class T, unsigned Chunk_Bits> class Chunked_Array {
    static constexpr size_t Chunk_Size = size_t{1} << Chunk_Bits;
    static constexpr size_t Chunk_Mask = Chunk_Size - 1;

  public:
    size_t size() const { return Count; }
    T& operator[](size_t i) { return Chunks[i >> Chunk_Bits][i & Chunk_Mask]; }
    const T& operator[](size_t i) const { return Chunks[i >> Chunk_Bits][i & Chunk_Mask]; }
    // A new last element, value-initialised (a chunk is made so and never reused).
    T& Append() {
        if ((Count & Chunk_Mask) == 0) Chunks.push_back(std::make_unique<T[]>(Chunk_Size));
        return (*this)[Count++];
    }
    void push_back(const T& v) { Append() = v; }

  private:
    std::vector<std::unique_ptr<T[]>> Chunks;
    size_t Count = 0;
};

} // namespace storage
