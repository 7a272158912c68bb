/* Files: a small table written with fprintf, read back with fgets and sscanf,
   appended to, measured with fseek and ftell, copied record by record with fread
   and fwrite, renamed and removed; a scratch file from tmpfile. */
#include <stdio.h>
#include <string.h>

struct item {
    char name[12];
    int count;
    double price;
};

static void write_table(const char *path)
{
    FILE *out = fopen(path, "w");
    if (out == NULL) {
        printf("cannot write %s\n", path);
        return;
    }
    fprintf(out, "# name count price\n");
    fprintf(out, "%s %d %.2f\n", "apple", 3, 0.5);
    fprintf(out, "%s %d %.2f\n", "pear", 12, 1.25);
    fprintf(out, "%s %d %.2f\n", "plum", 7, 2.0);
    fclose(out);
}

static int read_table(const char *path, struct item *items, int max)
{
    char line[80];
    int n = 0;
    FILE *in = fopen(path, "r");
    if (in == NULL)
        return -1;
    while (n < max && fgets(line, sizeof line, in) != NULL) {
        if (line[0] == '#')
            continue;
        if (sscanf(line, "%11s %d %lf", items[n].name, &items[n].count, &items[n].price) == 3)
            n++;
    }
    fclose(in);
    return n;
}

int main(void)
{
    struct item items[10], copy[10];
    FILE *f, *tmp;
    int i, n, c, lines;
    long size;
    double total = 0;
    char word[20];

    write_table("table.txt");
    f = fopen("table.txt", "a");
    fputs("fig 2 3.50\n", f);
    fclose(f);

    n = read_table("table.txt", items, 10);
    printf("%d items\n", n);
    for (i = 0; i < n; i++) {
        printf("%s %d %f\n", items[i].name, items[i].count, items[i].price);
        total += items[i].count * items[i].price;
    }
    printf("total %f\n", total);

    f = fopen("table.txt", "r");
    fseek(f, 0L, SEEK_END);
    size = ftell(f);
    rewind(f);
    lines = 0;
    while ((c = getc(f)) != EOF)
        if (c == '\n')
            lines++;
    printf("%ld bytes, %d lines, eof %d\n", size, lines, feof(f) != 0);
    fclose(f);

    f = fopen("items.bin", "wb");
    printf("wrote %d records\n", (int)fwrite(items, sizeof items[0], n, f));
    fclose(f);
    f = fopen("items.bin", "rb");
    i = 0;
    while (fread(&copy[i], sizeof copy[0], 1, f) == 1)
        i++;
    fclose(f);
    printf("read %d records, last %s %d\n", i, copy[i - 1].name, copy[i - 1].count);

    f = fopen("items.bin", "r+b");
    fseek(f, (long)sizeof copy[0], SEEK_SET);
    copy[1].count = 99;
    fwrite(&copy[1], sizeof copy[0], 1, f);
    fseek(f, (long)sizeof copy[0], SEEK_SET);
    fread(&copy[0], sizeof copy[0], 1, f);
    fclose(f);
    printf("patched %s %d\n", copy[0].name, copy[0].count);

    if (rename("table.txt", "old.txt") == 0 && fopen("table.txt", "r") == NULL)
        printf("renamed\n");
    printf("removed %d %d\n", remove("old.txt"), remove("items.bin"));
    printf("gone %d\n", fopen("old.txt", "r") == NULL);

    tmp = tmpfile();
    for (i = 1; i <= 3; i++)
        fprintf(tmp, "word%d ", i * i);
    rewind(tmp);
    while (fscanf(tmp, "%19s", word) == 1)
        printf("[%s]", word);
    printf("\n");
    fclose(tmp);
    return 0;
}
