#include "semantic/prep_hooks.h"

namespace semantic {

void Declare_Const_Macro_Name(uint32_t) {}

bool Symbol_Known(uint32_t) {
    return false;
}

} // namespace semantic
