/* A typedef of a function type: pointers to it, parameters of it (a pointer, as
   C adjusts them), a function declared by it, and a table of them; a
   static function pointer without initializer starts as a null pointer. */
#include <stdio.h>

typedef int fn(int);
fn twice;
static fn *table[2];
static int (*last)(int);

int twice(int x) { return 2 * x; }
int square(int x) { return x * x; }
int apply(fn *f, int n) { return f(n); }
int apply_adjusted(fn f, int n) { return f(n); }

int main(void)
{
    fn *p = twice;
    if (!last) printf("no last yet\n");
    last = p;
    table[0] = twice;
    table[1] = square;
    printf("%d %d %d\n", apply(twice, 3), apply_adjusted(square, 4), p(21));
    printf("%d %d %d\n", table[0](5), table[1](6), last(8));
    return 0;
}
