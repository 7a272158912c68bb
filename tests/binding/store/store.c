#include "store.h"

#include <stdlib.h>
#include <string.h>

struct store {
    char name[16];
    int used;
    char keys[8][STORE_MAX_KEY];
    long values[8];
};

int store_internal_check(void) { return 1; }

store_status store_open(store **out, const char *name) {
    store *s = calloc(1, sizeof *s);
    strncpy(s->name, name, sizeof s->name - 1);
    *out = s;
    return STORE_OK;
}

void store_close(store *s) { free(s); }

store_status store_put(store *s, const char *key, long value) {
    if (s->used == 8) return STORE_FULL;
    strncpy(s->keys[s->used], key, STORE_MAX_KEY - 1);
    s->values[s->used++] = value;
    return STORE_OK;
}

store_status store_get(const store *s, const char *key, long *value) {
    for (int i = 0; i < s->used; i++)
        if (strcmp(s->keys[i], key) == 0) {
            *value = s->values[i];
            return STORE_OK;
        }
    return STORE_MISSING;
}

ssize_t store_count(const store *s) { return s->used; }

void store_stats_of(const store *s, store_stats *stats) {
    stats->items = (uint32_t)s->used;
    stats->bytes = (uint64_t)s->used * sizeof(long) + 5000000000ULL;
}

int store_keys(const store *s, const char *const *keys, int count, long values[]) {
    int found = 0;
    for (int i = 0; i < count; i++)
        if (store_get(s, keys[i], &values[i]) == STORE_OK) found++;
    return found;
}

int store_dump(const store *s, FILE *to) {
    int n = 0;
    for (int i = 0; i < s->used; i++) n += fprintf(to, "%s=%ld;", s->keys[i], s->values[i]);
    fflush(to);
    return n;
}

FILE *store_stream(int which) { return which == 2 ? stderr : stdout; }

void store_stamp(struct tm *when, time_t at) { gmtime_r(&at, when); }

int store_vlog(store_logger logger, const char *format, va_list args) {
    char line[128];
    int n = vsnprintf(line, sizeof line, format, args);
    logger(line);
    return n;
}

int store_log(store_logger logger, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = store_vlog(logger, format, ap);
    va_end(ap);
    return n;
}

static int plus_one(int x) { return x + 1; }
static int squared(int x) { return x * x; }
store_hook store_pick_hook(int which) { return which ? squared : plus_one; }
