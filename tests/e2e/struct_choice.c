/* ?: between struct and union values: chosen by address where both are objects,
   as an If statement where a branch is a call. */
#include <stdio.h>

struct pt {
    int x, y;
};
union num {
    int i;
    long l;
};

struct pt make(int x, int y) {
    struct pt p;
    p.x = x;
    p.y = y;
    return p;
}

struct pt pick(struct pt a, struct pt b) { return a.x >= b.x ? a : b; }
struct pt build(int k) { return k > 0 ? make(k, k) : make(0, -1); }
struct pt nested(int k) { return k == 0 ? make(1, 1) : k == 1 ? make(2, 2) : make(3, 3); }
int sum(struct pt p) { return p.x + p.y; }

int main(void) {
    struct pt a = {1, 2}, b = {3, 4}, c, arr[2] = {{5, 6}, {7, 8}};
    struct pt *p = &a, *q = &b;
    union num u1, u2, u;
    int k = 1;
    struct pt d = k ? arr[1] : arr[0];
    struct pt e = k ? make(9, 9) : a;

    c = pick(a, b);
    printf("%d %d\n", c.x, c.y);
    c = k ? *q : *p;
    printf("%d %d %d\n", c.x, (k ? a : b).y, sum(k > 1 ? a : arr[0]));
    c = build(2);
    printf("%d %d %d %d\n", c.x, build(-1).y, d.x, e.y);
    c = k ? make(4, 4) : make(5, 5);
    printf("%d %d %d %d\n", c.x, nested(0).x, nested(1).y, nested(5).x);
    u1.i = 10;
    u2.i = 20;
    u = k ? u2 : u1;
    printf("%d\n", u.i);
    return 0;
}
