/* Calls twice ahead of its definition and returns 8 - 5 = 3. */
int main()
{
    return twice(4) - 5;
}

int twice(int n)
{
    return n * 2;
}
