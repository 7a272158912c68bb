/* Integers tested as conditions and also used for their values: each keeps its
   number (5, not 1) wherever the value goes, as an argument, into printf, a value
   assigned, initialized or returned, an index, a cast, a branch of ?:, a bit
   operation or a comparison with something other than 0. */
#include <stdio.h>

enum answer { NO, YES };

enum answer check(int x)
{
    printf("check %d\n", x);
    return x ? YES : NO;
}

int twice(int v) { return 2 * v; }
int pass_on(int x) { return x ? twice(x) : -1; }
int returned(int x) { if (x) return x; return 0; }
int compared(int x) { if (x == 1) return 10; return x ? 1 : 0; }
int equal(int x, int y) { if (x == y) return 10; return x && y; }
int masked(int x) { if (x & 1) return 10; return !x; }
int assigned(int x) { int r; r = x; if (x) return r; return 0; }
int initialized(int x) { int r = x; return r ? (x ? 2 : 3) : 4; }
int indexed(int x) { int t[3] = {7, 8, 9}; if (x) return t[x]; return 0; }
long cast(int x) { if (x) return (long)x; return 0; }
int chosen(int x, int y) { return x ? y : 0; }
int zero_test(int x) { if (x == 0) return 10; return x ? 1 : 0; }
int flag_only(int flag) { return flag ? 100 : 200; }

int main(void)
{
    if (check(5) == YES)
        puts("yes");
    check(0);
    printf("%d %d %d %d\n", pass_on(5), returned(5), compared(5), equal(2, 3));
    printf("%d %d %d %d\n", masked(6), assigned(5), initialized(5), indexed(2));
    printf("%ld %d %d %d\n", cast(5), chosen(1, 7), zero_test(5), zero_test(0));
    printf("%d %d\n", flag_only(3), flag_only(0));
    return 0;
}
