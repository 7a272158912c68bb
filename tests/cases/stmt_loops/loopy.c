/* Runs the loop forms with break and continue, ending with n 6, i 8 and x 10, so main returns 24. */
int main()
{
    int i, j, x, n;

    n = 0;
    while (++n < 3);
    for (;;) {
        n++;
        if (n > 5) break;
    }
    for (i = 0; ; i++)
        if (i == 4) break;
    x = 0;
    do x++; while (x < 10);
    while (i < 10) {
        i++;
        for (j = 0; j < 3; j++) {
            if (j == 1) continue;
            if (j == 2) break;
        }
        if (i == 6) continue;
        if (i == 8) break;
    }
    return n + i + x;
}
