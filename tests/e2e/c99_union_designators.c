// Designated union members other than the first, also inside anonymous unions,
// in file-level tables, locals given values of the running program and compound
// literals: the union holds the member designated last.
#include <stdio.h>

union num { int i; double d; char c[4]; };
struct val { int kind; union { long n; double x; char *s; }; };
struct cell { const char *name; union num v; };
typedef int (*op_fn)(int, int);
union slot { long l; op_fn f; };

static int add(int a, int b) { return a + b; }

union num g = { .d = 2.5 };
union num gc = { .c = "abc" };
union num last = { .i = 1, .d = 0.125 };
union num first_again = { .d = 9.0, .i = 3 };
struct val gv = { .kind = 2, .x = 1.75 };
struct cell table[] = { { "a", { .d = 0.5 } }, { "b", { 7 } }, { .v.c = { 'x', 'y' }, .name = "c" } };
union slot sl = { .f = add };

int main(void)
{
    double dd = 3.5;
    union num a = { .d = dd };
    struct val v = { .kind = 1, .s = "str" };
    struct cell lc = { "loc", { .d = dd * 2 } };
    union num cl;
    cl = (union num){ .c = { 'p', 'q', 'r', 0 } };
    printf("%g %s %g %d %d %g\n", g.d, gc.c, last.d, first_again.i, gv.kind, gv.x);
    printf("%g %d %c%c %s\n", table[0].v.d, table[1].v.i, table[2].v.c[0], table[2].v.c[1],
           table[2].name);
    printf("%g %s %g %s %d\n", a.d, v.s, lc.v.d, cl.c, sl.f(2, 3));
    return 0;
}
