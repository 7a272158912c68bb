/* Mathematical functions for translated programs, as the support unit Zarvunit
   provides them. */
#ifndef _MATH_H
#define _MATH_H

extern const double _Huge_Val;
extern const double _Nan_Val;
#define HUGE_VAL _Huge_Val
#define INFINITY _Huge_Val
#define NAN _Nan_Val

double acos(double x);
double asin(double x);
double atan(double x);
double atan2(double y, double x);
double cos(double x);
double sin(double x);
double tan(double x);
double cosh(double x);
double sinh(double x);
double tanh(double x);
double exp(double x);
double frexp(double x, int *e);
double ldexp(double x, int e);
double log(double x);
double log10(double x);
double modf(double x, double *ip);
double pow(double x, double y);
double sqrt(double x);
double ceil(double x);
double fabs(double x);
double floor(double x);
double fmod(double x, double y);

/* C99. isnan, isinf, isfinite and signbit are macros in C; here they are
   functions of a double, which every floating argument converts to. */
double round(double x);
long lround(double x);
long long llround(double x);
double trunc(double x);
double rint(double x);
double fmin(double x, double y);
double fmax(double x, double y);
double fdim(double x, double y);
double cbrt(double x);
double hypot(double x, double y);
double log2(double x);
double exp2(double x);
double copysign(double x, double y);
int isnan(double x);
int isinf(double x);
int isfinite(double x);
int signbit(double x);

#endif
