/* Calls through casts to function pointer types without a typedef name: from a
   generic pointer, from a procedure variable of another type, and to (void). */
#include <stdio.h>

static double half(double a) { return a / 2; }
static double add(double a, double b) { return a + b; }
static int seven(void) { return 7; }

struct entry { const void *fn; int arity; };

static double call(const struct entry *e, double x, double y)
{
    switch (e->arity) {
    case 0: return ((int (*)(void))e->fn)();
    case 1: return ((double (*)(double))e->fn)(x);
    default: return ((double (*)(double, double))e->fn)(x, y);
    }
}

int main(void)
{
    const struct entry table[] = { {(const void *)seven, 0}, {(const void *)half, 1}, {(const void *)add, 2} };
    void (*g)(void) = (void (*)(void))add;
    int i;
    for (i = 0; i < 3; i++) printf("%g\n", call(&table[i], 5.0, 1.5));
    printf("%g\n", ((double (*)(double, double))g)(1.5, 2.0));
    printf("%d\n", ((int (*)(void))(void *)seven)());
    return 0;
}
