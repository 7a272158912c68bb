/* typedefs of structures and unions, atoi over numbers in strings, a char switch with
   the default arm first, and a do-while with continue. */
#include <stdio.h>
#include <stdlib.h>

typedef struct {
    char name[12];
    int age;
} person;

typedef union {
    int i;
    char c[2];
} cell;

typedef int (*cmp_fn)();

person people[3];

int oldest(person *p, int n)
{
    int i, best;

    /* Starting from the first entry, the strict comparison keeps the earlier of two equal ages; n
       must be at least 1 for the index to mean an entry. */
    best = 0;
    for (i = 1; i < n; i++)
        if (p[i].age > p[best].age)
            best = i;
    return best;
}

char *kind(char c)
{
    switch (c) {
    default:
        return "other";
    case 'a': case 'e': case 'i': case 'o': case 'u':
        return "vowel";
    case ' ':
        return "blank";
    }
}

int main()
{
    int i, total;
    cell u;
    char *nums[4];
    char *s;

    nums[0] = "12";
    nums[1] = "  -7";
    nums[2] = "+30x";
    nums[3] = "abc";
    total = 0;
    /* atoi skips leading blanks, takes a sign and stops at the first non-digit, giving 0 if there
       is no number: 12 - 7 + 30 + 0 = 35. */
    for (i = 0; i < 4; i++)
        total += atoi(nums[i]);
    printf("total %d\n", total);

    people[0].age = 31;
    people[1].age = 45;
    people[2].age = 27;
    people[0].name[0] = 'A';
    people[0].name[1] = '\0';
    people[1].name[0] = 'B';
    people[1].name[1] = '\0';
    people[2].name[0] = 'C';
    people[2].name[1] = '\0';
    i = oldest(people, 3);
    printf("oldest %s, %d\n", people[i].name, people[i].age);

    /* Clearing the int first leaves the one byte set below as its sole nonzero part, so the test
       holds in either byte order. */
    u.i = 0;
    u.c[0] = 1;
    printf("union %d\n", u.i != 0);

    for (s = "a bx"; *s; s++)
        printf("%c: %s\n", *s, kind(*s));

    i = 0;
    total = 0;
    do {
        i++;
        /* Goes to the loop condition with i already raised, so the loop still ends; leaving out 3,
           6 and 9 gives 37. */
        if (i % 3 == 0)
            continue;
        total += i;
    } while (i < 10);
    printf("do total %d\n", total);
    /* The second test is the else branch of the first, so 37 gives "big" without reaching it. */
    printf("%s\n", total > 30 ? "big" : total > 10 ? "medium" : "small");
    return abs(-3);
}
