#include "semantic/typedef_lookup.h"

namespace semantic {

// No declarations are recorded yet, so no identifier names a typedef.
int16_t Lookup_Type(uint32_t) {
    return -1;
}

} // namespace semantic
