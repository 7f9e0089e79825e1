# Sourced by the scripts that build with Debian's emscripten.

cache="${TARSILO_CACHE:-/var/cache/tarsilo}"

# Qt asks an Emscripten SDK for emcc's version: a folder whose .emscripten
# names the folder of emcc. Debian's emscripten is no SDK, so a stand-in
# points to Debian's emcc.
export EMSDK="$cache/emsdk"
mkdir -p "$EMSDK/emscripten"
echo "EMSCRIPTEN_ROOT = '/emscripten'" > "$EMSDK/.emscripten"
ln -sf /usr/bin/emcc "$EMSDK/emscripten/emcc"

# emcc's optimiser runs on Node and needs Debian's Node modules, whichever
# Node the machine runs.
export NODE_PATH=/usr/share/nodejs
