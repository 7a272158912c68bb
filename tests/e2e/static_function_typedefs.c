/* A static function declared by a typedef of a function type before its
   definition: the declaration is of the function, not an object of value 0, so
   the definition keeps its parameters' names. */
#include <stdio.h>

typedef int fn(int);
static fn twice;

static int twice(int x) { return 2 * x; }

int main(void)
{
    printf("%d\n", twice(4));
    return 0;
}
