// The page before the drill module is there, and when it cannot come: the
// main page is painted from the page elements alone, a press made meanwhile
// is carried out once the module has loaded, a long wait says so with how
// much has come, and a failed download says so with a way to start again.

import { assert, cases, changesOf, description, openSite, shownPages, titleOf, withSite } from "./common.mjs";

const mainPage = description.pages[0];

const scenes = [
    { name: "the main page is there before the module, a press waits for it", run: async (browser, address, server) => {
        const gate = server.hold(/\.wasm$/);
        const { tab, problems } = await openSite(browser, address, { loading: true });
        assert.equal(await tab.evaluate(() => document.body.dataset.state), "loading");
        assert.deepEqual(await shownPages(tab), [mainPage.name]);
        assert.equal(await tab.title(), titleOf(mainPage));
        assert.ok(await tab.evaluate(() => document.fonts.check("15px FreeSans")), "the face is loaded");
        // The student does not wait: a press, and a long wait shown.
        await tab.click(`#${mainPage.name}-Button2`);
        await tab.waitForSelector("#loading:not([hidden])");
        assert.deepEqual(await shownPages(tab), [mainPage.name], "nothing happens without the drill");
        gate.open();
        await tab.waitForFunction(() => document.body.dataset.state === "running");
        const expected = (await changesOf([(drill) => drill.press(0, "Button2")]))
            .find((change) => change.kind === "ShowPage");
        assert.deepEqual(await shownPages(tab), [description.pages[expected.page].name]);
        assert.equal(await tab.title(), titleOf(description.pages[expected.page]));
        assert.equal(await tab.evaluate(() => document.activeElement.id),
                     `${description.pages[expected.page].name}-${expected.control}`);
        assert.equal(await tab.$eval("#loading", (message) => message.hidden), true);
        assert.deepEqual(problems, []);
        await tab.close();
    } },
    { name: "a slow download shows how much has come", run: async (browser, address, server) => {
        server.trickle = /\.wasm$/;
        const { tab, problems } = await openSite(browser, address, { loading: true });
        await tab.waitForSelector("#loading:not([hidden])");
        await tab.waitForFunction(() => {
            const bar = document.querySelector("#loading progress");
            return bar.value > 0 && bar.value < bar.max;
        }, { polling: 50 });
        await tab.waitForFunction(() => document.body.dataset.state === "running");
        assert.equal(await tab.$eval("#loading", (message) => message.hidden), true);
        assert.deepEqual(problems, []);
        await tab.close();
    } },
    { name: "a failed download", run: async (browser, address, server) => {
        server.missing = /\.wasm$/;
        const { tab } = await openSite(browser, address, { loading: true });
        await tab.waitForFunction(() => document.body.dataset.state === "failed");
        assert.deepEqual(await shownPages(tab), []);
        const message = await tab.$eval("#failed", (element) => ({ hidden: element.hidden, text: element.textContent }));
        assert.equal(message.hidden, false);
        assert.match(message.text, /^Program se nepodařilo stáhnout/);
        assert.equal(await tab.evaluate(() => document.activeElement.textContent), "Spustit znovu");
        // Once the module is there again, starting again starts the drill.
        server.missing = null;
        await Promise.all([tab.waitForNavigation(), tab.keyboard.press("Enter")]);
        await tab.waitForFunction(() => document.body.dataset.state !== "loading");
        assert.equal(await tab.evaluate(() => document.body.dataset.state), "running");
        assert.deepEqual(await shownPages(tab), [mainPage.name]);
        await tab.close();
    } },
];

let failures = 0;
for (const scene of scenes) {
    await withSite({ language: "cs-CZ", prefix: "/kurz/" }, async (browser, address, server) => {
        failures += await cases("loading", [scene], (each) => each.run(browser, address, server));
    });
}
process.exitCode = failures ? 1 : 0;
