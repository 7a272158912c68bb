/* A member declaration the translator cannot take (here one with a GNU attribute,
   which it does not read) costs only what follows the error in that declaration:
   the members around it are kept, in structs, unions, nested structs and typedefs. */
#include <stdio.h>

struct pair {
    int a;
    char pad[4] __attribute__((aligned(4)));
    int b;
};
union num {
    int i;
    long spare __attribute__((unused));
    char c;
};
struct outer {
    struct pair in;
    struct {
        int p;
        short gap __attribute__((unused));
        int q;
    } n;
    int z;
};
typedef struct {
    int x;
    char tag[2] __attribute__((aligned(2)));
    int w;
} point;

int main(void) {
    struct pair v;
    union num u;
    struct outer o;
    point t;
    v.a = 1;
    v.b = 2;
    u.c = 'k';
    o.in.b = 3;
    o.n.p = 4;
    o.n.q = 5;
    o.z = 6;
    t.x = 7;
    t.w = 8;
    printf("%d %c %d %d %d\n", v.a + v.b, u.c, o.in.b, o.n.p + o.n.q + o.z, t.x + t.w);
    return 0;
}
