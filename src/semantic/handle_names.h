// The kinds of handle the semantic model works with, named in its namespace.
#pragma once
#include "storage/handles.h"

namespace semantic {
using namespace storage::handles;
} // namespace semantic
