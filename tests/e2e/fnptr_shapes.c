/* Function pointers through members, elements, casts and ?: */
#include <stdio.h>

typedef int (*binop)(int, int);

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
int twice(int x) { return 2 * x; }
int numcmp(char *a, char *b) { return a[0] - b[0]; }
int revcmp(char *a, char *b) { return b[0] - a[0]; }

struct op { int (*fn)(int); binop bin; };
struct holder { struct op inner; struct op *ptr; };

int apply(binop f, int x, int y) { return f(x, y); }
int apply_cmp(int (*f)(void *, void *), void *x, void *y) { return f(x, y); }

binop pick(int k) { if (k) return add; return sub; }
binop choose(int k) { return k ? mul : add; }

int main(void)
{
    struct op o, *po = &o;
    struct holder h;
    binop ops[3];
    binop last, *pl = &last;
    int (*cmp)(void *, void *);
    int k = 1, i;

    o.fn = twice;
    o.bin = mul;
    h.inner = o;
    h.ptr = &o;
    ops[0] = add; ops[1] = sub; ops[2] = mul;
    printf("%d %d %d\n", (*o.fn)(4), o.fn(5), (*po->fn)(6));
    printf("%d %d\n", (*h.inner.fn)(7), h.ptr->bin(3, 4));
    printf("%d %d\n", (*ops[2])(5, 6), ops[0](1, 2));
    for (i = 0; i < 3; i++)
        printf("%d ", (*ops[i])(10, 3));
    printf("\n");
    printf("%d %d\n", apply(k ? add : sub, 5, 3), apply(!k ? add : sub, 5, 3));
    printf("%d %d\n", apply(ops[k], 9, 4), apply(o.bin, 2, 8));
    printf("%d %d\n", pick(0)(8, 2), choose(1)(8, 2));
    cmp = k ? (int (*)(void *, void *)) numcmp : (int (*)(void *, void *)) revcmp;
    printf("%d %d\n", cmp("b", "a"),
           apply_cmp(k ? (int (*)(void *, void *)) numcmp
                       : (int (*)(void *, void *)) revcmp, "b", "a"));
    last = NULL;
    if (last == NULL) printf("null\n");
    last = k ? mul : add;
    printf("%d %d\n", last(6, 7), (*pl)(2, 3));
    *pl = sub;
    last = pick(1);
    ops[1] = k ? last : NULL;
    printf("%d %d\n", last(6, 7), ops[1](1, 1));
    o.bin = NULL;
    printf("%d\n", o.bin == NULL);
    return 0;
}
