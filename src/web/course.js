"use strict";
// The drill as an activity of a course platform (SCORM 1.2, as in Moodle):
// where the page runs inside the platform, it finds the platform's API by
// the standard search through the parent frames (and the opener's), and
// reports what the teacher reads of the student's work:
// - the score, the share of the six exercises solved, and "completed" once
//   all six are;
// - every check: one interaction a row of the page, with the box ticked,
//   the right one, the verdict, the time of day and how long the page had
//   been open;
// - every exercise an objective, "incomplete" after a wrong check, "passed"
//   with a score of 100 once solved;
// - how many checks each exercise took until it was solved.
// What the platform keeps for the next session (cmi.suspend_data) is the
// exercises solved, then the checks: "1,5;kontroly=2,0,0,0,1,3" (data
// without the checks, "1,5", is read as well). Every change is committed at
// once, with the time spent so far. Konec commits too, but the session stays
// open, so that the drill started again goes on recording; it is finished
// when the page is left. Without a platform nothing happens; a platform
// that does not take the record is told of on the page, once, and the drill
// goes on.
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
    if (!api)
        return;
    // Inside a platform, whether or not it records: the page keeps no copy
    // for use offline there (view.js).
    globalThis.tarsiloInPlatform = true;

    // The student works on, but should know that the work does not reach
    // the course: said once, at the edge of the page, where a screen reader
    // hears it too.
    let warned = false;
    function warn() {
        const note = document.getElementById("unrecorded");
        if (warned || !note)
            return;
        warned = true;
        note.hidden = false;
    }

    if (String(api.LMSInitialize("")) !== "true") {
        warn();
        return;
    }
    const began = Date.now();
    const value = (element) => String(api.LMSGetValue(element) ?? "");
    // A platform takes a value or refuses it (and then has an error to
    // tell, which nothing here would make better).
    const set = (element, text) => String(api.LMSSetValue(element, text)) === "true";
    const whole = (text) => Math.max(0, Math.floor(Number(text))) || 0;
    const count = (element) => whole(value(element));

    // The record of earlier sessions: the exercises solved, and the checks
    // each took (until it was solved).
    const [solvedList, ...fields] = value("cmi.suspend_data").split(";");
    const solved = new Set(solvedList.split(",").map(Number)
        .filter((number) => Number.isInteger(number) && number >= 1 && number <= exercises));
    const checks = new Array(exercises).fill(0);
    for (const field of fields) {
        const [name, counts = ""] = field.split("=");
        if (name === "kontroly")
            counts.split(",").slice(0, exercises).forEach((each, i) => (checks[i] = whole(each)));
    }
    const kept = () => `${[...solved].sort((a, b) => a - b).join(",")};kontroly=${checks.join(",")}`;
    let finished = false;

    const two = (number) => String(number).padStart(2, "0");
    // A span of time as SCORM 1.2 writes it: HHHH:MM:SS.SS.
    function span(milliseconds) {
        const hundredths = Math.floor(Math.max(0, milliseconds) / 10);
        const seconds = Math.floor(hundredths / 100);
        return `${String(Math.floor(seconds / 3600)).padStart(4, "0")}:${two(Math.floor(seconds / 60) % 60)}:` +
               `${two(seconds % 60)}.${two(hundredths % 100)}`;
    }

    function commit() {
        api.LMSSetValue("cmi.core.session_time", span(Date.now() - began));
        if (String(api.LMSCommit("")) !== "true")
            warn();
    }

    // What one act of the student changes (a right check is both a check
    // and a solution) goes to the platform in one commit.
    let due = false;
    function commitSoon() {
        if (due)
            return;
        due = true;
        queueMicrotask(() => {
            due = false;
            if (!finished)
                commit();
        });
    }

    // The objectives that the platform keeps, by exercise: where in its
    // list, and their status. One it refuses ends the objectives of the
    // session.
    const objectives = new Map();
    let objectiveCount = count("cmi.objectives._count");
    let objectivesTaken = true;
    for (let i = 0; i < objectiveCount; ++i) {
        const exercise = /^priklad([1-9])$/.exec(value(`cmi.objectives.${i}.id`));
        if (exercise)
            objectives.set(Number(exercise[1]), { at: i, status: value(`cmi.objectives.${i}.status`) });
    }
    // A solved exercise stays passed.
    function setObjective(number, status) {
        let objective = objectives.get(number);
        if (!objectivesTaken || objective?.status === status || objective?.status === "passed")
            return;
        const values = [["status", status]];
        if (!objective) {
            objective = { at: objectiveCount++ };
            objectives.set(number, objective);
            values.unshift(["id", `priklad${number}`]);
        }
        if (status === "passed")
            values.push(["score.min", "0"], ["score.max", "100"], ["score.raw", "100"]);
        objective.status = status;
        objectivesTaken = values.every(([name, text]) => set(`cmi.objectives.${objective.at}.${name}`, text));
    }

    // A row as a teacher reads it in a report: "priklad1-1000_hodin",
    // "priklad1-krok3"; plain printable ASCII, no blanks, as the platform's
    // identifiers are.
    function rowIdentifier(number, name, index) {
        const plain = name.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/%/g, " procent");
        const step = /^(\d+)\.\s*krok$/.exec(plain.trim());
        const word = step ? `krok${step[1]}` : plain.replace(/[^A-Za-z0-9]+/g, "_").replace(/^_+|_+$/g, "");
        return `priklad${number}-${word || `radek${index + 1}`}`;
    }

    // The interactions go on after those of earlier sessions; the first the
    // platform refuses (it may keep only so many) ends them for the session.
    let interactions = count("cmi.interactions._count");
    let interactionsTaken = true;
    function recordRow(number, row, index, time, latency) {
        const at = `cmi.interactions.${interactions}.`;
        interactionsTaken = [
            ["id", rowIdentifier(number, row.row, index)],
            ["type", "choice"],
            ["student_response", row.ticked],
            ["correct_responses.0.pattern", row.right],
            ["result", row.ticked === row.right ? "correct" : "wrong"],
            ["time", time],
            ["latency", latency],
        ].every(([name, text]) => set(at + name, text));
        if (interactionsTaken)
            interactions += 1;
    }

    // When each exercise's page was last opened.
    const opened = new Map();

    function report() {
        const complete = solved.size === exercises;
        api.LMSSetValue("cmi.core.score.min", "0");
        api.LMSSetValue("cmi.core.score.max", "100");
        api.LMSSetValue("cmi.core.score.raw", String(Math.round(100 * solved.size / exercises)));
        api.LMSSetValue("cmi.core.lesson_status", complete ? "completed" : "incomplete");
        api.LMSSetValue("cmi.suspend_data", kept());
        api.LMSSetValue("cmi.core.exit", complete ? "" : "suspend");
        commitSoon();
    }

    function finish() {
        if (finished)
            return;
        finished = true;
        commit();
        api.LMSFinish("");
    }

    // Exercises solved in sessions whose record had no objectives yet.
    for (const number of solved)
        setObjective(number, "passed");
    report();
    addEventListener("pagehide", finish);
    globalThis.tarsiloCourse = {
        opened(number) {
            opened.set(number, Date.now());
        },
        // Each check of an exercise, with its rows: the right box, the box
        // ticked (empty: none) and the row's name.
        checked(number, rows) {
            if (finished)
                return;
            const now = new Date();
            const time = `${two(now.getHours())}:${two(now.getMinutes())}:${two(now.getSeconds())}`;
            const latency = span(now - (opened.get(number) ?? began));
            for (const [index, row] of rows.entries()) {
                if (interactionsTaken)
                    recordRow(number, row, index, time, latency);
            }
            if (!solved.has(number) && number >= 1 && number <= exercises) {
                checks[number - 1] += 1;
                if (rows.some((row) => row.ticked !== row.right))
                    setObjective(number, "incomplete");
                api.LMSSetValue("cmi.suspend_data", kept());
            }
            commitSoon();
        },
        solved(number) {
            if (finished || solved.has(number))
                return;
            solved.add(number);
            setObjective(number, "passed");
            report();
        },
        ended() {
            if (!finished)
                commit();
        },
    };
})();
