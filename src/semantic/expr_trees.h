// Expression trees: the few pieces the declarations need before the trees
// themselves are built (constant values recorded in types, the int constant).
#pragma once
#include <cstdint>

namespace semantic {

// The value recorded in an integer-constant type t (no wrappers are looked
// through), with the name it was written under in i_name; dflt and no name for
// any other type.
int32_t Get_Val(int16_t t, int32_t dflt, uint32_t& i_name);
int32_t Get_Val(int16_t t, int32_t dflt);

// An integer-constant node of type int holding v (16 or 32 bits by the int size).
uint32_t Mk_Int_Const(int32_t v);

} // namespace semantic
