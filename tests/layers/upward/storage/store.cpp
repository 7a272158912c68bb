// Uses only layers below.
#include "platform/files.h"
#include "storage/store.h"
