/* Parameters and locals named as a typedef: after a complete type specifier the name
   is the declarator, and inside the body the parameter hides the typedef. */
#include <stdio.h>

typedef struct { int x, y; } point;
typedef int count;

void draw(point point);
int apply(count (*)(count), count);
int each(int (*cb)(point *), point *p);

void draw(point point)
{
    printf("%d %d\n", point.x, point.y);
}

int twice(count count, int (*f)(count))
{
    return f(count) * 2;
}

unsigned long sum(unsigned long count, const point *point)
{
    return count + point->x;
}

int apply(count (*f)(count), count n) { return f(n); }
static int inc(count n) { return n + 1; }
static int px(point *q) { return q->x; }
int each(int (*cb)(point *), point *p) { return cb(p) + 1; }

void grid(count rows, count cols[2], point *point)
{
    printf("%d %d %d\n", rows, cols[0] + cols[1], point->x);
}

int main()
{
    point p;
    count c[2];
    p.x = 3; p.y = 4;
    c[0] = 1; c[1] = 2;
    draw(p);
    printf("%d %d %d\n", twice(5, inc), apply(inc, 41), each(px, &p));
    printf("%lu\n", sum(7, &p));
    grid(3, c, &p);
    {
        point point;
        point.x = 1;
        printf("%d\n", point.x);
    }
    return 0;
}
