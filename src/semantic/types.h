// Type model: every C type is one type node (node kind 2) of the node store, named
// by its 16-bit handle (-1 nil). Nodes are hash-consed through the 17 class lists,
// so a constructor asked for an existing pointer, array, function, aggregate or
// constant type returns that node and marks it as needing a Pascal type name.
// Declarators are built as skeletons on the nil type and completed by Build_Type;
// storage classes and qualifiers are wrapper nodes around the type they qualify.
#pragma once
#include <cstdint>

#include "base/codes.h"
#include "storage/node_records.h"

namespace semantic {

// Type classes, named for the type model.
using base::Class_Lists;
using base::Ty_Array;
using base::Ty_Char;
using base::Ty_Const;
using base::Ty_Enum;
using base::Ty_Enum_Const;
using base::Ty_Floating;
using base::Ty_Fn_Pointer;
using base::Ty_Function;
using base::Ty_Int_Const;
using base::Ty_Integer;
using base::Ty_Pointer;
using base::Ty_Storage;
using base::Ty_Struct;
using base::Ty_Union;
using base::Ty_Void;
using base::Ty_Volatile;

// Q_Kind codes of the wrappers: kind 5 makes a class-14 node, 6 a class-15 node,
// every other kind a class-0 node.
constexpr uint8_t Qk_Static = 0;
constexpr uint8_t Qk_Auto = 1;
constexpr uint8_t Qk_Register = 2;
constexpr uint8_t Qk_Extern = 3;
constexpr uint8_t Qk_Typedef = 4;
constexpr uint8_t Qk_Const = 5;
constexpr uint8_t Qk_Volatile = 6;

constexpr int16_t Nil_Type = -1;

// Type nodes are storage::Type_Rec records, read with storage::Get_Type and written
// back with storage::Put_Type; members are storage::Field_Rec records. The sharing
// searches keep an index of the nodes by the fields they compare, so other units
// change only Tdefname and Needs_Name of a type node; Class and the variant fields
// change through this unit.
using storage::Field_Rec;
using storage::Type_Rec;

// Classes 0, 14 and 15: the nodes that queries look through by Q_Type.
constexpr bool Is_Wrapper_Class(uint8_t cls) {
    return cls == Ty_Storage || cls == Ty_Const || cls == Ty_Volatile;
}

// ---- Construction ----

// A new type node (Chain -1, Tdefname -1, Needs_Name false, class void), not yet
// on any class list; ends the run when the node store is exhausted.
int16_t New_Type_Node();
// Pushes the node on the front of the list of its class.
void Push_Class_List(int16_t h);
// The newest node of a class list, -1 when empty (classes 0 to 16).
int16_t Class_Head(uint8_t cls);

// A wrapper of the given Q_Kind around q_type; typedef wrappers of a known type are
// shared.
int16_t Mk_Class(uint8_t q_kind, int16_t q_type);
// Size codes of the integer class beyond short (0), int (1) and long (2).
constexpr uint8_t Size_Long_Long = 3;
constexpr uint8_t Size_Bool = 4; // _Bool, unsigned
// The base-type table: class 1 char, 2 integer, 3 floating; size code 0 to 2, and
// for integers also long long and _Bool, made on first use. -1 for anything else.
int16_t Base_Type(uint8_t cls, uint8_t size, bool is_signed);
inline int16_t Long_Long_Type(bool is_signed) {
    return Base_Type(Ty_Integer, Size_Long_Long, is_signed);
}
inline int16_t Bool_Type() {
    return Base_Type(Ty_Integer, Size_Bool, false);
}
// An integer type of size code 3 or 4 (t's wrappers looked through).
bool Is_Long_Long(int16_t t);
bool Is_Bool(int16_t t);
// Pointer to t (class 12 when t is a function). A pointer to an object type also
// makes the open array of that type.
int16_t Mk_Ptr(int16_t t);
// Array of count elements (0: bound omitted) with the bound text dim_str (0: none).
// An array of void is a pointer to void; function elements become pointers to
// functions; an open array also makes the pointer to itself.
int16_t Mk_Array(int16_t elem, uint16_t count, uint32_t dim_str);
// Shared function type with the return type and the first parameter record
// (-1: parameters unknown).
int16_t Mk_Funcp(int16_t ret, int16_t plist);
int16_t Mk_Func_Type(int16_t ret);
// Gives the variable record v its own unshared copy of its function type.
void Copy_Fn_Type(int16_t v);
// Aggregates by tag (a string handle; nil or empty for none). Fields -1 and
// enum_list 0 mean the members are not yet known; a later call with them completes
// the earlier node.
int16_t Mk_Struct(uint32_t tag, int16_t fields);
int16_t Mk_Union(uint32_t tag, int16_t fields);
int16_t Mk_Enum(uint32_t tag, uint32_t enum_list);
// A new member record whose type is the declarator completed with Cur_Type.
int16_t Mk_Field(uint32_t name, int16_t declarator);
// Puts the member record f on the front of the member list of the struct or union
// agg (a member an expression named that the type did not have).
void Add_Member(int16_t agg, int16_t f);
// Enumeration-constant type (always new) and shared integer-constant type.
int16_t Mk_Econst(int32_t value);
int16_t Mk_Iconst(int32_t value, uint32_t name);
// The declarator skeleton d completed with the specifier type b at its nil base.
int16_t Build_Type(int16_t d, int16_t b);
// The type of the specifier b written after the specifiers that gave so_far
// (unsigned long, long double, const int ...); -1 when they do not combine.
int16_t Merge_Specs(int16_t so_far, int16_t next);
// Completes, in place, a wrapper chain that ends in the nil type with Int_Type
// (implicit int: `register i;`, `static n;`), so that later compatibility probes
// see an int. Meant for a declaration's specifier type once its specifiers are
// complete: wrappers of nil are never shared, so only that declaration sees the
// change. Returns t.
int16_t Complete_Nil_Wrapper(int16_t t);

// ---- Queries ----

// t with its wrappers looked through: a non-wrapper node, or nil for nil and for a
// wrapper of nil.
int16_t Strip_Wrappers(int16_t t);
// The same, also giving the record of the node it stops at (r as it was for nil).
int16_t Strip_Wrappers(int16_t t, Type_Rec& r);
// Class with wrappers looked through; integer for the nil type.
uint8_t Type_Class(int16_t t);
// The innermost non-wrapper type; Int_Type for nil, a wrapper of nil and an
// integer-constant type.
int16_t Unclassify(int16_t t);
// Some wrapper on t's wrapper chain has the kind; the walk stops with false at a
// non-wrapper or at a wrapper of nil.
bool Has_Qualifier(uint8_t q_kind, int16_t t);
// t is nil, void, or a wrapper chain ending in nil or void.
bool Is_Void(int16_t t);
// The type of a value of type t used as an operand.
int16_t Promote_Type(int16_t t);
// Structural, lenient compatibility; nil is compatible with anything. Never
// changes a type.
bool Check_Type(int16_t lhs, int16_t rhs);
// A node of t's own class that already has a Tdefname and is compatible with t;
// -1 if none.
int16_t Find_Named_Type(int16_t t);
// Parameter lists (variable records) and member lists (field records) compared
// record by record: same types, same names (and widths).
bool Same_Params(int16_t a, int16_t b);
bool Same_Fields(int16_t a, int16_t b);

// ---- Well-known types ----

// Set by Init_Types_Late and shared by the whole system.
struct Known_Types {
    int16_t Int_Type = -1;
    int16_t Short_Type = -1;
    int16_t Ushort_Type = -1;
    int16_t Long_Type = -1;
    int16_t Ulong_Type = -1;
    int16_t Uint_Type = -1;
    int16_t Char_Type = -1;
    int16_t Float_Type = -1;
    int16_t Double_Type = -1;
    int16_t Ldouble_Type = -1;
    int16_t Any_Array_Type = -1; // array of unknown element type
    int16_t Void_Ptr_Type = -1;  // pointer to unknown
    int16_t Char_Ptr_Type = -1;
    int16_t Any_Fn_Type = -1; // function of unknown return and parameters
    int16_t Fn_Ptr_Type = -1;
    int16_t Void_Type = -1;
};
const Known_Types& Known();

// ---- Start-up ----

// First half of the start-up: empty class lists, the base-type nodes and table
// (int and unsigned resolve to the short or the long nodes by the int size).
void Init_Types();
// Second half, after the reserved words: the well-known types, in their fixed order.
void Init_Types_Late();

} // namespace semantic
