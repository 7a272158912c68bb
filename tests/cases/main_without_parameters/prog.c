/* An empty main whose parameter list is explicitly void. */
int main(void)
{
}
