# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit give the same bytes, wherever the tree lies and whoever builds it, at any time, in any
# time zone, locale or umask. The one time a release carries is the last commit's (SOURCE_DATE_EPOCH, which
# scripts/build.sh, scripts/build-windows.sh and the packaging scripts export from `git log -1 --format=%ct`):
# rcc takes it for the resources' times, CPack for the packages'.

# No folder names in the objects: the source and build trees (and, for Windows, the unpacked Qt, which lies
# under the builder's home) are written as relative names in debug information and __FILE__. GCC tries the
# last given map first, so a build tree inside the source tree is mapped as the build tree.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    if(WIN32 AND Qt6_DIR)
        get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
        add_compile_options(-ffile-prefix-map=${qt_prefix}=/qt)
    endif()
endif()

# The PE header's time stamp (the linker's default is the time of linking): none at all.
if(WIN32)
    add_link_options(LINKER:--no-insert-timestamp)
endif()

# Installed folders are rwxr-xr-x whatever the umask (files get their modes from install() anyway).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# The packages: every staged file and folder gets the commit's time and a mode independent of the umask before
# CPack packs it; the zip is then written again in a fixed order without the builder's user and group. Without
# SOURCE_DATE_EPOCH in the environment, the time of the commit the build was configured at is used.
set(CPACK_MORVELA_SOURCE_DATE_EPOCH "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE CPACK_MORVELA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproducibleStaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproducibleZip.cmake)
