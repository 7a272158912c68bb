/* Tables of untagged structs whose members are qualified (const char *, a
   function pointer taking const char *): the table and its initial values
   must have one Pascal type. */
#include <stdio.h>

double add(double a, double b) { return a + b; }
double mul(double a, double b) { return a * b; }
int length(const char *s) { int n = 0; while (s[n]) n++; return n; }

struct { const char *s; double (*f)(double, double); } prim[] = {
    {"+", add}, {"*", mul}, {0}
};

struct { const char *name; int (*measure)(const char *); } tools[2] = {
    {"length", length}
};

struct { const char *key; const int value; } words[] = {
    {"one", 1}, {"two", 2}, {"three", 3}
};

struct { volatile int hits; const char *tag; } counter = { 5, "counter" };

double apply(const char *op, double a, double b) {
    static struct { const char *s; double (*f)(double, double); } local[] = {
        {"*", mul}, {"+", add}, {0}
    };
    int i;
    for (i = 0; local[i].s; i++)
        if (local[i].s[0] == op[0]) return local[i].f(a, b);
    return -1;
}

int main(void) {
    int i;
    for (i = 0; prim[i].s; i++) printf("%s %g\n", prim[i].s, prim[i].f(6, 7));
    printf("%s %d %d\n", tools[0].name, tools[0].measure("abcde"), tools[1].measure == 0);
    for (i = 0; i < 3; i++) printf("%s=%d\n", words[i].key, words[i].value);
    counter.hits++;
    printf("%s %d\n", counter.tag, counter.hits);
    printf("%g %g %g\n", apply("+", 2, 3), apply("*", 2, 3), apply("-", 2, 3));
    return 0;
}
