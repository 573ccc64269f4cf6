/*
 * Prints the word mma and exits with status zero.
 */
#include <cstdio>
int main() {
    std::puts("mma");
    return 0;
}
