/* Functions that return function pointers: written out, through a typedef, from a
   table, a call and a member, and called where they are returned. */
#include <stdio.h>
typedef int (*dfn)(double);
int g(double x) { return (int)(x * 2); }
int h(double x) { return (int)x + 100; }
int (*pick(int k))(double) { if (k) return g; return &h; }
dfn choose(int k);
static dfn table[2] = {g, h};
dfn from_table(int k) { return table[k]; }
int (*again(int k))(double) { return pick(k); }
struct holder { int (*fn)(double); };
int (*from_holder(struct holder *s))(double) { return s->fn; }
int main(void) {
    int (*f)(double);
    dfn d;
    struct holder s;
    f = pick(1);
    d = choose(0);
    s.fn = g;
    printf("%d %d %d\n", f(2.5), pick(0)(1.0), d(3.0));
    printf("%d %d %d\n", from_table(1)(1.0), again(1)(1.0), from_holder(&s)(4.0));
    return 0;
}
dfn choose(int k) { return k ? g : h; }
