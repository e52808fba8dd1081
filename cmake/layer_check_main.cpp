// Linked with every object of one game layer and only the layers below it: the executable links
// only when the layer calls nothing above itself. It is built, never run.
int main() {
    return 0;
}
