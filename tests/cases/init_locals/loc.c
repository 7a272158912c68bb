/* Static calls outlives each call, so f returns 15, then 16. */
int f()
{
    int x = 5;
    int v[2] = {7, 8};
    static int calls = 1;
    calls++;
    return x + v[1] + calls;
}
