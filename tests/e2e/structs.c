/* Structures: members, an array of structures, a structure passed by pointer. */
#include <stdio.h>

struct point {
    int x, y;
};

struct rect {
    struct point lo, hi;
};

struct point pts[4];

/* A side counts as hi minus lo, so one swapped pair of coordinates makes the area negative; here
   it is 10 * 5 = 50. */
int area(struct rect *r)
{
    return (r->hi.x - r->lo.x) * (r->hi.y - r->lo.y);
}

/* Changes the caller's point, so two moves add up: (0,0) to (3,4) to (2,5). */
void move(struct point *p, int dx, int dy)
{
    p->x += dx;
    p->y += dy;
}

int main()
{
    struct rect r;
    struct point p;
    int i;

    r.lo.x = 1;
    r.lo.y = 2;
    r.hi.x = 11;
    r.hi.y = 7;
    printf("area %d\n", area(&r));
    p.x = 0;
    p.y = 0;
    move(&p, 3, 4);
    move(&p, -1, 1);
    printf("p = (%d, %d)\n", p.x, p.y);
    for (i = 0; i < 4; i++) {
        pts[i].x = i * i;
        pts[i].y = 10 - i;
    }
    for (i = 0; i < 4; i++)
        printf("(%d,%d) ", pts[i].x, pts[i].y);
    printf("\n");
    /* Assignment copies both members, so r keeps its own (1,9) and (9,7) apart from pts. */
    r.lo = pts[1];
    r.hi = pts[3];
    printf("lo (%d,%d) hi (%d,%d)\n", r.lo.x, r.lo.y, r.hi.x, r.hi.y);
    return 0;
}
