#include "storage/index_store.h"

#include <string>

#include "driver/diagnostics.h"

namespace storage {

void Index_Fault(const char* what, uint32_t index) {
    driver::Report_Error(driver::Err_Internal,
                         std::string(what) + ": index " + std::to_string(index) + " out of range");
    driver::Abort_Run(); // not reached: an internal-logic report ends the run
}

} // namespace storage
