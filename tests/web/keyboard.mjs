// The web page with the keyboard alone: the focus at the start, Enter on a
// button, Tab and Shift+Tab along each page's tab order, Space on boxes and
// radio buttons, and what the accessibility tree tells of the boxes.

import { assert, cases, changesOf, description, engine, freshDrill, launchActs, openSite, waitForTitle,
         withSite } from "./common.mjs";

const focused = (tab) => tab.evaluate(() => {
    const control = document.activeElement?.closest("[data-control]");
    return control ? `${control.closest("section").id}-${control.dataset.control}` : document.activeElement?.tagName;
});

// The controls that Tab visits on the page, in order: its tab order with
// what is not on screen left out, as the drill tells what is.
function visitedOrder(page, shown) {
    return page.tabOrder.filter((name) => shown(name)).map((name) => `${page.name}-${name}`);
}

const shownAtStart = (page) => (name) => page.controls.find((control) => control.name === name).shownAtStart;

// The tab order from `first` on, once round and a step further, both ways.
async function walk(tab, order, first) {
    const from = order.indexOf(first);
    assert.ok(from >= 0, `${first} is in the tab order`);
    assert.equal(await focused(tab), first);
    for (let step = 1; step <= order.length; ++step) {
        await tab.keyboard.press("Tab");
        assert.equal(await focused(tab), order[(from + step) % order.length], `Tab ${step} from ${first}`);
    }
    for (let step = 1; step <= order.length + 1; ++step) {
        await tab.keyboard.down("Shift");
        await tab.keyboard.press("Tab");
        await tab.keyboard.up("Shift");
        assert.equal(await focused(tab), order[((from - step) % order.length + order.length) % order.length],
                     `Shift+Tab ${step} from ${first}`);
    }
}

async function tabTo(tab, target) {
    for (let i = 0; i < 100 && (await focused(tab)) !== target; ++i)
        await tab.keyboard.press("Tab");
    assert.equal(await focused(tab), target);
}

// The boxes as the accessibility tree has them: name, description, checked.
async function accessibleBoxes(tab) {
    const session = await tab.createCDPSession();
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    await session.detach();
    const boxes = {};
    for (const node of nodes) {
        if (node.ignored || !["checkbox", "radio"].includes(node.role?.value))
            continue;
        const checked = node.properties?.find((property) => property.name === "checked")?.value.value;
        boxes[node.name?.value + " | " + (node.description?.value ?? "")] ??= [];
        boxes[node.name?.value + " | " + (node.description?.value ?? "")].push(checked === "true" || checked === true);
    }
    return boxes;
}

// Enter on the check: each row judged by its right box alone, with the
// second box of the first row ticked.
async function checkJudged(tab, page, exercise, group) {
    await tabTo(tab, `${page.name}-Button3`);
    await tab.keyboard.press("Enter");
    for (const row of exercise.rows) {
        const right = row.rightBox === group[1];
        const [rightShown, wrongShown] = await Promise.all([row.right, row.wrong].map((label) =>
            tab.$eval(`#${page.name}-${label}`, (element) => !element.hidden)));
        assert.deepEqual([rightShown, wrongShown], [right, !right], `${row.spokenName} judged`);
    }
}

const mainPage = description.pages[0];
const list = description.pages[1];
const startFocus = (await freshDrill()).start().find((change) => change.kind === "ShowPage");

const scenes = [
    { name: "Enter at the start ends the program", run: async (tab) => {
        assert.equal(await focused(tab), `${mainPage.name}-${startFocus.control}`);
        await tab.keyboard.press("Enter");
        await tab.waitForSelector("#ended:not([hidden])");
        assert.equal(await tab.evaluate(() => document.activeElement.textContent), "Spustit znovu");
    } },
    { name: "Tab order of the main page and the list, Space on a radio button", run: async (tab) => {
        await walk(tab, visitedOrder(mainPage, shownAtStart(mainPage)), `${mainPage.name}-${startFocus.control}`);
        await tabTo(tab, `${mainPage.name}-Button2`);
        await tab.keyboard.press("Enter");
        await waitForTitle(tab, list);
        const shown = (await changesOf([(drill) => drill.press(0, "Button2")])).find((change) => change.kind === "ShowPage");
        await walk(tab, visitedOrder(list, shownAtStart(list)), `${list.name}-${shown.control}`);
        for (const number of [2, 5]) {
            await tabTo(tab, `${list.name}-RadioButton${number}`);
            await tab.keyboard.press(" ");
        }
        const radios = await tab.$$eval(`#${list.name} input[type=radio]`, (all) => all.map((radio) => radio.checked));
        assert.deepEqual(radios, [1, 2, 3, 4, 5, 6].map((number) => number === 5));
    } },
    ...description.exercises.map((exercise) => ({ name: `Exercise ${exercise.number} by keyboard`, run: async (tab) => {
        const page = description.pages[exercise.page];
        // Launched by Tab, Space and Enter alone.
        await tabTo(tab, `${mainPage.name}-Button2`);
        await tab.keyboard.press("Enter");
        await waitForTitle(tab, list);
        await tabTo(tab, `${list.name}-RadioButton${exercise.number}`);
        await tab.keyboard.press(" ");
        await tabTo(tab, `${list.name}-Button2`);
        await tab.keyboard.press("Enter");
        await waitForTitle(tab, page);
        const shown = (await changesOf(launchActs(exercise))).filter((change) => change.kind === "ShowPage").at(-1);
        await walk(tab, visitedOrder(page, shownAtStart(page)), `${page.name}-${shown.control}`);

        // Space ticks a box and clears the row's other one.
        const [group] = exercise.groups;
        await tabTo(tab, `${page.name}-${group[0]}`);
        await tab.keyboard.press(" ");
        await tabTo(tab, `${page.name}-${group[1]}`);
        await tab.keyboard.press(" ");
        const ticked = await tab.$$eval(group.map((box) => `#${page.name}-${box}`).join(","),
                                        (boxes) => boxes.map((box) => box.checked));
        assert.deepEqual(ticked, group.map((box, i) => i === 1));

        // Every box of the page, by its spoken name, row and state, in
        // Chromium's accessibility tree (only its DevTools protocol shows
        // the tree here).
        if (engine !== "chromium")
            return checkJudged(tab, page, exercise, group);
        const tree = await accessibleBoxes(tab);
        for (const control of page.controls.filter((each) => each.kind === "CheckBox")) {
            const key = `${control.spokenName} | ${control.spokenDescription}`;
            assert.ok(tree[key], `${control.name} is in the tree as "${key}"`);
            assert.ok(tree[key].includes(control.name === group[1]), `${control.name} checked state`);
        }
        const boxes = page.controls.filter((each) => each.kind === "CheckBox").length;
        assert.equal(Object.values(tree).flat().length, boxes, "no other boxes in the tree");
        assert.equal(Object.values(tree).flat().filter(Boolean).length, 1, "one box checked");

        await checkJudged(tab, page, exercise, group);
    } })),
];

let failures = 0;
await withSite({ language: "cs-CZ" }, async (browser, address) => {
    failures = await cases("keyboard", scenes, async (scene) => {
        const { tab, problems } = await openSite(browser, address);
        await scene.run(tab);
        assert.deepEqual(problems, []);
        await tab.close();
    });
});
process.exitCode = failures ? 1 : 0;
