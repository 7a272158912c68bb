/* Tables of function pointers initialised with routines: written after the routines
   are declared, in a form fpc takes (globals, statics, locals, struct fields). */
#include <stdio.h>

int add(int a, int b) { return a + b; }
int sub(int a, int b);
int mul(int a, int b) { return a * b; }

typedef int (*binop)(int, int);
int (*ops[3])(int, int) = {add, &mul, sub};
binop more[] = {mul, 0};
struct entry {
    const char *name;
    binop fn;
};
struct entry table[] = {{"add", add}, {"sub", sub}, {"mul", &mul}};
static struct entry one = {"one", add};

int run(int k) {
    static binop local[2] = {sub, add};
    return local[k](10, 3);
}

int sub(int a, int b) { return a - b; }

int main(void) {
    binop pair[2] = {mul, sub};
    int i;
    printf("%d %d %d\n", ops[0](6, 5), ops[1](6, 5), ops[2](6, 5));
    for (i = 0; i < 3; i++) printf("%s=%d ", table[i].name, table[i].fn(7, 2));
    printf("%d %d %d %d\n", more[0](3, 3), more[1] == 0, one.fn(1, 1), run(0) + run(1));
    printf("%d %d\n", pair[0](4, 4), pair[1](4, 4));
    return 0;
}
