/* Arrays far larger than 32,767 elements: statics without initializer (cleared by
   the Pascal itself, every element usable), a local static that keeps its values
   between calls, bounds from macros and sizeof, and an initialized array whose
   typed constant is written with every element. */
#include <stdio.h>

#define BIG 100000L

static char buf[70000];
static char *bp = buf;
static long counts[BIG];
static struct cell { int tag; char name[40000]; } table;
int plain[50000];
unsigned char by_size[sizeof(long) * 20000];
int init[40000] = {1, 2, 3};
char text[] = "open";

int ticks(int k) {
    static int seen[45000];
    seen[k]++;
    return seen[k];
}

int main(void) {
    long i, total = 0;
    bp[69999] = 'z';
    printf("%c %d\n", buf[69999], buf[0]);
    for (i = 0; i < BIG; i++) counts[i] = i;
    for (i = 0; i < BIG; i++) total += counts[i] & 7;
    printf("%ld\n", total);
    table.name[39999] = 'q';
    printf("%d %c %d\n", table.tag, table.name[39999], table.name[0]);
    plain[49999] = 7;
    by_size[sizeof by_size - 1] = 9;
    printf("%d %d %lu\n", plain[49999], by_size[sizeof(long) * 20000 - 1],
           (unsigned long)sizeof counts / sizeof counts[0]);
    printf("%d %d %d %d\n", init[0], init[2], init[3], init[39999]);
    ticks(44999);
    ticks(44999);
    printf("%d %d %s\n", ticks(44999), ticks(0), text);
    return 0;
}
