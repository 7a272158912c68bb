/* Passes functions as parameters and walks a linked list, comparing with NULL from either side. */
#define NULL 0
typedef int (*unop)(int);
struct cell { int v; struct cell *next; };

int apply(int (*f)(int), int x) { return f(x); }
int twice(unop g, int x) { return g(g(x)); }
long (*chosen)(long, char);

int length(struct cell *p)
{
    int n = 0;
    struct cell *q = NULL;
    while (p != NULL) {
        n++;
        /* q trails one cell behind p, so it stays null only for an empty list. */
        q = p;
        p = p->next;
    }
    if (NULL == q) return 0;
    while (q) q = q->next;
    p = NULL;
    return n;
}

struct cell *none(void) { return NULL; }
int empty(void) { return length(NULL); }
