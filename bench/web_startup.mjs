// Web start-up benchmark: in headless Chromium, the time from navigation to
// the first paint of the program's main page, against a one-label Qt program
// built the same way and started by the same page and loader; and the size
// of what a student downloads. Each first visit is a fresh browser profile
// with the cache off, from a server on 127.0.0.1; the two programs run
// alternately. A second visit then comes, with the server down, from the
// copy that the page's service worker keeps.
//
// Usage: node web_startup.mjs BENCH-BUILD-FOLDER [runs]

import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { launchBrowser, serve } from "../tests/web/browser.mjs";

const folder = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 15);
const maxRatio = 1.25;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function firstPaint(tab, url) {
    const reported = new Promise((resolve) => tab.on("console", (message) => {
        const match = /^first-paint-ms ([\d.]+) wasm-memory-kb (\d+)/.exec(message.text());
        if (match)
            resolve({ ms: Number(match[1]), kb: Number(match[2]) });
    }));
    await tab.goto(url);
    return Promise.race([reported, new Promise((_, reject) => setTimeout(() => reject(new Error(`${url} reported no first paint`)), 60000))]);
}

// A first visit with nothing kept; then, once the service worker keeps its
// copy, a second visit with the server down.
async function visits(browser, server) {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const profile = await browser.createBrowserContext();
    try {
        const first = await profile.newPage();
        await first.setCacheEnabled(false);
        const firstVisit = await firstPaint(first, url);
        await first.waitForFunction(async () => navigator.serviceWorker.controller !== null && (await caches.keys()).length === 1,
                                    { timeout: 60000, polling: 100 });
        await first.close();
        server.offline = true;
        const secondVisit = await firstPaint(await profile.newPage(), url);
        server.offline = false;
        return { firstVisit, secondVisit };
    } finally {
        await profile.close();
    }
}

const kB = (bytes) => `${(bytes / 1000).toFixed(1).padStart(7)} kB`;

function printSizes(site) {
    console.log("What a student downloads, as it is and compressed with gzip -9:");
    let total = 0;
    let gzipTotal = 0;
    for (const file of fs.readdirSync(site).sort()) {
        const data = fs.readFileSync(path.join(site, file));
        const gzipped = zlib.gzipSync(data, { level: 9 }).length;
        total += data.length;
        gzipTotal += gzipped;
        console.log(`  ${file.padEnd(38)} ${kB(data.length)} ${kB(gzipped)}`);
    }
    console.log(`  ${"in all".padEnd(38)} ${kB(total)} ${kB(gzipTotal)}`);
}

printSizes(path.join(folder, "site"));
const servers = { tarsilo: await serve(path.join(folder, "site")), minimal: await serve(path.join(folder, "site-minimal")) };
const browser = await launchBrowser("cs-CZ");
try {
    const samples = { tarsilo: [], minimal: [] };
    await visits(browser, servers.tarsilo);
    await visits(browser, servers.minimal);
    for (let i = 0; i < runs; ++i) {
        for (const program of ["tarsilo", "minimal"])
            samples[program].push(await visits(browser, servers[program]));
    }
    const ms = (program, visit) => median(samples[program].map((sample) => sample[visit].ms));
    const mb = (program) => (median(samples[program].map((sample) => sample.firstVisit.kb)) / 1024).toFixed(1);
    console.log(`First paint after navigation, medians of ${runs} runs each (first visit; second visit, offline):`);
    console.log(`  tarsilo          ${ms("tarsilo", "firstVisit").toFixed(1).padStart(7)} ms; ${ms("tarsilo", "secondVisit").toFixed(1).padStart(7)} ms, WebAssembly memory ${mb("tarsilo")} MB`);
    console.log(`  one-label Qt     ${ms("minimal", "firstVisit").toFixed(1).padStart(7)} ms; ${ms("minimal", "secondVisit").toFixed(1).padStart(7)} ms, WebAssembly memory ${mb("minimal")} MB`);
    const ratio = ms("tarsilo", "firstVisit") / ms("minimal", "firstVisit");
    console.log(`  ratio of first visits ${ratio.toFixed(2)} (goal at most ${maxRatio}): ${ratio <= maxRatio ? "met" : "NOT met"}`);
} finally {
    await browser.close();
    for (const server of Object.values(servers))
        server.close();
}
