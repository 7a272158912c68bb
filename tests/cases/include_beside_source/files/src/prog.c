/*
 * Takes in two headers by relative path; main just returns 0.
 */
#include "prog.h"
#include "sub/a.h"

int main()
{
    return 0;
}
