/* %c, %d and %s decide by the C type of their argument after the promotions, in
   every expression form: a char plus an int is an int, a char member, element,
   dereference or call result is a char promoted to int, and a library routine's
   char pointer is a string. */
#include <stdio.h>
#include <string.h>

struct s { char c; char t[3]; struct { char inner; } sub; } sv = {'A', "xy", {'Z'}};
struct s *ps = &sv;
struct s tab[2] = {{'m', "no", {'p'}}, {'q', "rs", {'t'}}};
char arr[2] = {'B', 'C'};
char get(void) { return 'D'; }
char *name(void) { return "named"; }

int main(void)
{
    char c = 'a', *p = arr, line[20];
    int i = 1;

    printf("%c %c %c %c\n", c + 2, c + i, 'a' + 25, i ? c : 'b');
    printf("%d %d %d %d %d\n", sv.c, arr[0], *p, get(), sv.t[1]);
    printf("%d %d %d %d %d\n", ps->c, ps->t[0], tab[1].c, tab[i].sub.inner, p[1]);
    printf("%c%c%c%c\n", ps->c, tab[0].t[1], *(p + 1), get());
    strcpy(line, "abcdef");
    printf("%s %s %s\n", strchr(line, 'd'), strstr(line, "bc"), name());
    printf("%.2s|%-4s|", strchr(line, 'c'), strcat(line, "g") + 5);
    printf("%5s|\n", strrchr(line, 'e'));
    printf("%s %s\n", tab[1].t, ps->t);
    return 0;
}
