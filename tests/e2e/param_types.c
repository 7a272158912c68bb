/* Parameter types written inline in C get Pascal type names: prototypes before
   their definitions, procedural types with void * and struct pointer parameters. */
#include <stdio.h>

#define V 3
#define W 4

struct point {
    int x, y;
};
typedef struct point point_t;
typedef int (*visitor)(struct point *, void *);
typedef struct { int a, b; } pair;
enum color { RED, GREEN };

void show(int d[][V], int n);
int visit_all(point_t *pts, int n, visitor v, void *data);
int rows(int (*a)[W], int n);
int names(char nm[][8], int n);
int twice(int (**pp)(int), int x);
int ucount(const unsigned char *s);
int pairsum(pair *p, int n);
int colr(enum color c);
long lsum(long v[], unsigned n);
int each(int (*f)(void *, int), void *ctx, int n);

static int add_x(struct point *p, void *data) {
    *(int *)data += p->x;
    return 0;
}
static int inc(int x) { return x + 1; }
static int bump(void *ctx, int k) {
    *(int *)ctx += k;
    return k;
}

int main(void) {
    int grid[2][V] = {{1, 2, 3}, {4, 5, 6}};
    int g[2][W] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    char nm[2][8] = {"ab", "cde"};
    int (*f)(int) = inc;
    unsigned char us[3] = {200, 100, 0};
    point_t pts[2] = {{1, 2}, {3, 4}};
    pair ps[2] = {{1, 2}, {3, 4}};
    long lv[3] = {1, 2, 3};
    int sum = 0, acc = 0;

    show(grid, 2);
    visit_all(pts, 2, add_x, &sum);
    each(bump, &acc, 4);
    printf("%d %d\n", sum, acc);
    printf("%d %d %d %d %d %d %ld\n", rows(g, 2), names(nm, 2), twice(&f, 3), ucount(us),
           pairsum(ps, 2), colr(GREEN), lsum(lv, 3));
    return 0;
}

void show(int d[][V], int n) {
    int i;
    for (i = 0; i < n; i++) printf("%d ", d[i][V - 1]);
    printf("\n");
}
int visit_all(point_t *pts, int n, visitor v, void *data) {
    int i;
    for (i = 0; i < n; i++) v(&pts[i], data);
    return n;
}
int rows(int (*a)[W], int n) { return a[n - 1][W - 1]; }
int names(char nm[][8], int n) { return nm[n - 1][2]; }
int twice(int (**pp)(int), int x) { return (*pp)((*pp)(x)); }
int ucount(const unsigned char *s) {
    int n = 0;
    while (*s) n += *s++ > 150;
    return n;
}
int pairsum(pair *p, int n) { return p[n - 1].a + p[n - 1].b; }
int colr(enum color c) { return c == GREEN ? 7 : 0; }
long lsum(long v[], unsigned n) { return v[n - 1] * 10; }
int each(int (*f)(void *, int), void *ctx, int n) {
    int i;
    for (i = 1; i <= n; i++) f(ctx, i);
    return n;
}
