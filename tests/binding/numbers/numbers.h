/* Numbers across the C ABI: every integer width, floating types, bool, size_t and
   the <stdint.h> types, as parameters, results and library variables. */
#ifndef NUMBERS_H
#define NUMBERS_H

#include <stddef.h>
#include <stdint.h>
#include <stdbool.h>

#define NUMBERS_VERSION 3            // a decimal constant
#define NUMBERS_MASK 0x7F            /* hexadecimal */
#define NUMBERS_PERMS 0755
#define NUMBERS_BIG 5000000000
#define NUMBERS_TOP (1u << 31)
#define NUMBERS_ALL (~0u)
#define NUMBERS_WIDE (~0ul)
#define NUMBERS_NEG (-NUMBERS_VERSION * 2)
#define NUMBERS_SCALE 2.5
#define NUMBERS_TINY 1e-3f
#define NUMBERS_SHIFTED ((int)(unsigned char)300)

typedef int32_t fixed_t;     /* 16.16 fixed point */
typedef uint64_t counter_t;

int add_int(int a, int b);
unsigned int add_uint(unsigned int a, unsigned int b);
long add_long(long a, long b);
unsigned long add_ulong(unsigned long a, unsigned long b);
long long add_llong(long long a, long long b);
short neg_short(short s);
unsigned short twice_ushort(unsigned short s);
signed char neg_schar(signed char c);
unsigned char inc_uchar(unsigned char c);
char upper(char c);
float half_float(float f);
double mix(int a, float b, double c, long d);
long double third(long double x);
bool is_even(long n);
bool both(bool a, bool b);
size_t count_bits(uint64_t v);
int8_t sat8(int32_t v);
uint16_t swap16(uint16_t v);
int64_t mul64(int64_t a, uint32_t b);
fixed_t fixed_mul(fixed_t a, fixed_t b);
ptrdiff_t distance(const int *a, const int *b);

extern int calls;
extern counter_t total;
extern const double ratio;
extern int table[4];

#endif
