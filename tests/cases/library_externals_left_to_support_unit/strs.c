/* Run with no include folder set: <stdio.h> and <string.h> are the bundled ones,
   and only the program's own externals go into the types unit. */
#include <stdio.h>
#include <string.h>

extern int shared;
int twice(int n);

int main()
{
    char buf[10];
    strcpy(buf, "abc");
    puts(buf);
    return strlen(buf) + twice(shared);
}
