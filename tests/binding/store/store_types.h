/* A header of the library that store.h includes: its types are declared where store.h
   needs them, its routine is not bound (it is not store.h's). #pragma once keeps it
   from being read twice. */
#pragma once

#include <stdint.h>

typedef struct store_stats {
    uint32_t items;
    uint64_t bytes;
} store_stats;

typedef enum { STORE_OK, STORE_MISSING = -1, STORE_FULL = -2 } store_status;

int store_internal_check(void);
