/* A parameter of function type is a pointer to a function, as int (*f)(int) is. */
#include <stdio.h>

int apply(int f(int), int n);
int sum_of(int (int), int);
void each(void visit(int), int n);

int twice(int x) { return 2 * x; }
int square(int x) { return x * x; }
void show(int x) { printf("[%d]", x); }

int apply(int f(int), int n) { return f(n); }
int by_pointer(int (*f)(int), int n) { return apply(f, n); }
int sum_of(int g(int), int n) {
    int (*k)(int) = g;
    return apply(g, n) + (*g)(n) + k(n) + (g == twice);
}
void each(void visit(int), int n) {
    int i;
    for (i = 1; i <= n; i++) visit(i);
    printf("\n");
}
int old_style(h, n) int h(int); int n; { return h(n) + apply(h, 1); }

int main(void) {
    printf("%d %d\n", apply(twice, 3), apply(square, 4));
    printf("%d %d\n", by_pointer(square, 5), sum_of(twice, 6));
    each(show, 3);
    printf("%d\n", old_style(square, 3));
    return apply(twice, 7);
}
