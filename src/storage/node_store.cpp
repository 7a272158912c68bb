#include "storage/node_store.h"

#include <array>
#include <cassert>
#include <cstring>
#include <memory>
#include <vector>

#include "base/diagnostics.h"
#include "base/hooks.h"
#include "base/options.h"
#include "base/run_end.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace storage {

Memman_State Memman_St;

namespace {

// What the store's parts cost in the memory budget, as the DOS heap counted them
// (a block of 16-bit records took 512 bytes there).
constexpr int32_t Block_Entry_Cost = 10; // flags, type, age and the buffer pointer
constexpr int32_t Buffer_Cost = 512 + 8; // block data and two list links
constexpr int32_t Lock_Cell_Cost = 6;            // a handle and a link
constexpr int32_t Min_Free_For_Buffer = 104;
// The blocks of a store without a limit of nodes: as many as 32-bit handles name.
constexpr int32_t Unbounded_Blocks = INT32_MAX / Nodes_Per_Block;

Memman_State& St = Memman_St;

[[noreturn]] void Memman_Fail(const std::string& message, const std::string& tag,
                              std::optional<int32_t> value, Mm_Level level, int mode) {
    Memman_Error(message, tag, value, level, mode);
    base::End_Run(base::Exit_Usage_Or_Store); // Errors and Fatals never come back
}

int16_t Tick() {
    const int16_t now = St.Clock;
    St.Clock = static_cast<int16_t>(St.Clock + 1);
    return now;
}

int32_t Free_Lock_Cells() {
    return St.Lock_Cells - St.Lock_Top;
}

// A lock cell can be pushed. Without a memory limit the cells grow as the buffers do.
bool Lock_Cell_Free() {
    if (St.Lock_Top < St.Lock_Cells) return true;
    if (!St.Grow_Buffers) return false;
    St.Lock_Cells = 2 * St.Lock_Cells + 16;
    St.Lock_Stack.resize(static_cast<size_t>(St.Lock_Cells), Nil_Handle);
    return true;
}

int32_t Swap_Out();

// A buffer made for a store without a memory limit, or past the limit for pins.
int32_t New_Buffer() {
    St.Buffers.emplace_back();
    Buf_Info f;
    f.Data = St.Buffers.back().data();
    St.Bufs.push_back(f);
    return St.R++;
}

// The buffer a block about to enter memory takes: a free one, a new one, or one
// given up by another block (-1 when none can be).
int32_t Buffer_For_Block() {
    if (!St.Free_Bufs.empty()) {
        const int32_t buf = St.Free_Bufs.back();
        St.Free_Bufs.pop_back();
        return buf;
    }
    return St.Grow_Buffers ? New_Buffer() : Swap_Out();
}

int32_t Started_Limit() {
    return St.Next_Fresh < St.B ? St.Next_Fresh : St.B;
}

void Set_Ref_Limit() {
    St.Ref_Limit = St.Stopped ? 0 : Started_Limit();
}

// Takes buffer k off its list.
void Unlist(int32_t k) {
    Buf_Info& f = St.Bufs[static_cast<size_t>(k)];
    if (f.List < 0) return;
    const int l = f.List;
    (f.Newer >= 0 ? St.Bufs[static_cast<size_t>(f.Newer)].Older : St.Newest[l]) = f.Older;
    (f.Older >= 0 ? St.Bufs[static_cast<size_t>(f.Older)].Newer : St.Oldest[l]) = f.Newer;
    f.List = -1;
    f.Newer = f.Older = -1;
}

// The buffer of a block that is in memory.
Buf_Info& Buf_Of(int32_t b) {
    return St.Bufs[static_cast<size_t>(St.Table[b].Buffer)];
}

// Block b, read from the page file or not yet written, now lives in buffer buf:
// unlocked, unchanged, with the age it had.
void Attach(int32_t b, int32_t buf) {
    Blk_Entry& e = St.Table[b];
    e.Buffer = buf;
    Buf_Info& f = St.Bufs[static_cast<size_t>(buf)];
    f.Block = b;
    f.Age = e.Out_Age;
    f.Locked = false;
    f.Changed = false;
    Relist(buf);
}

// The block of buffer k leaves it.
void Detach(int32_t k) {
    assert(St.Bufs[static_cast<size_t>(k)].Pins == 0 && "a pinned block left its buffer");
    Unlist(k);
    Buf_Info& f = St.Bufs[static_cast<size_t>(k)];
    Blk_Entry& e = St.Table[f.Block];
    e.Out_Age = f.Age;
    e.Buffer = -1;
    f.Block = -1;
    f.Locked = false;
    f.Changed = false;
}

bool Take(int64_t bytes) {
    if (!platform::Mem_Take(static_cast<int32_t>(bytes))) return false;
    St.Charged += bytes;
    return true;
}

void Give_All() {
    platform::Mem_Give(St.Charged);
    St.Charged = 0;
}

// Closes the page file (deleting it unless kept) and frees the store's memory.
void Finish_Stop(bool keep) {
    if (St.Page) St.Page->Close();
    if (!keep && !St.Page_Name.empty()) platform::Delete_File(St.Page_Name);
    St.Kept_Name = keep ? St.Page_Name : std::string();
    Give_All();
    St.Table.clear();
    St.Buffers.clear();
    St.Bufs.clear();
    St.Free_Bufs.clear();
    St.Lock_Stack.clear();
    St.Lock_Top = 0;
    St.Page.reset();
    St.Stopped = true;
    ++St.Run;
    Set_Ref_Limit();
    St.Stopping = false;
}

// The age of a block last used at tick g, as the 16-bit clock counts it (greater is
// older).
int16_t Age_Of(int16_t g) {
    const int16_t c = St.Clock;
    return g < c ? static_cast<int16_t>(c - g + 32768) : static_cast<int16_t>(c - g - 1);
}

// The least recently used buffer of list l that no view pins, -1 for none. A pinned
// one met at the end goes first again, as just used: each is passed by at most once.
int32_t Oldest_Unpinned(int l) {
    for (int32_t n = 0; n <= St.Pinned_Bufs; ++n) {
        const int32_t k = St.Oldest[l];
        if (k < 0 || St.Bufs[static_cast<size_t>(k)].Pins == 0) return k;
        Relist(k);
    }
    return -1;
}

// Frees one buffer by replacing the least recently used unlocked block, preferring
// one that needs no write unless a changed block is much older. -1 when all are locked.
// The least recently used clean and changed blocks end their lists, so this takes
// the same time however many buffers there are; of two blocks of one age the lower
// numbered goes.
int32_t Swap_Out() {
    const int32_t clean = Oldest_Unpinned(0), changed = Oldest_Unpinned(1);
    // Pins last only while a record view lives, so a block held by one makes room by
    // a buffer past the limit instead of ending a run that fits without views.
    if (clean < 0 && changed < 0 && St.Pinned_Bufs > 0) return New_Buffer();
    if (clean < 0 && changed < 0) {
        Memman_Error("Unable to swap to file", "All pages locked", std::nullopt, Mm_Level::Comment,
                     2);
        return -1;
    }
    const auto& bufs = St.Bufs;
    auto older = [&](int32_t x, int32_t y) {
        const int16_t ax = Age_Of(bufs[static_cast<size_t>(x)].Age);
        const int16_t ay = Age_Of(bufs[static_cast<size_t>(y)].Age);
        return ax != ay ? ax > ay : bufs[static_cast<size_t>(x)].Block < bufs[static_cast<size_t>(y)].Block;
    };
    const int32_t oldest = clean < 0 ? changed : changed < 0 || older(clean, changed) ? clean : changed;
    bool write = clean < 0;
    if (!write) {
        const int16_t a_oldest = Age_Of(bufs[static_cast<size_t>(oldest)].Age);
        const int16_t a_clean = Age_Of(bufs[static_cast<size_t>(clean)].Age);
        const int16_t diff = static_cast<int16_t>(a_oldest - a_clean);
        write = static_cast<int16_t>(2 * diff) >= static_cast<int16_t>(a_clean + 32768);
    }
    if (write) {
        const int32_t b = bufs[static_cast<size_t>(oldest)].Block;
        const int32_t w =
            St.Page->Write_At(int64_t{Block_Bytes} * b, bufs[static_cast<size_t>(oldest)].Data, Block_Bytes);
        if (w != Block_Bytes)
            Memman_Fail("Unable to swap to file", "SWAP_OUT", b, Mm_Level::Fatal, 2);
        ++St.Written;
        Detach(oldest);
        return oldest;
    }
    Detach(clean);
    return clean;
}

int32_t Swap_In(int32_t block) {
    const int32_t buf = Buffer_For_Block();
    if (buf < 0)
        Memman_Fail("Unable to swap from file", "Swap_Out failed", std::nullopt, Mm_Level::Error,
                    2);
    const int32_t n =
        St.Page->Read_At(int64_t{Block_Bytes} * block, St.Buffers[buf].data(), Block_Bytes);
    if (n != Block_Bytes) {
        St.Free_Bufs.push_back(buf);
        Memman_Fail("Unable to swap-in from file ", "", block, Mm_Level::Fatal, 2);
    }
    ++St.Read;
    return buf;
}

uint8_t* Zeroed_Dummy() {
    St.Dummy.fill(0);
    return St.Dummy.data();
}

// Start-up failed after the page file was made: take it away again.
void Abandon_Start() {
    Finish_Stop(false);
}

} // namespace

void Relist(int32_t k) {
    Unlist(k);
    Buf_Info& f = St.Bufs[static_cast<size_t>(k)];
    if (f.Block < 0 || f.Locked || St.Grow_Buffers) return;
    const int l = f.Changed ? 1 : 0;
    f.List = static_cast<int8_t>(l);
    f.Older = St.Newest[l];
    if (f.Older >= 0)
        St.Bufs[static_cast<size_t>(f.Older)].Newer = k;
    else
        St.Oldest[l] = k;
    St.Newest[l] = k;
}

int32_t Memman_Blocks_For(int32_t total_nodes) {
    return (total_nodes - 1) / Nodes_Per_Block + 1;
}

int32_t Memman_Buffers_For(int32_t b, int32_t h) {
    return (h - 20 - 6 * b - 5 * ((h - (11 * b) / 2) / 260)) / 260 + 1;
}

// A fresh state that keeps counting runs.
void Reset_State() {
    const uint32_t run = St.Run;
    St = Memman_State{};
    St.Run = run + 1;
}

void Init_Memman() {
    if (!St.Stopped) Stop_Memman(false);
    Reset_State();
}

bool Start_Memman(const std::string& page_file_name, int32_t total_nodes, int32_t mem_can_use,
                  Memman_Limits limits) {
    if (!St.Stopped) Stop_Memman(false);
    Reset_State();
    if (total_nodes <= 0)
        Memman_Fail("Assert failure", "Total nodes=", total_nodes, Mm_Level::Fatal, 1);
    if (mem_can_use <= 1000)
        Memman_Fail("Assert failure", "Mem_Can_Use=", mem_can_use, Mm_Level::Fatal, 1);
    const int32_t b = Memman_Blocks_For(total_nodes);
    if (limits.Nodes && b > Max_Blocks)
        Memman_Fail("Too many nodes requested", "", std::nullopt, Mm_Level::Fatal, 0);
    const int32_t r = Memman_Buffers_For(b, mem_can_use);
    St.B = limits.Nodes ? b : Unbounded_Blocks;
    St.R = r > 0 ? r : 0;
    St.Lock_Cells = St.R;
    St.Grow_Buffers = !limits.Buffers;

    St.Page_Name = platform::Resolve_For_Create(page_file_name);
    St.Page = std::make_unique<platform::Block_File>();
    if (!St.Page->Create(St.Page_Name)) {
        St.Page_Name.clear();
        St.Page.reset();
        Memman_Fail("Unable to create swap file", page_file_name, std::nullopt, Mm_Level::Fatal, 0);
    }
    St.Clock = -32768;
    St.Cur_Block = 0;
    St.Next_Slot = 1;
    St.Next_Fresh = 1;

    St.Table.assign(static_cast<size_t>(limits.Nodes ? b : 1), Blk_Entry{});
    St.Lock_Stack.assign(static_cast<size_t>(St.Lock_Cells), Nil_Handle);
    if (St.Grow_Buffers) {
        // Memory comes from the host: the budget is charged what the store of these
        // figures took on DOS, so the console's figures are those of that store, and
        // the buffers are made as blocks are started.
        St.Charged = int64_t{Block_Entry_Cost} * b + int64_t{Lock_Cell_Cost + Buffer_Cost} * St.R;
        platform::Mem_Charge(St.Charged);
        St.R = 0;
        St.Stopped = false;
        Set_Ref_Limit();
        return true;
    }
    if (!Take(int64_t{Block_Entry_Cost} * b + int64_t{Lock_Cell_Cost} * St.Lock_Cells)) {
        const int32_t avail = platform::Mem_Avail();
        Abandon_Start();
        Memman_Fail("Insufficient memory available", "", avail, Mm_Level::Fatal, 0);
    }
    // A store without a single buffer could hold no node at all: stop here, as when
    // the buffers cannot be had, instead of failing on the first node.
    if (St.R < 1) {
        const int32_t avail = platform::Mem_Avail();
        Abandon_Start();
        Memman_Fail("Insufficient memory left ", "", avail, Mm_Level::Fatal, 0);
    }
    for (int32_t i = 0; i < St.R; ++i) {
        if (platform::Mem_Avail() < Min_Free_For_Buffer || !Take(Buffer_Cost)) {
            const int32_t avail = platform::Mem_Avail();
            Abandon_Start();
            Memman_Fail("Insufficient memory left ", "", avail, Mm_Level::Fatal, 0);
        }
        St.Buffers.emplace_back();
        St.Free_Bufs.push_back(St.R - 1 - i); // handed out from buffer 0 up
    }
    St.Bufs.assign(static_cast<size_t>(St.R), Buf_Info{});
    for (int32_t i = 0; i < St.R; ++i)
        St.Bufs[static_cast<size_t>(i)].Data = St.Buffers[static_cast<size_t>(i)].data();
    St.Stopped = false;
    Set_Ref_Limit();
    return true;
}

bool Stop_Memman(bool keep) {
    if (St.Stopped || St.Stopping) return true;
    St.Stopping = true;
    if (keep) {
        try {
            while (St.Lock_Top > 0)
                Sw_Ptr_Release();
            // Views still alive (an early end unwinding through them) hold no block back.
            for (Buf_Info& f : St.Bufs)
                f.Pins = 0;
            St.Pinned_Bufs = 0;
            while (Swap_Out() >= 0) {
            }
        } catch (...) {
            Finish_Stop(true);
            throw;
        }
    }
    Finish_Stop(keep);
    return true;
}

bool Memman_Stopped() {
    return St.Stopped;
}

const std::string& Memman_Kept_Page() {
    return St.Kept_Name;
}

bool Sw_New_Node(Node_Ref& ref, bool no_lock, uint8_t kind) {
    if (St.Stopped) return false;
    if (St.Cur_Block >= St.B) {
        Memman_Error("Unable to allocate new node", "Max Nodes exceeded", std::nullopt,
                     Mm_Level::Comment, 2);
        return false;
    }
    const bool fresh = St.Next_Slot == 1;
    int32_t buf = -1;
    bool locked = false;
    if (fresh) {
        buf = Buffer_For_Block();
    } else {
        if (St.Table[St.Cur_Block].Buffer < 0) Attach(St.Cur_Block, Swap_In(St.Cur_Block));
        buf = St.Table[St.Cur_Block].Buffer;
        locked = St.Bufs[static_cast<size_t>(buf)].Locked;
    }
    if (buf < 0 || (!no_lock && !Lock_Cell_Free())) {
        if (fresh && buf >= 0) St.Free_Bufs.push_back(buf);
        Memman_Error(buf < 0 ? "Unable to allocate new node" : "Out of Lock storage", "SW_NEW_NODE",
                     std::nullopt, Mm_Level::Comment, 2);
        return false;
    }
    const Node_H handle{St.Cur_Block * Nodes_Per_Block + St.Next_Slot - 1};
    if (!no_lock && !locked) St.Lock_Stack[static_cast<size_t>(St.Lock_Top++)] = handle;
    if (fresh) Attach(St.Cur_Block, buf);
    St.Table[St.Cur_Block].Blk_Type = 0;
    Buf_Info& f = St.Bufs[static_cast<size_t>(buf)];
    f.Locked = locked || !no_lock;
    f.Changed = true;
    f.Age = Tick();
    Relist(buf);
    uint8_t* block = f.Data;
    // A new block starts all zero, so no node reads what the buffer held before.
    if (fresh) std::memset(block, 0, Block_Bytes);
    uint8_t* addr = block + (St.Next_Slot - 1) * Node_Bytes;
    addr[1] = kind;
    if (St.Next_Slot == Nodes_Per_Block) {
        St.Next_Slot = 1;
        St.Cur_Block = St.Next_Fresh;
        ++St.Next_Fresh;
        if (St.Table.size() < static_cast<size_t>(St.Next_Fresh)) St.Table.emplace_back();
        Set_Ref_Limit();
    } else {
        ++St.Next_Slot;
    }
    ref = Node_Ref{handle, addr};
    return true;
}

// Sw_Node_Ref for a block that is not resident, a handle that names no node, and a
// stopped store.
void Node_Ref_Slow(Node_H handle, Node_Ref& ref, int mode) {
    if (St.Stopped) {
        ref = Node_Ref{Nil_Handle, Zeroed_Dummy()};
        return;
    }
    const int32_t i = handle.Index();
    if (i < 0 || i >= St.Next_Fresh * Nodes_Per_Block) {
        ref.Handle = Nil_Handle;
        if (handle == Nil_Handle) {
            Memman_Error("Attempt to reference NIL node", "SW_NODE_REF", std::nullopt,
                         Mm_Level::Warning, 2);
            ref.Address = Zeroed_Dummy();
            return;
        }
        Memman_Fail("Reference to undefined node", "SW_NODE_REF", i, Mm_Level::Error, 2);
    }
    const int32_t b = i / Nodes_Per_Block;
    if (b >= St.B || St.Table[b].Blk_Type == 2)
        Memman_Fail("Reference to non-node", "SW_NODE_REF", i, Mm_Level::Error, 2);
    if (St.Table[b].Buffer < 0) Attach(b, Swap_In(b));
    Buf_Info& f = Buf_Of(b);
    f.Age = Tick();
    if (mode == 1) f.Changed = true;
    Relist(St.Table[b].Buffer);
    ref = Node_Ref{handle, f.Data + (i % Nodes_Per_Block) * Node_Bytes};
}

void Sw_Node_Ptr(Node_H handle, Node_Ref& ref, int mode) {
    if (St.Stopped) {
        ref = Node_Ref{Nil_Handle, Zeroed_Dummy()};
        return;
    }
    const int32_t i = handle.Index();
    if (i < 0 || i >= St.Next_Fresh * Nodes_Per_Block) {
        ref.Handle = Nil_Handle;
        Memman_Fail("Pointer to undefined node", "SW_NODE_PTR", i, Mm_Level::Error, 2);
    }
    Sw_Node_Ref(handle, ref, mode);
    Buf_Info& f = Buf_Of(i / Nodes_Per_Block);
    if (!f.Locked) {
        if (!Lock_Cell_Free())
            Memman_Fail("Out of Lock storage", "SW_NODE_PTR", i, Mm_Level::Error, 2);
        f.Locked = true;
        Relist(St.Table[static_cast<size_t>(i / Nodes_Per_Block)].Buffer);
        St.Lock_Stack[static_cast<size_t>(St.Lock_Top++)] = handle;
    }
}

void Sw_Node_Changed(Node_H handle) {
    Node_Ref scratch;
    Sw_Node_Ref(handle, scratch, 1);
}

void Ptr_Mark_Slow() {
    if (St.Stopped) return;
    if (!Lock_Cell_Free())
        Memman_Fail("Out of Lock storage", "SW_PTR_MARK", std::nullopt, Mm_Level::Error, 2);
    St.Lock_Stack[static_cast<size_t>(St.Lock_Top++)] = Nil_Handle;
}

void Ptr_Release_Slow() {
    if (St.Lock_Top == 0) {
        if (St.Stopped) return;
        Memman_Error("Unnested call to Sw_Ptr_release ", "", std::nullopt, Mm_Level::Warning, 2);
        return;
    }
    while (St.Lock_Top > 0 && St.Lock_Stack[static_cast<size_t>(St.Lock_Top - 1)] != Nil_Handle) {
        const int32_t b = St.Lock_Stack[static_cast<size_t>(--St.Lock_Top)].Index() / Nodes_Per_Block;
        // A locked block is always in a buffer: Swap_Out passes it by.
        if (b < static_cast<int32_t>(St.Table.size()) && St.Table[b].Buffer >= 0) {
            Buf_Of(b).Locked = false;
            Relist(St.Table[b].Buffer);
        }
    }
    if (St.Lock_Top > 0) --St.Lock_Top;
}

void Dispose(Node_H& handle) {
    const int32_t i = handle.Index();
    if (!St.Stopped && i >= 0 && i < St.Next_Fresh * Nodes_Per_Block) {
        const int32_t b = i / Nodes_Per_Block;
        if (b < St.B && St.Table[b].Blk_Type == 0) {
            Node_Ref scratch;
            Sw_Node_Ref(handle, scratch, 0);
        }
    }
    handle = Nil_Handle;
}

void Memman_Error(const std::string& message, const std::string& tag, std::optional<int32_t> value,
                  Mm_Level level, int mode) {
    const uint8_t q = base::Opt().Quiet_Level;
    bool shown = true;
    switch (level) {
    case Mm_Level::Fatal: shown = true; break;
    case Mm_Level::Error: shown = q < 4; break;
    case Mm_Level::Warning: shown = q < 2; break;
    case Mm_Level::Comment: shown = q < 1; break;
    }
    const bool ends = mode == 1 || level == Mm_Level::Fatal || level == Mm_Level::Error;
    if (!shown && !ends) return;
    if (shown) {
        static const char* const Words[] = {"FATAL ERROR", "Error", "Warning", "Comment"};
        platform::Con_Line();
        platform::Con_Line(std::string(Words[static_cast<int>(level)]) + " in Memory Manager:");
        std::string line = "   " + message;
        if (value) line += ", valu= " + std::to_string(*value);
        platform::Con_Line(line + " (" + tag + ")");
        platform::Con_Write("-- press RETURN ");
        std::string answer;
        // Without a terminal the input ends at once; the prompt's line is ended here.
        const bool answered = platform::Con_Read_Line(answer);
        base::Check_Interrupt();
        if (!answered) platform::Con_Line();
        base::Stack_Backtrace();
    }
    if (!ends) return;
    if (mode != 1 && (level == Mm_Level::Error || mode == 2)) {
        Stop_Memman(true);
        // Several runs may share a folder, so the report says which file is this run's.
        if (shown && !St.Kept_Name.empty()) platform::Con_Line("Page file kept as " + St.Kept_Name);
    }
    base::Close_Output();
    base::End_Run(base::Exit_Usage_Or_Store);
}

Memman_Figures Memman_Stats() {
    Memman_Figures f;
    f.Blocks = St.B;
    f.Buffers = St.R;
    f.Free_Buffers = static_cast<int32_t>(St.Free_Bufs.size());
    for (const Buf_Info& b : St.Bufs) {
        if (b.Block < 0) continue;
        ++f.Resident_Blocks;
        if (b.Locked) ++f.Locked_Blocks;
        if (b.Pins > 0) ++f.Pinned_Blocks;
    }
    f.Free_Lock_Cells = Free_Lock_Cells();
    f.Next_Fresh_Block = St.Next_Fresh;
    f.Blocks_Written = St.Written;
    f.Blocks_Read = St.Read;
    f.Age_Clock = St.Clock;
    return f;
}

} // namespace storage
