/* Defines globals of six base types and an empty-bodied function. */
unsigned long ul;
unsigned u;
long l;
char c;
double d;
float f;

int twice(int n)
{
}
