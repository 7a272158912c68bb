/* A ?: whose branch would fault when the condition excludes it: a null pointer
   read through, an empty array, a division by zero. Only the branch chosen is
   evaluated. */
#include <stdio.h>

struct node { int n; struct node *next; };

int get(struct node *p) { return p ? p->n : -1; }
int next_n(struct node *p) { return p && p->next ? p->next->n : 0; }
int first(int *a, int len) { return len > 0 ? a[0] : 0; }
int ratio(int x, int d) { return d ? x / d : 0; }
int rem(int x, int d) { return d != 0 ? x % d : x; }
int deref(int *p) { return p == NULL ? 0 : *p; }
int plain(int a, int b) { return a > b ? a - b : b - a; }

int main(void)
{
    struct node b = { 9, NULL }, a = { 7, &b };
    int v = 3, r;

    printf("%d %d %d %d\n", get(&a), get(NULL), next_n(&a), next_n(&b));
    printf("%d %d\n", first(&v, 1), first(NULL, 0));
    printf("%d %d %d %d\n", ratio(9, 2), ratio(9, 0), rem(9, 4), rem(9, 0));
    printf("%d %d %d\n", deref(&v), deref(NULL), plain(2, 5));
    r = v > 5 ? 100 / (v - 3) : -(v);
    printf("%d\n", r);
    return 0;
}
