/* Constant macros with more than one value in the file (#undef, then #define with
   another value), and one #undef'd at the end: each use takes the value defined
   where it stands, in array bounds, sizeof and expressions. */
#include <stdio.h>

#define SIZE 10
static int first[SIZE];
static int limit_a(int v) { return v > SIZE ? SIZE : v; }
#undef SIZE
#define SIZE 3
static int second[SIZE];
static int limit_b(int v) { return v > SIZE ? SIZE : v; }

#define LAST 42
static int last(void) { return LAST + 1; }

int main(void)
{
    printf("%d %d\n", (int)(sizeof first / sizeof first[0]), (int)(sizeof second / sizeof second[0]));
    printf("%d %d %d\n", limit_a(50), limit_b(50), SIZE);
    printf("%d\n", last());
    return 0;
}
#undef LAST
