/* Typedef names that meet an enumerator of another case (Pascal names are not
   case-sensitive) and are renamed: pointer steps, pointer differences, casts and
   sizeof use the renamed type. */
#include <stdio.h>

enum { TE_VARIABLE = 0, TE_OTHER, ROW };
typedef struct te_variable { const char *name; int kind; } te_variable;
typedef int row[3];

static const te_variable table[] = { {"x", TE_VARIABLE}, {"y", TE_OTHER}, {"z", ROW}, {0, 0} };
static row grid[2] = { {1, 2, 3}, {4, 5, 6} };

int main(void)
{
    const te_variable *v;
    const void *p = table + 1;
    row *r;
    int n = 0;
    for (v = table; v->name; ++v) n += v->kind + 1;
    printf("%d %d\n", n, (int)(sizeof table / sizeof(te_variable)));
    printf("%d %s\n", (int)(v - table), ((const te_variable *)p)->name);
    v -= 2;
    printf("%s\n", v->name);
    n = 0;
    for (r = grid; r < grid + 2; r++) n += (*r)[2];
    printf("%d %d\n", n, (int)sizeof(row));
    return 0;
}
