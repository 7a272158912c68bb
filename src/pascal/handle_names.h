// The kinds of handle the Pascal generator works with, named in its namespace.
#pragma once
#include "storage/handles.h"

namespace pascal {
using namespace storage::handles;
} // namespace pascal
