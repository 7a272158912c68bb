// The record layouts of the node store's kinds and the typed way to them.
//
// Each kind is a plain struct of exactly its stored widths, kept in bytes 2 to 29 of
// its node. Records are copied out (Get_Var, ...) and written back (Put_Var, ...,
// which marks the block changed), so no address into a block buffer ever leaves
// this header. A copy stays valid for as long as the caller keeps it, but it is a
// copy: write it back before anything else may read the record.
//
// Handles and string handles are 16-bit node handles (-1 nil) and 32-bit string
// handles (0 nil); what a record calls an address (Init_Code, Enum_List) is a
// 32-bit index into its own store, 0 for nil.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/codes.h"
#include "storage/node_store.h"

namespace storage {

// Where a node keeps its kind and its record.
constexpr int Kind_Byte = 1;
constexpr int Record_Start = 2;

#define ZARV_PACKED __attribute__((packed))

// Kind 0: one label of a function.
struct ZARV_PACKED Label_Rec {
    static constexpr uint8_t Kind = Kind_Label_Rec;
    uint32_t Name = 0;       // string handle of the label's name
    int16_t Next_Label = -1; // the next label record of the function
    int16_t Lab_Val = 0;     // the label number
};
static_assert(sizeof(Label_Rec) == 8);

// Kind 1: one struct or union member.
struct ZARV_PACKED Field_Rec {
    static constexpr uint8_t Kind = Kind_Field_Rec;
    int16_t Chain = -1;      // next member
    uint32_t Field_Name = 0; // interned member name
    uint32_t Lc_Name = 0;    // the name in lower case, 0 until needed
    uint8_t Clash_No = 0;    // renaming number for a unique Pascal name
    int8_t Bit_Width = -1;   // -1 for an ordinary member
    int16_t Field_Type = -1;
};
static_assert(sizeof(Field_Rec) == 14);
// The Bit_Width of an anonymous struct or union member (C11), whose own members are
// reached as those of the aggregate around it.
constexpr int8_t Anonymous_Member = -2;

// Kind 2: a type node. The variant part's meaning depends on Class; its fields are
// read and written through the accessors named after them.
struct Type_Rec {
    static constexpr uint8_t Kind = Kind_Type_Node;
    int16_t Chain = -1;    // next node of the same class list
    int16_t Tdefname = -1; // variable record naming the Pascal type, -1 none
    uint8_t Needs_Name = 0;
    uint8_t Class = base::Ty_Void;
    uint8_t Variant[8] = {};

    // Wrappers (Ty_Storage, Ty_Const, Ty_Volatile).
    int16_t Q_Type() const { return Rd<int16_t>(0); }
    void Set_Q_Type(int16_t v) { Wr(0, v); }
    uint8_t Q_Kind() const { return Variant[2]; }
    void Set_Q_Kind(uint8_t v) { Variant[2] = v; }
    // Ty_Char, Ty_Integer, Ty_Floating.
    uint8_t Size_Code() const { return Variant[0]; }
    bool Signed() const { return Variant[1] != 0; }
    void Set_Base(uint8_t size, bool is_signed) {
        Variant[0] = size;
        Variant[1] = is_signed ? 1 : 0;
    }
    // Ty_Pointer and Ty_Fn_Pointer.
    int16_t Ptr_To() const { return Rd<int16_t>(0); }
    void Set_Ptr_To(int16_t v) { Wr(0, v); }
    // Ty_Array.
    int16_t Elem_Type() const { return Rd<int16_t>(0); }
    void Set_Elem_Type(int16_t v) { Wr(0, v); }
    uint32_t Dim_Str() const { return Rd<uint32_t>(2); }
    void Set_Dim_Str(uint32_t v) { Wr(2, v); }
    uint16_t Elem_Count() const { return Rd<uint16_t>(6); }
    void Set_Elem_Count(uint16_t v) { Wr(6, v); }
    // Ty_Struct, Ty_Union, Ty_Enum.
    uint32_t Tag() const { return Rd<uint32_t>(0); }
    void Set_Tag(uint32_t v) { Wr(0, v); }
    int16_t Fields() const { return Rd<int16_t>(4); }
    void Set_Fields(int16_t v) { Wr(4, v); }
    uint32_t Enum_List() const { return Rd<uint32_t>(4); }
    void Set_Enum_List(uint32_t v) { Wr(4, v); }
    // Ty_Enum_Const.
    int16_t Enum_Type() const { return Rd<int16_t>(0); }
    void Set_Enum_Type(int16_t v) { Wr(0, v); }
    int32_t E_Value() const { return Rd<int32_t>(2); }
    void Set_E_Value(int32_t v) { Wr(2, v); }
    // Ty_Int_Const.
    uint32_t I_Name() const { return Rd<uint32_t>(0); }
    void Set_I_Name(uint32_t v) { Wr(0, v); }
    int32_t I_Value() const { return Rd<int32_t>(4); }
    void Set_I_Value(int32_t v) { Wr(4, v); }
    // Ty_Function.
    int16_t Ret_Type() const { return Rd<int16_t>(0); }
    void Set_Ret_Type(int16_t v) { Wr(0, v); }
    int16_t PList() const { return Rd<int16_t>(2); }
    void Set_PList(int16_t v) { Wr(2, v); }
    bool Sharable() const { return Variant[4] != 0; }
    void Set_Sharable(bool v) { Variant[4] = v ? 1 : 0; }

  private:
    template <class T> T Rd(int off) const {
        T v;
        std::memcpy(&v, Variant + off, sizeof v);
        return v;
    }
    template <class T> void Wr(int off, T v) { std::memcpy(Variant + off, &v, sizeof v); }
};
static_assert(sizeof(Type_Rec) == 14);

// Kind 3: cross-reference records. Every one starts with Chain and Xkind; the
// payload depends on Xkind.
using base::Xfunc;
using base::Xother;
using base::Xpfcall;
using base::Xpfset;

struct ZARV_PACKED Xfunc_Rec {
    static constexpr uint8_t Kind = Kind_Xref_Rec;
    int16_t Chain = -1;
    uint8_t Xkind = Xfunc;
    int16_t Local_List = -1;
    int16_t Label_List = -1;
    int16_t Continue_Count = 0;
    int16_t Break_Count = 0;
    int16_t Fall_Count = 0;
    int16_t Label_Count = 0;
    uint8_t Heading_Pending = 1;
    uint8_t Returns_Value = 0;
    uint8_t Is_Proc = 0;
};
static_assert(sizeof(Xfunc_Rec) == 18);

struct ZARV_PACKED Xother_Rec {
    static constexpr uint8_t Kind = Kind_Xref_Rec;
    int16_t Chain = -1;
    uint8_t Xkind = Xother;
    uint8_t Exported = 0;
    uint8_t Address_Taken = 0;
    uint8_t Maybe_Bool = 1;
    uint8_t Bool_Used = 0;
    uint8_t Ptr_Arith_Used = 0;
    uint8_t From_Library = 0; // declared in the translator's own headers
};
static_assert(sizeof(Xother_Rec) == 9);

// Xkind 2 (Xpfcall) and 3 (Xpfset).
struct ZARV_PACKED Xpf_Rec {
    static constexpr uint8_t Kind = Kind_Xref_Rec;
    int16_t Chain = -1;
    uint8_t Xkind = Xpfcall;
    int16_t Pf_Var = -1;    // the entity's variable record
    int16_t Pf_Next = -1;   // the next record on the global list of the same kind
    int16_t Line_List = -1; // first line record
};
static_assert(sizeof(Xpf_Rec) == 9);

// Kind 4: three Pascal output lines with a variable each.
struct Line_Entry {
    uint16_t Line_No = 0; // 0: free
    int16_t Var = -1;
};
struct Line_Rec {
    static constexpr uint8_t Kind = Kind_Line_Rec;
    int16_t Chain = -1;
    Line_Entry Entries[3];
};
static_assert(sizeof(Line_Rec) == 14);

// Kind 5: a variable record (any named thing of the C program).
struct ZARV_PACKED Var_Rec {
    static constexpr uint8_t Kind = Kind_Var_Rec;
    int16_t Chain = -1;
    uint32_t Name = 0;    // interned C identifier, 0 for an unnamed record
    uint32_t Lc_Name = 0; // the name in lower case, 0 until needed
    uint8_t Clash_No = 0;
    uint8_t File_No = 0;
    uint32_t Init_Code = 0; // expression node of the initializer, or the no-init marker
    int16_t Vtype = -1;
    int16_t Hash_Chain = -1;
    int16_t Unique_Id = -1;
    uint16_t Hash_No = 0;
    uint8_t Needs_Forward = 0;
    uint8_t Used = 0;
    uint8_t Defined = 0;
    uint8_t No_Decl = 0;
};
static_assert(sizeof(Var_Rec) == 28);

#undef ZARV_PACKED

template <class R>
constexpr bool Is_Node_Record_v = std::is_trivially_copyable_v<R> && sizeof(R) <= Record_Bytes;

// The record of node h, copied out. With lock, the block stays in memory until the
// next Sw_Ptr_Release. The nil handle reads as all zeros (after the store's Warning).
// Always inline: most callers read one or two fields (Get_Type(t).Class), and inlined
// the copy shrinks to those loads.
template <class R> [[gnu::always_inline]] inline R Get_Rec(int16_t h, bool lock = false) {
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

// Writes the record of node h and marks its block changed.
template <class R> void Put_Rec(int16_t h, const R& v, bool lock = false) {
    static_assert(Is_Node_Record_v<R>);
    Node_Ref ref;
    if (lock)
        Sw_Node_Ptr(h, ref, 1);
    else
        Sw_Node_Ref(h, ref, 1);
    std::memcpy(ref.Address + Record_Start, static_cast<const void*>(&v), sizeof v);
}

// A new node of R's kind holding v; -1 when the store refuses (the caller then
// reports Out_Of_Nodes). Without no_lock the block stays locked until the release.
template <class R> int16_t New_Rec(const R& v, bool no_lock = true) {
    static_assert(Is_Node_Record_v<R>);
    Node_Ref ref;
    if (!Sw_New_Node(ref, no_lock, R::Kind)) return Nil_Handle;
    std::memcpy(ref.Address + Record_Start, static_cast<const void*>(&v), sizeof v);
    return ref.Handle;
}

// Reads, changes and writes back one record: Edit_Rec<Var_Rec>(h, [](Var_Rec& v) {...}).
template <class R, class F> void Edit_Rec(int16_t h, F&& change) {
    R v = Get_Rec<R>(h);
    change(v);
    Put_Rec<R>(h, v);
}

// The kind byte of node h, and for a cross-reference record its Xkind.
inline uint8_t Node_Kind(int16_t h) {
    Node_Ref ref;
    Sw_Node_Ref(h, ref, 0);
    return ref.Address[Kind_Byte];
}
inline uint8_t Xref_Kind(int16_t h) {
    Node_Ref ref;
    Sw_Node_Ref(h, ref, 0);
    return ref.Address[Record_Start + offsetof(Xfunc_Rec, Xkind)];
}

// The everyday names.
inline Label_Rec Get_Label(int16_t h) {
    return Get_Rec<Label_Rec>(h);
}
inline void Put_Label(int16_t h, const Label_Rec& v) {
    Put_Rec(h, v);
}
inline Field_Rec Get_Field(int16_t h) {
    return Get_Rec<Field_Rec>(h);
}
inline void Put_Field(int16_t h, const Field_Rec& v) {
    Put_Rec(h, v);
}
inline Type_Rec Get_Type(int16_t h) {
    return Get_Rec<Type_Rec>(h);
}
inline void Put_Type(int16_t h, const Type_Rec& v) {
    Put_Rec(h, v);
}
inline Xfunc_Rec Get_Xfunc(int16_t h) {
    return Get_Rec<Xfunc_Rec>(h);
}
inline void Put_Xfunc(int16_t h, const Xfunc_Rec& v) {
    Put_Rec(h, v);
}
inline Xother_Rec Get_Xother(int16_t h) {
    return Get_Rec<Xother_Rec>(h);
}
inline void Put_Xother(int16_t h, const Xother_Rec& v) {
    Put_Rec(h, v);
}
inline Xpf_Rec Get_Xpf(int16_t h) {
    return Get_Rec<Xpf_Rec>(h);
}
inline void Put_Xpf(int16_t h, const Xpf_Rec& v) {
    Put_Rec(h, v);
}
inline Line_Rec Get_Line(int16_t h) {
    return Get_Rec<Line_Rec>(h);
}
inline void Put_Line(int16_t h, const Line_Rec& v) {
    Put_Rec(h, v);
}
inline Var_Rec Get_Var(int16_t h) {
    return Get_Rec<Var_Rec>(h);
}
inline void Put_Var(int16_t h, const Var_Rec& v) {
    Put_Rec(h, v);
}

} // namespace storage
