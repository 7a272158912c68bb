#define _POSIX_C_SOURCE 200112L
#include <stdio.h>
#include "store.h"

static void print_line(const char *message) { printf("log: %s\n", message); }

int main(void) {
    store *s;
    long v = 0, found[3] = {0, 0, 0};
    const char *keys[3] = {"b", "zz", "a"};
    store_stats st;
    struct tm when;
    printf("%d ", store_open(&s, "demo"));
    int put_a = store_put(s, "a", 10), put_b = store_put(s, "b", -20);
    printf("%d %d ", put_a, put_b);
    int got = store_get(s, "b", &v);
    printf("%d %ld ", got, v);
    got = store_get(s, "c", &v);
    printf("%d %ld\n", got, (long)store_count(s));
    store_stats_of(s, &st);
    int k = store_keys(s, keys, 3, found);
    printf("%u %llu %d %ld %ld %ld\n", st.items, (unsigned long long)st.bytes, k, found[0], found[1], found[2]);
    fflush(stdout);
    int n = store_dump(s, store_stream(1));
    printf(" %d\n", n);
    store_stamp(&when, 86400L * 365 + 3661);
    printf("%d-%d-%d %d:%d:%d %d\n", when.tm_year, when.tm_mon, when.tm_mday, when.tm_hour, when.tm_min,
           when.tm_sec, when.tm_yday);
    int logged = store_log(print_line, "%s has %d", "demo", 2);
    printf("%d\n", logged);
    printf("%d %d %d %u\n", store_pick_hook(0)(5), store_pick_hook(1)(5), STORE_MAX_KEY, STORE_FLAG(4));
    store_close(s);
    return 0;
}
