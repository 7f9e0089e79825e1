// Runs a test suite built for the browser under Node. The build makes a
// factory that a page calls to start the program; the suite's result
// becomes Node's exit code.
"use strict";
const path = require("path");

const start = require(path.resolve(process.argv[2]));
start({
    arguments: process.argv.slice(3),
    onExit(code) {
        process.exitCode = code;
    },
}).catch((error) => {
    if (error && error.name !== "ExitStatus") {
        console.error(error);
        process.exitCode = 1;
    }
});
