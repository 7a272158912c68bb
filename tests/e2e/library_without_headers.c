/* C library routines called without the headers that declare them, as older
   programs do, some declared by the program itself in the old style: each takes
   its declaration from its header, as gcc's build knows them. */
char *strcat();
long atol();

main()
{
    char buf[32], *p, *copy;
    double r = sqrt(2.0);
    int n;

    strcpy(buf, "abc");
    strcat(buf, "12");
    n = strlen(buf);
    printf("%s %d\n", buf, n);
    p = strchr(buf, '1');
    printf("%s %c %d\n", p, toupper(buf[0]), isdigit(*p) != 0);
    printf("%d %ld %d\n", atoi("42") + abs(-3), atol("7") * 3,
           isblank(' ') && isblank('\t') && !isblank('x'));
    copy = malloc(8);
    strncpy(copy, buf, 3);
    copy[3] = 0;
    puts(copy);
    free(copy);
    printf("%d\n", (int)(r * 1000));
    exit(3);
}
