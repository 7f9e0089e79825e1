# Sourced by the scripts that build with Debian's emscripten: its optimiser
# runs on Node and needs Debian's Node modules, whichever Node the machine
# runs.
export NODE_PATH=/usr/share/nodejs
