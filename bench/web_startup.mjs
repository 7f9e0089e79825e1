// Web start-up benchmark: in headless Chromium, the time from navigation to
// the first paint of the program's main page, against a one-label Qt program
// built the same way and started by the same page and loader; and the gzip
// size of what a student downloads. Each run is a fresh page with the cache
// off, from a server on 127.0.0.1; the two programs run alternately.
//
// Usage: node web_startup.mjs BENCH-BUILD-FOLDER [runs]

import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { launchBrowser, serve } from "../tests/web/browser.mjs";

const folder = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 15);
const maxRatio = 1.25;

const page = fs.readFileSync(path.join(folder, "index.html"), "utf8");
const minimalPage = page.replace('<script src="loader.js">', '<script src="loader.js" data-program="minimal_widgets">');

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function firstPaint(browser, url) {
    const tab = await browser.newPage();
    await tab.setCacheEnabled(false);
    const reported = new Promise((resolve) => tab.on("console", (message) => {
        const match = /^first-paint-ms ([\d.]+) wasm-memory-kb (\d+)/.exec(message.text());
        if (match)
            resolve({ ms: Number(match[1]), kb: Number(match[2]) });
    }));
    await tab.goto(url);
    const measurement = await Promise.race([reported, new Promise((_, reject) => setTimeout(() => reject(new Error(`${url} reported no first paint`)), 60000))]);
    await tab.close();
    return measurement;
}

const downloads = ["index.html", "qtloader.js", "loader.js", "tarsilo.js", "tarsilo.wasm"];
let gzipTotal = 0;
const kB = (bytes) => `${(bytes / 1000).toFixed(1).padStart(7)} kB`;
console.log("What a student downloads, as it is and compressed with gzip -9:");
for (const file of downloads) {
    const data = fs.readFileSync(path.join(folder, file));
    const gzipped = zlib.gzipSync(data, { level: 9 }).length;
    gzipTotal += gzipped;
    console.log(`  ${file.padEnd(14)} ${kB(data.length)} ${kB(gzipped)}`);
}
console.log(`  ${"in all".padEnd(14)} ${"".padStart(10)} ${kB(gzipTotal)}`);

const server = await serve(folder, { "/minimal.html": minimalPage });
const browser = await launchBrowser("cs-CZ");
try {
    const origin = `http://127.0.0.1:${server.address().port}`;
    const samples = { tarsilo: [], minimal: [] };
    await firstPaint(browser, `${origin}/index.html`);
    await firstPaint(browser, `${origin}/minimal.html`);
    for (let i = 0; i < runs; ++i) {
        samples.tarsilo.push(await firstPaint(browser, `${origin}/index.html`));
        samples.minimal.push(await firstPaint(browser, `${origin}/minimal.html`));
    }
    const program = median(samples.tarsilo.map((s) => s.ms));
    const minimal = median(samples.minimal.map((s) => s.ms));
    const ratio = program / minimal;
    console.log(`First paint after navigation, medians of ${runs} runs each:`);
    console.log(`  tarsilo          ${program.toFixed(1).padStart(7)} ms, WebAssembly memory ${(median(samples.tarsilo.map((s) => s.kb)) / 1024).toFixed(1)} MB`);
    console.log(`  one-label Qt     ${minimal.toFixed(1).padStart(7)} ms, WebAssembly memory ${(median(samples.minimal.map((s) => s.kb)) / 1024).toFixed(1)} MB`);
    console.log(`  ratio ${ratio.toFixed(2)} (goal at most ${maxRatio}): ${ratio <= maxRatio ? "met" : "NOT met"}`);
} finally {
    await browser.close();
    server.close();
}
