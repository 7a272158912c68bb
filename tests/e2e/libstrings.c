/* Strings and memory: tokens, searching, spans, a file name's extension, an
   in-place replacement with memmove, comparisons and padding. */
#include <stdio.h>
#include <string.h>

static void replace_all(char *s, const char *from, const char *to)
{
    size_t nf = strlen(from), nt = strlen(to);
    char *p = s;
    while ((p = strstr(p, from)) != NULL) {
        memmove(p + nt, p + nf, strlen(p + nf) + 1);
        memcpy(p, to, nt);
        p += nt;
    }
}

int main(void)
{
    char text[100] = "the quick brown fox, the lazy dog";
    char csv[] = "name;;age;city;";
    char path[] = "/home/user/report.final.txt";
    char buf[32], pad[10];
    char *tok, *dot, *slash;
    int n;

    n = 0;
    for (tok = strtok(csv, ";"); tok != NULL; tok = strtok(NULL, ";"))
        printf("field %d: %s\n", ++n, tok);

    dot = strrchr(path, '.');
    slash = strrchr(path, '/');
    printf("extension %s, file %s, dir length %d\n", dot + 1, slash + 1, (int)(slash - path));
    printf("first dot at %d\n", (int)(strchr(path, '.') - path));

    printf("word length %d, then %d separators\n", (int)strcspn(text, " ,"), (int)strspn(text + 3, " "));
    printf("vowel at %d\n", (int)(strpbrk(text, "aeiou") - text));
    printf("fox %s, cat %s\n", strstr(text, "fox") ? "found" : "absent", strstr(text, "cat") ? "found" : "absent");

    replace_all(text, "the", "a");
    printf("%s\n", text);
    replace_all(text, "a", "AAA");
    printf("%s\n", text);

    strcpy(buf, "abc");
    strncat(buf, "defghij", 3);
    strcat(buf, "!");
    printf("%s %d\n", buf, (int)strlen(buf));
    memset(pad, '.', sizeof pad - 1);
    pad[sizeof pad - 1] = '\0';
    strncpy(pad, "xy", 2);
    printf("%s\n", pad);
    memmove(buf + 1, buf, 4);
    printf("%s\n", buf);
    printf("%d %d %d\n", strcmp("apple", "apricot") < 0, strncmp("apple", "apricot", 2) == 0,
           memcmp("abc", "abd", 3) < 0);
    printf("%s\n", (char *)memchr(path, 'u', strlen(path)));
    printf("[%s] [%s]\n", strerror(0), "");
    return 0;
}
