// Type model: every C type is one type node (node kind 2) of the node store, named
// by its 16-bit handle (-1 nil). This unit holds the class lists, the base-type
// table and the well-known types shared by the whole system.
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

constexpr int16_t Nil_Type = -1;

// Type nodes are storage::Type_Rec records, read with storage::Get_Type and written
// back with storage::Put_Type.
using storage::Type_Rec;

// A new type node (Chain -1, Tdefname -1, Needs_Name false, class void), not yet
// on any class list; ends the run when the node store is exhausted.
int16_t New_Type_Node();
// Pushes the node on the front of the list of its class.
void Push_Class_List(int16_t h);
int16_t Class_Head(uint8_t cls);

// The base-type table: class 1 char, 2 integer, 3 floating; size code 0 to 2.
int16_t Base_Type(uint8_t cls, uint8_t size, bool is_signed);

// The well-known types, set at start-up.
struct Known_Types {
    int16_t Int_Type = -1;
    int16_t Uint_Type = -1;
    int16_t Short_Type = -1;
    int16_t Ushort_Type = -1;
    int16_t Long_Type = -1;
    int16_t Ulong_Type = -1;
};
const Known_Types& Known();

// Start-up of the type model: empty class lists, the base-type nodes and table
// (int and unsigned resolve to the short or the long nodes by the int size), and
// the well-known integer types.
void Init_Types();

} // namespace semantic
