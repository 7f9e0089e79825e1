// The choice-group rule on the page, with the mouse: ticking a box clears
// the row's other ticked box, clicking a ticked box clears it, and a radio
// button of the list clears the one selected before. After every click the
// page's boxes stand as the drill's own state, followed through the same
// acts under Node, says they must.

import { assert, cases, description, freshDrill, launchActs, openSite, waitForTitle, withSite } from "./common.mjs";

// Follows the ticks of a page through a drill's answers: the act itself,
// then the changes it brought.
function follow(ticked, page, changes) {
    for (const change of changes) {
        if (change.page === page && change.kind === "Tick")
            ticked.add(change.control);
        else if (change.page === page && change.kind === "Untick")
            ticked.delete(change.control);
    }
}

async function pageBoxes(tab, page) {
    return tab.$$eval(`#${page.name} input`, (boxes) =>
        boxes.filter((box) => box.checked).map((box) => box.dataset.control).sort());
}

// Each case: clicks by box position in a row (group), with what the row
// holds afterwards, by position.
const clickSeries = [
    { name: "a second box clears the first", clicks: [[0, 0], [0, 3]], row: { 0: [3] } },
    { name: "a ticked box clicked again is cleared", clicks: [[0, 2], [0, 2]], row: { 0: [] } },
    { name: "rows are apart", clicks: [[0, 1], [1, 4], [0, 4]], row: { 0: [4], 1: [4] } },
    { name: "every box of a row in turn", clicks: [[2, 0], [2, 1], [2, 2], [2, 3], [2, 4]], row: { 2: [4] } },
];

const tests = description.exercises.flatMap((exercise) =>
    clickSeries.map((series) => ({ ...series, exercise, name: `exercise ${exercise.number}: ${series.name}` })));
tests.push({ name: "list: a radio button clears the one selected before", list: [3, 1, 6] });

let failures = 0;
await withSite({ language: "cs-CZ" }, async (browser, address) => {
    failures = await cases("choice groups", tests, async (test) => {
        const { tab, problems } = await openSite(browser, address);
        const drill = await freshDrill();
        drill.start();
        const list = description.pages[1];
        await tab.click(`#${description.pages[0].name}-Button2`);
        drill.press(0, "Button2");
        if (test.list) {
            const ticked = new Set();
            for (const number of test.list) {
                const radio = `RadioButton${number}`;
                await tab.click(`#${list.name}-${radio}`);
                ticked.add(radio);
                follow(ticked, 1, drill.setTicked(1, radio, true));
                assert.deepEqual(await pageBoxes(tab, list), [...ticked].sort());
                assert.deepEqual(await pageBoxes(tab, list), [radio], "one radio button selected");
            }
        } else {
            const { exercise } = test;
            const page = description.pages[exercise.page];
            await tab.click(`#${list.name}-RadioButton${exercise.number}`);
            await tab.click(`#${list.name}-Button2`);
            await waitForTitle(tab, page);
            launchActs(exercise).slice(1).forEach((act) => act(drill));
            const ticked = new Set();
            for (const [row, position] of test.clicks) {
                const box = exercise.groups[row][position];
                const wasTicked = ticked.has(box);
                await tab.click(`#${page.name}-${box}`);
                if (wasTicked)
                    ticked.delete(box);
                else
                    ticked.add(box);
                follow(ticked, exercise.page, drill.setTicked(exercise.page, box, !wasTicked));
                assert.deepEqual(await pageBoxes(tab, page), [...ticked].sort(), `after clicking ${box}`);
            }
            // And the rule itself, for the rows the clicks touched.
            const shown = await pageBoxes(tab, page);
            for (const [row, positions] of Object.entries(test.row)) {
                const inRow = shown.filter((box) => exercise.groups[row].includes(box));
                assert.deepEqual(inRow, positions.map((position) => exercise.groups[row][position]).sort(),
                                 `row ${row}`);
            }
        }
        assert.deepEqual(problems, []);
        await tab.close();
    });
});
process.exitCode = failures ? 1 : 0;
