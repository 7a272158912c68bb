/* Sorting and searching: qsort of numbers, strings and structures with several
   comparison functions, bsearch for present and absent keys. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct player {
    char name[10];
    int score;
};

static int by_value(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return x < y ? -1 : x > y;
}

static int by_value_desc(const void *a, const void *b)
{
    return by_value(b, a);
}

static int by_text(const void *a, const void *b)
{
    return strcmp(*(char *const *)a, *(char *const *)b);
}

static int by_score(const void *a, const void *b)
{
    const struct player *p = a;
    const struct player *q = b;
    return q->score - p->score;
}

static int by_name(const void *a, const void *b)
{
    const struct player *p = (const struct player *)a;
    const struct player *q = (const struct player *)b;
    return strcmp(p->name, q->name);
}

static void show(const char *what, const int *v, int n)
{
    int i;
    printf("%s:", what);
    for (i = 0; i < n; i++)
        printf(" %d", v[i]);
    printf("\n");
}

int main(void)
{
    int nums[] = {42, -7, 19, 0, 88, 19, -30, 5};
    int n = sizeof nums / sizeof nums[0];
    char *words[] = {"delta", "alpha", "echo", "charlie", "bravo"};
    struct player team[] = {{"ann", 30}, {"bob", 45}, {"cy", 30}, {"dee", 12}, {"eve", 45}};
    int m = sizeof team / sizeof team[0];
    int keys[] = {19, 20, -30, 88, 100};
    int i, *hit;
    struct player probe, *found;
    int (*order)(const void *, const void *) = by_value_desc;

    qsort(nums, n, sizeof nums[0], by_value);
    show("up", nums, n);
    for (i = 0; i < 5; i++) {
        hit = (int *)bsearch(&keys[i], nums, n, sizeof nums[0], by_value);
        if (hit != NULL)
            printf("%d at %d\n", keys[i], (int)(hit - nums));
        else
            printf("%d absent\n", keys[i]);
    }
    qsort(nums, n, sizeof nums[0], order);
    show("down", nums, n);

    qsort(words, 5, sizeof words[0], by_text);
    for (i = 0; i < 5; i++)
        printf("%s%c", words[i], i < 4 ? ' ' : '\n');

    qsort(team, m, sizeof team[0], by_score);
    for (i = 0; i < m; i++)
        printf("%s=%d ", team[i].name, team[i].score);
    printf("\n");
    qsort(team, m, sizeof(struct player), by_name);
    strcpy(probe.name, "dee");
    found = bsearch(&probe, team, m, sizeof team[0], by_name);
    printf("dee %s\n", found ? "found" : "missing");
    if (found)
        printf("score %d, index %d\n", found->score, (int)(found - team));
    strcpy(probe.name, "zed");
    printf("zed %s\n", bsearch(&probe, team, m, sizeof team[0], by_name) ? "found" : "missing");
    return 0;
}
