/* An empty main that returns no value. */
void main(void)
{
}
