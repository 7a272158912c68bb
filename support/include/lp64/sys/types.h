/* <sys/types.h> for bindings (/b): the POSIX types a library's header often uses,
   as glibc gives them on x86_64 Linux. */
#ifndef _SYS_TYPES_H
#define _SYS_TYPES_H

#include "../_stddefs.h"

typedef long ssize_t;
typedef long off_t;
typedef int pid_t;
typedef unsigned int uid_t;
typedef unsigned int gid_t;
typedef unsigned int mode_t;

#endif
