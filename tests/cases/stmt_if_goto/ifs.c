/* A non-zero a jumps past y = 3: f(1) is 1, f(0) 4. */
int f(int a)
{
    int x, y;
    x = 0;
    y = 0;
    if (a) x = 1; else y = 2;
    if (x == 1) goto done;
    y = 3;
done:
    x = 0;
    return x + y + 1;
}

int main()
{
    return f(1);
}
