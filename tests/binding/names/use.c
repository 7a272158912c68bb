#include <stdio.h>
#include "names.h"

int main(void) {
    record r;
    write(&r, 4);
    int before = Count(), first = count(1), second = count(0);
    printf("%d %ld %d %d %d\n", type(2), length("abcdef"), before, first, second);
    printf("%d %d %ld %d %c %d\n", r.end, r.then, r.string, repeat$until(9), chr(65), Int64_of(123456789LL));
    printf("%d %d %d %d %d %d %d\n", string, Type, BEGIN, Record, Array, Of, downto);
    return 0;
}
