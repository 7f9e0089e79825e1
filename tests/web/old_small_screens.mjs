// The web edition on screens smaller than the pages' 1040 x 712, in
// headless Chromium's device emulation with touch: a phone held sideways and
// upright and a tablet show the pages whole, scaled down to fit, in the
// middle of the screen, drawn with the pixels the screen has for them; an
// exercise is solved by taps; two fingers drawn apart over the page enlarge
// it. A smaller desktop window shows the pages drawn smaller, solved by
// clicks; on a desktop window of at least 1040 x 712 nothing moves.
// Screenshots are left in the build folder.
//
// Usage: node small_screens.mjs BUILD-FOLDER

import assert from "node:assert/strict";
import path from "node:path";

import { launchBrowser, serve, waitForPage } from "./browser.mjs";
import { pagePlaces } from "./page_places.mjs";

const folder = path.resolve(process.argv[2]);
const { geometry, at, solveFromList } = await pagePlaces(folder);
const pagesSize = [1040, 712];
const screens = [
    { name: "phone-sideways", width: 844, height: 390, pixelRatio: 3 },
    { name: "phone-upright", width: 390, height: 844, pixelRatio: 3 },
    { name: "tablet-upright", width: 768, height: 1024, pixelRatio: 2 },
];

// Where the pages' screen stands on the browser's page and its size there,
// the browser's scale, and the size of the visible part of the page.
async function layout(tab) {
    return tab.evaluate(() => {
        const box = document.getElementById("screen").getBoundingClientRect();
        return { left: box.left, top: box.top, size: [box.width, box.height], scale: visualViewport.scale,
                 visible: [visualViewport.width, visualViewport.height] };
    });
}

// The canvas of the page on screen (in Qt's shadow tree): its size on the
// browser's page and in pixels.
async function pageCanvas(tab) {
    for (const canvas of await tab.$$("pierce/canvas")) {
        const found = await canvas.evaluate((element) => {
            const box = element.getBoundingClientRect();
            return { size: [box.width, box.height], pixels: [element.width, element.height] };
        });
        if (found.size[0] > 0)
            return found;
    }
    assert.fail("no page on screen");
}

// Exercise 1 solved by taps: its results come only when every right box
// has been ticked.
async function solveByTaps(tab, { left, top }) {
    const tap = (x, y) => tab.touchscreen.tap(left + x, top + y);
    await tap(...at("Form1", "Button2"));
    await waitForPage(tab, "Form2");
    await solveFromList(tab, 1, tap);
}

// Pinch zoom: two fingers put down on the page and drawn apart enlarge it
// (Qt's own style keeps every touch gesture for itself; the program lets
// the browser have this one). The fingers move in the page's CSS pixels,
// and end 280 pixels of the screen apart: a browser takes a pinch only
// beyond a least span.
async function pinchZoomWorks(tab, [x, y]) {
    const before = (await layout(tab)).scale;
    const session = await tab.createCDPSession();
    const fingers = (apart) => [{ x: x - apart / before, y, id: 0 }, { x: x + apart / before, y, id: 1 }];
    await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(20) });
    for (let apart = 25; apart <= 140; apart += 5)
        await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(apart) });
    await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await tab.waitForFunction((scale) => visualViewport.scale > 1.5 * scale, { timeout: 10000 }, before);
}

async function onSmallScreen(browser, page, { name, width, height, pixelRatio }) {
    const tab = await browser.newPage();
    try {
        await tab.setViewport({ width, height, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true });
        await tab.goto(page);
        await waitForPage(tab, "Form1");
        const placed = await layout(tab);
        const fit = Math.min(width / pagesSize[0], height / pagesSize[1]);
        assert.ok(Math.abs(placed.scale - fit) < 0.005, `${name}: scale ${placed.scale}, fitting ${fit}`);
        // In the middle of the visible part, with its proportions.
        const margins = [(placed.visible[0] - pagesSize[0]) / 2, (placed.visible[1] - pagesSize[1]) / 2];
        assert.ok(Math.abs(placed.left - margins[0]) <= 1 && Math.abs(placed.top - margins[1]) <= 1,
                  `${name}: the pages at ${placed.left}, ${placed.top}, the middle at ${margins}`);
        // As many pixels as the screen has for the page.
        const canvas = await pageCanvas(tab);
        const screenPixels = canvas.size.map((length) => length * pixelRatio * placed.scale);
        for (const i of [0, 1])
            assert.ok(Math.abs(canvas.pixels[i] - screenPixels[i]) <= 2, `${name}: ${canvas.pixels} pixels for ${screenPixels} on screen`);
        await tab.screenshot({ path: path.join(folder, `web-${name}.png`) });
        console.log(`ok - ${name} (${width} x ${height}): the pages whole at scale ${placed.scale.toFixed(3)}, in the middle, ${canvas.pixels.join(" x ")} pixels`);

        await solveByTaps(tab, placed);
        console.log(`ok - ${name}: exercise 1 solved by taps`);

        const { place: [pageLeft, pageTop], size: [pageWidth, pageHeight] } = geometry.Form2;
        await pinchZoomWorks(tab, [placed.left + pageLeft + pageWidth / 2, placed.top + pageTop + pageHeight / 2]);
        console.log(`ok - ${name}: two fingers drawn apart over the page enlarge it`);
    } finally {
        await tab.close();
    }
}

// A desktop browser's window smaller than the pages' screen (desktop
// browsers ignore the viewport tag): Qt draws the pages smaller, by the
// scale that fits them in, in the middle of the window, and clicks land
// where the controls are drawn.
async function onSmallDesktopWindow(browser, page) {
    const [width, height] = [900, 560];
    const tab = await browser.newPage();
    try {
        await tab.setViewport({ width, height });
        await tab.goto(page);
        await waitForPage(tab, "Form1");
        const placed = await layout(tab);
        const fit = Math.min(width / pagesSize[0], height / pagesSize[1]);
        const shown = placed.size;
        for (const i of [0, 1])
            assert.ok(Math.abs(shown[i] - pagesSize[i] * fit) <= 2, `the pages' screen ${shown} for ${fit} of ${pagesSize}`);
        assert.equal(placed.scale, 1, "the browser's own scale");
        assert.ok(Math.abs(placed.left - (width - shown[0]) / 2) <= 1 && Math.abs(placed.top - (height - shown[1]) / 2) <= 1,
                  `the pages at ${placed.left}, ${placed.top} in a ${width} x ${height} window`);
        const canvas = await pageCanvas(tab);
        const [pageWidth, pageHeight] = geometry.Form1.size;
        assert.ok(Math.abs(canvas.size[0] - pageWidth * fit) <= 2 && Math.abs(canvas.size[1] - pageHeight * fit) <= 2,
                  `Form1 drawn ${canvas.size} for ${pageWidth} x ${pageHeight} at ${fit}`);
        for (const i of [0, 1])
            assert.ok(Math.abs(canvas.pixels[i] - canvas.size[i]) <= 1, `${canvas.pixels} pixels for ${canvas.size} on screen`);
        await tab.screenshot({ path: path.join(folder, "web-small-desktop-window.png") });
        console.log(`ok - a ${width} x ${height} desktop window: the pages whole at ${fit.toFixed(3)}, in the middle, ${canvas.pixels.join(" x ")} pixels`);

        const click = (x, y) => tab.mouse.click(placed.left + x * fit, placed.top + y * fit);
        await click(...at("Form1", "Button2"));
        await waitForPage(tab, "Form2");
        await solveFromList(tab, 1, click);
        console.log("ok - the small desktop window: exercise 1 solved by clicks");
    } finally {
        await tab.close();
    }
}

// A large enough window: the pages at their design places, at scale 1.
async function onLargeScreen(browser, page) {
    const tab = await browser.newPage();
    try {
        await tab.setViewport({ width: 1040, height: 712 });
        await tab.goto(page);
        await waitForPage(tab, "Form1");
        const placed = await layout(tab);
        assert.deepEqual([placed.left, placed.top, placed.scale], [0, 0, 1], "the pages on a 1040 x 712 window");
        console.log("ok - a 1040 x 712 window: the pages stand where they stood, unscaled");
    } finally {
        await tab.close();
    }
}

const server = await serve(path.join(folder, "site"));
const browser = await launchBrowser("cs-CZ");
try {
    const page = `http://127.0.0.1:${server.address().port}/index.html`;
    await onLargeScreen(browser, page);
    await onSmallDesktopWindow(browser, page);
    for (const screen of screens)
        await onSmallScreen(browser, page, screen);
    console.log("passed: the web edition on small screens");
} finally {
    await browser.close();
    server.close();
}
