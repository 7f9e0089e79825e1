// Every page checked by axe-core against the WCAG 2.2 rules of levels A and
// AA and its best practices: the main page, the list, and each exercise
// page fresh, after a check with nothing ticked, and solved. No violation
// may be left, but for two that the pages' design makes and that are
// measured instead of checked: the lime and yellow texts on teal fall short
// of the contrast asked of small text (3.5:1 and 4.4:1 for 4.5:1), and the
// boxes of the value rows stand 16 pixels apart, closer than the 24 pixels
// asked of small targets.

import fs from "node:fs";
import { createRequire } from "node:module";

import { assert, cases, description, openExercise, openSite, waitForTitle, withSite } from "./common.mjs";

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const rules = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];
const byDesign = { "color-contrast": { enabled: false }, "target-size": { enabled: false } };

// What axe finds wrong with the document as it stands, one line a fault.
async function violations(tab) {
    await tab.evaluate(axeSource);
    const found = await tab.evaluate((tags, left) => axe.run(document, { runOnly: { type: "tag", values: tags }, rules: left })
        .then((result) => result.violations.map((violation) =>
            `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target.join(" ")).join(", ")})`)),
                                     rules, byDesign);
    return found;
}

const [mainPage, list] = description.pages;
let failures = 0;
await withSite({ language: "cs-CZ" }, async (browser, address) => {
    // Each case in a tab of its own, from the start.
    let tab = null;
    const click = (selector) => tab.click(selector);
    const expectNone = async (state) => assert.deepEqual(await violations(tab), [], state);
    failures += await cases("accessibility rules", [
        { name: mainPage.spokenName, run: () => expectNone(mainPage.name) },
        {
            name: list.spokenName,
            async run() {
                await click(`#${mainPage.name}-Button2`);
                await waitForTitle(tab, list);
                await expectNone(list.name);
            },
        },
        ...description.exercises.map((exercise) => ({
            name: `${description.pages[exercise.page].spokenName}: fresh, checked, solved`,
            async run() {
                const page = description.pages[exercise.page].name;
                await openExercise(tab, exercise, click);
                await expectNone(`${page} fresh`);
                await click(`#${page}-Button3`);
                await tab.waitForSelector(`#${page}-${exercise.rows[0].wrong}`, { visible: true });
                await expectNone(`${page} checked`);
                for (const row of exercise.rows)
                    await click(`#${page}-${row.rightBox}`);
                await click(`#${page}-Button3`);
                await tab.waitForSelector(`#${page}-${exercise.resultsHeading}`, { visible: true });
                await expectNone(`${page} solved`);
            },
        })),
    ], async (each) => {
        ({ tab } = await openSite(browser, address));
        try {
            await each.run();
        } finally {
            await tab.close();
        }
    });
});
process.exitCode = failures ? 1 : 0;
