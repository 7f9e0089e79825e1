# Reads debian/changelog, the one record of the versions and what each
# brings, for the project's version and the software centre's release list.
#
# Sets in the caller's scope:
#   TARSILO_VERSION        the newest upstream version (1.0 of 1.0-1+deb12)
#   TARSILO_RELEASES_XML   one AppStream <release> per upstream version,
#                          newest first, dated by its first entry and
#                          described by that entry's items
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# "Wed, 16 Dec 2026 12:00:00 +0000" as 2026-12-16.
function(changelog_iso_date trailer_date out)
    if(NOT trailer_date MATCHES "^[A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ")
        message(FATAL_ERROR "changelog: unreadable date: ${trailer_date}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    string(LENGTH "${day}" day_digits)
    string(LENGTH "${month}" month_digits)
    if(day_digits EQUAL 1)
        set(day 0${day})
    endif()
    if(month_digits EQUAL 1)
        set(month 0${month})
    endif()
    set(${out} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# A changelog text as XML character data; a semicolon would split a CMake
# list, so it goes as a character reference too.
function(changelog_xml_text text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE ";" "&#59;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(read_changelog file)
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(versions "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\) ")
            string(REGEX REPLACE "-[^-]*$" "" version "${CMAKE_MATCH_1}")
            set(items "")
        elseif(line MATCHES "^  \\* (.*)$")
            changelog_xml_text("${CMAKE_MATCH_1}" item)
            list(APPEND items "${item}")
        elseif(line MATCHES "^    (.*)$" AND items)
            changelog_xml_text("${CMAKE_MATCH_1}" continued)
            list(POP_BACK items item)
            list(APPEND items "${item} ${continued}")
        elseif(line MATCHES "^ -- .*>  (.*)$")
            # Entries run newest first: a version's first entry, the one
            # that brought it, is the last one met.
            if(NOT version IN_LIST versions)
                list(APPEND versions ${version})
            endif()
            changelog_iso_date("${CMAKE_MATCH_1}" date_${version})
            set(items_${version} "${items}")
        endif()
    endforeach()
    if(NOT versions)
        message(FATAL_ERROR "changelog: no entry in ${file}")
    endif()
    list(GET versions 0 newest)
    set(xml "")
    foreach(version IN LISTS versions)
        string(APPEND xml "    <release version=\"${version}\" date=\"${date_${version}}\">\n"
                          "      <description>\n        <ul>\n")
        foreach(item IN LISTS items_${version})
            string(APPEND xml "          <li>${item}</li>\n")
        endforeach()
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endforeach()
    set(TARSILO_VERSION ${newest} PARENT_SCOPE)
    set(TARSILO_RELEASES_XML "${xml}" PARENT_SCOPE)
endfunction()
