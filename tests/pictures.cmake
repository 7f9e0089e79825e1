add_qt_test(tst_pictures tst_pictures.cpp)

# The developer tool that writes every picture to PNG files lives beside
# the tests so that one build makes both.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
