/* A function's result called at once: a function pointer returned by a function
   without parameters, by a typedef or written out, as an argument and as a statement. */
#include <stdio.h>

typedef int (*op)(int);
typedef void (*action)(void);

static int count;

int twice(int x) { return 2 * x; }
int square(int x) { return x * x; }
void bump(void) { count += 10; }

op getf(void) { return twice; }
int (*getg(void))(int) { return square; }
action geta(void) { return bump; }

int main(void)
{
    printf("%d %d\n", getf()(3), getg()(4));
    geta()();
    geta()();
    getf()(1);
    printf("%d %d %d\n", count, getg()(getf()(2)), (*getf())(7));
    return 0;
}
