/* A file the grammar accepts without a message: old and new style functions,
   declarators of every shape, every statement and operator. */
#define N 10
/* The parentheses keep an argument such as a + 1 whole, but x is evaluated twice, so a side effect
   in it would happen twice. */
#define SQUARE(x) ((x) * (x))

struct node {
    int key;
    unsigned flags : 4;
    /* An unnamed field only takes up two bits; no code can reach them. */
    unsigned : 2;
    struct node *left, *right;
    union { long l; char c[4]; } u;
};

enum kind { K_NONE, K_ONE = 1, K_TWO, };

static int counts[N] = { 0, 1, 2, };
/* Adjacent literals join, so the array has two elements and names[1] is "onetwo". */
static char *names[] = { "zero", "one" "two" };
int (*handler)(int, char **);
/* A function that takes a name and returns a pointer to a function returning char *. */
char *(*lookup(char *name))(void);
extern double (*table[4])[N];

int old_style(a, b, s)
int a;
register b;
char *s;
{
    return a + b + (s != 0);
}

long new_style(const int n, struct node *p, ...)
{
    long total = 0L;
    int i;
    /* pp holds the address of the parameter itself, so *pp follows p as the loop moves it. */
    struct node **pp = &p;

    for (i = 0; i < n; i++) {
        if (p == 0)
            break;
        else if (p->key < 0)
            continue;
        total += p->key * SQUARE(i) % 7;
        p = p->left ? p->left : (*pp)->right;
    }
    while (total > 1000)
        total >>= 1;
    do {
        total--;
    } while (total && !(total & 0x10));
    switch ((int)total) {
    case 1:
    case 2:
        total = -total;
        break;
    case K_TWO:
        /* Without a break, control runs on into default. */
        total = ~total ^ 3;
    default:
        total = (total << 2) | (total >> 1);
    }
    /* The else belongs to the nearer if, so total stays unchanged when n is zero. */
    if (n) if (total) total = 1; else total = 2;
    i = sizeof(struct node) + sizeof(int (*)(void)) + sizeof total;
    i += 1; i -= 1; i *= 2; i /= 2; i %= 5; i <<= 1; i &= 0x7F; i |= 1; i ^= 2;
    i = i == 1 || i != 2 && i <= 3 || i >= 4 && i > 5;
    p->u.c[0] = 'x';
    ++i; --i; i++; i--;
    total = ((long (*)(const int, struct node *, ...))new_style)(i, p, 1.5e3, (char *)0);
done:
    return total, (long)i;
}

int main()
{
    int r = old_style(1, 2, names[0]);
    if (r < 0)
        goto out;
    r = (int)new_style(N, (struct node *)0);
    ;
    { int inner = r; r = inner; }
out:
    return 0;
}
