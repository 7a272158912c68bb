// <inttypes.h>: the PRI and SCN macros pasted into formats, and the intmax_t
// routines. Translated with the 2-byte int: the macros do not depend on it.
#include <inttypes.h>
#include <stdio.h>
#include <errno.h>

static uint32_t adler32(const char *s)
{
    uint32_t a = 1, b = 0;
    while (*s) {
        a = (a + (uint8_t)*s++) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

int main(void)
{
    uint32_t x = 4000000000u;
    int8_t b = -5;
    int16_t s = -300;
    uint16_t us = 65000;
    int64_t big = -5000000000LL;
    char *end;
    imaxdiv_t q = imaxdiv(-7000000000LL, 3);
    intmax_t m = strtoimax("  -123456789012xyz", &end, 10);
    uintmax_t u = strtoumax("0xFFFFFFFFFFFFFFF0", NULL, 16);
    int8_t s8;
    uint16_t u16;
    int32_t i32;
    int64_t i64;

    printf("%" PRIu32 " %" PRIi8 " %" PRIx64 "\n", x, b, (uint64_t)x << 4);
    printf("%" PRId16 " %" PRIu16 " %" PRId64 " %" PRIX32 " %" PRIo8 "\n",
           s, us, big, x, (uint8_t)200);
    printf("%" PRIdMAX " %" PRIuMAX " %" PRIdFAST16 " %" PRIdLEAST32 "\n",
           (intmax_t)big, (uintmax_t)big, (int_fast16_t)-7, (int_least32_t)70000);
    printf("%10" PRId32 "|%-6" PRIu8 "|%08" PRIx32 "\n", (int32_t)-42, (uint8_t)7,
           adler32("Wikipedia"));
    printf("%" PRIdMAX " %" PRIdMAX " %" PRIdMAX " %" PRIdMAX "\n",
           q.quot, q.rem, imaxabs(-42), imaxabs(INTMAX_MIN + 1));
    printf("%" PRIdMAX " [%s] %" PRIuMAX "\n", m, end, u);
    errno = 0;
    m = strtoimax("99999999999999999999", NULL, 0);
    printf("%" PRIdMAX " %d %" PRIuMAX "\n", m, errno == ERANGE, strtoumax("-1", NULL, 10));
    if (sscanf("-12 65000 -100000 123456789012", "%" SCNd8 " %" SCNu16 " %" SCNd32 " %" SCNd64,
               &s8, &u16, &i32, &i64) == 4)
        printf("%" PRId8 " %" PRIu16 " %" PRId32 " %" PRId64 "\n", s8, u16, i32, i64);
    return 0;
}
