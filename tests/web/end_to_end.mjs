// The web edition in Debian's headless Chromium, served from 127.0.0.1 as
// any web server serves it (from a folder of the server under the Czech
// browser, from its root under the English one), driven with mouse clicks
// where the build's page_geometry tool reports the controls: the main page,
// the list, each of the six exercises first wrong and then solved, and
// Konec, with no breach of the page's content security policy. Loading
// compiles the code as it comes where the browser can, else after.
//
// Qt draws the pages on a canvas; what they show is read from the browser's
// accessibility tree, in which the program mirrors the page on screen for
// screen readers. Screenshots of the pages are left in the build folder.
//
// Usage: node end_to_end.mjs BUILD-FOLDER

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";

import { launchBrowser, recordPolicyViolations, serve, waitForPage } from "./browser.mjs";
import { pagePlaces, rightBoxes } from "./page_places.mjs";
import { readLayer } from "./screen_reader.mjs";

const folder = path.resolve(process.argv[2]);

// Where the pages stand and their controls lie.
const { geometry, at } = await pagePlaces(folder);
// What the results say under a decimal comma, as every screen reader hears
// them (the file that the screen-reader tests share).
const spoken = JSON.parse(fs.readFileSync(new URL("../spoken_exercises.json", import.meta.url), "utf8"));

async function messageText(tab) {
    return tab.$eval("#message-text", (element) => element.textContent);
}

// Which of WebAssembly's calls the page makes, in order.
function recordWebAssemblyCalls() {
    globalThis.webAssemblyCalls = [];
    for (const name of ["compile", "compileStreaming", "instantiate", "instantiateStreaming"]) {
        const call = WebAssembly[name];
        if (call) {
            WebAssembly[name] = function (...parts) {
                globalThis.webAssemblyCalls.push(name);
                return call.apply(this, parts);
            };
        }
    }
}

// Loading over a slow line shows its progress, and the code is compiled as
// it comes, or, in a browser that cannot, once it is all there.
async function loadSlowly(page, streaming) {
    const browser = await launchBrowser("cs-CZ");
    try {
        const tab = await browser.newPage();
        const session = await tab.createCDPSession();
        await session.send("Network.emulateNetworkConditions",
                           { offline: false, latency: 20, downloadThroughput: 2e6, uploadThroughput: 1e6 });
        if (!streaming)
            await tab.evaluateOnNewDocument(() => delete WebAssembly.compileStreaming);
        await tab.evaluateOnNewDocument(recordWebAssemblyCalls);
        await tab.goto(page);
        await tab.waitForFunction(() => /^Načítání programu… \d+ %$/.test(document.getElementById("message-text").textContent));
        const shown = await messageText(tab);
        await waitForPage(tab, "Form1");
        assert.ok(await tab.$eval("#message", (element) => element.hidden), "the message goes once the program runs");
        const calls = await tab.evaluate(() => globalThis.webAssemblyCalls);
        const compiled = calls.filter((name) => name.startsWith("compile"));
        assert.deepEqual(compiled, [streaming ? "compileStreaming" : "compile"], `compiled by ${calls}`);
        console.log(`ok - loading shows "${shown}", compiled by ${compiled}`);
    } finally {
        await browser.close();
    }
}

// Loading shows its progress; a browser that lacks WebAssembly or WebGL is
// told so in Czech instead of a blank page.
async function checkLoading(page) {
    await loadSlowly(page, true);
    await loadSlowly(page, false);
    const lacking = [
        { what: "no WebGL", flags: ["--disable-webgl"], expected: /^Tento prohlížeč nemá zapnuté WebGL/ },
        { what: "no WebAssembly", removeWebAssembly: true, expected: /^Tento prohlížeč neumí spustit WebAssembly/ },
    ];
    for (const { what, flags = [], removeWebAssembly = false, expected } of lacking) {
        const browser = await launchBrowser("cs-CZ", flags);
        try {
            const tab = await browser.newPage();
            if (removeWebAssembly)
                await tab.evaluateOnNewDocument(() => delete globalThis.WebAssembly);
            await tab.goto(page);
            const text = await messageText(tab);
            assert.match(text, expected, what);
            console.log(`ok - ${what}: "${text}"`);
        } finally {
            await browser.close();
        }
    }
}

async function texts(tab) {
    return (await readLayer(tab)).filter((node) => node.role === "paragraph").map((node) => node.name);
}

// The canvases that Qt shows, one for each page on screen (in Qt's shadow
// tree): where they stand on the browser's page, their size there, and how
// many pixels they have.
async function canvasesOnScreen(tab) {
    const found = [];
    for (const canvas of await tab.$$("pierce/canvas")) {
        found.push(await canvas.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return { place: [box.left, box.top], size: [box.width, box.height], pixels: [element.width, element.height] };
        }));
    }
    return found.filter(({ size: [width, height] }) => width > 0 && height > 0);
}

// Clicks the middle of a page's control.
async function click(tab, page, control) {
    await tab.mouse.click(...at(page, control));
}

// The verdicts of the rows, each read as "ROW: VERDICT".
function verdicts(shown) {
    return shown.map((text) => text.match(/: (SPRÁVNĚ|ŠPATNĚ)$/)?.[1]).filter(Boolean);
}

async function solveExercise(tab, number, separator, screenshots) {
    const page = `Form${number + 2}`;
    const rows = rightBoxes[number].length;
    await click(tab, "Form2", `RadioButton${number}`);
    await click(tab, "Form2", "Button2");
    await waitForPage(tab, page);

    await click(tab, page, "Button3");
    await tab.waitForFunction(() => document.getElementById("accessible-layer").innerText.includes("ŠPATNĚ"));
    let shown = await texts(tab);
    assert.deepEqual(verdicts(shown), Array(rows).fill("ŠPATNĚ"), `exercise ${number}, nothing ticked`);
    assert.ok(!shown.includes("Výsledky"), `exercise ${number}: results shown for a wrong solution`);

    for (const box of rightBoxes[number])
        await click(tab, page, `CheckBox${box}`);
    await click(tab, page, "Button3");
    await tab.waitForFunction(() => document.getElementById("accessible-layer").innerText.includes("Výsledky"));
    shown = await texts(tab);
    assert.equal(verdicts(shown).length, rows, `exercise ${number}: one verdict per row`);
    assert.ok(!verdicts(shown).includes("ŠPATNĚ"), `exercise ${number} solved, yet: ${verdicts(shown)}`);
    const results = spoken[number].results.map((text) => text.replaceAll(",", separator));
    for (const text of results)
        assert.ok(shown.includes(text), `exercise ${number}: no "${text}" among ${JSON.stringify(shown)}`);
    const checked = (await readLayer(tab)).filter((node) => node.role === "checkbox" && String(node.checked) === "true");
    assert.equal(checked.length, rows, `exercise ${number}: the ticks the screen reader sees`);
    if (screenshots)
        await tab.screenshot({ path: path.join(folder, `web-Form${number + 2}-solved.png`) });
    console.log(`ok - exercise ${number}: ${rows} rows wrong, then right, results ${results.join(" | ")}`);

    await click(tab, page, "Button2");
    await waitForPage(tab, "Form2");
}

async function run(page, language, separator, screenshots, pixelRatio) {
    const browser = await launchBrowser(language);
    try {
        const tab = await browser.newPage();
        await tab.setViewport({ width: 1100, height: 760, deviceScaleFactor: pixelRatio });
        tab.on("pageerror", (error) => console.log(`page error: ${error.message}`));
        const violations = await recordPolicyViolations(tab);
        await tab.goto(page);
        await waitForPage(tab, "Form1");
        assert.equal(await tab.evaluate(() => navigator.language), language);
        // The page alone on screen, at its place, drawn at the screen's own
        // resolution, not stretched.
        const [canvas, ...others] = await canvasesOnScreen(tab);
        assert.equal(others.length, 0, "one page on screen");
        assert.deepEqual(canvas.place, geometry.Form1.place, "the main page's place");
        assert.deepEqual(canvas.size, geometry.Form1.size, "the main page's size");
        assert.deepEqual(canvas.pixels, canvas.size.map((length) => length * pixelRatio), "pixels of the page");
        const main = await readLayer(tab);
        assert.ok(main.some((node) => node.role === "button" && node.name === "Příklady k procvičení"));
        assert.ok(main.some((node) => ["image", "img"].includes(node.role) && node.name === "Logo Operačního programu Dubrenka"));
        if (screenshots)
            await tab.screenshot({ path: path.join(folder, "web-Form1.png") });

        await click(tab, "Form1", "Button2");
        await waitForPage(tab, "Form2");
        assert.ok((await readLayer(tab)).some((node) => node.role === "radio" && node.name === "Zadání 6"));
        if (screenshots)
            await tab.screenshot({ path: path.join(folder, "web-Form2.png") });
        for (const number of [1, 2, 3, 4, 5, 6])
            await solveExercise(tab, number, separator, screenshots);

        await click(tab, "Form2", "Button1");
        await waitForPage(tab, "Form1");
        await click(tab, "Form1", "Button1");
        await tab.waitForFunction(() => document.getElementById("message-text").textContent === "Program byl ukončen.");
        assert.ok(await tab.$eval("#restart", (button) => !button.hidden), "Konec offers to start again");
        if (screenshots)
            await tab.screenshot({ path: path.join(folder, "web-ended.png") });
        console.log(`ok - ${language}: Konec ends the program and offers to start it again`);
        assert.deepEqual(violations, [], "breaches of the content security policy");
        // From a task of the page's own: DevTools' evaluation may use eval.
        await tab.evaluate(() => setTimeout(() => {
            try {
                globalThis.evalRefused = eval("false");
            } catch {
                globalThis.evalRefused = true;
            }
        }));
        await tab.waitForFunction(() => globalThis.evalRefused !== undefined);
        assert.ok(await tab.evaluate(() => globalThis.evalRefused), "the page's policy forbids eval");
        assert.equal(violations.length, 1, "the refused eval is reported");
        console.log(`ok - ${language}: the program ran under the page's content security policy, from ${page}`);
    } finally {
        await browser.close();
    }
}

const site = path.join(folder, "site");
const atRoot = await serve(site);
const inFolder = await serve(site, { prefix: "/kurz/tarsilo/" });
try {
    const rootPage = `http://127.0.0.1:${atRoot.address().port}/index.html`;
    await checkLoading(rootPage);
    await run(`http://127.0.0.1:${inFolder.address().port}/kurz/tarsilo/`, "cs-CZ", ",", true, 1);
    await run(rootPage, "en-US", ".", false, 2);
    console.log("passed: the web edition in Chromium, Czech and English");
} finally {
    atRoot.close();
    inFolder.close();
}
