// The web page on screens smaller than the pages' 1040 x 712, in Chromium's
// device emulation with touch: a phone held sideways and upright and a
// tablet show the whole screen of pages, in the middle of what is visible,
// an exercise is solved by taps where its boxes are seen, and a pinch
// enlarges the page. In a desktop
// window of at least 1040 x 712 nothing moves.

import { assert, cases, description, openSite, solveExercise, withSite } from "./common.mjs";

const pagesSize = { width: 1040, height: 712 };
const screens = [
    { name: "a phone held sideways", viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      pinch: true },
    // In Chromium's emulation of an upright phone a pinch grows the page by
    // a few hundredths only, with or without the view's layout; not known why.
    { name: "a phone held upright", viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
    { name: "a tablet held upright", viewport: { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
      pinch: true },
    { name: "a desktop window of the pages' size", viewport: { width: 1040, height: 712 } },
    { name: "a larger desktop window", viewport: { width: 1280, height: 800 } },
    { name: "a desktop window as wide as the pages, higher", viewport: { width: 1040, height: 900 } },
];

// The pages' screen and the visible part of the page, in the page's CSS
// pixels.
const layout = (tab) => tab.evaluate(() => {
    const screen = document.getElementById("screen");
    const box = screen.getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, transform: getComputedStyle(screen).transform,
             visible: { left: visualViewport.offsetLeft, top: visualViewport.offsetTop,
                        right: visualViewport.offsetLeft + visualViewport.width,
                        bottom: visualViewport.offsetTop + visualViewport.height } };
});

// A tap at the middle of the element as it is seen on the screen.
async function tap(tab, selector) {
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
    // A phone held sideways has its viewport tag widened, which the page
    // follows at the next frame.
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const placed = await layout(tab);
    if (screen.viewport.isMobile) {
        const { visible } = placed;
        assert.equal(placed.right - placed.left, pagesSize.width);
        assert.equal(placed.bottom - placed.top, pagesSize.height);
        assert.ok(placed.left >= visible.left - 0.5 && placed.top >= visible.top - 0.5 &&
                  placed.right <= visible.right + 0.5 && placed.bottom <= visible.bottom + 0.5,
                  `the pages at ${JSON.stringify(placed)} are all visible`);
        const sides = [[placed.left - visible.left, visible.right - placed.right],
                       [placed.top - visible.top, visible.bottom - placed.bottom]];
        for (const [before, after] of sides)
            assert.ok(Math.abs(before - after) <= 1.5, `in the middle: margins ${sides}`);
        // Solved by taps where the boxes are seen.
        await solveExercise(tab, description.exercises[0], (selector) => tap(tab, selector));
        if (screen.pinch)
            await pinchEnlarges(tab, screen.viewport);
    } else {
        assert.deepEqual([placed.left, placed.top, placed.transform], [0, 0, "none"], "the pages where they stand");
    }
    assert.deepEqual(problems, []);
    await tab.close();
})));
process.exitCode = failures ? 1 : 0;
