#include <stdio.h>
#include "numbers.h"

int main(void) {
    printf("%d %u %ld %lu %lld\n", add_int(2000000000, 1), add_uint(4000000000u, 300000000u),
           add_long(9000000000000000000L, 1), add_ulong(18000000000000000000UL, 1), add_llong(-5, -6));
    printf("%d %u %d %u %c\n", neg_short(-32767), twice_ushort(40000), neg_schar(-100), inc_uchar(255), upper('q'));
    printf("%.3f %.3f %.6Lf %s %s %s\n", half_float(3.0f), mix(1, 0.5f, 0.25, 100), third(1.0L),
           is_even(10) ? "TRUE" : "FALSE", is_even(7) ? "TRUE" : "FALSE", both(true, false) ? "TRUE" : "FALSE");
    printf("%zu %d %d %u %lld %d\n", count_bits(0xF0F0F0F0F0F0F0F0ULL), sat8(1000), sat8(-1000), swap16(0x1234),
           (long long)mul64(-3, 4000000000u), fixed_mul(3 << 16, 1 << 15));
    printf("%td %d %llu %.2f %d\n", distance(&table[0], &table[3]), calls, (unsigned long long)total, ratio, table[2]);
    printf("%d %d %d %ld %u %u %lu %d %.1f %.3f %d\n", NUMBERS_VERSION, NUMBERS_MASK, NUMBERS_PERMS,
           (long)NUMBERS_BIG, NUMBERS_TOP, NUMBERS_ALL, NUMBERS_WIDE, NUMBERS_NEG, NUMBERS_SCALE,
           NUMBERS_TINY, NUMBERS_SHIFTED);
    printf("%zu %zu %zu %zu\n", sizeof(fixed_t), sizeof(counter_t), sizeof(size_t), sizeof(bool));
    return 0;
}
