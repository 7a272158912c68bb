/* A linked list on the heap: nodes from malloc, inserted in order, walked, reversed
   and freed; a string copied and joined by pointer walks. */
#include <stdio.h>
#include <stdlib.h>

struct node {
    int value;
    struct node *next;
};

struct node *head;

void insert(int v)
{
    struct node *n, **pp;

    n = (struct node *) malloc(sizeof(struct node));
    n->value = v;
    /* pp holds the address of the link to change, be it head or some node's next, so an insert at
       the front or into an empty list needs no case of its own. */
    pp = &head;
    while (*pp != NULL && (*pp)->value < v)
        pp = &(*pp)->next;
    n->next = *pp;
    *pp = n;
}

void show()
{
    struct node *p;

    for (p = head; p != NULL; p = p->next)
        printf("%d ", p->value);
    printf("\n");
}

void reverse()
{
    struct node *prev, *cur, *next;

    prev = NULL;
    cur = head;
    while (cur) {
        /* The link must be saved before it is turned round, or the rest of the list would be lost. */
        next = cur->next;
        cur->next = prev;
        prev = cur;
        cur = next;
    }
    head = prev;
}

void copy(char *d, char *s)
{
    while (*s)
        *d++ = *s++;
    *d = '\0';
}

/* The space takes the place of a's terminator, and the second loop copies b's along with its text;
   d must hold both lengths plus 2, here 7 + 5 + 2 = 14 bytes. */
char *join(char *d, char *a, char *b)
{
    char *p;

    p = d;
    while (*a)
        *p++ = *a++;
    *p++ = ' ';
    while ((*p++ = *b++) != '\0')
        ;
    return d;
}

int main()
{
    int i, count;
    struct node *p, *q;
    char buf[40], out[80];

    head = NULL;
    /* Gives 0 15 6 21 12 3 18 9, so inserts fall at the front, middle and end. */
    for (i = 0; i < 8; i++)
        insert((i * 5) % 8 * 3);
    show();
    reverse();
    show();
    count = 0;
    for (p = head; p != NULL; p = q) {
        /* Read before the free, since p->next may not be touched after it. */
        q = p->next;
        free((char *) p);
        count++;
    }
    printf("freed %d\n", count);
    copy(buf, "pointer");
    printf("%s\n", join(out, buf, "walks"));
    return 0;
}
