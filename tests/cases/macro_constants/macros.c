/* Defines octal, decimal and hexadecimal constants; 0777 is 511, 0x10 is 16. */
#define OCT 0777
#define BIG 100000L
#define HEX 0x10 /* sixteen */
#define NUL 0L
#define TEN 10UL
