/* main receives the command line: argc counts the program's name, argv ends with a
   null pointer. */
#include <stdio.h>

int main(int argc, char *argv[])
{
    int i;
    printf("%d %c %d\n", argc, argv[0][0] != 0 ? 'y' : 'n', argv[argc] == NULL);
    for (i = 1; i < argc; i++)
        printf("[%s]\n", argv[i]);
    return argc == 1 ? 0 : 3;
}
