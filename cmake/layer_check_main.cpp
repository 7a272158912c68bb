// Entry of the link checks: each layer's library is linked whole with only the layers
// below it, so the program is never run; it only has to link.
int main() {
    return 0;
}
