# SPDX-License-Identifier: GPL-3.0-or-later
# Run with cmake -P: writes one language's manual page from the two-language source.
#   cmake -DIN=morvela.1.in -DLANGUAGE=en|zh -DOUT=morvela.1 -P manpage.cmake
# A source line that starts with "@en " or "@zh " belongs to that language's page only (the marker is dropped),
# one that starts with "@# " is a note on the source for neither page, any other line belongs to both. For the Chinese page, text lines (not requests) are prepared for a typesetter that
# breaks lines at blanks only: consecutive text lines that meet between two Chinese characters are joined (a line
# end would set a blank there), and a break point (\:) is put after every Chinese character but where the rules
# of Chinese typesetting forbid a break: before a closing mark (，。） and the like) or after an opening one.
if(NOT LANGUAGE MATCHES "^(en|zh)$" OR NOT IN OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DIN=source -DLANGUAGE=en|zh -DOUT=page -P manpage.cmake")
endif()

file(READ ${IN} text)
# One list element a line; the source's own ";", "[" and "]" stand in for a while as control characters, which
# no manual page holds, so CMake's list syntax leaves them alone.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "[" "${open_bracket}" text "${text}")
string(REPLACE "]" "${close_bracket}" text "${text}")
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

# A character of three UTF-8 bytes (U+0800 to U+FFFF): the Chinese characters and the full-width marks.
string(ASCII 224 lead_first)
string(ASCII 239 lead_last)
string(ASCII 128 next_first)
string(ASCII 191 next_last)
set(wide "[${lead_first}-${lead_last}][${next_first}-${next_last}][${next_first}-${next_last}]")

set(kept)
foreach(line IN LISTS lines)
    if(line MATCHES "^@# ")
        continue()
    elseif(line MATCHES "^@(en|zh) (.*)$")
        if(CMAKE_MATCH_1 STREQUAL LANGUAGE)
            list(APPEND kept "${CMAKE_MATCH_2}")
        endif()
    elseif(line MATCHES "^@")
        message(FATAL_ERROR "${IN}: unknown language marker in: ${line}")
    else()
        list(APPEND kept "${line}")
    endif()
endforeach()

if(LANGUAGE STREQUAL "zh")
    set(joined)
    set(previous_is_wide_text FALSE)
    foreach(line IN LISTS kept)
        set(is_text FALSE)
        if(NOT line MATCHES "^[.']" AND NOT line STREQUAL "")
            set(is_text TRUE)
        endif()
        if(is_text AND previous_is_wide_text AND line MATCHES "^${wide}")
            list(POP_BACK joined last)
            list(APPEND joined "${last}${line}")
        else()
            list(APPEND joined "${line}")
        endif()
        set(previous_is_wide_text FALSE)
        if(is_text AND line MATCHES "${wide}$")
            set(previous_is_wide_text TRUE)
        endif()
    endforeach()

    set(kept)
    list(LENGTH joined count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        list(GET joined ${index} line)
        set(next "")
        if(index LESS last)
            math(EXPR next_index "${index} + 1")
            list(GET joined ${next_index} next)
        endif()
        if(NOT line MATCHES "^[.']")
            string(REGEX REPLACE "(${wide})" "\\1\\\\:" line "${line}")
            foreach(mark "，" "。" "、" "；" "：" "？" "！" "）" "」" "』" "”" "’" "》")
                string(REPLACE "\\:${mark}" "${mark}" line "${line}")
            endforeach()
            foreach(mark "（" "「" "『" "“" "‘" "《")
                string(REPLACE "${mark}\\:" "${mark}" line "${line}")
            endforeach()
            string(REGEX REPLACE "\\\\:$" "" line "${line}")
            # A full-width mark takes its own space: no blank after it where the text goes on in the next line,
            # plain or in another font (\c joins the lines).
            if(line MATCHES "(，|。|、|；|：|？|！|）)$" AND (next MATCHES "^\\.(B|I|BR|IR|RB|RI|BI|IB) "
                                                           OR (NOT next MATCHES "^[.']" AND NOT next STREQUAL "")))
                string(APPEND line "\\c")
            endif()
        endif()
        list(APPEND kept "${line}")
    endforeach()
endif()

list(JOIN kept "\n" page)
string(REPLACE "${semicolon}" ";" page "${page}")
string(REPLACE "${open_bracket}" "[" page "${page}")
string(REPLACE "${close_bracket}" "]" page "${page}")
file(WRITE ${OUT} "${page}\n")
