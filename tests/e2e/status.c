/* The exit status is the low byte of main's result, as the shell sees it: pointer
   distances over a char buffer give 3 + 20 + 400 = 423, status 167. */
char line[10];
char *pos;

int main()
{
    pos = line + 3;
    return pos - line + (line + 5 - pos) * 10 + (&line[7] - pos) * 100;
}
