// Type model: every C type is one type node (node kind 2) of the node store, named
// by its node handle (Nil_Handle). Nodes are hash-consed through the 17 class lists,
// so a constructor asked for an existing pointer, array, function, aggregate or
// constant type returns that node and marks it as needing a Pascal type name.
// Declarators are built as skeletons on the nil type and completed by Build_Type;
// storage classes and qualifiers are wrapper nodes around the type they qualify.
#pragma once
#include <cstdint>

#include "base/codes.h"
#include "storage/node_records.h"
#include "semantic/handle_names.h"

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

// Type nodes are storage::Type_Rec records, read through storage::Rec_View and changed
// through storage::Rec_Edit; members are storage::Field_Rec records. The sharing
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
Node_H New_Type_Node();
// Pushes the node on the front of the list of its class.
void Push_Class_List(Node_H h);
// The newest node of a class list, -1 when empty (classes 0 to 16).
Node_H Class_Head(uint8_t cls);

// A wrapper of the given Q_Kind around q_type; typedef wrappers of a known type are
// shared.
Node_H Mk_Class(uint8_t q_kind, Node_H q_type);
// Size codes of the integer class beyond short (0), int (1) and long (2).
constexpr uint8_t Size_Long_Long = 3;
constexpr uint8_t Size_Bool = 4; // _Bool, unsigned
// The base-type table: class 1 char, 2 integer, 3 floating; size code 0 to 2, and
// for integers also long long and _Bool, made on first use. Nil for anything else.
Node_H Base_Type(uint8_t cls, uint8_t size, bool is_signed);
inline Node_H Long_Long_Type(bool is_signed) {
    return Base_Type(Ty_Integer, Size_Long_Long, is_signed);
}
inline Node_H Bool_Type() {
    return Base_Type(Ty_Integer, Size_Bool, false);
}
// An integer type of size code 3 or 4 (t's wrappers looked through).
bool Is_Long_Long(Node_H t);
bool Is_Bool(Node_H t);
// Pointer to t (class 12 when t is a function). A pointer to an object type also
// makes the open array of that type.
Node_H Mk_Ptr(Node_H t);
// Array of count elements (0: bound omitted) with the bound text dim_str (nil: none).
// An array of void is a pointer to void; function elements become pointers to
// functions; an open array also makes the pointer to itself.
Node_H Mk_Array(Node_H elem, uint32_t count, Str_H dim_str);
// Shared function type with the return type and the first parameter record
// (-1: parameters unknown).
Node_H Mk_Funcp(Node_H ret, Node_H plist, bool variadic = false);
Node_H Mk_Func_Type(Node_H ret);
// Gives the variable record v its own unshared copy of its function type.
void Copy_Fn_Type(Node_H v);
// Aggregates by tag (a string handle; nil or empty for none). Fields -1 and
// enum_list 0 mean the members are not yet known; a later call with them completes
// the earlier node.
Node_H Mk_Struct(Str_H tag, Node_H fields);
Node_H Mk_Union(Str_H tag, Node_H fields);
Node_H Mk_Enum(Str_H tag, uint32_t enum_list);
// A new member record whose type is the declarator completed with Cur_Type.
Node_H Mk_Field(Str_H name, Node_H declarator);
// Puts the member record f on the front of the member list of the struct or union
// agg (a member an expression named that the type did not have).
void Add_Member(Node_H agg, Node_H f);
// Enumeration-constant type (always new) and shared integer-constant type.
Node_H Mk_Econst(int32_t value);
Node_H Mk_Iconst(int32_t value, Str_H name);
// The declarator skeleton d completed with the specifier type b at its nil base.
Node_H Build_Type(Node_H d, Node_H b);
// The type of the specifier b written after the specifiers that gave so_far
// (unsigned long, long double, const int ...); -1 when they do not combine.
Node_H Merge_Specs(Node_H so_far, Node_H next);
// Completes, in place, a wrapper chain that ends in the nil type with Int_Type
// (implicit int: `register i;`, `static n;`), so that later compatibility probes
// see an int. Meant for a declaration's specifier type once its specifiers are
// complete: wrappers of nil are never shared, so only that declaration sees the
// change. Returns t.
Node_H Complete_Nil_Wrapper(Node_H t);

// ---- Queries ----

// t with its wrappers looked through: a non-wrapper node, or nil for nil and for a
// wrapper of nil.
Node_H Strip_Wrappers(Node_H t);
// The same, also giving the record of the node it stops at (r as it was for nil).
Node_H Strip_Wrappers(Node_H t, Type_Rec& r);
// Class with wrappers looked through; integer for the nil type.
uint8_t Type_Class(Node_H t);
// The innermost non-wrapper type; Int_Type for nil, a wrapper of nil and an
// integer-constant type.
Node_H Unclassify(Node_H t);
// Some wrapper on t's wrapper chain has the kind; the walk stops with false at a
// non-wrapper or at a wrapper of nil.
bool Has_Qualifier(uint8_t q_kind, Node_H t);
// t is nil, void, or a wrapper chain ending in nil or void.
bool Is_Void(Node_H t);
// The type of a value of type t used as an operand.
Node_H Promote_Type(Node_H t);
// Structural, lenient compatibility; nil is compatible with anything. Never
// changes a type.
bool Check_Type(Node_H lhs, Node_H rhs);
// A node of t's own class that already has a Tdefname and is compatible with t;
// -1 if none.
Node_H Find_Named_Type(Node_H t);
// Parameter lists (variable records) and member lists (field records) compared
// record by record: same types, same names (and widths). Member types are compared
// by their shape (Same_Shape), parameter types by their nodes.
bool Same_Params(Node_H a, Node_H b);
bool Same_Fields(Node_H a, Node_H b);
// a and b are the same type written twice: qualifiers are wrappers that are never
// shared, so const char * gives a node of its own each time it is built; two such
// chains are the same when their qualifiers, pointers, arrays and functions agree
// down to one shared node.
bool Same_Shape(Node_H a, Node_H b);

// ---- Well-known types ----

// Set by Init_Types_Late and shared by the whole system.
struct Known_Types {
    Node_H Int_Type;
    Node_H Short_Type;
    Node_H Ushort_Type;
    Node_H Long_Type;
    Node_H Ulong_Type;
    Node_H Uint_Type;
    Node_H Char_Type;
    Node_H Float_Type;
    Node_H Double_Type;
    Node_H Ldouble_Type;
    Node_H Any_Array_Type; // array of unknown element type
    Node_H Void_Ptr_Type;  // pointer to unknown
    Node_H Char_Ptr_Type;
    Node_H Any_Fn_Type; // function of unknown return and parameters
    Node_H Fn_Ptr_Type;
    Node_H Void_Type;
};
const Known_Types& Known();

// ---- Start-up ----

// First half of the start-up: empty class lists, the base-type nodes and table
// (int and unsigned resolve to the short or the long nodes by the int size).
void Init_Types();
// Second half, after the reserved words: the well-known types, in their fixed order.
void Init_Types_Late();

} // namespace semantic
