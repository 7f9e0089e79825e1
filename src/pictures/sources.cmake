set(PICTURE_SOURCES
    pictures/picture_catalogue.h pictures/picture_catalogue.cpp
    pictures/picture_control.h pictures/picture_control.cpp
)
