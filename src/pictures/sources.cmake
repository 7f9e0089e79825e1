# The pictures are SVG outlines typeset from formulas/pictures.txt and the
# drawings beside it; they are compiled into the program as resources.
qt_add_resources(PICTURE_RESOURCES pictures/pictures.qrc)

set(PICTURE_SOURCES
    pictures/picture_catalogue.h pictures/picture_catalogue.cpp
    pictures/picture_control.h pictures/picture_control.cpp
    pictures/drawing.h pictures/drawing.cpp
    pictures/application_icon.h pictures/application_icon.cpp
    ${PICTURE_RESOURCES}
)
