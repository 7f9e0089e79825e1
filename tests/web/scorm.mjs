// The web page as an activity of a course platform: a platform's page holds
// the drill in a frame, as Moodle does, and offers scorm-again's SCORM 1.2
// API as `window.API`. The drill finds it and initializes; one exercise
// solved is a score of 17, solved again still 17; Konec commits the time
// spent and leaves the session open, so that the drill started again goes
// on recording: all six are 100 and "completed"; leaving the page finishes.
// In the frame no copy for use offline is kept, and the page on screen fills
// the frame as far as its proportions allow, following its size and each
// page shown. Without a platform the same page runs with no course.

import fs from "node:fs";
import { createRequire } from "node:module";

import { assert, description, homeButton, openSite, solveExercise, started, waitForTitle, withSite } from "./common.mjs";

const api = fs.readFileSync(createRequire(import.meta.url).resolve("scorm-again/scorm12"));
const platformPage = `<!doctype html>
<html><head><meta charset="utf-8"><title>Kurz</title><link rel="icon" href="data:,">
<script src="/scorm12.js"></script>
<script>
window.API = new Scorm12API({ autocommit: false });
// The session's time is written only, so the platform's page keeps what it is told.
window.sessionTimes = [];
API.on("LMSSetValue.cmi.core.session_time", (element, value) => sessionTimes.push(value));
</script>
</head>
<body style="margin: 0"><iframe src="/index.html" style="display: block; border: 0; width: 832px; height: 570px"></iframe></body>
</html>`;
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

await withSite({ language: "cs-CZ", pages: { "/course.html": platformPage, "/scorm12.js": api } },
               async (browser, address) => {
    const { tab, problems } = await openSite(browser, `${address}course.html`, { loading: true });
    const frame = await tab.waitForFrame((candidate) => candidate.url().endsWith("/index.html"));
    await started(frame);
    await waitForTitle(frame, mainPage);
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "incomplete", score: "0" });
    console.log("ok   scorm: the drill in a platform's frame finds its API and initializes");

    // Solved by clicks on the pages as the frame draws them.
    const click = (selector) => frame.click(selector);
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
});
