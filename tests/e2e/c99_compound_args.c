// Compound literals as arguments, return values and operands of &: each is an
// object of its block, given its values each time its statement runs.
#include <stdio.h>

struct pt { int x, y; };
struct seg { struct pt *a; struct pt b; int n; };
typedef struct { int kind; int line; const char *text; } tok_s;

static int calls;

static int sum(const struct pt *p) { return p->x + p->y; }
static int area(struct pt p) { return p.x * p.y; }
static int seglen(struct seg s) { return sum(s.a) + sum(&s.b) + s.n; }
static int next(void) { return ++calls; }
static int total(const int *a, int n)
{
    int s = 0;
    while (n-- > 0)
        s += a[n];
    return s;
}

static tok_s make(int k, const char *t)
{
    if (k < 0)
        return (tok_s){ .kind = -1 };
    return (tok_s){ k, 10 + k, t };
}

int main(void)
{
    int k = 4, i, acc = 0, r;
    tok_s t;
    struct pt *q, *keep[3];
    struct seg s = { &(struct pt){ 1, 2 }, { 3, 4 }, 5 };

    printf("%d %d\n", sum(&(struct pt){ k, 2 }), area((struct pt){ .y = 3, .x = k }));
    t = make(7, "seven");
    printf("%d %d %s %d\n", t.kind, t.line, t.text, make(-1, "").kind);
    for (i = 0; i < 3; i++) {
        acc += sum(&(struct pt){ i, i * 10 });
        keep[i] = &(struct pt){ i, 0 };
    }
    // One object for the literal: every round gave it new values.
    printf("%d %d %d\n", acc, keep[0] == keep[2], keep[0]->x);
    printf("%d %d\n", total((int[]){ 1, 2, 3, 4 }, 4), total((int[4]){ [3] = 9 }, 4));
    q = &(struct pt){ 5, 6 };
    q->x++;
    printf("%d %d\n", q->x, q->y);
    printf("%d %d\n", seglen(s), seglen((struct seg){ &(struct pt){ k, k }, (struct pt){ 1, 1 }, 0 }));
    r = k > 3 ? sum(&(struct pt){ 10, 20 }) : 0;
    printf("%d %d\n", r, k > 3 && sum(&(struct pt){ 1, 2 }) == 3);
    s = (struct seg){ .a = &(struct pt){ next(), next() }, .n = 9 };
    printf("%d %d %d\n", s.a->x + s.a->y, s.n, calls);
    {
        int inner = sum(&(struct pt){ k * 2, 1 });
        if (sum(&(struct pt){ inner, 1 }) == 10)
            puts("ten");
    }
    switch (area((struct pt){ 2, 3 })) {
    case 6: puts("six"); break;
    default: puts("other"); break;
    }
    return sum(&(struct pt){ k, 2 });
}
