/* Applies assignment operators in turn: n goes 3, 27, 28, 35 and main returns 36. */
int main()
{
    int n, a, c, i;
    int arr[4];
    double d;
    char ch;

    n = 3;
    a = 4;
    c = 5;
    n *= a + c;
    n -= a - c;
    d = 1.5;
    d *= 2;
    ch = 'a';
    ch += 1;
    i = 0, a = 1;
    arr[1] = 8;
    arr[a]--;
    n += arr[1];
    i++;
    n %= 50;
    return n + i;
}
