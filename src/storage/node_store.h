// The node store (Memman): long-lived records as 40-byte nodes in blocks of 16,
// named by 32-bit node handles (Nil_Handle, -1). A store started with a limit of
// nodes refuses the node past it; without one it grows for as long as the host gives
// memory. A store started with a limit of memory holds at most R block buffers; the
// other blocks live in the page file and are read back on demand, the least
// recently used unlocked block being replaced first. Without one every block keeps
// its own buffer and the page file stays empty. Work on nodes is bracketed by
// Sw_Ptr_Mark / Sw_Ptr_Release; blocks locked inside a bracket stay in memory until
// its release.
//
// Node layout: byte 0 is 0 in a new node, byte 1 the node kind, bytes 4 to 39 the
// record (bytes 2 and 3 are not used, so that the record's 32-bit fields are
// aligned). The everyday way to records is the typed layer in node_records.h; raw
// addresses from Node_Ref are for the store's own code and that layer.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/handles.h"

namespace platform {
class Block_File;
}

namespace storage {

constexpr int Node_Bytes = 40;
constexpr int Record_Start = 4; // where a node's record begins
constexpr int Record_Bytes = Node_Bytes - Record_Start;
constexpr int Nodes_Per_Block = 16;
constexpr int Block_Bytes = Nodes_Per_Block * Node_Bytes; // 5 page-file records of 128 bytes
static_assert(Block_Bytes % 128 == 0);
constexpr int32_t Max_Blocks = 5957;

// Node kinds.
constexpr uint8_t Kind_Label_Rec = 0;
constexpr uint8_t Kind_Field_Rec = 1;
constexpr uint8_t Kind_Type_Node = 2;
constexpr uint8_t Kind_Xref_Rec = 3;
constexpr uint8_t Kind_Line_Rec = 4;
constexpr uint8_t Kind_Var_Rec = 5;

// Levels of a node-store report.
enum class Mm_Level : uint8_t { Fatal, Error, Warning, Comment };

struct Node_Ref {
    Node_H Handle = Nil_Handle;
    uint8_t* Address = nullptr; // the node's 40 bytes
};

// The not-started state; a store left running by an earlier run is shut down
// first (its page file deleted).
void Init_Memman();

// Which of the start-up figures bound the store. A figure that does not still sizes
// what the memory budget is charged for the store, as on DOS.
struct Memman_Limits {
    bool Nodes = true;   // total_nodes is the most nodes the store holds
    bool Buffers = true; // mem_can_use bounds the buffers; else no block is paged out
};

// Start-up with the page-file name, the number of nodes (/m) and the memory amount
// in 16-bit words (/h). Faults are reported and end the run with exit code 1.
bool Start_Memman(const std::string& page_file_name, int32_t total_nodes, int32_t mem_can_use,
                  Memman_Limits limits = {});
// Shutdown. Keep: every changed block is written and the page file stays on disk;
// otherwise it is deleted. Nothing happens when the store is stopped.
bool Stop_Memman(bool keep);
bool Memman_Stopped();
// The page file the last shutdown kept on disk (after an error report); empty when
// it was deleted or the store has not been stopped since its start.
const std::string& Memman_Kept_Page();

// Allocates the next node of the given kind; without no_lock its block stays locked
// until the next Sw_Ptr_Release. False (after a Comment) when the store is full.
bool Sw_New_Node(Node_Ref& ref, bool no_lock, uint8_t kind);
// Makes the node's block resident and gives the node's address; mode 1 marks the
// block changed. The nil handle gives a zero-filled scratch node (after a Warning);
// any other handle that names no node is an Error, which ends the run.
inline void Sw_Node_Ref(Node_H handle, Node_Ref& ref, int mode);
// Sw_Node_Ref, and the block stays locked until the next Sw_Ptr_Release.
void Sw_Node_Ptr(Node_H handle, Node_Ref& ref, int mode);
void Sw_Node_Changed(Node_H handle);
inline void Sw_Ptr_Mark();
inline void Sw_Ptr_Release();
// Gives up a node (its storage is kept until the end of the run); handle becomes -1.
void Dispose(Node_H& handle);

// Reports a node-store fault: level word, message, value and tag, the RETURN prompt
// and the call listing; then by level and mode returns or ends the run (exit code 1).
// Mode 1 ends at once; a Fatal of mode 2 and an Error of any other mode first shut
// the store down keeping the page file; a Fatal of mode 0 just ends.
void Memman_Error(const std::string& message, const std::string& tag, std::optional<int32_t> value,
                  Mm_Level level, int mode);

// Figures of the running store, for tests and the benchmark.
struct Memman_Figures {
    int32_t Blocks = 0;           // B, the most blocks the store may start
    int32_t Buffers = 0;          // R, the buffers made so far
    int32_t Free_Buffers = 0;     // buffers holding no block
    int32_t Resident_Blocks = 0;  // blocks in a buffer
    int32_t Locked_Blocks = 0;    // blocks locked now
    int32_t Pinned_Blocks = 0;    // blocks pinned by a record view now
    int32_t Free_Lock_Cells = 0;  // lock cells not on the lock stack
    int32_t Next_Fresh_Block = 0; // blocks started so far (and the one being filled)
    int32_t Blocks_Written = 0;   // page-file writes since start-up
    int32_t Blocks_Read = 0;      // page-file reads since start-up
    int16_t Age_Clock = 0;
};
Memman_Figures Memman_Stats();
// B and R as start-up computes them (R may come out 0 or below for a tiny /h).
int32_t Memman_Blocks_For(int32_t total_nodes);
int32_t Memman_Buffers_For(int32_t blocks, int32_t mem_can_use);

// The store's state. It is declared here only so that the everyday cases of
// Sw_Node_Ref, Sw_Ptr_Mark and Sw_Ptr_Release compile inline at the caller; nothing
// outside the store reads it.

// A block's entry. Its lock, changed mark and age matter only while it is in a
// buffer, so they live with the buffer (Buf_Info); the age is kept here while the
// block is out, for it comes back with the block.
struct Blk_Entry {
    int32_t Buffer = -1;  // the buffer holding the block, -1 while it is not in memory
    int16_t Out_Age = 0;  // the age the block had when it left its buffer
    uint8_t Blk_Type = 2; // 0 a block of nodes, 2 not yet started
};

// A buffer and what it holds. A buffer of an unlocked block is on one of two lists,
// of clean and of changed blocks, newest use first, so the least recently used of
// each is at hand when a block must leave.
struct Buf_Info {
    uint8_t* Data = nullptr; // the buffer's block data
    int32_t Block = -1;      // the block in the buffer, -1 for none
    int16_t Age = 0;
    bool Locked = false;
    bool Changed = false;
    int32_t Pins = 0;   // record views of the block alive now (Sw_Node_Pin)
    int8_t List = -1;   // 0 the clean list, 1 the changed list, -1 none
    int32_t Newer = -1; // neighbours on the list
    int32_t Older = -1;
};

// A block buffer. Records lie in its bytes at Record_Start + k * Node_Bytes, so the
// buffer's alignment and those offsets give every record kind its own alignment
// (node_records.h checks each kind against Record_Align).
constexpr size_t Record_Align = 4;
struct alignas(8) Sw_Buf {
    std::array<uint8_t, Block_Bytes> Bytes;
    uint8_t* data() { return Bytes.data(); }
};
static_assert(alignof(Sw_Buf) % Record_Align == 0 && Node_Bytes % Record_Align == 0 &&
              Record_Start % Record_Align == 0);

struct Memman_State {
    bool Stopped = true;
    bool Stopping = false;
    std::string Page_Name;
    std::string Kept_Name; // the page file the last shutdown left on disk
    std::unique_ptr<platform::Block_File> Page;
    int32_t B = 0;
    int32_t R = 0;
    int32_t Lock_Cells = 0;
    bool Grow_Buffers = false; // no memory limit: a new block takes a new buffer
    int32_t Newest[2] = {-1, -1}; // the clean and the changed list's ends
    int32_t Oldest[2] = {-1, -1};
    std::vector<Blk_Entry> Table; // one entry for every block up to Next_Fresh at least
    std::deque<Sw_Buf> Buffers;   // their addresses stay put as more are made
    std::vector<Buf_Info> Bufs; // one for each buffer
    std::vector<int32_t> Free_Bufs;
    std::vector<Node_H> Lock_Stack; // one cell each; entries below Lock_Top, newest last; nil a mark
    int32_t Lock_Top = 0;
    int16_t Clock = -32768;
    int32_t Cur_Block = 0;
    int32_t Next_Slot = 1; // 1 to 16
    int32_t Next_Fresh = 1;
    int32_t Ref_Limit = 0; // blocks below this may be resident: min(Next_Fresh, B), 0 stopped
    int64_t Charged = 0; // bytes taken from the memory budget
    int32_t Written = 0;
    int32_t Read = 0;
    alignas(Sw_Buf) std::array<uint8_t, Node_Bytes> Dummy{};
    uint32_t Run = 0; // counts starts and stops, so a pin of an earlier run is let go
    int32_t Pinned_Bufs = 0; // buffers with a pin
};
extern Memman_State Memman_St;

// The cases the inline routines leave to the store's own code: a block not in a
// buffer, a handle that names no node, a stopped store, a full lock stack, a release
// with locks to undo or without a mark; and the use of a buffer of a paging store,
// which puts it first on its list.
void Node_Ref_Slow(Node_H handle, Node_Ref& ref, int mode);
void Relist(int32_t buf);
void Ptr_Mark_Slow();
void Ptr_Release_Slow();

// A block kept in memory for a record view (node_records.h): Buffer is the buffer
// holding it, -1 when nothing was pinned.
struct Node_Pin {
    int32_t Buffer = -1;
    uint32_t Run = 0;
};

inline void Sw_Node_Ref(Node_H handle, Node_Ref& ref, int mode) {
    // A resident block of a running store: the range check, the entry, the age and
    // the address. A negative handle gives a block number past any limit.
    Memman_State& st = Memman_St;
    const uint32_t b = static_cast<uint32_t>(handle.Index()) / Nodes_Per_Block;
    if (b < static_cast<uint32_t>(st.Ref_Limit)) [[likely]] {
        const int32_t k = st.Table[b].Buffer;
        if (k >= 0) [[likely]] {
            Buf_Info& f = st.Bufs[static_cast<size_t>(k)];
            f.Age = st.Clock;
            st.Clock = static_cast<int16_t>(st.Clock + 1);
            if (mode == 1) f.Changed = true;
            if (!st.Grow_Buffers) [[unlikely]]
                Relist(k);
            ref = Node_Ref{handle, f.Data + (handle.Index() & (Nodes_Per_Block - 1)) * Node_Bytes};
            return;
        }
    }
    Node_Ref_Slow(handle, ref, mode);
}

// Sw_Node_Ref, and the block stays in memory until Sw_Node_Unpin of the pin given
// back. Pins count per buffer and stand apart from the lock stack: Sw_Ptr_Release
// leaves a pinned block where it is, and the block may go once its last pin is let
// go. A pinned buffer stays on its list (a pin is two counts, no list work); the
// replacement passes it by, putting it first again as just used. Only a store that
// pages needs pins; in one that never pages (and for the nil handle or a stopped
// store) nothing is pinned. A block that must come in while every buffer is locked
// or pinned, and some pinned, takes a buffer past the limit.
inline Node_Pin Sw_Node_Pin(Node_H handle, Node_Ref& ref, int mode) {
    Sw_Node_Ref(handle, ref, mode);
    Memman_State& st = Memman_St;
    if (st.Grow_Buffers || ref.Handle == Nil_Handle) [[likely]]
        return {-1, st.Run};
    const int32_t k = st.Table[static_cast<size_t>(handle.Index() / Nodes_Per_Block)].Buffer;
    if (st.Bufs[static_cast<size_t>(k)].Pins++ == 0) ++st.Pinned_Bufs;
    return {k, st.Run};
}
// A pin of a store that has stopped (or started again) since is let go with it.
inline void Sw_Node_Unpin(Node_Pin pin) {
    Memman_State& st = Memman_St;
    if (pin.Buffer >= 0 && pin.Run == st.Run) [[unlikely]]
        if (--st.Bufs[static_cast<size_t>(pin.Buffer)].Pins == 0) --st.Pinned_Bufs;
}

inline void Sw_Ptr_Mark() {
    Memman_State& st = Memman_St;
    if (!st.Stopped && st.Lock_Top < st.Lock_Cells) [[likely]] {
        st.Lock_Stack[static_cast<size_t>(st.Lock_Top++)] = Nil_Handle;
        return;
    }
    Ptr_Mark_Slow();
}

inline void Sw_Ptr_Release() {
    Memman_State& st = Memman_St;
    if (st.Lock_Top > 0 && st.Lock_Stack[static_cast<size_t>(st.Lock_Top - 1)] == Nil_Handle)
        [[likely]] {
        --st.Lock_Top; // a bracket that locked nothing
        return;
    }
    Ptr_Release_Slow();
}

} // namespace storage
