# Sourced with the edition ("windows") as $1: sets the configure options of
# that edition's static Qt (qt_options), its tool-chain file
# (qt_toolchain), the CMake file that batches QtGui too (qt_unity_gui) and
# the compiler's version (qt_compiler), and defines qt_configure. It only
# sets things: the source comes from qt-source.sh.
# qt_unused_widgets is the part of the options that leaves out widget
# features the drill never uses; bench/qt-trim.sh configures without it to
# show what it saves.

# What the drill needs of Qt and nothing more: its pages use plain widgets,
# buttons, check boxes, radio buttons, labels and one plain-text editor, and
# draw recorded pictures. No network, database, XML, D-Bus, printing, most
# dialogs, image formats beyond PNG or documents other than plain text.
# Item views and tab widgets stay: the native Windows style draws them.
qt_unused_widgets=(
    -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-movie
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-textbrowser -no-feature-syntaxhighlighter
    -no-feature-calendarwidget -no-feature-colordialog -no-feature-wizard -no-feature-errormessage
    -no-feature-progressdialog -no-feature-toolbox -no-feature-lcdnumber -no-feature-dial
    -no-feature-splashscreen -no-feature-keysequenceedit
    -no-feature-splitter
)
# A unity build compiles each library's files in batches: some 550 steps
# instead of 950, and some 350 with QtGui batched as well.
qt_unity_gui="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/qtbase-unity-gui.cmake"
qt_options=(
    -release -static -optimize-size -gc-binaries -unity-build
    -nomake examples -nomake tests
    -no-dbus -no-icu -no-glib
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-vulkan
    "${qt_unused_widgets[@]}"
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
)
case "$1" in
windows)
    qt_toolchain="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/mingw-w64-x86_64.cmake"
    qt_compiler="$(x86_64-w64-mingw32-g++-posix --version | head -n1)"
    # No OpenGL and no tablets (Debian's source has no wintab). The program
    # draws its text with FreeType, so the DirectWrite 3 font database is
    # not needed. DirectWrite and Direct2D stay: in 6.8 the GDI font
    # database compiles only with both.
    # Graphics view, MDI areas and command-link buttons stay: the native
    # style comes in one plug-in with the Windows 11 style, which draws them
    # and its shadows with graphics effects.
    qt_options+=(-static-runtime -no-opengl -no-feature-tabletevent -no-feature-directwrite3)
    ;;
*)
    echo "unknown edition: $1" >&2
    exit 2
    ;;
esac

# Configures the Qt source in the folder given into the current folder, to
# be installed in the prefix given, with the options that follow them.
qt_configure() {
    local source_dir="$1" prefix="$2"
    shift 2
    "$source_dir/configure" -prefix "$prefix" -qt-host-path /usr "$@" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" -DCMAKE_PROJECT_QtBase_INCLUDE="$qt_unity_gui" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
}
