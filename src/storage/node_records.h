// The record layouts of the node store's kinds and the typed way to them.
//
// Each kind is a plain struct of exactly its stored widths, kept in bytes 4 to 39 of
// its node. The everyday way to a record is in place: Rec_View<R> reads it where it
// lies and Rec_Edit<R> changes it there (marking its block changed); both keep the
// block in memory while they live and copy nothing, so no stale copy is read and no
// write-back is forgotten. Get_Rec and Put_Rec copy a whole record out and in, for a
// caller that keeps a record across calls that change it. No address into a block
// buffer leaves this header.
//
// Links are typed handles (node, string, expression node), each kind with its own
// nil; Enum_List is a 32-bit index into the enumerator lists, 0 for nil. Records lay
// out their fields at their natural alignment within the node.
#pragma once
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "base/codes.h"
#include "storage/node_store.h"

namespace storage {

// Where a node keeps its kind (its record starts at Record_Start).
constexpr int Kind_Byte = 1;

// Kind 0: one label of a function.
struct Label_Rec {
    static constexpr uint8_t Kind = Kind_Label_Rec;
    Str_H Name;              // the label's name
    Node_H Next_Label;       // the next label record of the function
    int32_t Lab_Val = 0;     // the label number
};
static_assert(sizeof(Label_Rec) == 12);

// Kind 1: one struct or union member.
struct Field_Rec {
    static constexpr uint8_t Kind = Kind_Field_Rec;
    Node_H Chain;          // next member
    Str_H Field_Name;      // interned member name
    Str_H Lc_Name;         // the name in lower case, nil until needed
    Node_H Field_Type;
    uint8_t Clash_No = 0;  // renaming number for a unique Pascal name
    int8_t Bit_Width = -1; // -1 for an ordinary member
};
static_assert(sizeof(Field_Rec) == 20);
// The Bit_Width of an anonymous struct or union member (C11), whose own members are
// reached as those of the aggregate around it.
constexpr int8_t Anonymous_Member = -2;

// Kind 2: a type node. The variant part's meaning depends on Class; its fields are
// read and written through the accessors named after them.
struct Type_Rec {
    static constexpr uint8_t Kind = Kind_Type_Node;
    Node_H Chain;    // next node of the same class list
    Node_H Tdefname; // variable record naming the Pascal type, nil none
    uint8_t Needs_Name = 0;
    uint8_t Class = base::Ty_Void;
    uint8_t Variant[12] = {};

    // Wrappers (Ty_Storage, Ty_Const, Ty_Volatile).
    Node_H Q_Type() const { return Rd<Node_H>(0); }
    void Set_Q_Type(Node_H v) { Wr(0, v); }
    uint8_t Q_Kind() const { return Variant[4]; }
    void Set_Q_Kind(uint8_t v) { Variant[4] = v; }
    // Ty_Char, Ty_Integer, Ty_Floating.
    uint8_t Size_Code() const { return Variant[0]; }
    bool Signed() const { return Variant[1] != 0; }
    void Set_Base(uint8_t size, bool is_signed) {
        Variant[0] = size;
        Variant[1] = is_signed ? 1 : 0;
    }
    // Ty_Pointer and Ty_Fn_Pointer.
    Node_H Ptr_To() const { return Rd<Node_H>(0); }
    void Set_Ptr_To(Node_H v) { Wr(0, v); }
    // Ty_Array.
    Node_H Elem_Type() const { return Rd<Node_H>(0); }
    void Set_Elem_Type(Node_H v) { Wr(0, v); }
    Str_H Dim_Str() const { return Rd<Str_H>(4); }
    void Set_Dim_Str(Str_H v) { Wr(4, v); }
    uint32_t Elem_Count() const { return Rd<uint32_t>(8); }
    void Set_Elem_Count(uint32_t v) { Wr(8, v); }
    // Ty_Struct, Ty_Union, Ty_Enum.
    Str_H Tag() const { return Rd<Str_H>(0); }
    void Set_Tag(Str_H v) { Wr(0, v); }
    Node_H Fields() const { return Rd<Node_H>(4); }
    void Set_Fields(Node_H v) { Wr(4, v); }
    uint32_t Enum_List() const { return Rd<uint32_t>(4); }
    void Set_Enum_List(uint32_t v) { Wr(4, v); }
    // Ty_Enum_Const.
    Node_H Enum_Type() const { return Rd<Node_H>(0); }
    void Set_Enum_Type(Node_H v) { Wr(0, v); }
    int32_t E_Value() const { return Rd<int32_t>(4); }
    void Set_E_Value(int32_t v) { Wr(4, v); }
    // Ty_Int_Const.
    Str_H I_Name() const { return Rd<Str_H>(0); }
    void Set_I_Name(Str_H v) { Wr(0, v); }
    int32_t I_Value() const { return Rd<int32_t>(4); }
    void Set_I_Value(int32_t v) { Wr(4, v); }
    // Ty_Function.
    Node_H Ret_Type() const { return Rd<Node_H>(0); }
    void Set_Ret_Type(Node_H v) { Wr(0, v); }
    Node_H PList() const { return Rd<Node_H>(4); }
    void Set_PList(Node_H v) { Wr(4, v); }
    bool Sharable() const { return Variant[8] != 0; }
    void Set_Sharable(bool v) { Variant[8] = v ? 1 : 0; }
    // The parameter list ends in "..." (a prototype's).
    bool Variadic() const { return Variant[9] != 0; }
    void Set_Variadic(bool v) { Variant[9] = v ? 1 : 0; }

  private:
    template <class T> T Rd(int off) const {
        T v;
        std::memcpy(static_cast<void*>(&v), Variant + off, sizeof v);
        return v;
    }
    template <class T> void Wr(int off, T v) {
        std::memcpy(Variant + off, static_cast<const void*>(&v), sizeof v);
    }
};
static_assert(sizeof(Type_Rec) == 24);

// Kind 3: cross-reference records. Every one starts with Chain and Xkind; the
// payload depends on Xkind.
using base::Xfunc;
using base::Xother;
using base::Xpfcall;
using base::Xpfset;

struct Xfunc_Rec {
    static constexpr uint8_t Kind = Kind_Xref_Rec;
    Node_H Chain;
    uint8_t Xkind = Xfunc;
    uint8_t Heading_Pending = 1;
    uint8_t Returns_Value = 0;
    uint8_t Is_Proc = 0;
    Node_H Local_List;
    Node_H Label_List;
    int32_t Continue_Count = 0;
    int32_t Break_Count = 0;
    int32_t Fall_Count = 0;
    int32_t Label_Count = 0;
};
static_assert(sizeof(Xfunc_Rec) == 32);

struct Xother_Rec {
    static constexpr uint8_t Kind = Kind_Xref_Rec;
    Node_H Chain;
    uint8_t Xkind = Xother;
    uint8_t Exported = 0;
    uint8_t Address_Taken = 0;
    uint8_t Maybe_Bool = 1;
    uint8_t Bool_Used = 0;
    uint8_t Ptr_Arith_Used = 0;
    uint8_t From_Library = 0; // declared in the translator's own headers
    uint8_t Reads_Va = 0;     // a function that reads its "..." arguments (va_start)
};
static_assert(sizeof(Xother_Rec) == 12);

// Xkind 2 (Xpfcall) and 3 (Xpfset).
struct Xpf_Rec {
    static constexpr uint8_t Kind = Kind_Xref_Rec;
    Node_H Chain;
    uint8_t Xkind = Xpfcall;
    Node_H Pf_Var;    // the entity's variable record
    Node_H Pf_Next;   // the next record on the global list of the same kind
    Node_H Line_List; // first line record
};
static_assert(sizeof(Xpf_Rec) == 20);
static_assert(offsetof(Xfunc_Rec, Xkind) == offsetof(Xother_Rec, Xkind) &&
              offsetof(Xfunc_Rec, Xkind) == offsetof(Xpf_Rec, Xkind));

// Kind 4: three Pascal output lines with a variable each.
struct Line_Entry {
    uint32_t Line_No = 0; // 0: free
    Node_H Var;
};
struct Line_Rec {
    static constexpr uint8_t Kind = Kind_Line_Rec;
    Node_H Chain;
    Line_Entry Entries[3];
};
static_assert(sizeof(Line_Rec) == 28);

// The Init_Code of a scalar whose initializer is being parsed; read as nil. No
// expression node ever has this index.
constexpr Expr_H No_Init{0xFFFFFFFFu};

// Kind 5: a variable record (any named thing of the C program).
struct Var_Rec {
    static constexpr uint8_t Kind = Kind_Var_Rec;
    Node_H Chain;
    Str_H Name;         // interned C identifier, nil for an unnamed record
    Str_H Lc_Name;      // the name in lower case, nil until needed
    Expr_H Init_Code;   // expression node of the initializer, or No_Init
    Node_H Vtype;
    Node_H Hash_Chain;
    int32_t Unique_Id = -1;
    uint16_t Hash_No = 0;
    uint8_t Clash_No = 0;
    uint8_t File_No = 0;
    uint8_t Needs_Forward = 0;
    uint8_t Used = 0;
    uint8_t Defined = 0;
    uint8_t No_Decl = 0;
};
static_assert(sizeof(Var_Rec) == 36);

// What lets a record be used where it lies in a block buffer: its bytes are all it
// is (trivially copyable and destructible, so an object of it can begin to live in
// those bytes without a constructor), it fits the node, and the offsets of records
// within a buffer suit its alignment.
template <class R>
constexpr bool Is_Node_Record_v = std::is_trivially_copyable_v<R> &&
                                  std::is_trivially_destructible_v<R> &&
                                  std::is_standard_layout_v<R> && sizeof(R) <= Record_Bytes &&
                                  Record_Align % alignof(R) == 0;

// The record of type R in the bytes at p: an object of R begins to live there with the
// value those bytes hold (a memmove onto itself creates it, and compiles to nothing),
// and the laundered pointer names it.
template <class R> R* Record_At(uint8_t* p) {
    static_assert(Is_Node_Record_v<R>);
    return std::launder(static_cast<R*>(std::memmove(p, p, sizeof(R))));
}

// The zero bytes a view of the nil handle reads (nothing writes them).
alignas(Record_Align) inline uint8_t Nil_Record_Bytes[Record_Bytes] = {};

// What a view and an edit share: the record's address and the pin of its block.
template <class R> class Rec_Place {
  protected:
    // Makes h's block resident (marking it changed for mode 1) and pins it.
    Rec_Place(Node_H h, int mode) {
        Node_Ref ref;
        Pin = Sw_Node_Pin(h, ref, mode);
        Ptr = Record_At<R>(ref.Handle == Nil_Handle && mode == 0 ? Nil_Record_Bytes
                                                                 : ref.Address + Record_Start);
    }
    ~Rec_Place() {
        assert((Memman_St.Run != Pin.Run || Memman_St.Lock_Top >= Bracket) &&
               "a record view outlived its bracket");
        Sw_Node_Unpin(Pin);
    }
    Rec_Place(const Rec_Place&) = delete;
    Rec_Place& operator=(const Rec_Place&) = delete;

    R* Ptr = nullptr;
    Node_Pin Pin;
#ifndef NDEBUG
    int32_t Bracket = Memman_St.Lock_Top; // the lock stack's height when the view began
#endif
};

// A read-only view of the record of node h where it lies, for as long as the view
// lives: Rec_View<Var_Rec> v(h); v->Vtype, or Rec_View<Type_Rec>(t)->Class for one
// field. An edit of the record made meanwhile is seen at once.
//
// The rule of views: a view is a local of one block (or a temporary of one
// expression) and dies there. It is never kept in a state struct or returned; inside
// a grammar action it dies before the action's bracket is released (debug builds
// check that the bracket open when it was made is still open when it dies). While it
// lives its block stays in memory (pinned, see Sw_Node_Pin), however the
// Sw_Ptr_Mark/Sw_Ptr_Release brackets opened and closed inside its life go; one still
// alive when the store stops (an early end unwinding through it) lets go with the
// store. Each live view holds one buffer of a paging store, so a walk that keeps a
// view while it recurses through other records holds as many as it is deep (past the
// /h limit when every buffer is held).
//
// The nil handle reads as all zeros after the store's Warning, as Get_Rec does.
template <class R> class Rec_View : private Rec_Place<R> {
  public:
    explicit Rec_View(Node_H h) : Rec_Place<R>(h, 0) {}
    const R& operator*() const { return *this->Ptr; }
    const R* operator->() const { return this->Ptr; }
};

// A writable view of the record of node h where it lies; its block is marked changed
// when the edit begins and stays in memory until it ends, so the change needs no
// write-back: Rec_Edit<Var_Rec> e(h); e->Used = 1. The rule of views holds.
//
// An edit of the nil handle changes the store's scratch node (after its Warning),
// which no view reads: views of nil still read zeros.
template <class R> class Rec_Edit : private Rec_Place<R> {
  public:
    explicit Rec_Edit(Node_H h) : Rec_Place<R>(h, 1) {}
    R& operator*() const { return *this->Ptr; }
    R* operator->() const { return this->Ptr; }
};

// The record of node h, copied out: for a caller that keeps it across calls that may
// change it. With lock, the block stays in memory until the next Sw_Ptr_Release. The
// nil handle reads as all zeros (after the store's Warning).
// Always inline: inlined, the copy of a caller that reads one or two fields shrinks to
// those loads.
template <class R> [[gnu::always_inline]] inline R Get_Rec(Node_H h, bool lock = false) {
    static_assert(Is_Node_Record_v<R>);
    Node_Ref ref;
    if (lock) [[unlikely]]
        Sw_Node_Ptr(h, ref, 0);
    else
        Sw_Node_Ref(h, ref, 0);
    R v;
    std::memcpy(static_cast<void*>(&v), ref.Address + Record_Start, sizeof v);
    return v;
}

// Writes the whole record of node h and marks its block changed.
template <class R> void Put_Rec(Node_H h, const R& v, bool lock = false) {
    static_assert(Is_Node_Record_v<R>);
    Node_Ref ref;
    if (lock)
        Sw_Node_Ptr(h, ref, 1);
    else
        Sw_Node_Ref(h, ref, 1);
    std::memcpy(ref.Address + Record_Start, static_cast<const void*>(&v), sizeof v);
}

// A new node of R's kind holding v; nil when the store refuses (the caller then
// reports Out_Of_Nodes). Without no_lock the block stays locked until the release.
template <class R> Node_H New_Rec(const R& v, bool no_lock = true) {
    static_assert(Is_Node_Record_v<R>);
    Node_Ref ref;
    if (!Sw_New_Node(ref, no_lock, R::Kind)) return Nil_Handle;
    std::memcpy(ref.Address + Record_Start, static_cast<const void*>(&v), sizeof v);
    return ref.Handle;
}

// Changes one record in place: Edit_Rec<Var_Rec>(h, [](Var_Rec& v) {...}).
template <class R, class F> void Edit_Rec(Node_H h, F&& change) {
    Rec_Edit<R> e(h);
    change(*e);
}

// The kind byte of node h, and for a cross-reference record its Xkind.
inline uint8_t Node_Kind(Node_H h) {
    Node_Ref ref;
    Sw_Node_Ref(h, ref, 0);
    return ref.Address[Kind_Byte];
}
inline uint8_t Xref_Kind(Node_H h) {
    Node_Ref ref;
    Sw_Node_Ref(h, ref, 0);
    return ref.Address[Record_Start + offsetof(Xfunc_Rec, Xkind)];
}

} // namespace storage
