/* printf formats that Pascal's Write cannot express: a precision, left-justified
   fields, octal, unsigned and exponent conversions. */
#include <stdio.h>

int main()
{
    double price;
    int n;

    price = 3.14159;
    n = 255;
    printf("%8.2f|\n", price);
    printf("%-6d|%-8s|\n", n, "left");
    printf("%o %u %e\n", n, n, price);
    return 0;
}
