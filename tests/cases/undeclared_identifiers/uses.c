int shown(void)
{
    int total = 2;
    return total;
}

int main()
{
    int n;
    n = total + 1;
    return later(n) + shown();
}

int later(int n)
{
    return n - 1;
}
