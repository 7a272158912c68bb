/* sizeof in array bounds and in expressions: a string literal is its length plus
   one, an array its whole size, a struct its size with the padding of its members,
   a pointer 8 bytes; a bound folded from them is what sizeof gives at run time. */
#include <stdio.h>
#include <string.h>

struct item {
    char tag;
    int count;
    char *name;
};
typedef int triple[3];

char greeting[] = "Hello, world";
char title[sizeof "Report"];
char shout[sizeof greeting];
int nums[] = {1, 2, 3, 4, 5};
int copy[sizeof nums / sizeof nums[0]];
char raw[sizeof(struct item) * 2];
char ptrbuf[sizeof(char *)];
triple rows[sizeof(triple) / sizeof(int)];
struct holder {
    char label[sizeof "label"];
    int data[sizeof(triple) / sizeof(int)];
};

int main(void) {
    char local[sizeof(greeting) + 1];
    static char keep[sizeof title * 2];
    struct holder h;
    struct item it;
    char *p = greeting;
    int i;

    strcpy(title, "Report");
    strcpy(shout, greeting);
    for (i = 0; i < (int)(sizeof nums / sizeof nums[0]); i++) copy[i] = nums[i] * 2;
    memcpy(ptrbuf, &p, sizeof p);
    it.tag = 'x';
    it.count = 3;
    memcpy(raw, &it, sizeof it);
    strcpy(h.label, "label");
    printf("%d %d %d %d\n", (int)sizeof title, (int)sizeof shout, (int)sizeof greeting,
           (int)sizeof "abc");
    printf("%d %d %d %d\n", (int)sizeof local, (int)sizeof keep, (int)sizeof copy,
           copy[4]);
    printf("%d %d %d\n", (int)sizeof raw, (int)sizeof(struct item), (int)sizeof ptrbuf);
    printf("%d %d %d %d\n", (int)sizeof rows, (int)sizeof h.label, (int)sizeof h.data,
           (int)sizeof h);
    printf("%d %d %d\n", (int)sizeof(char[7]), (int)sizeof(int[2][3]), (int)sizeof(triple));
    printf("%s %s %s %c\n", title, shout, h.label, ((struct item *)raw)->tag);
    return 0;
}
