/* Arrays: filling, summing, a bubble sort, a search and a small matrix product. */
#include <stdio.h>

#define N 10

int data[N];
int a[3][3], b[3][3], c[3][3];

/* Each pass carries the largest remaining value to the end, so the inner loop can stop i places
   earlier. */
void sort(int v[], int n)
{
    int i, j, t;

    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (v[j] > v[j + 1]) {
                t = v[j];
                v[j] = v[j + 1];
                v[j + 1] = t;
            }
}

/* Binary search: v must be in ascending order. Returns an index of key, or -1 once lo has passed
   hi. */
int find(int v[], int n, int key)
{
    int lo, hi, mid;

    lo = 0;
    hi = n - 1;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        if (v[mid] == key)
            return mid;
        else if (v[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int main()
{
    int i, j, k, sum, max;

    /* Fills data with 11 48 35 22 9 46 33 20 7 44, whose sum is 275. */
    for (i = 0; i < N; i++)
        data[i] = (i * 37 + 11) % 50;
    sum = 0;
    max = data[0];
    for (i = 0; i < N; i++) {
        sum += data[i];
        if (data[i] > max)
            max = data[i];
    }
    printf("sum %d max %d\n", sum, max);
    /* The sort has to come before the calls of find; 48 then lies at index 9. */
    sort(data, N);
    for (i = 0; i < N; i++)
        printf("%d ", data[i]);
    printf("\n");
    printf("find 48: %d, find 5: %d\n", find(data, N, 48), find(data, N, 5));

    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++) {
            a[i][j] = i + j;
            b[i][j] = i == j ? 2 : 1;
        }
    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++) {
            /* The products are added up in place, so each cell must start at zero. */
            c[i][j] = 0;
            for (k = 0; k < 3; k++)
                c[i][j] += a[i][k] * b[k][j];
        }
    for (i = 0; i < 3; i++)
        printf("%4d%4d%4d\n", c[i][0], c[i][1], c[i][2]);
    return 0;
}
