/* A static function declared by a typedef of a function type before its
   definition: the declaration is of the function, not an object of value 0, so
   the definition keeps its parameters' names. A static pointer to such a type
   without initializer starts as a null pointer. */
#include <stdio.h>

typedef int fn(int);
static fn twice;
static fn *pick;

static int twice(int x) { return 2 * x; }

int main(void)
{
    if (!pick) printf("no pick yet\n");
    pick = twice;
    printf("%d %d\n", twice(4), pick(5));
    return 0;
}
