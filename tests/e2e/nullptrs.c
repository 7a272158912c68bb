/*
 * Builds a list of squares and tests its pointers against NULL in several forms, each adding its
 * own decimal digit to hits, so the printed 111 tells which tests held.
 */
#include <stdio.h>
#include <stdlib.h>

/* A list walked and tested against NULL in every position. */
struct node { int v; struct node *next; };

/* The new node goes in front, so the caller must keep the returned pointer as its head; a NULL
   head starts a list. */
struct node *push(struct node *head, int v)
{
    struct node *n = (struct node *) malloc(sizeof(struct node));
    n->v = v;
    n->next = head;
    return n;
}

struct node *find(struct node *p, int v)
{
    while (p != NULL) {
        if (p->v == v) return p;
        p = p->next;
    }
    return NULL;
}

int main()
{
    struct node *h = NULL, *p;
    int i, total = 0, hits = 0;
    if (h == NULL) hits++;
    for (i = 1; i <= 6; i++) h = push(h, i * i);
    for (p = h; p; p = p->next) total += p->v;
    if (NULL != find(h, 16)) hits += 10;
    if (find(h, 17) == NULL) hits += 100;
    p = find(h, 25);
    if (!p) hits += 1000;
    p = NULL;
    while (p) hits = 0;
    printf("total %d hits %d\n", total, hits);
    return total;
}
