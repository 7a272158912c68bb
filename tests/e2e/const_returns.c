/* Functions whose result type is const or volatile qualified: the qualifier goes
   with the result, the function stays a function (prototypes, statics, pointers). */
#include <stdio.h>

struct pair {
    int a, b;
};

const char *name_of(int i);
static const int limit(void);
const struct pair *first_pair(void);
volatile int counter(void);

static const struct pair pairs[2] = {{1, 2}, {3, 4}};
const char *(*namer)(int) = name_of;

const char *name_of(int i) {
    return i > 0 ? "positive" : "other";
}

static const int limit(void) {
    return 4;
}

const struct pair *first_pair(void) {
    return &pairs[1];
}

volatile int counter(void) {
    static int n = 0;
    return ++n;
}

static const char *const words[] = {"zero", "one"};

const char *word(int k) {
    return words[k];
}

int main(void) {
    const struct pair *p = first_pair();
    counter();
    printf("%s %s %d\n", name_of(1), namer(0), limit());
    printf("%d %d %d %s\n", p->a, p->b, counter(), word(1));
    return 0;
}
