// The web page beside the desktop edition on Linux: each page's picture at
// one device pixel per CSS pixel, compared with the desktop's picture of
// the same page in the same state (the main page and the list at the
// start, each exercise solved). The desktop's pictures come from its
// page_shots tool (PAGE_SHOTS: the program, run here under xvfb-run; or
// PAGE_SHOTS_DIR: a folder it wrote). Without either, the web pictures are
// written all the same and the test reports itself skipped.
//
// The pictures are written to screenshots/ beside the site, with a
// difference picture for each page (differing pixels in magenta).

import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assert, cases, description, openSite, site, waitForTitle, withSite } from "./common.mjs";

const skipped = 77;
// Type is drawn by two different rasterisers: letters and formula strokes
// differ by a shade, and drift by a pixel along a line. A pixel counts as
// differing only where the other picture has nothing like it within a
// pixel; a control out of place, a wrong colour or a missing element
// differs by far more.
const differingAtMost = 0.003;
const shadeTolerance = 64;

const folder = path.join(path.dirname(site), "screenshots");
fs.rmSync(folder, { recursive: true, force: true });
fs.mkdirSync(folder, { recursive: true });

async function desktopPictures() {
    if (process.env.PAGE_SHOTS_DIR)
        return process.env.PAGE_SHOTS_DIR;
    if (!process.env.PAGE_SHOTS || !fs.existsSync(process.env.PAGE_SHOTS))
        return null;
    const into = fs.mkdtempSync(path.join(os.tmpdir(), "page-shots-"));
    // Results with a decimal comma, as the Czech browser writes them.
    const child = spawn("xvfb-run", ["-a", process.env.PAGE_SHOTS, into],
                        { stdio: "inherit", env: { ...process.env, LC_ALL: "cs_CZ.UTF-8" } });
    const code = await new Promise((resolve) => child.on("exit", resolve));
    assert.equal(code, 0, "page_shots ran");
    return into;
}

const desktop = await desktopPictures();

// The main page and the list as they come, and each exercise page fresh,
// checked with nothing ticked, and solved.
const shots = [
    { name: description.pages[0].name, page: 0 },
    { name: description.pages[1].name, page: 1 },
    ...description.exercises.map((exercise) => ({ name: description.pages[exercise.page].name,
                                                  page: exercise.page, exercise })),
];

// The share of pixels that differ between two PNG
// pictures of the same size, with a picture of where they do.
async function compare(tab, web, other, differencePath) {
    const result = await tab.evaluate(async (a, b, tolerance) => {
        const load = async (data) => {
            const image = new Image();
            image.src = data;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            return { width: image.width, height: image.height, pixels: context.getImageData(0, 0, image.width, image.height) };
        };
        const [first, second] = [await load(a), await load(b)];
        if (first.width !== second.width || first.height !== second.height)
            return { size: [first.width, first.height, second.width, second.height] };
        const canvas = new OffscreenCanvas(first.width, first.height);
        const context = canvas.getContext("2d");
        const difference = context.createImageData(first.width, first.height);
        let differing = 0;
        const p = first.pixels.data, q = second.pixels.data, d = difference.data;
        const { width, height } = first;
        // Whether pixel (x, y) of `a` has a match within one pixel in `b`.
        const matched = (a, b, x, y) => {
            const i = 4 * (y * width + x);
            for (let dy = -1; dy <= 1; ++dy) {
                for (let dx = -1; dx <= 1; ++dx) {
                    const u = x + dx, v = y + dy;
                    if (u < 0 || v < 0 || u >= width || v >= height)
                        continue;
                    const j = 4 * (v * width + u);
                    if (Math.max(Math.abs(a[i] - b[j]), Math.abs(a[i + 1] - b[j + 1]), Math.abs(a[i + 2] - b[j + 2])) <= tolerance)
                        return true;
                }
            }
            return false;
        };
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                const i = 4 * (y * width + x);
                const grey = (p[i] + p[i + 1] + p[i + 2]) / 6;
                if (!matched(p, q, x, y) || !matched(q, p, x, y)) {
                    differing += 1;
                    d.set([255, 0, 255, 255], i);
                } else {
                    d.set([grey, grey, grey, 255], i);
                }
            }
        }
        context.putImageData(difference, 0, 0);
        const blob = await canvas.convertToBlob({ type: "image/png" });
        const bytes = new Uint8Array(await blob.arrayBuffer());
        let binary = "";
        for (const byte of bytes)
            binary += String.fromCharCode(byte);
        return { share: differing / (first.width * first.height), difference: btoa(binary) };
    }, `data:image/png;base64,${fs.readFileSync(web).toString("base64")}`,
       `data:image/png;base64,${fs.readFileSync(other).toString("base64")}`, shadeTolerance);
    if (result.difference)
        fs.writeFileSync(differencePath, Buffer.from(result.difference, "base64"));
    return result;
}

let failures = 0;
await withSite({ language: "cs-CZ" }, async (browser, address) => {
    const { tab, problems } = await openSite(browser, address);
    // The pictures are compared in a blank tab of their own: the site's
    // policy rightly refuses pictures from data addresses.
    const scratch = await browser.newPage();
    const list = description.pages[1];
    // The page on screen as `name`.png, beside the desktop's picture.
    async function picture(page, name) {
        // A tab in the background neither paints nor decodes pictures; the
        // desktop's pictures show no focus and no pointer over a button.
        await tab.bringToFront();
        await tab.mouse.move(1039, 711);
        await tab.evaluate(() => document.activeElement?.blur());
        const web = path.join(folder, `${name}.png`);
        await (await tab.$(`#${page.name}`)).screenshot({ path: web });
        if (!desktop)
            return;
        const other = path.join(desktop, `${name}.png`);
        assert.ok(fs.existsSync(other), `the desktop's ${name}.png`);
        await scratch.bringToFront();
        const result = await compare(scratch, web, other, path.join(folder, `${name}-difference.png`));
        // The drill's tab goes on, in front again.
        await tab.bringToFront();
        assert.ok(!result.size, `sizes differ: ${result.size}`);
        console.log(`     ${name}: ${(100 * result.share).toFixed(2)} % of the pixels differ`);
        assert.ok(result.share <= differingAtMost, `${name}: ${(100 * result.share).toFixed(2)} % differ`);
    }
    failures = await cases("screenshots", shots, async (shot) => {
        const page = description.pages[shot.page];
        await tab.bringToFront();
        if (shot.exercise) {
            await tab.goto(address, { waitUntil: "load" });
            await tab.waitForFunction(() => document.body.dataset.state === "running");
            await tab.click(`#${description.pages[0].name}-Button2`);
            await tab.click(`#${list.name}-RadioButton${shot.exercise.number}`);
            await tab.click(`#${list.name}-Button2`);
            await waitForTitle(tab, page);
            await picture(page, shot.name);
            await tab.click(`#${page.name}-Button3`);
            await picture(page, `${shot.name}-wrong`);
            for (const row of shot.exercise.rows)
                await tab.click(`#${page.name}-${row.rightBox}`);
            await tab.click(`#${page.name}-Button3`);
            await picture(page, `${shot.name}-solved`);
            return;
        }
        if (shot.page === 1) {
            await tab.click(`#${description.pages[0].name}-Button2`);
            await waitForTitle(tab, page);
        }
        await picture(page, shot.name);
    });
    assert.deepEqual(problems, []);
});
process.exitCode = failures ? 1 : desktop ? 0 : skipped;
