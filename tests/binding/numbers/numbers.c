#include "numbers.h"

int calls = 0;
counter_t total = 0;
const double ratio = 0.75;
int table[4] = {10, 20, 30, 40};

int add_int(int a, int b) { calls++; return a + b; }
unsigned int add_uint(unsigned int a, unsigned int b) { calls++; return a + b; }
long add_long(long a, long b) { calls++; return a + b; }
unsigned long add_ulong(unsigned long a, unsigned long b) { calls++; return a + b; }
long long add_llong(long long a, long long b) { calls++; return a + b; }
short neg_short(short s) { return (short)-s; }
unsigned short twice_ushort(unsigned short s) { return (unsigned short)(s * 2); }
signed char neg_schar(signed char c) { return (signed char)-c; }
unsigned char inc_uchar(unsigned char c) { return (unsigned char)(c + 1); }
char upper(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 32) : c; }
float half_float(float f) { return f / 2; }
double mix(int a, float b, double c, long d) { return a + b + c + d; }
long double third(long double x) { return x / 3; }
bool is_even(long n) { return n % 2 == 0; }
bool both(bool a, bool b) { return a && b; }
size_t count_bits(uint64_t v) { size_t n = 0; while (v) { n += v & 1; v >>= 1; } total += n; return n; }
int8_t sat8(int32_t v) { return v > 127 ? 127 : v < -128 ? -128 : (int8_t)v; }
uint16_t swap16(uint16_t v) { return (uint16_t)(v << 8 | v >> 8); }
int64_t mul64(int64_t a, uint32_t b) { return a * b; }
fixed_t fixed_mul(fixed_t a, fixed_t b) { return (fixed_t)(((int64_t)a * b) >> 16); }
ptrdiff_t distance(const int *a, const int *b) { return b - a; }
