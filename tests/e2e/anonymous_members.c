/* Anonymous struct and union members (C11, and a common extension before it):
   their members are reached as the enclosing aggregate's own, nested too. */
#include <stdio.h>
#include <string.h>

struct value {
    int kind;
    union {
        long n;
        double d;
        const char *s;
    };
};

typedef struct {
    union {
        struct { int x, y; };     /* an anonymous struct inside an anonymous union */
        int xy[2];
    };
    struct { char tag; int Anon; };   /* a member of the generated name's spelling */
    union { short lo; short first; };
    int last;
} shape;

union word {
    unsigned long all;
    struct { unsigned short low, high; };
};

static struct value given = { 0, 7 };       /* the union takes its first member */
static shape shaped = { { { 1, 2 } }, { 'z', 8 }, { 3 }, 4 };
static struct value named = { .kind = 3, .n = 11 };  /* designators reach inside */

static long total(const struct value *v, int count)
{
    long t = 0;
    int i;
    for (i = 0; i < count; i++)
        t += v[i].kind == 0 ? v[i].n : (long)v[i].d;
    return t;
}

int main(void)
{
    struct value vs[3], *p = &vs[1];
    shape sh, copy;
    shape *sp = &sh;
    union word w;
    long *np;

    vs[0].kind = 0; vs[0].n = 40;
    p->kind = 1; p->d = 2.5;
    vs[2].kind = 2; vs[2].s = "text";
    np = &vs[0].n;
    *np += 2;
    printf("%ld %s %ld\n", vs[0].n, vs[2].s, total(vs, 2));

    memset(&sh, 0, sizeof sh);
    sh.x = 3;
    sp->y = 4;
    sh.tag = 'q';
    sh.Anon = 9;
    sh.lo = 5;
    sh.last = 6;
    copy = sh;
    printf("%d %d %d %c %d %d %d %d\n", copy.xy[0], copy.xy[1], sp->x + sp->y, copy.tag,
           copy.Anon, copy.first, copy.last, (int)(sizeof(shape) > sizeof(int) * 4));

    {
        struct value local = { 1, { 30 } };
        shape elided = { 5, 6, 'e', 7, 8, 9 };
        shape designated = { .y = 2, .tag = 't', .last = 1 };
        printf("%ld %ld %d %d %c %d %d\n", given.n, local.n + local.kind, shaped.y, shaped.Anon,
               elided.tag, elided.Anon + elided.lo, elided.last + shaped.last);
        printf("%ld %d %d %c %d\n", named.n + named.kind, designated.x, designated.y,
               designated.tag, designated.last + designated.Anon);
    }
    w.all = 0;
    w.low = 1;
    w.high = 2;
    printf("%d %d %d\n", w.low, w.high, w.all == 0x20001UL);
    return 0;
}
