/* Conway's game of life on a small torus of chars, five generations. */
#include <stdio.h>

#define W 10
#define H 8

/* neighbours reads only grid and step fills the whole of next before copying it back, so a cell's
   fate never depends on neighbours already updated in the same generation. */
char grid[H][W], next[H][W];

int neighbours(int r, int c)
{
    int dr, dc, n;

    n = 0;
    /* Adding H or W before the % keeps the index from going negative: for r = 0 and dr = -1 it is
       (0 - 1 + 8) % 8 = 7, the bottom row, where C would otherwise give -1. */
    for (dr = -1; dr <= 1; dr++)
        for (dc = -1; dc <= 1; dc++)
            if ((dr != 0 || dc != 0) && grid[(r + dr + H) % H][(c + dc + W) % W] == '#')
                n++;
    return n;
}

void step()
{
    int r, c, n;

    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++) {
            n = neighbours(r, c);
            if (grid[r][c] == '#')
                next[r][c] = (n == 2 || n == 3) ? '#' : '.';
            else
                next[r][c] = n == 3 ? '#' : '.';
        }
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++)
            grid[r][c] = next[r][c];
}

void show(int gen)
{
    int r, c, alive;

    alive = 0;
    printf("generation %d\n", gen);
    for (r = 0; r < H; r++) {
        for (c = 0; c < W; c++) {
            putchar(grid[r][c]);
            if (grid[r][c] == '#')
                alive++;
        }
        putchar('\n');
    }
    printf("%d alive\n", alive);
}

int main()
{
    int r, c, g;

    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++)
            grid[r][c] = '.';
    grid[0][1] = '#';
    grid[1][2] = '#';
    grid[2][0] = grid[2][1] = grid[2][2] = '#';
    /* Three cells in a row that flip between lying and standing; with the five-cell glider above,
       each generation shown has 8 alive. */
    grid[5][6] = grid[5][7] = grid[5][8] = '#';
    for (g = 0; g < 5; g++) {
        /* Shown before stepping, so generations 0 to 4 are printed and the result of the last step
           is not. */
        show(g);
        step();
    }
    return 0;
}
