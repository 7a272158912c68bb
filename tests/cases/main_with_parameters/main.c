/* An empty main that takes the argument count and strings. */
int main(int argc, char *argv[])
{
}
