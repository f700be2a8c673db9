# SPDX-License-Identifier: GPL-3.0-or-later
# The protections a careful release carries, for the program and everything built with it: every library and
# program of the project (not under the sanitizers or in the fuzz build, which bring their own checks and do
# not mix with these). scripts/check-hardening.sh checks the linked programs.
#   Linux: what Debian's dpkg-buildflags gives (hardening=+all): stack protector (strong), fortified libc calls,
#          format strings checked, position-independent executable, full RELRO (relocations resolved at start,
#          then read-only).
#   Windows (MinGW-w64): the same stack protector and fortified calls, from libssp, which the static link puts
#          inside morvela.exe; ASLR with high-entropy addresses, DEP and relocations.
#   Both:  the C++ library's bounds checks (_GLIBCXX_ASSERTIONS).
# These flags are for our own code. The static Qt 6.8 for MinGW linked into morvela.exe was built with the stack
# protector itself (and Intel CET and the C++ library's assertions in Qt's own code); on Linux the system's Qt is
# Debian's (built with Debian's flags).
if(MORVELA_SANITIZE OR MORVELA_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# At link time the flag brings in libssp where the C library has no stack protector of its own (MinGW-w64 10):
# required there, since the static Qt calls __stack_chk_fail and __stack_chk_guard, which only libssp defines.
add_link_options(-fstack-protector-strong)
# Fortified calls need the optimizer (glibc warns without it), so not in Debug builds.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
# The C++ library's cheap bounds checks (operator[] of vector, array, string_view, ...): an out-of-range index
# ends the program instead of reading past the end. scripts/bench.sh shows no cost at start-up or on the hot
# paths.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(WIN32)
    add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
else()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
