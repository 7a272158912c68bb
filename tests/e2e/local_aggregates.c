/* Local structs, unions and arrays initialised from values of the running program:
   each member takes its value where the declaration stands, in the order written;
   what the braces leave out is 0. */
#include <stdio.h>

struct pt { int x, y; };
struct box { struct pt lo, hi; int tag; };
struct named { char name[6]; int n; };
union num { long l; double d; };

static int counter;
static int next(void) { return ++counter; }

static int area(struct box b) { return (b.hi.x - b.lo.x) * (b.hi.y - b.lo.y); }

int main(void)
{
    int a = 3, b = 4, i;
    long total = 0;
    {
        struct pt p = { a, b };
        struct pt q = { a };                      /* y is 0 */
        struct box bx = { { 1, a }, { b, 9 } };   /* tag is 0 */
        struct box flat = { 0, 0, a, b, 7 };      /* inner braces left out */
        struct box copy = { p, { a + b, b * 2 }, -1 };
        printf("%d %d / %d %d / %d %d %d / %d %d\n", p.x, p.y, q.x, q.y, bx.lo.y, bx.hi.x,
               area(bx) + bx.tag, area(flat) + flat.tag, area(copy) + copy.tag);
    }
    {
        struct pt pts[3] = { { a, b }, { b, a } }; /* the third is 0, 0 */
        struct pt open[] = { { 1, a }, { b, 2 }, { a, a } };
        int squares[4] = { a * a, b * b };
        int seq[] = { next(), next(), next() };
        struct named nm = { "abc", a };
        union num u = { a * 10L };
        printf("%d %d %d %d %d %d\n", pts[0].x, pts[1].y, pts[2].x + pts[2].y,
               (int)(sizeof open / sizeof open[0]), open[2].y, squares[1] + squares[3]);
        printf("%d %d %d %s %d %ld\n", seq[0], seq[1], seq[2], nm.name, nm.n, u.l);
    }
    for (i = 0; i < 3; i++) {
        struct pt step = { i, i * i };         /* given again on every round */
        int row[3] = { i };
        row[1] += step.y;
        total += step.x + row[0] + row[1] + row[2];
    }
    printf("%ld\n", total);
    {
        struct pt k = { 5, 6 };                /* constants: as before */
        struct pt order = { next(), next() };  /* the order written */
        printf("%d %d %d %d\n", k.x, k.y, order.x, order.y);
    }
    return 0;
}
