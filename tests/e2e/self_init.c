/* A declarator is in scope in its own initializer: sizeof *p names the new pointer. */
#include <stdio.h>
#include <stdlib.h>

struct node {
    int value;
    struct node *next;
};

long total = 40;
static int width = sizeof width;

struct node *push(struct node *list, int v) {
    struct node *n = malloc(sizeof *n);
    n->value = v;
    n->next = list;
    return n;
}

int main(void) {
    struct node *list = 0, *extra = malloc(sizeof *extra);
    double *d = malloc(3 * sizeof *d);
    char *buf = malloc(sizeof *buf * 8);
    long total = sizeof total == sizeof(long);
    static struct node *keep = 0;
    int i;

    for (i = 1; i <= 3; i++) list = push(list, i * 10);
    extra->value = 5;
    extra->next = list;
    keep = extra;
    d[2] = 2.5;
    buf[0] = 'o';
    buf[1] = 'k';
    buf[2] = 0;
    printf("%d %d %d\n", keep->value, keep->next->value, keep->next->next->next->value);
    printf("%d %s %ld %d\n", (int)(d[2] * 2), buf, total, width == sizeof(int));
    return 0;
}
