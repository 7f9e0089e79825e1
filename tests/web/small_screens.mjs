// The web page on screens smaller than the pages' 1040 x 712, in Chromium's
// device emulation with touch: on a phone held sideways and upright and on
// a tablet, the page on screen (the main page, the list, an exercise page)
// fills what is visible as far as its proportions allow, whole and in the
// middle, laid out as wide as that takes; an exercise is solved by taps
// where its boxes are seen; a phone turned round fits the page to the turned
// screen; a pinch enlarges the page. The message of a long wait stands over
// the page fitted. In a desktop window of at least 1040 x 712 nothing moves.

import { assert, cases, description, openSite, solveExercise, started, withSite } from "./common.mjs";

const screens = [
    { name: "a phone held sideways", viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
    { name: "a phone held upright", viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
    { name: "a tablet held upright", viewport: { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
    { name: "a desktop window of the pages' size", viewport: { width: 1040, height: 712 } },
    { name: "a larger desktop window", viewport: { width: 1280, height: 800 } },
    { name: "a desktop window as wide as the pages, higher", viewport: { width: 1040, height: 900 } },
];

const pageNamed = (name) => description.pages.find((page) => page.name === name);

// The page on screen, where it is drawn and what of the layout is visible,
// in the page's CSS pixels, once the screen `device` (a viewport as
// puppeteer sets it) is the one shown and the layout that the page asks for
// there too: as wide as the viewport tag says, all of that width visible.
// The resize that the layout brings is handled in the frame after, before
// its animation frame callbacks.
const layout = async (tab, device) => {
    if (device.isMobile) {
        await tab.waitForFunction(({ width, height }) => {
            const tag = Number(/width=(\d+)/.exec(document.querySelector('meta[name="viewport"]').content)[1]);
            const laidOut = document.documentElement.clientWidth, { scale } = visualViewport;
            return Math.abs(visualViewport.width * scale - width) < 1 && Math.abs(visualViewport.height * scale - height) < 1 &&
                   laidOut === tag && Math.abs(visualViewport.width - laidOut) < 1;
        }, { timeout: 10000, polling: "raf" }, device);
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
    return tab.evaluate(() => {
        const page = document.querySelector("section.page:not([hidden])");
        const box = page.getBoundingClientRect();
        return { page: page.id, left: box.left, top: box.top, width: box.width, height: box.height,
                 transform: getComputedStyle(document.getElementById("screen")).transform,
                 visible: { left: visualViewport.offsetLeft, top: visualViewport.offsetTop,
                            width: visualViewport.width, height: visualViewport.height } };
    });
};

// The page on screen at its own size, whole, in the middle of what is
// visible, and as wide or as high as that. The layout's height is whole
// pixels, the visible height not: a pixel or two of play.
async function assertFills(tab, device, label) {
    const placed = await layout(tab, device);
    const { client } = pageNamed(placed.page);
    const where = `${label}, ${placed.page} at ${JSON.stringify(placed)}`;
    assert.ok(Math.abs(placed.width - client.width) < 0.5 && Math.abs(placed.height - client.height) < 0.5,
              `${where}: at its size`);
    const { visible } = placed;
    const margins = [[placed.left - visible.left, visible.left + visible.width - placed.left - placed.width],
                     [placed.top - visible.top, visible.top + visible.height - placed.top - placed.height]];
    for (const [before, after] of margins) {
        assert.ok(before >= -0.5 && after >= -0.5, `${where}: whole`);
        assert.ok(Math.abs(before - after) <= 2, `${where}: in the middle, margins ${margins}`);
    }
    assert.ok(Math.min(...margins.map(([before, after]) => before + after)) <= 3, `${where}: filling, margins ${margins}`);
}

// A tap at the middle of the element as it is seen on the screen, on the
// page as fitted.
async function tap(tab, device, selector) {
    await assertFills(tab, device, `before a tap on ${selector}`);
    const [x, y] = await tab.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        return [box.left + box.width / 2 - visualViewport.offsetLeft, box.top + box.height / 2 - visualViewport.offsetTop];
    });
    await tab.touchscreen.tap(x, y);
}

// Two fingers put down in the middle of the screen and drawn apart enlarge
// the page, as on any page.
async function pinchEnlarges(tab, { width, height }) {
    const before = await tab.evaluate(() => visualViewport.scale);
    const session = await tab.createCDPSession();
    const fingers = (apart) => [{ x: width / 2 - apart, y: height / 2, id: 0 }, { x: width / 2 + apart, y: height / 2, id: 1 }];
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(20) });
    for (let apart = 22; apart <= 0.45 * width; apart += 2) {
        await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(apart) });
        await new Promise((resolve) => setTimeout(resolve, 5));
    }
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await tab.waitForFunction((scale) => visualViewport.scale > 1.5 * scale, { timeout: 10000 }, before);
}

let failures = 0;
await withSite({ language: "cs-CZ" }, async (browser, address) => (failures += await cases("small screens", screens, async (screen) => {
    const { tab, problems } = await openSite(browser, address, { viewport: screen.viewport });
    const device = screen.viewport;
    if (device.isMobile) {
        // The exercise's page and the list are fitted before each tap on
        // them, the main page before the first and once more at the end.
        const exercise = description.exercises.at(-1);
        await solveExercise(tab, exercise, (selector) => tap(tab, device, selector));
        await assertFills(tab, device, "back on the main page");
        const turned = { ...device, width: device.height, height: device.width };
        await tab.setViewport(turned);
        await assertFills(tab, turned, "turned round");
        await tab.setViewport(device);
        await assertFills(tab, device, "turned back");
        await pinchEnlarges(tab, device);
    } else {
        const placed = await layout(tab, device);
        const page = pageNamed(placed.page);
        assert.deepEqual([placed.left, placed.top, placed.transform], [page.window.left, page.window.top, "none"],
                         "the pages where they stand");
    }
    assert.deepEqual(problems, []);
    await tab.close();
})));
// Over the page on screen, whose place is all that is shown. A site of its
// own: no copy kept offline brings the module at once.
await withSite({ language: "cs-CZ" }, async (browser, address, server) =>
    (failures += await cases("small screens", ["the message of a long wait, on a phone"], async () => {
    const gate = server.hold(/\.wasm$/);
    const device = screens[0].viewport;
    const { tab, problems } = await openSite(browser, address, { viewport: device, loading: true });
    await tab.waitForSelector("#loading:not([hidden])");
    await assertFills(tab, device, "loading");
    const [page, ...parts] = await tab.$$eval("section.page:not([hidden]), #loading p, #loading progress", (elements) =>
        elements.map((element) => element.getBoundingClientRect().toJSON()));
    for (const part of parts) {
        assert.ok(part.left >= page.left && part.right <= page.right && part.top >= page.top && part.bottom <= page.bottom,
                  `the message at ${JSON.stringify(part)}, the page at ${JSON.stringify(page)}`);
    }
    gate.open();
    await started(tab);
    assert.deepEqual(problems, []);
    await tab.close();
})));
process.exitCode = failures ? 1 : 0;
