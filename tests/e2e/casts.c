/* Casts from void * to other pointer types: member access, dereference and
   subscripts through the cast. */
#include <stdio.h>

struct pt {
    int x;
    int y;
};
typedef struct pt Pt;

int sum(void *p, int n)
{
    int i, s;
    s = 0;
    for (i = 0; i < n; i++)
        s = s + ((int *)p)[i];
    return s;
}

int main()
{
    struct pt a;
    int v[3];
    char text[4];
    void *p;
    a.x = 3;
    a.y = 4;
    p = &a;
    ((struct pt *)p)->x = 7;
    printf("%d %d\n", ((Pt *)p)->x, ((struct pt *)p)->y);
    v[0] = 1;
    v[1] = 2;
    v[2] = 5;
    p = v;
    *(int *)p = 10;
    printf("%d %d\n", *(const int *)p, sum(p, 3));
    p = text;
    *(char *)p = 'o';
    ((char *)p)[1] = 'k';
    text[2] = 0;
    printf("%s\n", (char *)p);
    return 0;
}
