// The web page from start to end, with the mouse, as a student goes through
// it: the main page on screen alone, the list, each exercise checked with
// nothing ticked and then solved, back to the list, and Konec. Once under a
// Czech browser from a sub-folder (results with a decimal comma), once under
// an English one from the root (a full stop); in Chromium, and in Firefox
// and WebKit where the build found them (WebKit on an X display). What the
// page must show comes from the site's own drill module, run under Node
// through the same acts.

import { assert, cases, changesOf, controlState, description, launchActs, openSite, shownPages, titleOf,
         waitForTitle, withSite } from "./common.mjs";

const browsers = [
    { name: "Czech, from a sub-folder", language: "cs-CZ", prefix: "/kurz/tarsilo/", separator: "," },
    { name: "English, from the root", language: "en-US", prefix: "/", separator: "." },
];
// The same in each further engine that the build found (TARSILO_ENGINES);
// one named but not working fails.
const engineNames = { firefox: "Firefox", webkit: "WebKit" };
for (const engine of (process.env.TARSILO_ENGINES ?? "chromium").split(",").filter((name) => name !== "chromium")) {
    for (const browser of browsers.slice(0, 2))
        browsers.push({ ...browser, name: `${browser.name}, ${engineNames[engine] ?? engine}`, engine });
}

const mainPage = description.pages[0];
const list = description.pages[1];

async function pageBox(tab, name) {
    return tab.$eval(`#${name}`, (page) => {
        const screen = document.getElementById("screen").getBoundingClientRect();
        const box = page.getBoundingClientRect();
        return { left: box.left - screen.left, top: box.top - screen.top, width: box.width, height: box.height };
    });
}

const failures = await cases("end to end", browsers, async (browser) => {
    await withSite(browser, async (chromium, address) => {
        const { tab, problems } = await openSite(chromium, address);
        assert.equal(await tab.evaluate(() => new Intl.NumberFormat(navigator.language).formatToParts(1.5)
            .find((part) => part.type === "decimal").value), browser.separator, "the browser's own separator");

        // The main page, alone, at its window's place with its client size.
        assert.deepEqual(await shownPages(tab), [mainPage.name]);
        assert.equal(await tab.title(), titleOf(mainPage));
        assert.deepEqual(await pageBox(tab, mainPage.name),
                         { left: mainPage.window.left, top: mainPage.window.top, ...mainPage.client });

        for (const exercise of description.exercises) {
            const page = description.pages[exercise.page];
            const state = (control) => controlState(tab, page.name, control);

            // To the list, and from it to the exercise.
            await tab.click(`#${mainPage.name}-Button2`);
            await waitForTitle(tab, list);
            assert.deepEqual(await shownPages(tab), [list.name]);
            await tab.click(`#${list.name}-RadioButton${exercise.number}`);
            await tab.click(`#${list.name}-Button2`);
            await waitForTitle(tab, page);
            assert.deepEqual(await shownPages(tab), [page.name]);
            assert.deepEqual(await pageBox(tab, page.name),
                             { left: page.window.left, top: page.window.top, ...page.client });

            // Checked with nothing ticked: every row wrong, no results.
            await tab.click(`#${page.name}-Button3`);
            for (const row of exercise.rows) {
                assert.equal((await state(row.wrong)).shown, true, `${page.name} ${row.spokenName}: wrong shown`);
                assert.equal((await state(row.wrong)).text, description.pages[exercise.page].controls
                    .find((control) => control.name === row.wrong).caption);
                assert.equal((await state(row.right)).shown, false, `${page.name} ${row.spokenName}: right hidden`);
            }
            assert.equal((await state(exercise.resultsHeading)).shown, false);
            for (const result of exercise.results) {
                assert.equal((await state(result.caption)).shown, false);
                assert.equal((await state(result.value)).shown, false);
            }
            assert.equal((await state("Button3")).shown, true);

            // Solved by its right boxes, and checked.
            for (const row of exercise.rows)
                await tab.click(`#${page.name}-${row.rightBox}`);
            await tab.click(`#${page.name}-Button3`);
            const expected = await changesOf([...launchActs(exercise),
                ...exercise.rows.map((row) => (drill) => drill.setTicked(exercise.page, row.rightBox, true)),
                // A click on the check button gives it the focus, then pushes it.
                (drill) => {
                    drill.focus(exercise.page, "Button3");
                    drill.setDecimalSeparator(browser.separator);
                    return drill.press(exercise.page, "Button3");
                }]);
            const captions = expected.filter((change) => change.kind === "Caption");
            assert.equal(captions.length, exercise.results.length, "the drill writes every result");
            for (const row of exercise.rows) {
                assert.equal((await state(row.right)).shown, true, `${page.name} ${row.spokenName}: right shown`);
                assert.equal((await state(row.wrong)).shown, false, `${page.name} ${row.spokenName}: wrong hidden`);
            }
            assert.equal((await state(exercise.resultsHeading)).shown, true);
            for (const result of exercise.results) {
                const written = captions.find((change) => change.control === result.value);
                assert.ok(written.text.includes(browser.separator), `${written.text} has ${browser.separator}`);
                const value = await state(result.value);
                assert.equal(value.shown, true);
                assert.equal(value.text, written.text, `${page.name} ${result.value}`);
                assert.equal(value.said, written.spoken, `${page.name} ${result.value} as said`);
                assert.equal((await state(result.caption)).shown, true);
                // The value stands right of its caption, never over it.
                const [captionBox, valueBox] = await Promise.all([result.caption, result.value].map((name) =>
                    tab.$eval(`#${page.name}-${name}`, (element) => element.getBoundingClientRect().toJSON())));
                assert.ok(valueBox.left >= captionBox.right - 0.5, `${page.name} ${result.value} clears its caption`);
            }
            assert.equal((await state("Button3")).shown, false, "the check button is gone");
            // The focus, which was on the check button, goes to the results,
            // where a second Enter leaves them on screen.
            assert.ok(expected.some((change) => change.kind === "Solved"), "the drill says it is solved");
            assert.equal(await tab.evaluate(() => document.activeElement.id), `${page.name}-${exercise.resultsHeading}`);
            await tab.keyboard.press("Enter");
            assert.equal(await tab.title(), titleOf(page));
            assert.equal((await state(exercise.resultsHeading)).shown, true, "the results stay after a second Enter");
            const announced = expected.filter((change) => change.kind === "Announce").at(-1);
            assert.ok(announced.text.length > 0);
            assert.equal(await tab.$eval(`#${page.name}-Announcement`, (region) => region.textContent), announced.text);

            // Back to the list, and to the main page.
            await tab.click(`#${page.name}-Button2`);
            await waitForTitle(tab, list);
            await tab.click(`#${list.name}-Button1`);
            await waitForTitle(tab, mainPage);
        }

        // Konec ends the program, with the way to start it again focused.
        await tab.click(`#${mainPage.name}-Button1`);
        await tab.waitForSelector("#ended:not([hidden])");
        assert.deepEqual(await shownPages(tab), []);
        assert.equal(await tab.evaluate(() => document.activeElement.closest("#ended") !== null &&
                                               document.activeElement.tagName), "BUTTON");
        const again = await tab.evaluate(() => document.activeElement.textContent);
        assert.equal(again, "Spustit znovu");
        // Started again in place, as new: the exercises solved above are
        // clear, and the drill runs on.
        await tab.keyboard.press("Enter");
        await tab.waitForFunction(() => document.body.dataset.state === "running");
        assert.deepEqual(await shownPages(tab), [mainPage.name], "started again");
        assert.equal(await tab.evaluate(() => document.querySelectorAll("section.page input:checked").length), 0,
                     "every box clear");
        await tab.click(`#${mainPage.name}-Button2`);
        await waitForTitle(tab, list);

        assert.deepEqual(problems, [], "no policy breach, no page error");
        await tab.close();
    });
});

process.exitCode = failures ? 1 : 0;
