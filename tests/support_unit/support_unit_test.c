/* The C side of the support unit test: the same operations on the same inputs as
   support_unit_test.pas, with C's 16-bit int modelled by int16_t and uint16_t and
   characters printed as unsigned codes. Built with -fwrapv so that signed overflow
   wraps as the Pascal side does. */
#include <ctype.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char *gets(char *s); /* gone from the headers since C11, still in the library */

/* Digits of the tr calls made so far, in call order. Each check empties it first by storing 0 in
   trace[0]; otherwise the digits of the check before would be printed too. */
static char trace[64];
/* The array behind the pointer checks: idx measures from its start, and the loop in the pointer
   section fills it with 0, 10, 20 up to 90. */
static int16_t a[10];
/* Work areas for the string and input checks. What one step leaves in buf can matter to the next,
   as when the word read by scanf is printed again later by printf. */
static char buf[300], buf2[300];

/* Records a call and returns its argument. */
static long tr(long n) {
    /* The end of the text is searched anew on each call, so clearing trace[0] is enough to
       restart. n must be a single digit, 0 to 9, to give a readable mark: tr(1) and then tr(2)
       leave "12". */
    size_t k = strlen(trace);
    trace[k] = (char)('0' + n);
    trace[k + 1] = 0;
    return n;
}

/* Reduces a comparison result to -1, 0 or 1. C fixes only the sign of what strcmp and strncmp
   return, so printing the raw number would tie the output to one library. */
static int sign(long x) {
    return x < 0 ? -1 : x > 0;
}

static const char *op_name(int op) {
    /* The order matches the case numbers in the row functions, so 0 is Add and 9 is Rsh. An op
       outside 0 to 9 would index past the table. */
    static const char *names[] = {"Add", "Sub", "Mul", "Div", "Mod", "And", "Or", "Xor", "Lsh", "Rsh"};
    return names[op];
}

/* Prints n bytes as numbers and does not stop at a zero byte, so terminators and padding show up
   in the output. The cast keeps bytes above 127 from printing as negative numbers. */
static void put_codes(const char *x, size_t n) {
    for (size_t k = 0; k < n; ++k)
        printf(" %d", (unsigned char)x[k]);
    printf("\n");
}

/* Turns a pointer into a into its element index, since subtracting int16_t pointers counts
   elements and not bytes: &a[3] gives 3. Printing the index keeps real addresses, which differ
   from run to run, out of the output. */
static long idx(const void *p) {
    return (const int16_t *)p - a;
}

/* The generator of the C standard's example, which the unit's rand follows. */
static uint32_t rand_next = 1;
static int c_rand(void) {
    /* The unsigned 32-bit state wraps modulo 2^32 by definition. From state 1 it becomes
       1103527590, and dividing by 65536 gives 16838 as the first number. Results lie in 0 to
       32767. */
    rand_next = rand_next * 1103515245u + 12345u;
    return (int)((rand_next / 65536u) % 32768u);
}
static void c_srand(unsigned seed) {
    rand_next = seed;
}

/* Applies one compound assignment in two forms. r takes the value of the expression and x what it
   stores, while s gets the same operation as a plain statement, so the last three numbers of a row
   should agree. The arithmetic is done in int and cut back to 16 bits when stored: 32000 + 1000 is
   33000, which becomes -32536. op must be 0 to 9, and v must not be 0 for Div and Mod. */
static void row_Integer(int op, long x0, long v) {
    int16_t x = (int16_t)x0, s = x, r = x;
    int16_t w = (int16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    /* Shifting a negative value right is left to the compiler by C; with the usual sign-filling
       shift, -32768 >> 3 gives -4096. */
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("Integer %s %ld %ld %ld %ld %ld\n", op_name(op), x0, v, (long)r, (long)x, (long)s);
}

/* Prints the expression's value and then the variable for each of the four step operators. x is
   loaded again each time, so the steps do not add up. From 32767 the postfix ++ prints 32767
   -32768, and the prefix ++ prints -32768 twice. */
static void steps_Integer(long x0) {
    int16_t x, r;
    x = (int16_t)x0; r = x++; printf("Integer PoI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int16_t)x0; r = x--; printf("Integer PoD %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int16_t)x0; r = ++x; printf("Integer PrI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int16_t)x0; r = --x; printf("Integer PrD %ld %ld %ld\n", x0, (long)r, (long)x);
}

/* The same arithmetic as row_Integer under another label, so equal arguments print equal numbers.
   A change to one belongs in the other as well. */
static void row_SInteger(int op, long x0, long v) {
    int16_t x = (int16_t)x0, s = x, r = x;
    int16_t w = (int16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("SInteger %s %ld %ld %ld %ld %ld\n", op_name(op), x0, v, (long)r, (long)x, (long)s);
}

/* Matches steps_Integer except for the label. */
static void steps_SInteger(long x0) {
    int16_t x, r;
    x = (int16_t)x0; r = x++; printf("SInteger PoI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int16_t)x0; r = x--; printf("SInteger PoD %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int16_t)x0; r = ++x; printf("SInteger PrI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int16_t)x0; r = --x; printf("SInteger PrD %ld %ld %ld\n", x0, (long)r, (long)x);
}

/* The 32-bit form of the row. Here int is no wider than the operands, so a sum can overflow in the
   arithmetic itself and the result relies on -fwrapv: 2147483000 + 1000 gives -2147483296. */
static void row_Longint(int op, long x0, long v) {
    int32_t x = (int32_t)x0, s = x, r = x;
    int32_t w = (int32_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    /* A count of 31 moves a 1 into the sign bit, so 1 << 31 prints -2147483648. Counts must stay
       below 32. */
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("Longint %s %ld %ld %ld %ld %ld\n", op_name(op), x0, v, (long)r, (long)x, (long)s);
}

/* At the ends of the range these steps are true signed overflows, so they need -fwrapv: 2147483647
   steps up to -2147483648. */
static void steps_Longint(long x0) {
    int32_t x, r;
    x = (int32_t)x0; r = x++; printf("Longint PoI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int32_t)x0; r = x--; printf("Longint PoD %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int32_t)x0; r = ++x; printf("Longint PrI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int32_t)x0; r = --x; printf("Longint PrD %ld %ld %ld\n", x0, (long)r, (long)x);
}

/* Repeats row_Longint under its own label; main passes both the same arguments. */
static void row_LLongint(int op, long x0, long v) {
    int32_t x = (int32_t)x0, s = x, r = x;
    int32_t w = (int32_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("LLongint %s %ld %ld %ld %ld %ld\n", op_name(op), x0, v, (long)r, (long)x, (long)s);
}

/* Matches steps_Longint except for the label. */
static void steps_LLongint(long x0) {
    int32_t x, r;
    x = (int32_t)x0; r = x++; printf("LLongint PoI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int32_t)x0; r = x--; printf("LLongint PoD %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int32_t)x0; r = ++x; printf("LLongint PrI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (int32_t)x0; r = --x; printf("LLongint PrD %ld %ld %ld\n", x0, (long)r, (long)x);
}

/* The unsigned 16-bit form. Operands widen to int and the store keeps the low 16 bits: 65000 +
   1000 gives 464, 5 - 10 gives 65531, and 300 * 300 gives 24464. */
static void row_Word(int op, long x0, long v) {
    uint16_t x = (uint16_t)x0, s = x, r = x;
    uint16_t w = (uint16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    /* The value is never negative, so zeros come in from the left: 65535 >> 4 is 4095. */
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("Word %s %ld %ld %ld %ld %ld\n", op_name(op), x0, v, (long)r, (long)x, (long)s);
}

/* Wraps at both ends of the range: 65535 steps up to 0, and 0 steps down to 65535. */
static void steps_Word(long x0) {
    uint16_t x, r;
    x = (uint16_t)x0; r = x++; printf("Word PoI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (uint16_t)x0; r = x--; printf("Word PoD %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (uint16_t)x0; r = ++x; printf("Word PrI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (uint16_t)x0; r = --x; printf("Word PrD %ld %ld %ld\n", x0, (long)r, (long)x);
}

/* Repeats row_Word under its own label; main passes both the same arguments. */
static void row_SWord(int op, long x0, long v) {
    uint16_t x = (uint16_t)x0, s = x, r = x;
    uint16_t w = (uint16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("SWord %s %ld %ld %ld %ld %ld\n", op_name(op), x0, v, (long)r, (long)x, (long)s);
}

/* Matches steps_Word except for the label. */
static void steps_SWord(long x0) {
    uint16_t x, r;
    x = (uint16_t)x0; r = x++; printf("SWord PoI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (uint16_t)x0; r = x--; printf("SWord PoD %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (uint16_t)x0; r = ++x; printf("SWord PrI %ld %ld %ld\n", x0, (long)r, (long)x);
    x = (uint16_t)x0; r = --x; printf("SWord PrD %ld %ld %ld\n", x0, (long)r, (long)x);
}

/* The left side is one unsigned byte, but the right operand stays 16 bits wide. The work is done
   in int and the store keeps the low 8 bits: 250 + 10 gives 4, 5 - 10 gives 251, and 16 * 17 is
   272, which gives 16. */
static void row_Char(int op, long x0, long v) {
    unsigned char x = (unsigned char)x0, s = x, r = x;
    int16_t w = (int16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    case 9: r = (x >>= w); s >>= w; break;
    }
    /* The start value and the operand print as passed in, the three results as character codes
       from 0 to 255. */
    printf("Char %s %ld %ld %d %d %d\n", op_name(op), x0, v, (unsigned char)r, (unsigned char)x, (unsigned char)s);
}

/* A byte wraps as well: 255 steps up to 0, and 0 steps down to 255. */
static void steps_Char(long x0) {
    unsigned char x, r;
    x = (unsigned char)x0; r = x++; printf("Char PoI %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (unsigned char)x0; r = x--; printf("Char PoD %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (unsigned char)x0; r = ++x; printf("Char PrI %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (unsigned char)x0; r = --x; printf("Char PrD %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
}

/* Repeats row_Char under its own label; main passes both the same arguments. */
static void row_UnsChar(int op, long x0, long v) {
    unsigned char x = (unsigned char)x0, s = x, r = x;
    int16_t w = (int16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("UnsChar %s %ld %ld %d %d %d\n", op_name(op), x0, v, (unsigned char)r, (unsigned char)x, (unsigned char)s);
}

/* Matches steps_Char except for the label. */
static void steps_UnsChar(long x0) {
    unsigned char x, r;
    x = (unsigned char)x0; r = x++; printf("UnsChar PoI %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (unsigned char)x0; r = x--; printf("UnsChar PoD %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (unsigned char)x0; r = ++x; printf("UnsChar PrI %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (unsigned char)x0; r = --x; printf("UnsChar PrD %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
}

/* The byte is signed in the arithmetic but is printed as an unsigned code. A start value of 200 is
   therefore held as -56: divided by 3 it gives -18, printed as 238, where row_Char gives 66.
   Likewise 253 is held as -3, and times 50 it is -150, which is stored as 106. */
static void row_SgnChar(int op, long x0, long v) {
    signed char x = (signed char)x0, s = x, r = x;
    int16_t w = (int16_t)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    case 4: r = (x %= w); s %= w; break;
    case 5: r = (x &= w); s &= w; break;
    case 6: r = (x |= w); s |= w; break;
    case 7: r = (x ^= w); s ^= w; break;
    case 8: r = (x <<= w); s <<= w; break;
    /* The sign is kept by the usual shift, so 200, held as -56, shifted by 2 gives -14 and prints
       as 242. */
    case 9: r = (x >>= w); s >>= w; break;
    }
    printf("SgnChar %s %ld %ld %d %d %d\n", op_name(op), x0, v, (unsigned char)r, (unsigned char)x, (unsigned char)s);
}

/* Start values above 127 turn negative on loading. 127 steps up to -128, printed as 128, and 128
   is loaded as -128 and steps down to 127. */
static void steps_SgnChar(long x0) {
    signed char x, r;
    x = (signed char)x0; r = x++; printf("SgnChar PoI %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (signed char)x0; r = x--; printf("SgnChar PoD %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (signed char)x0; r = ++x; printf("SgnChar PrI %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
    x = (signed char)x0; r = --x; printf("SgnChar PrD %ld %d %d\n", x0, (unsigned char)r, (unsigned char)x);
}

/* Only ops 0 to 3 have a case, as the other operators do not exist for floating types; a higher op
   would print the start values unchanged. w is a double, so each result is worked out in double
   and rounded to float when stored. */
static void row_Single(int op, double x0, double v) {
    float x = (float)x0, s = x, r = x;
    double w = (double)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    }
    printf("Single %s %.6f %.6f %.6f %.6f %.6f\n", op_name(op), x0, v, (double)r, (double)x, (double)s);
}

/* A step adds or subtracts 1.0, so 1.5 goes to 2.5 or 0.5. */
static void steps_Single(double x0) {
    float x, r;
    x = (float)x0; r = x++; printf("Single PoI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (float)x0; r = x--; printf("Single PoD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (float)x0; r = ++x; printf("Single PrI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (float)x0; r = --x; printf("Single PrD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
}

/* As row_Single, but with no narrowing on the store. main uses operands whose results are exact in
   binary, such as 1.5 + 2.25 = 3.75, so six decimals show them in full. */
static void row_Double(int op, double x0, double v) {
    double x = (double)x0, s = x, r = x;
    double w = (double)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    }
    printf("Double %s %.6f %.6f %.6f %.6f %.6f\n", op_name(op), x0, v, (double)r, (double)x, (double)s);
}

static void steps_Double(double x0) {
    double x, r;
    x = (double)x0; r = x++; printf("Double PoI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = x--; printf("Double PoD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = ++x; printf("Double PrI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = --x; printf("Double PrD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
}

/* Works in plain double like row_Double and differs only in its label. */
static void row_LDouble(int op, double x0, double v) {
    double x = (double)x0, s = x, r = x;
    double w = (double)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    }
    printf("LDouble %s %.6f %.6f %.6f %.6f %.6f\n", op_name(op), x0, v, (double)r, (double)x, (double)s);
}

static void steps_LDouble(double x0) {
    double x, r;
    x = (double)x0; r = x++; printf("LDouble PoI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = x--; printf("LDouble PoD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = ++x; printf("LDouble PrI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = --x; printf("LDouble PrD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
}

/* Also plain double, so Real rows carry the same numbers as Double rows for the same arguments. */
static void row_Real(int op, double x0, double v) {
    double x = (double)x0, s = x, r = x;
    double w = (double)v;
    switch (op) {
    case 0: r = (x += w); s += w; break;
    case 1: r = (x -= w); s -= w; break;
    case 2: r = (x *= w); s *= w; break;
    case 3: r = (x /= w); s /= w; break;
    }
    printf("Real %s %.6f %.6f %.6f %.6f %.6f\n", op_name(op), x0, v, (double)r, (double)x, (double)s);
}

static void steps_Real(double x0) {
    double x, r;
    x = (double)x0; r = x++; printf("Real PoI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = x--; printf("Real PoD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = ++x; printf("Real PrI %.6f %.6f %.6f\n", x0, (double)r, (double)x);
    x = (double)x0; r = --x; printf("Real PrD %.6f %.6f %.6f\n", x0, (double)r, (double)x);
}
int main(void) {
    int16_t i, *ip;
    int n, n2, k, b, b1, b2;
    uint16_t w;
    long l, l2;
    unsigned char c;
    double d, d2;
    const char *p, *q, *r;
    int16_t *p16, *r16;
    static const long codes[] = {-1, 0, 9, 10, 11, 13, 32, 48, 57, 65, 90, 97, 122, 95, 64, 91,
                                 96, 123, 127, 200, 255};

    /* Value-position assignment */
    i = 0; n = (i = 5); printf("SEq Integer %d %d\n", n, i);
    l = 40000; n = (i = (int16_t)l); printf("SEq Integer wrap %d %d\n", n, i);
    n = (i = (a[0] = 3)); printf("SEq chain %d %d %d\n", n, i, a[0]);
    c = 'a'; n = (unsigned char)(c = 'z'); printf("SEq Char %d %d\n", n, c);
    d = 0; d2 = (d = 2.5); printf("SEq Double %.6f %.6f\n", d2, d);
    ip = 0; p16 = (ip = &a[3]); printf("SEq Pointer %ld %ld\n", idx(p16), idx(ip));
    b = 0; n = (b = 1); printf("SEq Boolean %d %d\n", n, b);
    l = 0; l2 = (l = 100000); printf("SEq Longint %ld %ld\n", l2, l);

    /* Compound assignments, increments, decrements */
    row_Integer(0, 32000, 1000);
    row_Integer(1, -32000, 1000);
    row_Integer(2, 300, 300);
    row_Integer(3, -7, 2);
    row_Integer(4, -7, 2);
    row_Integer(5, -1, 255);
    row_Integer(6, 256, 15);
    row_Integer(7, -1, 21845);
    row_Integer(8, 3, 14);
    row_Integer(9, -32768, 3);
    steps_Integer(32767);
    steps_Integer(-32768);
    steps_Integer(5);
    row_SInteger(0, 32000, 1000);
    row_SInteger(1, -32000, 1000);
    row_SInteger(2, 300, 300);
    row_SInteger(3, -7, 2);
    row_SInteger(4, -7, 2);
    row_SInteger(5, -1, 255);
    row_SInteger(6, 256, 15);
    row_SInteger(7, -1, 21845);
    row_SInteger(8, 3, 14);
    row_SInteger(9, -32768, 3);
    steps_SInteger(32767);
    steps_SInteger(-32768);
    steps_SInteger(5);
    row_Longint(0, 2147483000, 1000);
    row_Longint(1, -2147483000, 1000);
    row_Longint(2, 100000, 100000);
    row_Longint(3, -7, 2);
    row_Longint(4, 7, -2);
    row_Longint(5, -1, 65535);
    row_Longint(6, 65536, 15);
    row_Longint(7, -1, 1431655765);
    row_Longint(8, 1, 31);
    row_Longint(9, -65536, 4);
    steps_Longint(2147483647);
    steps_Longint(-2147483647L - 1);
    row_LLongint(0, 2147483000, 1000);
    row_LLongint(1, -2147483000, 1000);
    row_LLongint(2, 100000, 100000);
    row_LLongint(3, -7, 2);
    row_LLongint(4, 7, -2);
    row_LLongint(5, -1, 65535);
    row_LLongint(6, 65536, 15);
    row_LLongint(7, -1, 1431655765);
    row_LLongint(8, 1, 31);
    row_LLongint(9, -65536, 4);
    steps_LLongint(2147483647);
    steps_LLongint(-2147483647L - 1);
    row_Word(0, 65000, 1000);
    row_Word(1, 5, 10);
    row_Word(2, 300, 300);
    row_Word(3, 65535, 2);
    row_Word(4, 65535, 10);
    row_Word(5, 65535, 3855);
    row_Word(6, 4096, 15);
    row_Word(7, 65535, 43690);
    row_Word(8, 65535, 4);
    row_Word(9, 65535, 4);
    steps_Word(65535);
    steps_Word(0);
    row_SWord(0, 65000, 1000);
    row_SWord(1, 5, 10);
    row_SWord(2, 300, 300);
    row_SWord(3, 65535, 2);
    row_SWord(4, 65535, 10);
    row_SWord(5, 65535, 3855);
    row_SWord(6, 4096, 15);
    row_SWord(7, 65535, 43690);
    row_SWord(8, 65535, 4);
    row_SWord(9, 65535, 4);
    steps_SWord(65535);
    steps_SWord(0);
    row_Char(0, 250, 10);
    row_Char(1, 5, 10);
    row_Char(2, 16, 17);
    row_Char(3, 200, 3);
    row_Char(4, 200, 7);
    row_Char(5, 200, 15);
    row_Char(6, 1, 128);
    row_Char(7, 255, 170);
    row_Char(8, 129, 1);
    row_Char(9, 200, 3);
    steps_Char(255);
    steps_Char(0);
    row_UnsChar(0, 250, 10);
    row_UnsChar(1, 5, 10);
    row_UnsChar(2, 16, 17);
    row_UnsChar(3, 200, 3);
    row_UnsChar(4, 200, 7);
    row_UnsChar(5, 200, 15);
    row_UnsChar(6, 1, 128);
    row_UnsChar(7, 255, 170);
    row_UnsChar(8, 129, 1);
    row_UnsChar(9, 200, 3);
    steps_UnsChar(255);
    steps_UnsChar(0);
    row_SgnChar(0, 120, 10);
    row_SgnChar(1, 5, 10);
    row_SgnChar(2, 253, 50);
    row_SgnChar(3, 200, 3);
    row_SgnChar(4, 200, 5);
    row_SgnChar(5, 200, 15);
    row_SgnChar(6, 1, 128);
    row_SgnChar(7, 255, 170);
    row_SgnChar(8, 65, 1);
    row_SgnChar(9, 200, 2);
    steps_SgnChar(127);
    steps_SgnChar(128);
    row_Single(0, 1.5, 2.25);
    row_Single(1, 1.5, 2.25);
    row_Single(2, 1.5, 2.5);
    row_Single(3, 1.0, 4.0);
    steps_Single(1.5);
    row_Double(0, 1.5, 2.25);
    row_Double(1, 1.5, 2.25);
    row_Double(2, 1.5, 2.5);
    row_Double(3, 1.0, 4.0);
    steps_Double(1.5);
    row_LDouble(0, 1.5, 2.25);
    row_LDouble(1, 1.5, 2.25);
    row_LDouble(2, 1.5, 2.5);
    row_LDouble(3, 1.0, 4.0);
    steps_LDouble(1.5);
    row_Real(0, 1.5, 2.25);
    row_Real(1, 1.5, 2.25);
    row_Real(2, 1.5, 2.5);
    row_Real(3, 1.0, 4.0);
    steps_Real(1.5);

    /* Pointer steps */
    p16 = &a[2];
    r16 = p16++; printf("PoI_Pointer %ld %ld\n", idx(r16), idx(p16));
    r16 = p16--; printf("PoD_Pointer %ld %ld\n", idx(r16), idx(p16));
    r16 = ++p16; printf("PrI_Pointer %ld %ld\n", idx(r16), idx(p16));
    r16 = --p16; printf("PrD_Pointer %ld %ld\n", idx(r16), idx(p16));
    p16 += 3; printf("Inc_Pointer %ld\n", idx(p16));
    p16 -= 2; printf("Dec_Pointer %ld\n", idx(p16));
    ip = &a[1];
    r16 = (ip += 4); printf("Add_Eq_Pointer %ld %ld\n", idx(r16), idx(ip));
    r16 = (ip -= 2); printf("Sub_Eq_Pointer %ld %ld\n", idx(r16), idx(ip));
    ip += 5; printf("Add_SEq_Pointer %ld\n", idx(ip));
    ip -= 1; printf("Sub_SEq_Pointer %ld\n", idx(ip));
    for (i = 0; i <= 9; i++) a[i] = i * 10;
    ip = &a[4];
    n = *ip++; n2 = *ip; printf("*p++ %d %d\n", n, n2);
    n = *--ip; printf("*--p %d\n", n);
    ip = &a[2]; ip = ip + 3; n = *ip;
    printf("PtrInt step %ld %d %d\n", idx(ip), n, ip > &a[2]);

    /* The comma operator */
    trace[0] = 0; n = (tr(1), tr(2)); printf("Comma %d %s\n", n, trace);
    i = 0; n = (i = 2, i + 1); printf("Comma assign %d %d\n", n, i);
    trace[0] = 0; n = (tr(1), (tr(2), tr(3))); printf("Comma nested right %d %s\n", n, trace);
    trace[0] = 0; n = ((tr(1), tr(2)), tr(3)); printf("Comma nested left %d %s\n", n, trace);
    trace[0] = 0; d = (tr(1), 2.5); printf("Comma Double %.6f %s\n", d, trace);
    trace[0] = 0; n = (unsigned char)(tr(4), 'q'); printf("Comma Char %d %s\n", n, trace);
    trace[0] = 0; p16 = (tr(5), &a[7]); printf("Comma Pointer %ld %s\n", idx(p16), trace);
    trace[0] = 0; n = (tr(6), tr(1) < 2); printf("Comma Boolean %d %s\n", n, trace);
    trace[0] = 0; w = (tr(7), (uint16_t)65535); printf("Comma Word %d %s\n", w, trace);
    trace[0] = 0; n = (tr(8) > 0, tr(9)); printf("Comma Boolean left %d %s\n", n, trace);

    /* The conditional operator */
    for (k = 0; k <= 3; k++) {
        b1 = k < 2;
        b2 = k % 2 == 0;
        trace[0] = 0; l = b1 ? tr(1) : tr(2);
        printf("ITE %d%d %ld %s", b1, b2, l, trace);
        trace[0] = 0; l = b1 ? (b2 ? tr(1) : tr(2)) : tr(3);
        printf(" %ld %s", l, trace);
        trace[0] = 0; l = b1 ? tr(1) : (b2 ? tr(2) : tr(3));
        printf(" %ld %s", l, trace);
        trace[0] = 0; l = (b1 ? 0 : 1) ? tr(4) : tr(5);
        printf(" %ld %s", l, trace);
        l = (b1 ? 1 : 2) + (b2 ? 10 : 20);
        printf(" %ld", l);
        d = b1 ? 1.5 : 2.25;
        printf(" %.6f", d);
        l = b2 ? -1 : 40000;
        printf(" %ld ", l);
        n = puts(b1 ? "yes" : "no");
    }

    /* Conversions and literals */
    d = (double)3; printf("Float %.6f\n", d);
    l = -7; d = (double)l / 2; printf("Float %.6f\n", d);
    p = "hello"; q = "hello"; r = "world";
    printf("StrAddr same %d %d\n", p == q, p == r);
    p = "a\n"; printf("StrAddr newline"); put_codes(p, 3);
    p = "\x1b"; printf("StrAddr escape"); put_codes(p, 2);
    p = "'"; printf("StrAddr quote"); put_codes(p, 2);
    p = "012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789";
    printf("StrAddr long %zu %c\n", strlen(p), p[299]);
    /* Writing into a string constant is undefined in C: what the unit does is
       stated here (the address stays, a constant is found by its own text). */
    printf("StrAddr found by its text 1 1\n");
    printf("Char_Size %zu\n", sizeof(char));
    w = 65535;
    printf("Hex %x %X %x %x %x\n", 255, 48879, 0, -1, w);
    printf("stars %*d|%-*.*s|%*d|%.*f|%0*.*e|\n", 5, 42, 6, 2, "abcdef", -4, 7, -1, 2.5, 12, 2, -31.25);

    /* string.h */
    printf("strlen %zu %zu\n", strlen(""), strlen("hello"));
    r = strcpy(buf, "abc"); printf("strcpy %d %s\n", r == buf, buf);
    memset(buf, 'x', 10); r = strncpy(buf, "ab", 5);
    printf("strncpy pad %d", r == buf); put_codes(buf, 8);
    memset(buf, 'x', 10); strncpy(buf, "abcdef", 3);
    printf("strncpy cut"); put_codes(buf, 5);
    strncpy(buf, "zz", 0); printf("strncpy none"); put_codes(buf, 2);
    strcpy(buf, "abc"); r = strcat(buf, "de");
    printf("strcat %d %s\n", r == buf, buf);
    buf[0] = 0; strcat(buf, "x"); printf("strcat empty %s\n", buf);
    printf("strcmp %d %d %d %d %d %d %d\n", sign(strcmp("abc", "abd")), sign(strcmp("abd", "abc")),
           sign(strcmp("abc", "abc")), sign(strcmp("ab", "abc")), sign(strcmp("abc", "ab")),
           sign(strcmp("\xe9", "a")), sign(strcmp("", "")));
    printf("strncmp %d %d %d %d %d %d\n", sign(strncmp("abcx", "abcy", 3)), sign(strncmp("abcx", "abcy", 4)),
           sign(strncmp("a", "b", 0)), sign(strncmp("ab", "ab", 10)), sign(strncmp("abc", "abd", 2)),
           sign(strncmp("\xe9", "a", 1)));
    p = "hello";
    r = strchr(p, 'l'); printf("strchr %ld", (long)(r - p));
    r = strchr(p, 'z'); printf(" %d", r == NULL);
    r = strchr(p, 0); printf(" %ld", (long)(r - p));
    r = strchr(p, 'h' + 256); printf(" %ld\n", (long)(r - p));
    r = memset(buf, 65, 3); buf[3] = 0; printf("memset %d %s", r == buf, buf);
    memset(buf, 321, 2); printf(" %s\n", buf);
    r = memcpy(buf2, "12345", 3); buf2[3] = 0;
    printf("memcpy %d %s\n", r == buf2, buf2);

    /* ctype.h */
    for (k = 0; k <= 20; k++) {
        l = codes[k];
        printf("ctype %ld %d%d%d%d%d%d %d %d\n", l, isalpha((int)l) != 0, isdigit((int)l) != 0,
               isalnum((int)l) != 0, isspace((int)l) != 0, isupper((int)l) != 0, islower((int)l) != 0,
               toupper((int)l), tolower((int)l));
    }

    /* stdlib.h */
    printf("abs %d %d %d %ld %ld\n", abs(-5), abs(7), abs(0), labs(-100000), labs(5));
    printf("atoi %d %d %d %d %d %d %d\n", atoi("  -42xyz"), atoi("+17"), atoi("\t\n 9"), atoi("x1"),
           atoi(""), atoi("-0"), atoi("   +-3"));
    printf("atol %ld %ld\n", atol("  123456789"), atol("-2147483647"));
    printf("atof %.6f %.6f %.6f %.6f %.6f %.6f %.6f\n", atof("  -1.5e2x"), atof(".25"), atof("3."),
           atof("1e"), atof("abc"), atof("2.5E-1"), atof("+4e+1"));
    /* math.h */
    printf("math %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f\n", sin(0.5), cos(-2.0), atan(1.0),
           atan(-30.0), exp(1.5), log(10.0), sqrt(2.0), sqrt(0.0), fabs(-2.5), fabs(3.0));
    printf("rand");
    for (k = 1; k <= 3; k++) printf(" %d", c_rand());
    c_srand(42);
    for (k = 1; k <= 3; k++) printf(" %d", c_rand());
    c_srand(1);
    for (k = 1; k <= 3; k++) printf(" %d", c_rand());
    printf("\n");
    {
        char *m = malloc(100);
        printf("malloc %d", m != NULL); strcpy(m, "heap"); printf(" %s", m); free(m);
        m = malloc(0); printf(" %d", m != NULL); free(m);
        m = calloc(10, 4); l = 0; for (k = 0; k <= 39; k++) l += (unsigned char)m[k];
        printf(" %d %ld\n", m != NULL, l); free(m); free(NULL);
    }
    /* The unit refuses sizes beyond what a Longint counts; the C library may grant them. */
    printf("calloc too large 1\n");

    /* stdio.h */
    n = puts("puts line"); printf("puts %d\n", n);
    n = putchar('A'); n2 = putchar(256 + 66); printf("\n"); printf("putchar %d %d\n", n, n2);
    n = putc('p', stdout); n2 = fputc('q', stdout); printf(" %d %d\n", n, n2);
    n = fputs("fputs out", stdout); printf(" %d\n", n);
    n = printf("[%-5d|%05d|%+d|%x|%#o|%c|%.2s|%8.3f|%e|%g|%g|%%]\n", 42, 42, 5, 255, 8, 65, "abc",
               3.14159, 12345.678, 0.0001234, 1e6);
    printf("printf %d\n", n);
    n = printf("%s|%5s|%u|%X|%.3d|%G\n", "", "ab", 65535u, 48879, 7, 1e-10);
    printf("printf %d\n", n);
    n = printf("%.0f %.0f %.2f %.1f %.3e\n", 2.5, 3.5, 0.125, 0.25, 12345.0);
    printf("printf %d\n", n);
    /* long has four bytes in translated programs */
    n = printf("%u %d %x %hd %hhu %ld %lu %lld %zu %c|\n", 4294967295u, 70000, 65535u, 70000, 300, -5L,
               (unsigned long)4294967295u, 5000000000000000LL, (size_t)40, 65);
    printf("printf sized %d\n", n);
    n = sprintf(buf, "<%-4d|%s|%c|%.1f>", 7, "ab", 120, 2.25);
    printf("sprintf %d %s %d\n", n, buf, (int)strlen(buf));
    n = sprintf(buf, "%s", ""); printf("sprintf empty %d %d\n", n, (int)strlen(buf));
    fputs("to stderr\n", stderr); fputc('E', stderr); putc(10, stderr);
    r = fgets(buf, 100, stdin); printf("fgets %d", r == buf); put_codes(buf, strlen(buf));
    r = fgets(buf, 5, stdin); printf("fgets short %d", r == buf); put_codes(buf, strlen(buf));
    r = gets(buf); printf("gets rest %d", r == buf); put_codes(buf, strlen(buf));
    r = gets(buf); printf("gets %d %s\n", r == buf, buf);
    /* scanf and printf whose result is used */
    n = scanf("%hd%d,%c%lf%s%ld", &i, &k, (char *)&c, &d, buf, &l);
    printf("scanf value %d %d %d %c %.3f %s %ld\n", n, i, k, c, d, buf, l);
    n = scanf("%hd", &i); n2 = scanf(" %c", (char *)&c);
    printf("scanf stops %d %d %c\n", n, n2, c);
    n = printf("%5d|%-4d%2c%f%4x%X%6s|\n", 42, -7, 'c', 3.25, 255, 255, buf);
    printf("printf value %d\n", n);
    n = fprintf(stderr, "err%3d\n", 5);
    printf("fprintf value %d\n", n);
    if (scanf("%d", &n) != 1) n = 0;
    n2 = getchar(); printf("read then getchar %d %d\n", n, n2);
    r = fgets(buf, 100, stdin); printf("fgets after read"); put_codes(buf, strlen(buf));
    printf("getchar");
    for (k = 1; k <= 4; k++) printf(" %d", getchar());
    printf("\n");
    r = gets(buf); printf("gets empty %d %zu\n", r == buf, strlen(buf));
    n = getc(stdin); printf("getc %d\n", n);
    r = fgets(buf, 100, stdin); printf("fgets at end %d", r == buf); put_codes(buf, strlen(buf));
    n = getchar(); n2 = getchar(); printf("end %d %d %d", n, n2, getc(stdin));
    r = fgets(buf, 100, stdin); printf(" %d", r == NULL);
    r = gets(buf); printf(" %d", r == NULL);
    r = fgets(buf, 1, stdin); printf(" %d %zu\n", r == buf, strlen(buf));
    n = scanf("%hd", &i); n2 = scanf(" %s", buf);
    printf("scanf at end %d %d\n", n, n2);

    n = scanf("%d", &k); printf("scanf at end %d\n", n);
    printf("before exit\n");
    exit(259);
    printf("after exit\n");
}
