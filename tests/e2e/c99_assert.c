/* assert: one that holds, one switched off by NDEBUG, and one that fails, which
   ends the program as abort does (exit status 134, glibc's line on stderr). */
#include <stdio.h>
#include <assert.h>

int half(int n)
{
    assert(n % 2 == 0);
    return n / 2;
}

#define NDEBUG
#include <assert.h>

void unchecked(const char *s)
{
    assert(s != NULL);
}

#undef NDEBUG
#include <assert.h>

int main(void)
{
    int *p = NULL;
    printf("%d\n", half(8));
    unchecked(NULL);
    assert(p == NULL);
    assert(half(6) == 4);
    printf("not reached\n");
    return 0;
}
