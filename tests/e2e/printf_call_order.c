/* An argument whose evaluation writes output: C evaluates every argument of printf
   before it writes, so what the argument writes comes first. */
#include <stdio.h>
#include <string.h>
int calls = 0;
int noisy(int v) { printf("(noisy %d)", v); calls++; return v * 2; }
int quiet(int v) { return v + 1; }
int main(void)
{
    int (*fp)(int) = noisy;
    printf("a %d b %d\n", noisy(1), quiet(2));
    printf("len %d %s\n", (int) strlen("abc"), "x");
    printf("[%d]\n", fp(3));
    printf("%d calls\n", calls);
    printf("%d\n", printf("inner "));
    return 0;
}
