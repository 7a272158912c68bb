/* The C counterpart of files_test.pas: files written and read back in every fopen
   mode, positions, errors and the standard streams, with glibc's stdio. Both run
   in a folder of their own; the runner also compares the files they leave. */
#include <errno.h>
#include <stdio.h>
#include <string.h>

static void Show(const char *name)
{
    FILE *f = fopen(name, "rb");
    int c;
    printf("[%s:", name);
    if (f == NULL) {
        printf(" none]\n");
        return;
    }
    while ((c = fgetc(f)) != EOF) printf(" %d", c);
    printf("] eof %d error %d\n", feof(f) != 0, ferror(f) != 0);
    fclose(f);
}

int main(void)
{
    FILE *f, *g;
    char line[32];
    int c, i, n, nums[5] = {1, -2, 300, 40000, -50000}, back[5];
    long pos;
    fpos_t mark;
    char word[16];
    double d;

    /* w: create and write; r: read back line by line and character by character */
    f = fopen("one.txt", "w");
    n = fputs("first line\n", f) >= 0;
    c = fputc('x', f);
    printf("fputs %d fputc %d", n, c);
    n = fprintf(f, "%d-%s|%5.2f\n", 42, "two", 3.14159);
    c = putc('\n', f);
    printf(" fprintf %d putc %d", n, c);
    printf(" fclose %d\n", fclose(f));
    Show("one.txt");
    f = fopen("one.txt", "r");
    while (fgets(line, sizeof line, f) != NULL) printf("fgets [%s] %d\n", line, (int)strlen(line));
    printf("at end %d", feof(f) != 0);
    printf(" %d", fgetc(f));
    printf(" %d\n", fgets(line, 5, f) == NULL);
    rewind(f);
    printf("rewind %d", feof(f) != 0);
    printf(" %ld", ftell(f));
    c = fgetc(f);
    printf(" fgetc %c", c);
    printf(" ungetc %c", ungetc('Z', f));
    printf(" ftell %ld", ftell(f));
    c = fgetc(f);
    printf(" again %c", c);
    c = fgetc(f);
    printf(" %c", c);
    printf(" ftell %ld\n", ftell(f));
    printf("short fgets [%s]", fgets(line, 4, f));
    printf(" [%s]\n", fgets(line, 1, f));
    fclose(f);

    /* a: appends; a missing file is created */
    f = fopen("one.txt", "a");
    fputs("appended\n", f);
    fseek(f, 0, SEEK_SET);
    fputs("at end too\n", f);
    fclose(f);
    f = fopen("new.txt", "a");
    fputs("created", f);
    fclose(f);
    Show("new.txt");

    /* r+: overwrite in the middle, then read on from there */
    f = fopen("one.txt", "r+");
    fseek(f, 6, SEEK_SET);
    fputs("LINE", f);
    fseek(f, 0, SEEK_CUR);
    printf("r+ read after write %c", fgetc(f));
    fseek(f, -3, SEEK_END);
    c = fgetc(f);
    printf(" tail %c", c);
    c = fgetc(f);
    printf("%c", c);
    c = fgetc(f);
    printf("%c", c);
    printf(" ftell %ld", ftell(f));
    fseek(f, 0, SEEK_END);
    printf(" size %ld\n", ftell(f));
    fclose(f);
    Show("one.txt");

    /* w+: truncates; read back what was written */
    f = fopen("one.txt", "w+");
    fprintf(f, "%s %d %g", "word", 17, 2.5);
    rewind(f);
    n = fscanf(f, "%15s %d %lf", word, &i, &d);
    printf("w+ fscanf %d %s %d %g", n, word, i, d);
    n = fscanf(f, "%d", &i);
    printf(" at end %d %d\n", n, feof(f) != 0);
    fclose(f);

    /* a+: reads from anywhere, writes at the end */
    f = fopen("one.txt", "a+");
    printf("a+ first %c", fgetc(f));
    fputs("!", f);
    fseek(f, 0, SEEK_SET);
    fgets(line, sizeof line, f);
    printf(" whole [%s]\n", line);
    fclose(f);

    /* b: binary records written and read back, positions by fgetpos and fsetpos */
    f = fopen("nums.bin", "wb");
    printf("fwrite %d", (int)fwrite(nums, sizeof nums[0], 5, f));
    fclose(f);
    f = fopen("nums.bin", "rb+");
    fgetpos(f, &mark);
    printf(" fread %d", (int)fread(back, sizeof back[0], 5, f));
    for (i = 0; i < 5; i++) printf(" %d", back[i]);
    n = (int)fread(back, sizeof back[0], 1, f);
    printf(" more %d eof %d", n, feof(f) != 0);
    fsetpos(f, &mark);
    fseek(f, sizeof nums[0], SEEK_CUR);
    nums[0] = 7;
    fwrite(nums, sizeof nums[0], 1, f);
    fseek(f, 0, SEEK_SET);
    fread(back, sizeof back[0], 3, f);
    printf(" patched %d %d %d\n", back[0], back[1], back[2]);
    fclose(f);

    /* rb+ and r+b; writing to a file opened for reading fails */
    f = fopen("nums.bin", "r+b");
    printf("r+b %d", f != NULL);
    fclose(f);
    f = fopen("nums.bin", "r");
    errno = 0;
    c = fputc('a', f);
    printf(" write to r %d error %d", c, ferror(f) != 0);
    clearerr(f);
    printf(" cleared %d\n", ferror(f) != 0);
    fclose(f);

    /* failures and errno */
    errno = 0;
    f = fopen("no/such/file.txt", "r");
    printf("missing %d errno %d %s\n", f == NULL, errno, strerror(errno));
    errno = ENOENT;
    perror("fopen");
    errno = EACCES;
    perror("");
    errno = ERANGE;
    perror(NULL);
    errno = 0;
    f = fopen("one.txt", "z");
    printf("bad mode %d errno %d\n", f == NULL, errno);

    /* remove and rename */
    printf("rename %d", rename("new.txt", "moved.txt"));
    errno = 0;
    n = fopen("new.txt", "r") == NULL;
    printf(" gone %d %d", n, errno);
    n = remove("moved.txt");
    printf(" remove %d", n);
    errno = 0;
    n = remove("moved.txt");
    printf(" again %d errno %d\n", n, errno);
    Show("moved.txt");

    /* tmpfile: read and written, gone when closed */
    f = tmpfile();
    fputs("scratch 12", f);
    rewind(f);
    n = fscanf(f, "%s %d", word, &i);
    printf("tmpfile %d %s %d\n", n, word, i);
    fclose(f);

    /* sscanf */
    n = sscanf("  12 abc 3.5 x", "%d %3s %lf %c", &i, word, &d, &c);
    printf("sscanf %d %d %s %g %c", n, i, word, d, (char)c);
    n = sscanf("", "%d", &i);
    printf(" %d", n);
    n = sscanf("zz", "%d", &i);
    printf(" %d\n", n);

    /* setbuf, setvbuf and fflush */
    f = fopen("buf.txt", "w");
    setbuf(f, NULL);
    n = setvbuf(f, NULL, _IOFBF, 512);
    printf("setvbuf %d", n);
    n = setvbuf(f, NULL, 7, 512) != 0;
    printf(" %d", n);
    fputs("buffered", f);
    n = fflush(f);
    printf(" fflush %d", n);
    n = fflush(NULL);
    printf(" %d\n", n);
    g = fopen("buf.txt", "r");
    printf("seen before close [%s]\n", fgets(line, sizeof line, g));
    fclose(g);
    fclose(f);

    /* the standard streams as FILEs; their order with printf */
    printf("stdout: ");
    fflush(stdout);
    fputs("fputs ", stdout);
    fwrite("fwrite ", 1, 7, stdout);
    putc('c', stdout);
    fprintf(stdout, " fprintf %d\n", 5);
    fputs("to stderr\n", stderr);
    fprintf(stderr, "%s %d\n", "fprintf stderr", 6);
    fflush(stdout);

    /* standard input through FILE routines */
    c = getc(stdin);
    printf("stdin %c", c);
    printf(" ungetc %c", ungetc('Q', stdin));
    printf(" %c", getchar());
    printf(" fgets [%s]", fgets(line, sizeof line, stdin));
    n = fscanf(stdin, "%d %s", &i, word);
    printf(" fscanf %d %d %s", n, i, word);
    printf(" fread %d", (int)fread(line, 1, 4, stdin));
    line[4] = 0;
    printf(" [%s]", line);
    while (getc(stdin) != EOF) {}
    printf(" eof %d\n", feof(stdin) != 0);
    return 0;
}
