// The focus that a sighted keyboard user sees: on every page from its first
// showing on, on every control that Tab reaches (a box also when ticked),
// at several device pixel ratios. Each focused control is pictured with
// the focus and without it; the pixels that changed by at least 3:1 must
// close round the control, and their colour must stand out 3:1 from what
// lies beside it (the teal page, the control's face).

import fs from "node:fs";
import path from "node:path";

import { assert, cases, description, engine, openExercise, openSite, site, waitForTitle, withSite } from "./common.mjs";

// The pictures of a control whose focus falls short are written here.
const folder = path.join(path.dirname(site), "focus");
fs.rmSync(folder, { recursive: true, force: true });

// Chromium draws at any ratio; the other engines at their own.
const ratios = engine === "chromium" ? [1, 1.25, 1.5, 1.75, 2] : [1];
const [mainPage, list] = description.pages;

const focusedControl = (tab) => tab.evaluate(() => {
    const control = document.activeElement?.closest("[data-control]");
    return control ? `${control.closest("section").id}-${control.dataset.control}` : null;
});

// The focused control and a margin round it, with the focus and without.
async function pictures(tab) {
    const clip = await tab.evaluate(() => {
        const box = document.activeElement.getBoundingClientRect();
        return { x: box.left - 2, y: box.top - 2, width: box.width + 4, height: box.height + 4 };
    });
    const focused = await tab.screenshot({ clip, encoding: "base64" });
    await tab.evaluate(() => {
        globalThis.focusedBeforePicture = document.activeElement;
        document.activeElement.blur();
    });
    const unfocused = await tab.screenshot({ clip, encoding: "base64" });
    await tab.evaluate(() => globalThis.focusedBeforePicture.focus());
    return { focused, unfocused };
}

// What the focus adds to the picture, measured in a blank tab of its own
// (the site's policy rightly refuses pictures from data addresses).
function measure(scratch, { focused, unfocused }) {
    return scratch.evaluate(async (a, b) => {
        const pixels = async (data) => {
            const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext("2d");
            context.drawImage(bitmap, 0, 0);
            return context.getImageData(0, 0, bitmap.width, bitmap.height);
        };
        const [on, off] = await Promise.all([pixels(a), pixels(b)]);
        const { width, height } = on;
        const luminance = (image, i) => {
            const linear = (channel) => {
                const c = channel / 255;
                return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            };
            const d = image.data;
            return 0.2126 * linear(d[4 * i]) + 0.7152 * linear(d[4 * i + 1]) + 0.0722 * linear(d[4 * i + 2]);
        };
        const contrast = (one, other) => (Math.max(one, other) + 0.05) / (Math.min(one, other) + 0.05);
        const colour = (image, i) => image.data.slice(4 * i, 4 * i + 3).join(",");
        const marked = new Uint8Array(width * height);
        const counts = new Map();
        let left = width, right = -1, top = height, bottom = -1;
        for (let i = 0; i < width * height; ++i) {
            if (contrast(luminance(on, i), luminance(off, i)) < 3)
                continue;
            marked[i] = 1;
            const x = i % width, y = Math.floor(i / width);
            left = Math.min(left, x); right = Math.max(right, x);
            top = Math.min(top, y); bottom = Math.max(bottom, y);
            counts.set(colour(on, i), (counts.get(colour(on, i)) ?? 0) + 1);
        }
        if (right < 0)
            return { width: 0, height: 0, closed: false, weakest: 21 };
        const markColour = [...counts].sort((one, other) => other[1] - one[1])[0][0];
        const neighbours = (i) => [i % width > 0 ? i - 1 : -1, i % width < width - 1 ? i + 1 : -1,
                                   i >= width ? i - width : -1, i + width < width * height ? i + width : -1]
            .filter((n) => n >= 0);
        let weakest = 21;
        for (let i = 0; i < width * height; ++i) {
            if (!marked[i] || colour(on, i) !== markColour)
                continue;
            for (const n of neighbours(i)) {
                if (colour(on, n) === colour(off, n) && colour(on, n) !== markColour)
                    weakest = Math.min(weakest, contrast(luminance(on, i), luminance(on, n)));
            }
        }
        // Closed when nothing leads from the picture's edge to the middle of
        // the mark but through the mark or its colour.
        const wall = (i) => marked[i] || colour(on, i) === markColour;
        const reached = new Uint8Array(width * height);
        const open = [];
        for (let i = 0; i < width * height; ++i) {
            const x = i % width, y = Math.floor(i / width);
            if ((x === 0 || y === 0 || x === width - 1 || y === height - 1) && !wall(i)) {
                reached[i] = 1;
                open.push(i);
            }
        }
        while (open.length) {
            for (const n of neighbours(open.pop())) {
                if (!wall(n) && !reached[n]) {
                    reached[n] = 1;
                    open.push(n);
                }
            }
        }
        const middle = Math.floor((top + bottom) / 2) * width + Math.floor((left + right) / 2);
        return { width: right - left + 1, height: bottom - top + 1, closed: !reached[middle], weakest };
    }, focused, unfocused);
}

// Each page reached as a student reaches it, its focus at its first showing.
const pagesToVisit = [
    { page: mainPage, reach: async () => {} },
    { page: list, reach: async (tab) => {
        await tab.click(`#${mainPage.name}-Button2`);
        await waitForTitle(tab, list);
    } },
    ...description.exercises.map((exercise) => ({
        page: description.pages[exercise.page],
        reach: (tab) => openExercise(tab, exercise, (selector) => tab.click(selector)),
    })),
];

const visits = ratios.flatMap((ratio) => pagesToVisit.map((visit) => ({ ...visit, ratio,
                                                                        name: `${visit.page.name} at ${ratio}` })));

let failures = 0;
await withSite({ language: "cs-CZ" }, async (browser, address) => {
    const scratch = await browser.newPage();
    failures = await cases("focus", visits, async ({ page, reach, ratio }) => {
        const { tab, problems } = await openSite(browser, address,
                                                 { viewport: { width: 1040, height: 712, deviceScaleFactor: ratio } });
        await reach(tab);
        const smallest = 9 * ratio;
        const faults = [];
        const check = async (state) => {
            const where = `${await focusedControl(tab)}${state}`;
            const taken = await pictures(tab);
            const mark = await measure(scratch, taken);
            const fault = mark.width < smallest || mark.height < smallest
                ? `focus mark of ${mark.width} × ${mark.height} pixels`
                : !mark.closed ? "the focus mark does not close round it"
                : mark.weakest < 3 ? `focus mark ${mark.weakest.toFixed(2)}:1 against a colour beside it` : null;
            if (!fault)
                return;
            faults.push(`${where}: ${fault}`);
            fs.mkdirSync(folder, { recursive: true });
            for (const [kind, data] of Object.entries(taken))
                fs.writeFileSync(path.join(folder, `${where.trim()} at ${ratio} ${kind}.png`), Buffer.from(data, "base64"));
        };
        const first = await focusedControl(tab);
        assert.ok(first?.startsWith(page.name), `the focus on ${page.name} at its first showing`);
        do {
            await check("");
            if (await tab.evaluate(() => document.activeElement.type === "checkbox")) {
                await tab.keyboard.press(" ");
                assert.ok(await tab.evaluate(() => document.activeElement.checked), "Space ticks the box");
                await check(" ticked");
                await tab.keyboard.press(" ");
            }
            await tab.keyboard.press("Tab");
        } while (await focusedControl(tab) !== first);
        await tab.close();
        assert.deepEqual(faults, []);
        assert.deepEqual(problems, []);
    });
});
process.exitCode = failures ? 1 : 0;
