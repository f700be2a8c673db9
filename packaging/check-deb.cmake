# SPDX-License-Identifier: GPL-3.0-or-later
# Run with cmake -P: makes the .deb with CPack into OUT, checks what Debian asks of it, and has lintian, the
# package checker of Debian itself, find no error and no warning in it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUT}/morvela_*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no single morvela_*.deb:\n${out}")
endif()

find_program(DPKG_DEB dpkg-deb REQUIRED)
execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(f ./usr/bin/morvela ./usr/share/doc/morvela/copyright ./usr/share/doc/morvela/changelog.gz
          ./usr/share/man/man1/morvela.1.gz ./usr/share/man/zh_CN/man1/morvela.1.gz)
    string(FIND "${contents}" " ${f}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing from the package: ${f}\n${contents}")
    endif()
endforeach()

# The extended description: the Description field goes on after its summary line.
execute_process(COMMAND ${DPKG_DEB} --field ${debs} Description OUTPUT_VARIABLE description
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n [^\n]+" extended "${description}")
list(LENGTH extended lines)
if(lines LESS 3)
    message(FATAL_ERROR "the package has no extended description:\n${description}")
endif()

# Depends, as Debian computes them: every library the program is linked with (its DT_NEEDED entries, read here
# with objdump and looked up with dpkg -S, independently of the packaging) is there by its package's name with a
# least version; among them the C and C++ runtimes and the four Qt libraries. The fonts are named by hand.
# Recommends: Qt's Wayland platform plugin.
execute_process(COMMAND ${DPKG_DEB} --field ${debs} Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DPKG_DEB} --field ${debs} Recommends OUTPUT_VARIABLE recommends COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${depends}" depends)
string(STRIP "${recommends}" recommends)
message(STATUS "Depends: ${depends}")
message(STATUS "Recommends: ${recommends}")
if(NOT recommends STREQUAL "qt6-wayland")
    message(FATAL_ERROR "Recommends is not qt6-wayland: ${recommends}")
endif()
string(REPLACE ", " ";" depends_list "${depends}")
function(require_versioned package)
    if(NOT depends_list MATCHES "(^|;)${package} \\(>= [0-9][^)]*\\)(;|$)")
        message(FATAL_ERROR "Depends has no ${package} (>= version): ${depends}")
    endif()
endfunction()
foreach(package libc6 libstdc++6 libgcc-s1 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6)
    string(REPLACE "+" "\\+" package "${package}")
    require_versioned(${package})
endforeach()
foreach(package fonts-arphic-uming fonts-arphic-ukai fonts-wqy-zenhei)
    if(NOT package IN_LIST depends_list)
        message(FATAL_ERROR "Depends has no ${package}: ${depends}")
    endif()
endforeach()

set(root ${OUT}/root)
execute_process(COMMAND ${DPKG_DEB} --extract ${debs} ${root} COMMAND_ERROR_IS_FATAL ANY)
find_program(OBJDUMP objdump REQUIRED)
find_program(DPKG dpkg REQUIRED)
execute_process(COMMAND ${OBJDUMP} -p ${root}/usr/bin/morvela OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(needed STREQUAL "")
    message(FATAL_ERROR "usr/bin/morvela names no library (objdump -p):\n${headers}")
endif()
foreach(entry IN LISTS needed)
    string(REGEX REPLACE "^NEEDED +" "" soname "${entry}")
    execute_process(COMMAND ${DPKG} -S "*-linux-gnu/${soname}" RESULT_VARIABLE rc OUTPUT_VARIABLE owner ERROR_QUIET)
    if(NOT rc EQUAL 0 OR NOT owner MATCHES "^([^:, ]+)")
        message(FATAL_ERROR "no installed package holds ${soname}, which usr/bin/morvela needs")
    endif()
    string(REPLACE "+" "\\+" package "${CMAKE_MATCH_1}")
    require_versioned(${package})
endforeach()

# The launcher and the AppStream metainfo in Chinese: a Chinese user who searches the menu for one of the words
# below finds Morvela. Menus match a keyword from its start, so each word is a keyword of its own.
set(search_words 便签 日程 日期 计算器 方程 动词 折扣 IP)
file(READ ${root}/usr/share/applications/org.morvela.Morvela.desktop desktop)
foreach(key Name GenericName Comment Keywords "Name\\[zh_CN\\]" "GenericName\\[zh_CN\\]" "Comment\\[zh_CN\\]"
            "Keywords\\[zh_CN\\]")
    if(NOT desktop MATCHES "\n${key}=([^\n]+)")
        message(FATAL_ERROR "the desktop entry has no ${key}:\n${desktop}")
    endif()
endforeach()
foreach(key GenericName Comment)
    string(REGEX MATCH "\n${key}\\[zh_CN\\]=[^\n]+" text "${desktop}")
    if(NOT text MATCHES "[^\n -~]")
        message(FATAL_ERROR "${key}[zh_CN] holds no Chinese text: ${text}")
    endif()
endforeach()
string(REGEX MATCH "\nKeywords\\[zh_CN\\]=([^\n]+)" _ "${desktop}")
set(keywords "${CMAKE_MATCH_1}")
foreach(word IN LISTS search_words)
    if(NOT "${keywords}" MATCHES "(^|;)${word}(;|$)")
        message(FATAL_ERROR "Keywords[zh_CN] has no keyword ${word}: ${keywords}")
    endif()
endforeach()
file(READ ${root}/usr/share/metainfo/org.morvela.Morvela.metainfo.xml metainfo)
foreach(tag name summary p)
    if(NOT metainfo MATCHES "<${tag} xml:lang=\"zh-CN\">[^<]*[^\n -~<][^<]*</${tag}>"
       AND NOT (tag STREQUAL "name" AND metainfo MATCHES "<name xml:lang=\"zh-CN\">Morvela</name>"))
        message(FATAL_ERROR "the metainfo has no Chinese <${tag} xml:lang=\"zh-CN\">")
    endif()
endforeach()
foreach(word IN LISTS search_words)
    if(NOT metainfo MATCHES "<keyword xml:lang=\"zh-CN\">${word}</keyword>")
        message(FATAL_ERROR "the metainfo has no Chinese keyword ${word}")
    endif()
endforeach()

# Both manual pages as a user reads them, with the package's manual folder as the only one: "man morvela" gives the
# English page, "man -L zh_CN morvela" the Chinese one, each with its own section names and texts, and man-db's
# pipeline (preconv, tbl, groff, warnings on) finds nothing to warn about.
find_program(MAN_PROGRAM man REQUIRED)
foreach(page "C|NAME|DESCRIPTION|day planner with a sticky note and everyday tools"
             "zh_CN|名称|描述|附带便纸条和日常小工具的日程管理程序")
    string(REPLACE "|" ";" page "${page}")
    list(GET page 0 language)
    list(GET page 1 name_heading)
    list(GET page 2 description_heading)
    list(GET page 3 summary)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH=${root}/usr/share/man
                            ${MAN_PROGRAM} --warnings -L ${language} morvela
                    RESULT_VARIABLE rc OUTPUT_VARIABLE shown ERROR_VARIABLE warnings)
    if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "man -L ${language} morvela (exit ${rc}):\n${warnings}")
    endif()
    if(NOT shown MATCHES "\n${name_heading}\n +morvela - ${summary}\n.*\n${description_heading}\n")
        message(FATAL_ERROR "man -L ${language} morvela does not show ${name_heading}, the summary and ${description_heading}:\n${shown}")
    endif()
endforeach()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(STATUS "lintian is not installed: the package was not checked by it")
    return()
endif()
# --fail-on error,warning: the exit status says whether any error or warning was found. Running as root
# only adds a notice.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --info --no-tag-display-limit ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian (exit ${rc}):\n${out}${err}")
endif()
message(STATUS "lintian finds no error and no warning in ${debs}")
