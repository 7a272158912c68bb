/* Mathematical functions for translated programs: those the Turbo Pascal System
   unit serves, as the support unit Zarvunit provides them. */
#ifndef _MATH_H
#define _MATH_H

double sin(double x);
double cos(double x);
double atan(double x);
double exp(double x);
double log(double x);
double sqrt(double x);
double fabs(double x);

#endif
