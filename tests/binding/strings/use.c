#include <stdio.h>
#include <string.h>
#include "strings.h"

static int by_value(const void *a, const void *b) {
    return *(const int *)a - *(const int *)b;
}

static void show(const char *word, size_t length, void *user) {
    int *count = user;
    (*count)++;
    printf("[%.*s]", (int)length, word);
}

static int triple(int x) { return 3 * x; }

int main(void) {
    const char *names[] = {"ada", "bob", "cy"};
    int values[5] = {5, 3, 9, 1, 7};
    char buffer[64];
    int count = 0;
    char *up = str_upper_copy("mixed Case");
    printf("%zu %s %s\n", str_length("four"), up, str_pick(names, 2));
    str_release(up);
    int parts = str_split("a,bb,,ccc", STRINGS_SEP, show, &count);
    printf(" %d %d\n", parts, count);
    sort_any(values, 5, sizeof(int), by_value);
    for (int i = 0; i < 5; i++) printf("%d ", values[i]);
    printf("%d\n", apply_twice(triple, 2));
    fill_bytes(buffer, 'z', 3);
    buffer[3] = 0;
    printf("%s %d %.2f\n", buffer, sum_ints(4, 1, 2, 3, 4), average(3, 1.0, 2.0, 4.5));
    int n = format_to(buffer, sizeof buffer, "%d-%s-%.2f-%c", 42, "x", 2.5, 'q');
    printf("%d %s %c%c%s", n, buffer, STRINGS_QUOTE, STRINGS_SEP, STRINGS_GREETING);
    return 0;
}
