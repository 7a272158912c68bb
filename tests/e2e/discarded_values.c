/* Values computed and discarded: a call statement of every result type, (void)
   casts of calls and of values with no effect, and designators whose evaluation
   has one. */
#include <stdio.h>
#include <string.h>

enum answer { NO, YES };
typedef unsigned long ulong;
typedef int count_t;
typedef struct pt { int x, y; } pt;
union num { int i; long l; };
typedef enum answer answer_t;

static int calls;

enum answer check(int v) { calls++; return v > 3 ? YES : NO; }
answer_t check2(int v) { calls++; return v > 3 ? YES : NO; }
struct pt make(int a) { struct pt p; calls++; p.x = a; p.y = a + 1; return p; }
pt make2(int a) { return make(a); }
union num number(int a) { union num n; calls++; n.i = a; return n; }
int *where(void) { static int k; calls++; return &k; }
struct pt *point_at(struct pt *p) { calls++; return p; }
char *text(void) { calls++; return "s"; }
ulong unsigned_long(void) { calls++; return 7; }
count_t counted(void) { calls++; return 7; }
unsigned char byte(void) { calls++; return 7; }
signed char small(void) { calls++; return -1; }
short half(void) { calls++; return 1; }
unsigned short uhalf(void) { calls++; return 1; }
unsigned word(void) { calls++; return 1; }
long wide(void) { calls++; return 1; }
float single(void) { calls++; return 1.5f; }
double real(void) { calls++; return 2.5; }
static void noop(void) { calls += 100; }
void (*handler(void))(void) { calls++; return noop; }
int plain(void) { calls++; return 1; }

int main(int argc, char **argv)
{
    char buf[8];
    struct pt pts[3], one, *sp = pts;
    enum answer ans = YES, *ap = &ans;
    int i = 0;

    check(5); check2(1); make(1); make2(2); number(3); where(); point_at(&one);
    text(); unsigned_long(); counted(); byte(); small(); half(); uhalf(); word();
    wide(); single(); real(); handler(); plain();
    printf("calls %d\n", calls);

    (void) plain();
    (void)(plain());
    (void) make(4);
    (void) check(2);
    (void) handler();
    (void)argc;
    (void)argv;
    (void)buf;
    (void)one;
    (void)ans;
    (void)0;
    (void)(i + 1);
    (void)argc, (void)argv;
    (void)(calls += 10);
    printf("calls %d\n", calls);

    pts[0].x = 1;
    pts[i++];
    *sp++;
    *ap;
    ans;
    one;
    sp->x;
    printf("i %d, sp at %d\n", i, (int)(sp - pts));

    strcpy(buf, "ab");
    strlen(buf);
    printf("%s\n", buf);
    return 0;
}
