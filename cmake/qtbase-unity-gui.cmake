# Included by the static Qt builds right after qtbase's project() call
# (CMAKE_PROJECT_QtBase_INCLUDE): compiles QtGui in unity batches too.
#
# qtbase turns the unity build off for QtGui on Windows and Unix, the web
# included, because a few of its files clash when joined. Compiled one by
# one, QtGui's 220 files each load a precompiled header of 250 MB, and QtGui
# becomes about half of each static Qt build. Here QtGui is batched like the
# rest of qtbase, and only the files that clash are compiled alone: the
# Direct3D 12 back end, whose helpers share names with the Direct3D 11 one,
# and the Windows font engine, whose OS/2 table struct the font database
# defines too.
cmake_language(DEFER CALL tarsilo_unity_build_gui)

function(tarsilo_unity_build_gui)
    set_target_properties(Gui PROPERTIES UNITY_BUILD ON)
    set_source_files_properties(
        "${QtBase_SOURCE_DIR}/src/gui/rhi/qrhid3d12.cpp"
        "${QtBase_SOURCE_DIR}/src/gui/text/windows/qwindowsfontengine.cpp"
        TARGET_DIRECTORY Gui
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
