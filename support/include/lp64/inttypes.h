/* <inttypes.h> for bindings (/b): the widths of <stdint.h>. */
#ifndef _INTTYPES_H
#define _INTTYPES_H

#include <stdint.h>

typedef struct { intmax_t quot; intmax_t rem; } imaxdiv_t;

#endif
