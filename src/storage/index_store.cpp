#include "storage/index_store.h"

#include <string>

#include "base/diagnostics.h"

namespace storage {

void Index_Fault(const char* what, uint32_t index) {
    base::Report_Error(base::Err::Internal,
                         std::string(what) + ": index " + std::to_string(index) + " out of range");
    base::Abort_Run(); // not reached: an internal-logic report ends the run
}

} // namespace storage
