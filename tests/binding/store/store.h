/* An opaque handle library in the POSIX style: a handle created and destroyed by the
   library, out parameters through pointers to pointers, FILE *, struct tm, ssize_t,
   va_list, arrays as parameters, a routine returning a routine, a static inline
   helper (not in the library) and function-like macros. */
#ifndef STORE_H
#define STORE_H

#include <stdarg.h>
#include <stdio.h>
#include <sys/types.h>
#include <time.h>
#include "store_types.h"
#include "store_types.h"

#define STORE_MAX_KEY 32
#define STORE_KEY_OK(k) ((k) != NULL && (k)[0] != '\0')
#define STORE_FLAG(n) (1u << (n))

typedef struct store store;
typedef void (*store_logger)(const char *message);
typedef int (*store_hook)(int);

store_status store_open(store **out, const char *name);
void store_close(store *s);
store_status store_put(store *s, const char *key, long value);
store_status store_get(const store *s, const char *key, long *value);
ssize_t store_count(const store *s);
void store_stats_of(const store *s, store_stats *stats);
int store_keys(const store *s, const char *const *keys, int count, long values[]);
int store_dump(const store *s, FILE *to);
FILE *store_stream(int which);
void store_stamp(struct tm *when, time_t at);
int store_vlog(store_logger logger, const char *format, va_list args);
int store_log(store_logger logger, const char *format, ...);
store_hook store_pick_hook(int which);

static inline int store_twice(int x) { return 2 * x; }

#endif
