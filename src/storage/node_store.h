// The node store (Memman): long-lived records as 30-byte nodes in blocks of 16,
// named by 16-bit handles (-1 nil). At most R block buffers are held in memory; the
// other blocks live in the page file and are read back on demand, the least
// recently used unlocked block being replaced first. Work on nodes is bracketed by
// Sw_Ptr_Mark / Sw_Ptr_Release; blocks locked inside a bracket stay in memory until
// its release.
//
// Node layout: byte 0 is 0 in a new node, byte 1 the node kind, bytes 2 to 29 the
// record. The everyday way to records is the typed layer in node_records.h; raw
// addresses from Node_Ref are for the store's own code and that layer.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace storage {

constexpr int16_t Nil_Handle = -1;
constexpr int Node_Bytes = 30;
constexpr int Record_Bytes = 28;
constexpr int Nodes_Per_Block = 16;
constexpr int Block_Bytes = 512;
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
    int16_t Handle = Nil_Handle;
    uint8_t* Address = nullptr; // the node's 30 bytes
};

// The not-started state; a store left running by an earlier run is shut down
// first (its page file deleted).
void Init_Memman();

// Start-up with the page-file name, the number of nodes (/m) and the memory amount
// in 16-bit words (/h). Faults are reported and end the run with exit code 1.
bool Start_Memman(const std::string& page_file_name, int32_t total_nodes, int32_t mem_can_use);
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
void Sw_Node_Ref(int16_t handle, Node_Ref& ref, int mode);
// Sw_Node_Ref, and the block stays locked until the next Sw_Ptr_Release.
void Sw_Node_Ptr(int16_t handle, Node_Ref& ref, int mode);
void Sw_Node_Changed(int16_t handle);
void Sw_Ptr_Mark();
void Sw_Ptr_Release();
// Gives up a node (its storage is kept until the end of the run); handle becomes -1.
void Dispose(int16_t& handle);

// Reports a node-store fault: level word, message, value and tag, the RETURN prompt
// and the call listing; then by level and mode returns or ends the run (exit code 1).
// Mode 1 ends at once; a Fatal of mode 2 and an Error of any other mode first shut
// the store down keeping the page file; a Fatal of mode 0 just ends.
void Memman_Error(const std::string& message, const std::string& tag, std::optional<int32_t> value,
                  Mm_Level level, int mode);

// Figures of the running store, for tests and the benchmark.
struct Memman_Figures {
    int32_t Blocks = 0;           // B
    int32_t Buffers = 0;          // R
    int32_t Free_Buffers = 0;     // buffers holding no block
    int32_t Resident_Blocks = 0;  // blocks in a buffer
    int32_t Locked_Blocks = 0;    // blocks locked now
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

} // namespace storage
