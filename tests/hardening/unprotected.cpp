// SPDX-License-Identifier: GPL-3.0-or-later
// A program built without the release's protections, which scripts/check-hardening.sh must refuse: a local
// buffer that a stack protector would guard and a printf call that fortify would replace by its checking
// twin.
#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    char name[64];
    std::strncpy(name, argc > 0 ? argv[0] : "", sizeof name - 1);
    name[sizeof name - 1] = '\0';
    std::printf("%s %d\n", name, argc);
    return 0;
}
