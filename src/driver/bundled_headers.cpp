/*
 * Tries the folder relative to the program before the one compiled in, and accepts a folder only
 * if it holds a stdio.h.
 */
#include "driver/bundled_headers.h"

#include "platform/files.h"

namespace driver {

std::string Find_Bundled_Include(const std::string& program_path, const std::string& build_dir) {
    std::string candidates[2];
    // Without a program path this candidate stays empty and the loop passes over it.
    if (!program_path.empty())
        candidates[0] = platform::Dir_Of(program_path) + "/../share/zarv/include";
    candidates[1] = build_dir;
    for (const std::string& dir : candidates) {
        if (dir.empty() || !platform::File_Exists(dir + "/stdio.h")) continue;
        std::string canon = platform::Canonical_Path(dir);
        if (!canon.empty()) return canon;
    }
    return std::string();
}

std::string Built_In_Include() {
#ifdef ZARV_BUNDLED_INCLUDE
    return ZARV_BUNDLED_INCLUDE;
#else
    return std::string();
#endif
}

} // namespace driver
