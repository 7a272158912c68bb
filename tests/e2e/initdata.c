/*
 * Initializes globals and locals of many shapes, then prints them to show which values were given
 * and which were filled in with zero.
 */
#include <stdio.h>

#define N 4

struct pt { int x, y; };

int a[3] = {1, 2};
struct pt p = {5};
/* Three values fill two points in member order, leaving ps[1].y zero. */
struct pt ps[] = {1, 2, 3};
int m[2][3] = {{1, 2, 3}, {4}};
char s[] = "abc";
char names[][4] = {"ab", "cd"};
char *msg = "hi";
double d = 1;
int flags = 3;
static int k;
char buf[N + 1];
char *words[] = {"one", "two"};
int mm[][2] = {1, 2, 3};
double reals[3] = {1, -2, 2.5};

int count()
{
    /* Set once and kept between calls, so the two calls print 11 and 12. */
    static int calls = 10;
    calls++;
    return calls;
}

int main()
{
    int x = 5;
    int loc[2] = {7, 8};
    struct pt q = {3, 4};
    char w[] = "xyz";
    int i;

    printf("%d %d %d\n", a[0], a[1], a[2]);
    printf("%d %d\n", p.x, p.y);
    printf("%d %d %d %d\n", ps[0].x, ps[0].y, ps[1].x, ps[1].y);
    for (i = 0; i < 3; i++)
        printf("%d %d\n", m[0][i], m[1][i]);
    printf("%s %s %s %s\n", s, names[0], names[1], msg);
    printf("%f %d %d\n", d, flags, k);
    printf("%d %d %d %d %d %s\n", x, loc[0], loc[1], q.x, q.y, w);
    printf("%d\n", count());
    printf("%d\n", count());
    for (i = 0; i < N; i++)
        buf[i] = 'a' + i;
    /* The extra element of buf holds the closing zero that %s needs after "abcd". */
    buf[N] = 0;
    printf("%s\n", buf);
    printf("%s %s\n", words[0], words[1]);
    printf("%d %d %d %d\n", mm[0][0], mm[0][1], mm[1][0], mm[1][1]);
    printf("%f %f %f\n", reals[0], reals[1], reals[2]);
    return 0;
}
