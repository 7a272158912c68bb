/* Statics of a routine's blocks and its locals spelled alike except for case: the
   statics live at the file level in Pascal, where a local spelled like one would
   hide it in the whole routine. */
#include <stdio.h>

int step(int add)
{
    {
        static int Total = 100;
        Total += add;
        printf("first %d\n", Total);
    }
    {
        int total = add * 2;
        printf("second %d\n", total);
    }
    {
        static int Total = 7;
        Total += add;
        printf("third %d\n", Total);
    }
    return add;
}

int count(int n)
{
    static int Seen;
    {
        int seen = n + 1;
        Seen += seen;
    }
    return Seen;
}

int main()
{
    step(1);
    step(5);
    printf("%d\n", count(3));
    printf("%d\n", count(4));
    return 0;
}
