// The web page as an activity of a course platform: a platform's page holds
// the drill in a frame, as Moodle does, and offers scorm-again's SCORM 1.2
// API as `window.API`. The drill finds it and initializes; one exercise
// solved is a score of 17, solved again still 17; Konec commits the time
// spent and leaves the session open, so that the drill started again goes
// on recording: all six are 100 and "completed"; leaving the page finishes.
// In the frame no copy for use offline is kept, and the page on screen fills
// the frame as far as its proportions allow, following its size and each
// page shown. Without a platform the same page runs with no course.
//
// What the teacher reads: every check a row's interaction, every exercise an
// objective, the checks each exercise took, kept across a reload as the
// platform keeps them, and read from a record of solved exercises alone. A
// platform that keeps only a few interactions leaves the drill working; one
// that refuses the session or its commits has the page say so, once.

import fs from "node:fs";
import { createRequire } from "node:module";

import { assert, cases, description, engine, homeButton, openExercise, openSite, solveExercise, started,
         waitForTitle, withSite } from "./common.mjs";

const api = fs.readFileSync(createRequire(import.meta.url).resolve("scorm-again/scorm12"));
// A platform's page, with `platform` (a script) making it a platform of
// another kind. What the platform keeps for the student's next visit (the
// record, the score and status, the objectives and interactions) it keeps in
// the tab's session storage, or is given at first as `?kept=` (flattened
// JSON).
const platformPage = (platform = "") => `<!doctype html>
<html><head><meta charset="utf-8"><title>Kurz</title><link rel="icon" href="data:,">
<script src="/scorm12.js"></script>
<script>
window.API = new Scorm12API({ autocommit: false });
// The session's time is written only, so the platform's page keeps what it is told.
window.sessionTimes = [];
API.on("LMSSetValue.cmi.core.session_time", (element, value) => sessionTimes.push(value));
const kept = sessionStorage.getItem("kept") ?? new URLSearchParams(location.search).get("kept");
if (kept)
    API.loadFromFlattenedJSON(JSON.parse(kept), "");
API.on("LMSCommit", () => sessionStorage.setItem("kept", JSON.stringify(Object.fromEntries(
    Object.entries(API.getFlattenedCMI()).filter(([name, value]) => typeof value === "string" &&
        /^cmi\\.(suspend_data|core\\.(lesson_status|score\\.)|objectives\\.|interactions\\.)/.test(name))))));
${platform}
</script>
</head>
<body style="margin: 0"><iframe src="/index.html" style="display: block; border: 0; width: 832px; height: 570px"></iframe></body>
</html>`;
// Platforms of other kinds, by their page's address.
const platforms = {
    // Keeps three interactions, and refuses every one after them.
    "/course-few.html": `
window.refused = [];
const take = API.LMSSetValue.bind(API), error = API.LMSGetLastError.bind(API);
let refusing = false;
API.LMSSetValue = (element, value) => {
    refusing = Number(/^cmi\\.interactions\\.(\\d+)\\./.exec(element)?.[1] ?? -1) >= 3;
    if (refusing)
        refused.push(element);
    return refusing ? "false" : take(element, value);
};
API.LMSGetLastError = () => (refusing ? "405" : error());`,
    "/course-no-session.html": 'API.LMSInitialize = () => "false";',
    "/course-no-commit.html": 'API.LMSCommit = () => "false";',
};
const pages = { "/course.html": platformPage(), "/scorm12.js": api };
for (const [address, platform] of Object.entries(platforms))
    pages[address] = platformPage(platform);
const mainPage = description.pages[0];
const konec = mainPage.controls.find((control) => control.kind === "Button" && control.caption === "Konec").name;

const platformSees = (tab) => tab.evaluate(() => ({
    initialized: API.isInitialized(),
    finished: API.isTerminated(),
    status: API.cmi.core.lesson_status,
    score: API.cmi.core.score.raw,
}));

// The session's time as the drill last set it, in seconds; SCORM 1.2 writes
// it HHHH:MM:SS.SS.
async function sessionSeconds(tab) {
    const span = await tab.evaluate(() => sessionTimes.at(-1));
    const parts = /^(\d{2,4}):([0-5]\d):([0-5]\d(?:\.\d{1,2})?)$/.exec(span);
    assert.ok(parts, `session time "${span}"`);
    return 3600 * Number(parts[1]) + 60 * Number(parts[2]) + Number(parts[3]);
}

// The page on screen in the frame: which, where the frame draws it and at
// what scale.
const shownIn = (frame) => frame.evaluate(() => {
    const page = document.querySelector("section.page:not([hidden])");
    const box = page.getBoundingClientRect();
    return { name: page.id, left: box.left, top: box.top, width: box.width, height: box.height,
             scale: new DOMMatrix(getComputedStyle(document.getElementById("screen")).transform).a };
});

// The frame made `width` x `height`, once the drill in it has had the
// resize: the page on screen there.
async function pageIn(tab, frame, width, height) {
    await tab.$eval("iframe", (element, w, h) => {
        element.style.width = `${w}px`;
        element.style.height = `${h}px`;
    }, width, height);
    await frame.waitForFunction((w, h) => innerWidth === w && innerHeight === h, {}, width, height);
    // A resize is handled before the next frame is drawn.
    await frame.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    return shownIn(frame);
}

// The scale at which `page` (a page description) fills a frame of
// `width` x `height` as far as its proportions allow.
const fillingScale = (page, width, height) => Math.min(width / page.client.width, height / page.client.height);

// The page `shown` is `page`, filling the frame, in its middle.
function assertFits(shown, page, width, height) {
    const scale = fillingScale(page, width, height);
    const label = `${page.name} in a ${width} x ${height} frame`;
    assert.equal(shown.name, page.name);
    // The style's transform is written with six figures.
    assert.ok(Math.abs(shown.scale / scale - 1) < 1e-5, `${label}: scale ${shown.scale}, filling ${scale}`);
    assert.ok(Math.abs(shown.width - page.client.width * scale) < 0.5 &&
              Math.abs(shown.height - page.client.height * scale) < 0.5, `${label}: ${shown.width} x ${shown.height}`);
    // The page's edges are put on whole pixels.
    const margins = [(width - shown.width) / 2, (height - shown.height) / 2];
    assert.ok(Math.abs(shown.left - margins[0]) <= 1.5 && Math.abs(shown.top - margins[1]) <= 1.5,
              `${label}: the page at ${shown.left}, ${shown.top}, expected ${margins}`);
}

// A click with the mouse where a frame of `width` x `height` draws button
// `control` of `page`, reckoned from the button's place on the page: the
// button is what is there.
async function clickDrawn(tab, frame, page, control, width, height) {
    const scale = fillingScale(page, width, height);
    const { rect } = page.controls.find((each) => each.name === control);
    const x = (width - page.client.width * scale) / 2 + (rect.left + rect.width / 2) * scale;
    const y = (height - page.client.height * scale) / 2 + (rect.top + rect.height / 2) * scale;
    assert.equal(await frame.evaluate((x, y) => document.elementFromPoint(x, y)?.id, x, y), `${page.name}-${control}`,
                 `what is drawn at ${x}, ${y} in a ${width} x ${height} frame`);
    const [left, top] = await tab.$eval("iframe", (element) => [element.getBoundingClientRect().left,
                                                                element.getBoundingClientRect().top]);
    await tab.mouse.click(left + x, top + y);
}

// What the platform holds of the student's work: the record kept for the
// next session, the objectives and the interactions, in their order.
const platformHolds = (tab) => tab.evaluate(() => {
    const { cmi } = API.renderCMIToJSONObject();
    return {
        kept: cmi.suspend_data,
        objectives: Object.values(cmi.objectives).map((objective) => ({ id: objective.id, status: objective.status,
                                                                          score: objective.score })),
        interactions: Object.values(cmi.interactions),
    };
});

// The record of solved exercises and of the checks that each took, for the
// exercises in their order: `checks` by exercise number.
const record = (solved, checks) =>
    `${solved.join(",")};kontroly=${description.exercises.map((exercise) => checks[exercise.number] ?? 0).join(",")}`;

// The drill in the frame of the platform's page in `tab`, started, and a
// click on its page elements.
async function drillIn(tab) {
    const frame = await tab.waitForFrame((candidate) => candidate.url().endsWith("/index.html"));
    await started(frame);
    await waitForTitle(frame, mainPage);
    return { tab, frame, click: (selector) => frame.click(selector) };
}

// The platform's page at `path` (below the server's root), with the drill.
async function openPlatform(browser, address, path) {
    const { tab, problems } = await openSite(browser, `${address}${path.replace(/^\//, "")}`, { loading: true });
    return { ...(await drillIn(tab)), problems };
}

const seconds = (span) => {
    const parts = /^(\d{2,4}):([0-5]\d):([0-5]\d(?:\.\d{1,2})?)$/.exec(span);
    assert.ok(parts, `a time span "${span}"`);
    return 3600 * Number(parts[1]) + 60 * Number(parts[2]) + Number(parts[3]);
};
// The browser's clock, as milliseconds and as the time of day.
const clock = (frame) => frame.evaluate(() => ({ at: Date.now(), time: new Date().toTimeString().slice(0, 8) }));

// A check of exercise `exercise` made by the student, its page opened from
// the main page: the boxes of `ticked` (by row) clicked, then the check.
// Answers the rows as the check leaves them, and the clock around it.
async function check(platform, exercise, ticked) {
    const { frame, click } = platform;
    const page = description.pages[exercise.page].name;
    const before = await clock(frame);
    await openExercise(frame, exercise, click);
    const opened = await clock(frame);
    for (const box of ticked.filter(Boolean))
        await click(`#${page}-${box}`);
    const pressed = await clock(frame);
    await click(`#${page}-Button3`);
    const checked = await clock(frame);
    return { before, opened, pressed, checked, rows: exercise.rows.map((row, i) => ({ ...row, ticked: ticked[i] ?? "" })) };
}

const backHome = async ({ frame, click }, exercise) => {
    await click(`#${description.pages[exercise.page].name}-${homeButton(exercise.page)}`);
    await waitForTitle(frame, mainPage);
};

// The interactions of one check: a row each, in the rows' order, named for
// the exercise and the row, with the box ticked, the right one, the verdict,
// the time of day and the time since the page was opened.
function assertInteractions(recorded, exercise, made) {
    assert.equal(recorded.length, made.rows.length, "an interaction a row");
    const names = new Set();
    for (const [i, row] of made.rows.entries()) {
        const each = recorded[i];
        const label = `exercise ${exercise.number}, row ${row.spokenName}`;
        // Plain printable ASCII, as a report shows it: the row's name
        // without its diacritics, its digits kept, a step as krokN.
        const prefix = `priklad${exercise.number}-`;
        assert.ok(each.id.startsWith(prefix) && /^[!-~]{1,255}$/.test(each.id), `${label}: id ${each.id}`);
        const step = /^(\d+)\. krok$/.exec(row.spokenName);
        if (step)
            assert.equal(each.id, `${prefix}krok${step[1]}`, label);
        else
            assert.equal(each.id.slice(prefix.length).replace(/\D/g, ""), row.spokenName.replace(/\D/g, ""), label);
        names.add(each.id);
        assert.deepEqual({ type: each.type, response: each.student_response, pattern: each.correct_responses[0]?.pattern,
                           result: each.result },
                         { type: "choice", response: row.ticked, pattern: row.rightBox,
                           result: row.ticked === row.rightBox ? "correct" : "wrong" }, label);
        assert.match(each.time, /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/, `${label}: time`);
        if (made.pressed.time <= made.checked.time)
            assert.ok(made.pressed.time <= each.time && each.time <= made.checked.time, `${label}: time ${each.time}`);
        const latency = seconds(each.latency);
        assert.ok(latency >= (made.pressed.at - made.opened.at) / 1000 - 0.01 &&
                  latency <= (made.checked.at - made.before.at) / 1000 + 0.01,
                  `${label}: latency ${each.latency}, the page open ${(made.pressed.at - made.opened.at) / 1000} to ` +
                  `${(made.checked.at - made.before.at) / 1000} s`);
    }
    assert.equal(names.size, made.rows.length, "a row's name its own");
}

// The note that the record does not reach the course: whether it shows,
// what it says, and whether it stands clear of the page on screen.
const noteOf = (frame) => frame.$eval("#unrecorded", (note) => {
    const box = note.getBoundingClientRect();
    const page = [...document.querySelectorAll("section.page")].find((each) => !each.hidden).getBoundingClientRect();
    return { shown: !note.hidden && box.height > 0, text: note.textContent, role: note.getAttribute("role"),
             clear: box.bottom <= page.top || box.top >= page.bottom || box.right <= page.left || box.left >= page.right };
});

await withSite({ language: "cs-CZ", pages },
               async (browser, address) => {
    const { tab, problems, frame, click } = await openPlatform(browser, address, "/course.html");
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "incomplete", score: "0" });
    console.log("ok   scorm: the drill in a platform's frame finds its API and initializes");

    // Solved by clicks on the pages as the frame draws them.
    const [first, ...others] = description.exercises;
    await solveExercise(frame, first, click);
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "incomplete", score: "17" });
    await solveExercise(frame, first, click);
    assert.equal((await platformSees(tab)).score, "17", "an exercise solved again counts once");
    console.log("ok   scorm: one exercise solved, and again: score 17, incomplete");

    await frame.click(`#${mainPage.name}-${konec}`);
    await frame.waitForSelector("#ended:not([hidden])");
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "incomplete", score: "17" });
    const atKonec = await sessionSeconds(tab);
    await frame.click("#ended button");
    await started(frame);
    await waitForTitle(frame, mainPage);
    console.log("ok   scorm: Konec commits and keeps the session, and the drill starts again");
    for (const exercise of others)
        await solveExercise(frame, exercise, click);
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "completed", score: "100" });
    assert.ok(await sessionSeconds(tab) > atKonec, "the time spent grows");
    console.log("ok   scorm: the other five solved after the start again: score 100, completed");

    // The drill has long been running: a copy for use offline would be
    // registered by now.
    assert.equal(await frame.evaluate(() => isSecureContext), true, "a frame where a service worker could run");
    assert.deepEqual(await frame.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0,
                     "no service worker inside the platform");
    console.log("ok   scorm: no copy for use offline inside the platform");

    // The main page in a frame made 900 pixels high from 500 and back, then
    // narrower, lower, larger than the pages' screen; the list and an
    // exercise page, each reached by a click where its button is drawn, in
    // the frame as it was and resized. The platform's page has room for them.
    await tab.setViewport({ width: 1200, height: 1000 });
    for (const [width, height] of [[832, 500], [832, 900], [832, 500], [520, 400], [900, 320], [1100, 760]])
        assertFits(await pageIn(tab, frame, width, height), mainPage, width, height);
    const list = description.pages[1], exercise = description.exercises[0];
    const exercisePage = description.pages[exercise.page];
    await clickDrawn(tab, frame, mainPage, "Button2", 1100, 760);
    await waitForTitle(frame, list);
    assertFits(await shownIn(frame), list, 1100, 760);
    assertFits(await pageIn(tab, frame, 832, 500), list, 832, 500);
    await frame.click(`#${list.name}-RadioButton${exercise.number}`);
    await clickDrawn(tab, frame, list, "Button2", 832, 500);
    await waitForTitle(frame, exercisePage);
    assertFits(await shownIn(frame), exercisePage, 832, 500);
    assertFits(await pageIn(tab, frame, 520, 400), exercisePage, 520, 400);
    await clickDrawn(tab, frame, exercisePage, homeButton(exercise.page), 520, 400);
    await waitForTitle(frame, mainPage);
    console.log("ok   scorm: the page on screen fills the frame, following its size and the page shown; clicks land where it is drawn");

    // The student goes elsewhere in the course.
    await tab.$eval("iframe", (element) => (element.src = "about:blank"));
    await tab.waitForFunction(() => API.isTerminated(), { timeout: 10000 });
    assert.equal((await platformSees(tab)).status, "completed");
    console.log("ok   scorm: leaving the page finishes");
    assert.deepEqual(problems, [], "no policy breach, no page error");
    await tab.close();

    // Alone, the page has no course, and keeps its copy.
    const alone = await openSite(browser, `${address}index.html`);
    assert.equal(await alone.tab.evaluate(() => typeof globalThis.tarsiloCourse), "undefined");
    assert.equal((await noteOf(alone.tab)).shown, false, "no word of a course");
    assert.equal(await alone.tab.evaluate(async () => (await navigator.serviceWorker.ready).scope), address);
    assert.deepEqual(alone.problems, []);
    console.log("ok   scorm: without a platform the page runs with no course, and keeps a copy");

    // The same folder in the platform again: the copy kept alone goes.
    assert.ok((await alone.tab.evaluate(() => caches.keys())).length > 0, "a copy kept alone");
    await alone.tab.goto(`${address}course.html`);
    const again = await alone.tab.waitForFrame((candidate) => candidate.url().endsWith("/index.html"));
    await started(again);
    await again.waitForFunction(async () => (await navigator.serviceWorker.getRegistrations()).length === 0 &&
                                            (await caches.keys()).length === 0, { timeout: 10000, polling: 100 });
    console.log("ok   scorm: in the platform, the copy that the folder kept alone is dropped");

    // A wrong check, then a right one, of the first exercise: the first
    // row's box beside the right one and the last row's right box ticked,
    // then every right box.
    const wrongFirst = [first.groups.find((group) => group.includes(first.rows[0].rightBox))
        .find((box) => box !== first.rows[0].rightBox)];
    wrongFirst[first.rows.length - 1] = first.rows.at(-1).rightBox;
    const rightBoxes = (exercise) => exercise.rows.map((row) => row.rightBox);
    const recording = await openPlatform(browser, address, "/course.html");
    assert.equal((await noteOf(recording.frame)).shown, false, "no note where the platform records");
    const wrong = await check(recording, first, wrongFirst);
    let holds = await platformHolds(recording.tab);
    assertInteractions(holds.interactions, first, wrong);
    assert.deepEqual(holds.objectives.map(({ id, status }) => ({ id, status })),
                     [{ id: `priklad${first.number}`, status: "incomplete" }]);
    await backHome(recording, first);
    // The first row's wrong box is cleared by its right one.
    const right = await check(recording, first, rightBoxes(first));
    await recording.frame.waitForSelector(`#${description.pages[first.page].name}-${first.resultsHeading}`,
                                          { visible: true });
    holds = await platformHolds(recording.tab);
    assertInteractions(holds.interactions.slice(first.rows.length), first, right);
    assert.deepEqual(holds.objectives, [{ id: `priklad${first.number}`, status: "passed",
                                          score: { raw: "100", min: "0", max: "100" } }]);
    assert.equal(holds.kept, record([first.number], { [first.number]: 2 }));
    assert.deepEqual(await platformSees(recording.tab), { initialized: true, finished: false, status: "incomplete",
                                                          score: "17" });
    console.log("ok   scorm: a wrong check and a right one: a row's interaction each, the objective " +
                "incomplete, then passed with 100, two checks");

    // The platform's page opened again, as on the student's next visit:
    // the checks are resumed; a solved exercise's stay what it took, and
    // the interactions go on after the earlier ones.
    const [second] = others;
    await backHome(recording, first);
    await recording.tab.reload();
    const revisit = await drillIn(recording.tab);
    assert.deepEqual(await platformSees(revisit.tab), { initialized: true, finished: false, status: "incomplete",
                                                        score: "17" });
    const unsolved = await check(revisit, second, []);
    await backHome(revisit, second);
    await solveExercise(revisit.frame, first, revisit.click);
    holds = await platformHolds(revisit.tab);
    assert.equal(holds.kept, record([first.number], { [first.number]: 2, [second.number]: 1 }));
    assertInteractions(holds.interactions.slice(2 * first.rows.length, 2 * first.rows.length + second.rows.length),
                       second, unsolved);
    assert.equal(holds.interactions.length, 3 * first.rows.length + second.rows.length);
    assert.deepEqual(holds.objectives.map(({ id, status }) => `${id} ${status}`),
                     [`priklad${first.number} passed`, `priklad${second.number} incomplete`]);
    assert.deepEqual(recording.problems, [], "no policy breach, no page error");
    await recording.tab.close();
    console.log("ok   scorm: the checks survive a reload; a solved exercise's count stays");

    // A record of the solved exercises alone, as the drill kept it before it
    // counted the checks: the score resumed, the exercises passed, and the
    // first check of another counted.
    const solvedBefore = [first, second, others.at(-1)].map((exercise) => exercise.number);
    const given = encodeURIComponent(JSON.stringify({ "cmi.suspend_data": solvedBefore.join(","),
                                                      "cmi.core.lesson_status": "incomplete" }));
    const older = await openPlatform(browser, address, `/course.html?kept=${given}`);
    assert.equal((await platformSees(older.tab)).score, String(Math.round(100 * solvedBefore.length / 6)));
    const fresh = description.exercises.find((exercise) => !solvedBefore.includes(exercise.number));
    await check(older, fresh, []);
    holds = await platformHolds(older.tab);
    assert.equal(holds.kept, record(solvedBefore, { [fresh.number]: 1 }));
    assert.deepEqual(holds.objectives.map(({ id, status }) => `${id} ${status}`),
                     [...solvedBefore.map((number) => `priklad${number} passed`), `priklad${fresh.number} incomplete`]);
    assert.deepEqual(older.problems, []);
    await older.tab.close();
    console.log("ok   scorm: a record of solved exercises alone is resumed, and the checks counted from there");

    // A platform that keeps three interactions: the fourth is refused, and
    // then none is offered; the drill goes on, and so does the rest of the
    // record, with no word on the page.
    const few = await openPlatform(browser, address, "/course-few.html");
    await check(few, first, wrongFirst);
    await backHome(few, first);
    await solveExercise(few.frame, first, few.click);
    holds = await platformHolds(few.tab);
    assert.equal(holds.interactions.length, 3);
    assert.deepEqual(await few.tab.evaluate(() => refused.length), 1, "one refusal, then no more offered");
    assert.equal(holds.objectives[0].status, "passed");
    assert.equal((await platformSees(few.tab)).score, "17");
    assert.equal((await noteOf(few.frame)).shown, false);
    assert.deepEqual(few.problems, []);
    await few.tab.close();
    console.log("ok   scorm: a platform that keeps only a few interactions leaves the drill and the score working");

    // A platform that refuses the session, or every commit: the page says
    // so at its top edge, once, clear of the pages, as an alert; the drill
    // goes on as without a platform.
    const failures = await cases("scorm", ["/course-no-session.html", "/course-no-commit.html"], async (path) => {
        const refusing = await openPlatform(browser, address, path);
        const note = await noteOf(refusing.frame);
        assert.deepEqual({ shown: note.shown, role: note.role, clear: note.clear },
                         { shown: true, role: "alert", clear: true });
        assert.ok(note.text.length > 0);
        if (engine === "chromium") {
            const heard = await refusing.frame.accessibility.snapshot({ root: await refusing.frame.$("#unrecorded") });
            assert.equal(heard?.role, "alert", "an alert in the accessibility tree");
            assert.equal(JSON.stringify(heard).includes(note.text), true, "the alert says the note");
        }
        // Said once: nothing about the note changes while the student works
        // on, with every commit refused.
        await refusing.frame.evaluate(() => {
            window.noteChanges = 0;
            new MutationObserver((changes) => (noteChanges += changes.length))
                .observe(document.getElementById("unrecorded"), { attributes: true, childList: true, subtree: true,
                                                                   characterData: true });
        });
        await openExercise(refusing.frame, first, refusing.click);
        assert.equal((await noteOf(refusing.frame)).clear, true, "clear of the exercise's page");
        await backHome(refusing, first);
        await solveExercise(refusing.frame, first, refusing.click);
        assert.equal(await refusing.frame.evaluate(() => noteChanges), 0);
        // Inside a platform still: no copy for use offline.
        assert.equal(await refusing.frame.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length),
                     0, "no offline copy");
        assert.deepEqual(refusing.problems, []);
        await refusing.tab.close();
    });
    assert.equal(failures, 0, "the note of a platform that does not record");
});
