/* Defines one global of each C floating type, all zero. */
float f;
double d;
long double ld;
