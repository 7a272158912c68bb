/* Sets r by n, then adds to it by c: sw(3, 'x') gives 40 and sw(4, 'y') gives 34. */
int sw(int n, char c)
{
    int r;
    r = 0;
    switch (n) {
    case 1: case 2:
        r = 10;
        break;
    case 3:
        /* Runs on into case 4. */
        r = 30;
    case 4:
        if (c == 'x') break;
        r += 4;
        break;
    default:
        r = -1;
    }
    switch (c) {
    case 120:
        r += 10;
        break;
    default:
        r += 20;
        break;
    case 'y':
        r += 30;
        break;
    }
    switch (n) {
    case 'a':
        r = 97;
    }
    return r;
}

int main()
{
    return sw(3, 'x') + sw(4, 'y');
}
