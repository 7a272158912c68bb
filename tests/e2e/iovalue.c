/* printf and scanf whose results are used, and fprintf to stdout and stderr: reads
   words and numbers until the input ends and writes a table of them. The formats
   with a precision or a left-justified field are those of printf in value position,
   which formats as C does; a printf statement becomes a Write (see KNOWN_DIFFERENCES.md). */
#include <stdio.h>

int main()
{
    char name[20];
    int qty, lines, width, more, got;
    double price, total;

    lines = 0;
    total = 0.0;
    fprintf(stderr, "reading items\n");
    while ((got = scanf("%s %d %lf", name, &qty, &price)) == 3) {
        width = printf("%-8s %3d x %6.2f", name, qty, price);
        more = printf(" = %8.2f", qty * price);
        printf(" (%d+%d chars)\n", width, more);
        total += qty * price;
        lines++;
    }
    fprintf(stdout, "%d items, last scanf gave %d\n", lines, got);
    if (printf("total %.2f\n", total) != 12)
        return 1;
    return lines;
}
