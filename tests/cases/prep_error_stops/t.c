/* Stops with an error unless __TURBOC__ is defined. */
#define REASON not supported here
#ifndef __TURBOC__
#error REASON
#endif
int x;
