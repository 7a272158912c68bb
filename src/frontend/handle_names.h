// The kinds of handle the front end works with, named in its namespace.
#pragma once
#include "storage/handles.h"

namespace frontend {
using namespace storage::handles;
} // namespace frontend
