/* printf with a format known only at run time reading pointers out of long long
   words (as an interpreter keeps its stack): %s and %p take the address a word
   holds; 64-bit integers keep all their digits. */
#include <stdio.h>

static const char *pick(int n) { return n > 5 ? "%d\n" : "%s|%s|%lld|%d\n"; }

int main(int argc, char **argv)
{
    const char *fmt = pick(argc);
    long long words[4];
    words[0] = (long long)"first";
    words[1] = (long long)"second";
    words[2] = 1234567890123LL;
    words[3] = 0;
    printf(fmt, words[0], (char *)words[1], words[2], (int)words[3]);
    printf(fmt, words[1], "x", words[2] / 1000, 7);
    printf(pick(argc + 1) + 3, words[0] == 0 ? "zero" : "word", 5LL, 6);
    {
        unsigned long long u = 18446744073709551615ULL;
        printf(pick(argc) + 6, 9007199254740993LL, 7);
        printf(pick(argc) + 6, -9007199254740993LL, 8);
        printf(argc > 5 ? "%d\n" : "%llu %llx %llu\n", u, u - 1, u / 3);
    }
    return 0;
}
