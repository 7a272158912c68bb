/* Function pointers: a pointer to a function, passed as a parameter and kept in a table. */
#include <stdio.h>

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }

int (*ops[3])(int, int);

int apply(int (*f)(int, int), int a, int b)
{
    /* Calling through *f is the same as calling f itself. */
    return (*f)(a, b);
}

/* Combines the elements from left to right, starting from v[0], so n must be at least 1. For 2 3 4
   5 add gives 14 and mul 120. */
int fold(int (*f)(int, int), int v[], int n)
{
    int i, acc;

    acc = v[0];
    for (i = 1; i < n; i++)
        acc = f(acc, v[i]);
    return acc;
}

int main()
{
    int (*op)(int, int);
    int i;
    int v[4];

    op = add;
    printf("%d\n", op(2, 3));
    op = mul;
    printf("%d\n", (*op)(6, 7));
    printf("%d\n", apply(sub, 10, 4));
    ops[0] = add;
    ops[1] = sub;
    ops[2] = mul;
    /* With 12 and 3 the table gives 15, 9 and 36. */
    for (i = 0; i < 3; i++)
        printf("op %d: %d\n", i, ops[i](12, 3));
    for (i = 0; i < 4; i++)
        v[i] = i + 2;
    printf("sum %d product %d\n", fold(add, v, 4), fold(mul, v, 4));
    return 0;
}
