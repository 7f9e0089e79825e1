"use strict";
// The drill as an activity of a course platform (SCORM 1.2, as in Moodle):
// where the page runs inside the platform, it finds the platform's API by
// the standard search through the parent frames (and the opener's), and
// reports the student's progress: each exercise solved for the first time,
// the score as the share of the six exercises solved, and "completed" once
// all six are. What was solved in earlier sessions the platform keeps (in
// cmi.suspend_data). Every report carries the time spent so far and is
// committed at once. Konec commits too, but the session stays open, so
// that the drill started again goes on recording; it is finished when the
// page is left. Without a platform nothing happens.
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
    const began = Date.now();

    const solved = new Set(String(api.LMSGetValue("cmi.suspend_data")).split(",").map(Number)
        .filter((number) => number >= 1 && number <= exercises));
    let finished = false;

    // The time since the page began, as SCORM 1.2 writes a span:
    // HHHH:MM:SS.SS.
    function sessionTime() {
        const hundredths = Math.floor((Date.now() - began) / 10);
        const two = (number) => String(number).padStart(2, "0");
        const seconds = Math.floor(hundredths / 100);
        return `${String(Math.floor(seconds / 3600)).padStart(4, "0")}:${two(Math.floor(seconds / 60) % 60)}:` +
               `${two(seconds % 60)}.${two(hundredths % 100)}`;
    }

    function commit() {
        api.LMSSetValue("cmi.core.session_time", sessionTime());
        api.LMSCommit("");
    }

    function report() {
        const complete = solved.size === exercises;
        api.LMSSetValue("cmi.core.score.min", "0");
        api.LMSSetValue("cmi.core.score.max", "100");
        api.LMSSetValue("cmi.core.score.raw", String(Math.round(100 * solved.size / exercises)));
        api.LMSSetValue("cmi.core.lesson_status", complete ? "completed" : "incomplete");
        api.LMSSetValue("cmi.suspend_data", [...solved].sort().join(","));
        api.LMSSetValue("cmi.core.exit", complete ? "" : "suspend");
        commit();
    }

    function finish() {
        if (finished)
            return;
        finished = true;
        commit();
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
        // Each check of an exercise, with its rows: the right box, the box
        // ticked (empty: none) and the row's name.
        checked(number, rows) {},
        ended() {
            if (!finished)
                commit();
        },
    };
})();
