# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it made a package (CPACK_POST_BUILD_SCRIPTS). CPack's zip lists the files in the order the
# file system gives them and records the builder's user and group; it is written again from the staged tree
# (its times and modes already fixed) with Info-ZIP: the files sorted by name (bytewise), no extra fields (-X),
# no folder entries (-D), and the DOS times in UTC.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.zip$")
        continue()
    endif()
    find_program(ZIP_PROGRAM zip REQUIRED)
    # The staged tree holds the zip's top folder (CPACK_PACKAGE_FILE_NAME/).
    get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
    get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
    file(GLOB_RECURSE files RELATIVE ${parent} "${CPACK_TEMPORARY_DIRECTORY}/*")
    list(SORT files)
    list(JOIN files "\n" listing)
    file(WRITE ${package}.list "${listing}\n")
    file(REMOVE ${package})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C ${ZIP_PROGRAM} -X -D -9 -q ${package} -@
                    WORKING_DIRECTORY ${parent} INPUT_FILE ${package}.list COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${package}.list)
endforeach()
