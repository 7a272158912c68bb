int helper(int n);

int main()
{
    int a = later(1);
    int b = helper(2);
    int c = missing(3);
    abs(4);
    return a + b + c + missing(5);
}

int later(int n)
{
    return n;
}
