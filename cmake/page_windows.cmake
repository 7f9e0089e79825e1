# The pages' windows as the page units define them, read at configure time
# for what must know them before the program runs (the web page that starts
# it). Each unit names its page's window as ("FormN", left, top, width,
# height), the outer rectangle on the screen.
#
# tarsilo_page_windows(UNITS_FOLDER) sets in the caller's scope:
#   TARSILO_PAGES_RIGHT, TARSILO_PAGES_BOTTOM  the farthest right and bottom
#                                              edge of any page
#   TARSILO_MAIN_PAGE_LEFT, TARSILO_MAIN_PAGE_TOP  where Form1 stands
function(tarsilo_page_windows units_folder)
    set(window "\"(Form[1-8])\", ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)")
    file(GLOB units ${units_folder}/unit*.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${units})
    set(right 0)
    set(bottom 0)
    set(found "")
    foreach(unit IN LISTS units)
        file(STRINGS ${unit} lines REGEX "${window}")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "${window}" match "${line}")
            list(APPEND found ${CMAKE_MATCH_1})
            math(EXPR page_right "${CMAKE_MATCH_2} + ${CMAKE_MATCH_4}")
            math(EXPR page_bottom "${CMAKE_MATCH_3} + ${CMAKE_MATCH_5}")
            if(page_right GREATER right)
                set(right ${page_right})
            endif()
            if(page_bottom GREATER bottom)
                set(bottom ${page_bottom})
            endif()
            if(CMAKE_MATCH_1 STREQUAL "Form1")
                set(TARSILO_MAIN_PAGE_LEFT ${CMAKE_MATCH_2} PARENT_SCOPE)
                set(TARSILO_MAIN_PAGE_TOP ${CMAKE_MATCH_3} PARENT_SCOPE)
            endif()
        endforeach()
    endforeach()
    list(SORT found)
    if(NOT found STREQUAL "Form1;Form2;Form3;Form4;Form5;Form6;Form7;Form8")
        message(FATAL_ERROR "page windows: found [${found}] in ${units_folder}, not Form1 to Form8 once each")
    endif()
    set(TARSILO_PAGES_RIGHT ${right} PARENT_SCOPE)
    set(TARSILO_PAGES_BOTTOM ${bottom} PARENT_SCOPE)
endfunction()
