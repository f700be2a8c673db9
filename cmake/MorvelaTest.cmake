# SPDX-License-Identifier: GPL-3.0-or-later
# morvela_add_test(): the one way a test is added, on Linux and for Windows alike.
#
#   morvela_add_test(NAME [SOURCES FILE...] [NATIVE_WINDOW]
#                    [PROGRAM TARGET] [LAUNCHER COMMAND...] [ARGS ARGUMENT...] [ENVIRONMENT NAME=VALUE...])
#
# Builds the Qt Test program NAME from SOURCES (default NAME.cpp) against the test support library, and adds the
# CTest test NAME that runs it with ARGS. PROGRAM instead runs a test program added before (another run of it,
# with other ARGS or ENVIRONMENT). LAUNCHER runs the program through a command (which exits 77 to skip the run).
# ENVIRONMENT adds variables to the run's own.
#   Linux:   the run is headless (offscreen platform), in the C.UTF-8 locale, with a drive D of its own
#            (MORVELA_DRIVE_D, a folder in the build tree), so no test writes into the user's ~/D.
#   Windows: the program is linked statically and runs under Wine (scripts/wine-test.sh: the Chinese locale, a
#            fresh drive D for each run). Wine does not pass QT_* variables on to a Windows program, so the
#            offscreen platform is linked in and chosen in code (windows/tests/offscreen.cpp); NATIVE_WINDOW
#            links the windows platform and the Windows style instead, for a test of the real window.
function(morvela_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NATIVE_WINDOW" "PROGRAM" "SOURCES;LAUNCHER;ARGS;ENVIRONMENT")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "morvela_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(arg_PROGRAM AND (arg_SOURCES OR arg_NATIVE_WINDOW))
        message(FATAL_ERROR "morvela_add_test(${name}): PROGRAM runs a program built before: no SOURCES or NATIVE_WINDOW")
    endif()

    set(program ${arg_PROGRAM})
    if(NOT program)
        set(program ${name})
        if(NOT arg_SOURCES)
            set(arg_SOURCES ${name}.cpp)
        endif()
        add_executable(${program} ${arg_SOURCES})
        target_link_libraries(${program} PRIVATE morvela_testsupport)
        # Fixture files that tests read (expected tables and the like).
        target_compile_definitions(${program} PRIVATE MORVELA_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
        if(WIN32)
            target_link_options(${program} PRIVATE -static)
            if(arg_NATIVE_WINDOW)
                qt_import_plugins(${program} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QModernWindowsStylePlugin
                                  EXCLUDE_BY_TYPE imageformats)
            else()
                target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/windows/tests/offscreen.cpp)
                qt_import_plugins(${program} INCLUDE Qt6::QOffscreenIntegrationPlugin EXCLUDE_BY_TYPE imageformats)
            endif()
            set_target_properties(${program} PROPERTIES CROSSCOMPILING_EMULATOR
                                                        ${PROJECT_SOURCE_DIR}/scripts/wine-test.sh)
        endif()
    endif()

    if(arg_LAUNCHER)
        add_test(NAME ${name} COMMAND ${arg_LAUNCHER} $<TARGET_FILE:${program}> ${arg_ARGS})
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    else()
        add_test(NAME ${name} COMMAND ${program} ${arg_ARGS})
    endif()
    set(environment)
    if(NOT WIN32)
        list(APPEND environment QT_QPA_PLATFORM=offscreen MORVELA_DRIVE_D=${CMAKE_CURRENT_BINARY_DIR}/drive-d-${name}
             LC_ALL=C.UTF-8)
    endif()
    list(APPEND environment ${arg_ENVIRONMENT})
    if(environment)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()
