# Where the main page's window stands, as the core describes it, read at
# configure time for the web page that starts the program, which must know
# it before the program runs.
#
# tarsilo_main_page_place(CORE_FOLDER) sets TARSILO_MAIN_PAGE_LEFT and
# TARSILO_MAIN_PAGE_TOP in the caller's scope.
function(tarsilo_main_page_place core_folder)
    set(unit ${core_folder}/main_page.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${unit})
    set(window "\"Form1\", \\.window = {([0-9]+), ([0-9]+), [0-9]+, [0-9]+}")
    file(STRINGS ${unit} lines REGEX "${window}")
    string(REGEX MATCH "${window}" match "${lines}")
    if(NOT match)
        message(FATAL_ERROR "main page place: no window of Form1 in ${unit}")
    endif()
    set(TARSILO_MAIN_PAGE_LEFT ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(TARSILO_MAIN_PAGE_TOP ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
