/* <stdbool.h> for bindings (/b): bool is C's one-byte _Bool. */
#ifndef _STDBOOL_H
#define _STDBOOL_H

#define bool _Bool
#define true 1
#define false 0
#define __bool_true_false_are_defined 1

#endif
