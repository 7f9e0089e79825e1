add_qt_test(tst_pictures tst_pictures.cpp)

# The same checks on a screen of device pixel ratio 2.
add_test(NAME tst_pictures_2x COMMAND tst_pictures)
get_test_property(tst_pictures ENVIRONMENT environment)
set_tests_properties(tst_pictures_2x PROPERTIES ENVIRONMENT "${environment};QT_SCALE_FACTOR=2")

