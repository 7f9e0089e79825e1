// The web edition as an activity of a course platform, in headless Chromium:
// a platform's page holds the drill in a frame, as Moodle does, and offers
// the SCORM 1.2 API of scorm-again as `window.API`. The drill finds it and
// initializes; after one exercise solved the platform has a score of 17 and
// "incomplete", after all six 100 and "completed"; Konec commits and
// finishes. Without a platform the same page runs as ever.
//
// Usage: node scorm.mjs BUILD-FOLDER

import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import { launchBrowser, serve, waitForPage } from "./browser.mjs";
import { pagePlaces } from "./page_places.mjs";

const folder = path.resolve(process.argv[2]);
const { at, solveFromList } = await pagePlaces(folder);
const api = fs.readFileSync(createRequire(import.meta.url).resolve("scorm-again/scorm12"));
const platformPage = `<!doctype html>
<html><head><meta charset="utf-8"><title>Kurz</title>
<script src="scorm12.js"></script>
<script>window.API = new Scorm12API({ autocommit: false });</script>
</head>
<body style="margin: 0"><iframe src="index.html" style="display: block; border: 0; width: 1100px; height: 760px"></iframe></body>
</html>`;

async function drill(tab) {
    for (;;) {
        const frame = tab.frames().find((candidate) => candidate.url().endsWith("/index.html"));
        if (frame)
            return frame;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

async function platformSees(tab) {
    return tab.evaluate(() => ({
        initialized: API.isInitialized(),
        finished: API.isTerminated(),
        status: API.cmi.core.lesson_status,
        score: API.cmi.core.score.raw,
    }));
}

async function waitForScore(tab, score) {
    await tab.waitForFunction((wanted) => API.cmi.core.score.raw === wanted, { timeout: 10000 }, score);
}

const server = await serve(path.join(folder, "site"), { pages: { "/course.html": platformPage, "/scorm12.js": api } });
const browser = await launchBrowser("cs-CZ");
try {
    const origin = `http://127.0.0.1:${server.address().port}`;
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1100, height: 760 });
    tab.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await tab.goto(`${origin}/course.html`);
    const frame = await drill(tab);
    await waitForPage(frame, "Form1");
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "incomplete", score: "0" });
    console.log("ok - the drill in a platform's frame finds its API and initializes");

    const press = (x, y) => tab.mouse.click(x, y);
    await press(...at("Form1", "Button2"));
    await waitForPage(frame, "Form2");
    await solveFromList(frame, 1, press);
    await waitForScore(tab, "17");
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "incomplete", score: "17" });
    console.log("ok - one exercise solved: score 17, incomplete");
    await solveFromList(frame, 1, press);
    assert.equal((await platformSees(tab)).score, "17", "an exercise solved again counts once");
    for (const number of [2, 3, 4, 5, 6])
        await solveFromList(frame, number, press);
    await waitForScore(tab, "100");
    assert.deepEqual(await platformSees(tab), { initialized: true, finished: false, status: "completed", score: "100" });
    console.log("ok - all six solved: score 100, completed");

    await press(...at("Form2", "Button1"));
    await waitForPage(frame, "Form1");
    await press(...at("Form1", "Button1"));
    await tab.waitForFunction(() => API.isTerminated(), { timeout: 10000 });
    console.log("ok - Konec commits and finishes");

    const alone = await browser.newPage();
    await alone.goto(`${origin}/index.html`);
    await waitForPage(alone, "Form1");
    assert.equal(await alone.evaluate(() => typeof globalThis.tarsiloCourse), "undefined", "a course without a platform");
    console.log("ok - without a platform the page runs with no course");
    console.log("passed: the web edition in a course platform (SCORM 1.2)");
} finally {
    await browser.close();
    server.close();
}
