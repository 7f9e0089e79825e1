"use strict";
// The drill as an activity of a course platform (SCORM 1.2, as in Moodle):
// where the page runs inside the platform, it finds the platform's API by
// the standard search through the parent frames (and the opener's), and
// reports the student's progress: each exercise solved for the first time,
// the score as the share of the six exercises solved, and "completed" once
// all six are. What was solved in earlier sessions the platform keeps (in
// cmi.suspend_data). The report is committed at every change and finished
// when the program ends or the page is left. Without a platform nothing
// happens.
(function () {
    const exercises = 6;

    function apiIn(start) {
        let frame = start;
        for (let step = 0; frame && step < 8; ++step) {
            try {
                if (frame.API)
                    return frame.API;
            } catch {
                return null;  // a frame of another origin hides its API
            }
            if (frame.parent === frame)
                break;
            frame = frame.parent;
        }
        return null;
    }

    const api = apiIn(window.parent !== window ? window.parent : null) ?? apiIn(window.opener);
    if (!api || String(api.LMSInitialize("")) !== "true")
        return;

    const solved = new Set(String(api.LMSGetValue("cmi.suspend_data")).split(",").map(Number)
        .filter((number) => number >= 1 && number <= exercises));
    let finished = false;

    function report() {
        const complete = solved.size === exercises;
        api.LMSSetValue("cmi.core.score.min", "0");
        api.LMSSetValue("cmi.core.score.max", "100");
        api.LMSSetValue("cmi.core.score.raw", String(Math.round(100 * solved.size / exercises)));
        api.LMSSetValue("cmi.core.lesson_status", complete ? "completed" : "incomplete");
        api.LMSSetValue("cmi.suspend_data", [...solved].sort().join(","));
        api.LMSSetValue("cmi.core.exit", complete ? "" : "suspend");
        api.LMSCommit("");
    }

    function finish() {
        if (finished)
            return;
        finished = true;
        api.LMSCommit("");
        api.LMSFinish("");
    }

    report();
    addEventListener("pagehide", finish);
    globalThis.tarsiloCourse = {
        solved(number) {
            if (finished || solved.has(number))
                return;
            solved.add(number);
            report();
        },
        finish,
    };
})();
