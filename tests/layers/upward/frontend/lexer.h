// A header of the front end, above storage.
#pragma once
#include "storage/store.h"
