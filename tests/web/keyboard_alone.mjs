// A blind student in headless Chromium: the six exercises solved with the
// keyboard alone, through the page elements that mirror each page for
// screen readers, under a Czech and an English browser. What the student
// meets is read from the browser's accessibility tree, and what the live
// regions receive is measured:
//   - on every page, each control is focusable, has its name, role and
//     state, and the controls come in reading order;
//   - the focus stays on those elements, never on the canvas; Tab follows
//     the page's tab chain, Space ticks, Enter presses; the focused
//     element's widget shows Qt's focus frame on the canvas;
//   - a tick changes its element's state and nothing else, and adds nothing
//     to a live region; a check adds one summary; a page change its name;
//   - boxes clicked on the canvas with the mouse reach the tree, and take
//     the document's focus;
//   - Konec ends the program, and "Spustit znovu" is a focusable button.
//
// Usage: node keyboard_alone.mjs BUILD-FOLDER

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser, serve, waitForPage } from "./browser.mjs";
import { middle, pageGeometry } from "./page_geometry.mjs";
import { focusedControl, readLayer, recordChanges, takeChanges } from "./screen_reader.mjs";

const folder = path.resolve(process.argv[2]);
const here = path.dirname(fileURLToPath(import.meta.url));
const exercises = JSON.parse(fs.readFileSync(path.join(here, "..", "spoken_exercises.json"), "utf8"));

// Waits until the focus is on the layer's control of that name, and says
// so when it never gets there.
async function waitForFocus(tab, name, description) {
    try {
        await tab.waitForFunction((wantedName, wantedDescription) => {
            const element = document.activeElement;
            return element?.dataset?.widget
                && (element.getAttribute("aria-label") ?? element.textContent) === wantedName
                && (wantedDescription === undefined
                    || (element.getAttribute("aria-description") ?? "") === wantedDescription);
        }, { timeout: 10000 }, name, description);
    } catch {
        assert.fail(`the focus is not on "${name}" but on ${JSON.stringify(await focusedControl(tab))}`);
    }
}

// Waits until the focused control's tick is as wanted ("true" or "false").
async function waitForFocusedTick(tab, wanted, options = {}) {
    await tab.waitForFunction((state) => document.activeElement.getAttribute("aria-checked") === state, options, wanted);
}

// Presses Tab until the control of that name, description and role (those
// given) has the focus, as a student listening to each stop does.
async function tabTo(tab, name, { description, role } = {}) {
    for (let presses = 0; presses < 60; ++presses) {
        const focused = await focusedControl(tab);
        assert.ok(focused, "the focus left the page's controls");
        if ((name === undefined || focused.name === name) && (description === undefined || focused.description === description)
            && (role === undefined || focused.role === role))
            return;
        const before = await tab.evaluate(() => document.activeElement?.dataset?.widget);
        await tab.keyboard.press("Tab");
        await tab.waitForFunction((was) => document.activeElement?.dataset?.widget !== was, { timeout: 10000 }, before);
    }
    assert.fail(`Tab never reached "${name}"`);
}

async function press(tab, key) {
    await tab.keyboard.press(key);
}

// The layer's tree of the page on screen meets what a screen reader needs:
// its name as the first heading, every control focusable with a name, and
// each box and radio button with its state.
async function checkTree(tab, pageName) {
    const tree = await readLayer(tab);
    assert.equal(tree[0]?.role, "heading");
    assert.equal(tree[0].name, pageName);
    for (const node of tree) {
        if (["checkbox", "radio", "button"].includes(node.role)) {
            assert.ok(node.name, `a ${node.role} without a name on ${pageName}`);
            assert.ok(node.focusable, `"${node.name}" cannot be focused`);
        }
        if (["checkbox", "radio"].includes(node.role))
            assert.ok(["true", "false"].includes(String(node.checked)), `"${node.name}" has no state`);
    }
    return tree;
}

function indexOfName(tree, name) {
    const index = tree.findIndex((node) => node.name === name);
    assert.ok(index >= 0, `"${name}" is not in the tree`);
    return index;
}

function assertInOrder(tree, names) {
    const places = names.map((name) => indexOfName(tree, name));
    assert.deepEqual(places, [...places].sort((a, b) => a - b), `not in reading order: ${names.join(" | ")}`);
}

// The boxes ticked in the tree, by name and row.
function ticked(tree) {
    return tree.filter((node) => node.role === "checkbox" && String(node.checked) === "true")
        .map((node) => `${node.name} @ ${node.description}`).sort();
}

async function expectPageChange(tab, caption, pageName) {
    await waitForPage(tab, caption);
    await tab.waitForFunction((name) => globalThis.liveRegionTexts.includes(name), { timeout: 10000 }, pageName);
    const { live } = await takeChanges(tab);
    assert.deepEqual(live, [pageName], "a page change says only the page's name");
}

async function solve(tab, number, separator) {
    const { rightBoxes, results } = exercises[number];
    const sentences = results.map((sentence) => sentence.replaceAll(",", separator));
    const pageName = `Zadání ${number}`;

    // The list: Tab into the radio group, which it enters at the statement
    // chosen last, and the arrow keys on to this one.
    await tabTo(tab, undefined, { role: "radio" });
    let chosen = Number((await focusedControl(tab)).name.replace("Zadání ", ""));
    if (!(await tab.evaluate(() => document.activeElement.getAttribute("aria-checked") === "true")))
        await press(tab, "Space");
    for (; chosen !== number; chosen = chosen % 6 + 1)
        await press(tab, "ArrowDown");
    await waitForFocus(tab, pageName);
    await waitForFocusedTick(tab, "true");
    const list = await checkTree(tab, "Zadání příkladů");
    assert.deepEqual(list.filter((node) => node.role === "radio" && String(node.checked) === "true").map((node) => node.name),
                     [pageName]);
    await takeChanges(tab);
    await tabTo(tab, "Řešení příkladu");
    await press(tab, "Enter");
    await expectPageChange(tab, `Form${number + 2}`, pageName);
    await waitForFocus(tab, "Zpět na hlavní stránku");

    // A first check with nothing ticked: every row wrong.
    await tabTo(tab, "Kontrola řešení příkladu");
    await press(tab, "Enter");
    const allWrong = `Správně 0 řádků, špatně ${rightBoxes.length}.`;
    await tab.waitForFunction((text) => globalThis.liveRegionTexts.includes(text), { timeout: 10000 }, allWrong);
    assert.deepEqual((await takeChanges(tab)).live, [allWrong], "a check says one summary");
    let tree = await checkTree(tab, pageName);
    for (const [, row] of rightBoxes)
        indexOfName(tree, `${row}: ŠPATNĚ`);

    // Each right box, reached with Tab and ticked with Space.
    const expected = [];
    for (const [name, row] of rightBoxes) {
        await tabTo(tab, name, { description: row });
        await press(tab, "Space");
        expected.push(`${name} @ ${row}`);
        await waitForFocusedTick(tab, "true");
        const { live, layer } = await takeChanges(tab);
        assert.deepEqual(live, [], "a tick adds nothing to a live region");
        assert.ok(layer.every((change) => change.type === "attributes" && change.attribute === "aria-checked"),
                  `a tick changed more than the boxes' states: ${JSON.stringify(layer)}`);
        assert.deepEqual(ticked(await readLayer(tab)), [...expected].sort());
    }

    await tabTo(tab, "Kontrola řešení příkladu");
    await press(tab, "Enter");
    const summary = `Správně ${rightBoxes.length === 4 ? "všechny" : "všech"} ${rightBoxes.length} ${rightBoxes.length === 4 ? "řádky" : "řádků"}. Výsledky: ${sentences.join(" ")}`;
    await tab.waitForFunction((text) => globalThis.liveRegionTexts.includes(text), { timeout: 10000 }, summary);
    const { live, layer } = await takeChanges(tab);
    assert.deepEqual(live, [summary], "a check says one summary");
    assert.ok(layer.every((change) => change.type !== "childList" || change.widget !== null),
              "a check added or removed elements beyond the changed ones");
    tree = await checkTree(tab, pageName);
    for (const [, row] of rightBoxes)
        indexOfName(tree, `${row}: SPRÁVNĚ`);
    // The results right after the check button, which has gone; the focus
    // is on the way back.
    assertInOrder(tree, [...rightBoxes.map(([name]) => name).slice(-1), summary, "Výsledky", ...sentences,
                         "Zpět na zadání příkladů", "Zpět na hlavní stránku"]);
    assert.ok(!tree.some((node) => node.name === "Kontrola řešení příkladu"), "the check button stays after a solution");
    await waitForFocus(tab, "Zpět na hlavní stránku");
    console.log(`ok - exercise ${number} by keyboard: ${rightBoxes.length} rows wrong, then right; "${summary}"`);

    await tabTo(tab, "Zpět na zadání příkladů");
    await press(tab, "Enter");
    await expectPageChange(tab, "Form2", "Zadání příkladů");
}

// The first box of exercise 1, and the box's surroundings on the canvas,
// where the build's page_geometry tool reports them.
const firstBox = await (async () => {
    const geometry = await pageGeometry(folder);
    const { place: [pageLeft, pageTop], controls: { CheckBox1: [left, top, width, height] } } = geometry.Form3;
    const margin = 3;
    return {
        middle: middle(geometry, "Form3", "CheckBox1"),
        around: { x: pageLeft + left - margin, y: pageTop + top - margin, width: width + 2 * margin, height: height + 2 * margin },
    };
})();

// A box's element that takes the focus gives its box Qt's focus, whose
// frame shows on the canvas.
async function focusFrameShows(tab) {
    await tabTo(tab, "lambda, intenzita poruch", { description: "1000 hodin" });
    await new Promise((resolve) => setTimeout(resolve, 300));
    const focused = await tab.screenshot({ clip: firstBox.around });
    await press(tab, "Tab");
    await waitForFocus(tab, "t, čas");
    await new Promise((resolve) => setTimeout(resolve, 300));
    const left = await tab.screenshot({ clip: firstBox.around });
    assert.ok(!Buffer.from(focused).equals(Buffer.from(left)), "no focus frame on the canvas");
    console.log("ok - a box focused through its element shows Qt's focus frame on the canvas");
}

// Boxes clicked with the mouse on the canvas: the tree shows their states,
// and the clicked box's element takes the document's focus.
async function clickOnTheCanvas(tab) {
    const box = await tab.evaluate(() => {
        const page = [...document.querySelectorAll("#accessible-layer .page")].find((section) => !section.hidden);
        return page.querySelector('[role="checkbox"]').getAttribute("aria-label");
    });
    const [left, top] = firstBox.middle;
    await tab.mouse.click(left, top);
    await waitForFocus(tab, box);
    // The press gives the focus and the release ticks the box: on a busy
    // machine the page may see the focus before the tick.
    await waitForFocusedTick(tab, "true", { timeout: 10000 });
    const tree = await readLayer(tab);
    assert.equal(String(tree.find((node) => node.name === box && node.focused)?.checked), "true",
                 "a box clicked on the canvas is ticked in the tree");
    await tab.mouse.click(left, top);
    await waitForFocusedTick(tab, "false");
    console.log(`ok - a box clicked on the canvas: "${box}" ticked and cleared in the tree, and focused`);
}

async function run(origin, language, separator) {
    const browser = await launchBrowser(language, ["--force-renderer-accessibility"]);
    try {
        const tab = await browser.newPage();
        await tab.setViewport({ width: 1100, height: 760 });
        tab.on("pageerror", (error) => console.log(`page error: ${error.message}`));
        await tab.evaluateOnNewDocument(recordChanges);
        await tab.goto(`${origin}/index.html`);
        await waitForPage(tab, "Form1");
        await waitForFocus(tab, "Konec");
        const main = await checkTree(tab, "Hlavní stránka");
        assertInOrder(main, ["Tarsilo, příklady", "Logo Operačního programu Dubrenka", "Příklady k procvičení", "Konec"]);
        await takeChanges(tab);

        await tabTo(tab, "Příklady k procvičení");
        await press(tab, "Enter");
        await expectPageChange(tab, "Form2", "Zadání příkladů");
        const list = await checkTree(tab, "Zadání příkladů");
        assertInOrder(list, ["Zadání 1", "Zadání 6", "Zpět na hlavní stránku", "Řešení příkladu"]);
        assert.equal(list.filter((node) => node.role === "radiogroup").length, 1);

        for (const number of [1, 2, 3, 4, 5, 6])
            await solve(tab, number, separator);

        await tabTo(tab, "Zadání 6", { role: "radio" });
        await press(tab, "ArrowDown");
        await waitForFocus(tab, "Zadání 1");
        await tabTo(tab, "Řešení příkladu");
        await press(tab, "Enter");
        await expectPageChange(tab, "Form3", "Zadání 1");
        await focusFrameShows(tab);
        await clickOnTheCanvas(tab);

        await tabTo(tab, "Zpět na hlavní stránku");
        await press(tab, "Enter");
        await expectPageChange(tab, "Form1", "Hlavní stránka");
        await tabTo(tab, "Konec");
        await press(tab, "Enter");
        await tab.waitForFunction(() => document.getElementById("message-text").textContent === "Program byl ukončen.");
        await tab.waitForFunction(() => document.activeElement === document.getElementById("restart"));
        assert.ok(await tab.$eval("#accessible-layer", (layer) => layer.hidden), "the layer goes with the program");
        console.log(`ok - ${language}: Konec through the layer ends the program; "Spustit znovu" has the focus`);
    } finally {
        await browser.close();
    }
}

const server = await serve(path.join(folder, "site"));
try {
    const origin = `http://127.0.0.1:${server.address().port}`;
    await run(origin, "cs-CZ", ",");
    await run(origin, "en-US", ".");
    console.log("passed: the six exercises by keyboard alone through the screen readers' page elements");
} finally {
    server.close();
}
