// The #pragma directives the translator acts on, under /b: "pack", which lays out the
// structs of a binding as the C compiler does, and "once".
#pragma once
#include <cstdint>

#include "storage/handles.h"

namespace frontend {

// Start-up: no pack value, none pushed.
void Init_Pragmas();
// A #pragma line; cell is the directive's name token. Others are ignored.
void Do_Pragma(storage::Tok_H cell);

} // namespace frontend
