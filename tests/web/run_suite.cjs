// Runs a test suite built for the browser under Node. The build makes a
// factory that a page calls to start the program; the suite's result
// becomes Node's exit code.
"use strict";
const path = require("path");

// Qt takes the system locale from the browser's languages; Node 20 has no
// navigator, and the suites get a browser's default.
globalThis.navigator ??= { language: "en-US", languages: ["en-US"] };

const start = require(path.resolve(process.argv[2]));
// Qt's build leaves main to the caller, as its page loader calls it.
start({
    noInitialRun: true,
    onExit(code) {
        process.exitCode = code;
    },
}).then((instance) => instance.callMain(process.argv.slice(3))).catch((error) => {
    if (error && error.name !== "ExitStatus") {
        console.error(error);
        process.exitCode = 1;
    }
});
