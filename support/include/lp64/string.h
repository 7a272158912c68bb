/* <string.h> for bindings (/b): size_t and NULL. */
#ifndef _STRING_H
#define _STRING_H

#include "_stddefs.h"

#endif
