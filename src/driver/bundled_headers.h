// Where the translator's own standard headers (support/include) are: beside the
// installed program or at the place fixed when it was built.
#pragma once
#include <string>

namespace driver {

// The folder of the bundled headers for the program file program_path (canonical,
// without a trailing "/"): the first of <program's folder>/../share/zarv/include and
// build_dir that holds a stdio.h; empty when neither does.
std::string Find_Bundled_Include(const std::string& program_path, const std::string& build_dir);

// The folder fixed at build time (ZARV_BUNDLED_INCLUDE; empty when not defined).
std::string Built_In_Include();

} // namespace driver
