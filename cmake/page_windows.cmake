# The pages' windows as the page units define them, read at configure time
# for what must know them before the program runs (the web page that starts
# it). Each unit names its page's window as ("FormN", left, top, width,
# height), the outer rectangle on the screen.
#
# tarsilo_page_windows(UNITS_FOLDER) sets TARSILO_MAIN_PAGE_LEFT and
# TARSILO_MAIN_PAGE_TOP, where Form1 stands, in the caller's scope.
function(tarsilo_page_windows units_folder)
    set(window "\"(Form[1-8])\", ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)")
    file(GLOB units ${units_folder}/unit*.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${units})
    set(found "")
    foreach(unit IN LISTS units)
        file(STRINGS ${unit} lines REGEX "${window}")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "${window}" match "${line}")
            list(APPEND found ${CMAKE_MATCH_1})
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
endfunction()
