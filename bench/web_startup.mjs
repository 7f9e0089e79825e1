// The web edition under a phone's limits, against the plain HTML of its main
// page: the main page painted on a first and a second visit over a slow and
// a faster line, a tap until the next page is drawn, every byte of a first
// visit, and the page's memory after an exercise is solved. Every figure is
// a median of runs that alternate the two sites, each first visit in a fresh
// browser profile; the reference is measured in the same run.
//
// The plain page is the site's own main page with nothing of the program:
// the other pages' markup and every script taken out, the same style sheet,
// fonts and logo.
//
// Usage: node web_startup.mjs SITE-FOLDER [runs]

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import { description, launchBrowser } from "../tests/web/common.mjs";
import { serve } from "./site_server.mjs";

const site = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 5);

const lines = {
    slow: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
    faster: { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 },
};
const budgets = { firstVisit: { slow: 3, faster: 2 }, secondVisit: 2, tapMs: 100, compressedKb: 300 };

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function plainPage(folder) {
    const plain = fs.mkdtempSync(path.join(os.tmpdir(), "tarsilo-plain-"));
    for (const file of fs.readdirSync(folder))
        fs.copyFileSync(path.join(folder, file), path.join(plain, file));
    const page = fs.readFileSync(path.join(folder, "index.html"), "utf8")
        .replace(/<script\b[^>]*>[^]*?<\/script>\n?/g, "")
        .replace(/<section id="Form[2-8]"[^]*?<\/section>\n?/g, "");
    fs.writeFileSync(path.join(plain, "index.html"), page);
    return plain;
}

// When the main page stands whole on the screen: its fonts and pictures in,
// and a frame drawn with them.
function paintedProbe() {
    globalThis.painted = new Promise((resolve) => addEventListener("DOMContentLoaded", async () => {
        await document.fonts.ready;
        await Promise.all([...document.images].filter((image) => !image.closest("[hidden]")).map((image) => image.decode().catch(() => {})));
        requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
    }));
}

async function tab(profile, line) {
    const page = await profile.newPage();
    await page.setViewport({ width: 1040, height: 712 });
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", lines[line]);
    await page.evaluateOnNewDocument(paintedProbe);
    return { page, session };
}

// From a tap on "Příklady k procvičení" to the frame that shows the list, as
// the browser's event timing counts an interaction: the input's delay, its
// handlers and the next frame presented.
async function tapToList(page) {
    await page.waitForFunction(() => document.body.dataset.state === "running", { timeout: 60000 });
    await page.evaluate(() => {
        globalThis.interactions = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                if (entry.interactionId)
                    globalThis.interactions.push(entry.duration);
            }
        }).observe({ type: "event", durationThreshold: 16, buffered: true });
    });
    const box = await page.$eval("#Form1-Button2", (button) => {
        const { x, y, width, height } = button.getBoundingClientRect();
        return { x: x + width / 2, y: y + height / 2 };
    });
    await page.touchscreen.tap(box.x, box.y);
    await page.waitForFunction(() => !document.getElementById("Form2").hidden);
    // Entries come once the frame is presented; durations under 16 ms are
    // not reported, and count as 16.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
    return page.evaluate(() => Math.max(16, ...globalThis.interactions));
}

async function visit(browser, server, line, program) {
    const address = `http://127.0.0.1:${server.address().port}/`;
    const profile = await browser.createBrowserContext();
    try {
        const first = await tab(profile, line);
        await first.page.goto(address);
        const firstVisit = await first.page.evaluate(() => globalThis.painted);
        const tap = program ? await tapToList(first.page) : null;
        await first.page.close();
        const second = await tab(profile, line);
        await second.page.goto(address);
        const secondVisit = await second.page.evaluate(() => globalThis.painted);
        await second.page.close();
        return { firstVisit, secondVisit, tap };
    } finally {
        await profile.close();
    }
}

const kB = (bytes) => `${(bytes / 1000).toFixed(1).padStart(7)} kB`;

function sizes(folder) {
    let raw = 0;
    let gzipped = 0;
    for (const file of fs.readdirSync(folder).sort()) {
        const data = fs.readFileSync(path.join(folder, file));
        const packed = /\.(woff2|png)$/.test(file) ? data.length : zlib.gzipSync(data, { level: 9 }).length;
        raw += data.length;
        gzipped += packed;
        console.log(`  ${file.padEnd(40)} ${kB(data.length)} ${kB(packed)}`);
    }
    console.log(`  ${"in all".padEnd(40)} ${kB(raw)} ${kB(gzipped)}`);
    return { raw, gzipped };
}

// Exercise 1 solved by the right boxes that the site's own module names.
async function solveFirstExercise(page) {
    const [mainPage, list] = description.pages;
    const exercise = description.exercises[0];
    const exercisePage = description.pages[exercise.page].name;
    await page.waitForFunction(() => document.body.dataset.state === "running");
    await page.click(`#${mainPage.name}-Button2`);
    await page.click(`#${list.name}-RadioButton${exercise.number}`);
    await page.click(`#${list.name}-Button2`);
    for (const row of exercise.rows)
        await page.click(`#${exercisePage}-${row.rightBox}`);
    await page.click(`#${exercisePage}-Button3`);
    await page.waitForSelector(`#${exercisePage}-${exercise.resultsHeading}:not([hidden])`);
}

// The JavaScript heap and the page's nodes once exercise 1 is solved.
async function memoryAfterSolving(browser, server, program) {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    if (program)
        await solveFirstExercise(page);
    const session = await page.createCDPSession();
    await session.send("HeapProfiler.collectGarbage");
    const { usedSize } = await session.send("Runtime.getHeapUsage");
    const { nodes } = await session.send("Memory.getDOMCounters");
    await page.close();
    return { heapKb: usedSize / 1000, nodes };
}

// The largest resident memory of WebKit's web processes below process
// `ancestor`, in kB.
function webProcessResidentKb(ancestor) {
    const parents = new Map();
    for (const entry of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
            const [, name, rest] = /^\d+ \((.*)\) (.*)$/s.exec(stat);
            parents.set(Number(entry), { name, parent: Number(rest.split(" ")[1]) });
        } catch {
            // A process that ended meanwhile.
        }
    }
    const below = (pid) => {
        for (let at = parents.get(pid)?.parent; at; at = parents.get(at)?.parent) {
            if (at === ancestor)
                return true;
        }
        return false;
    };
    let largest = 0;
    for (const [pid, { name }] of parents) {
        if (!name.startsWith("WebKitWebProces") || !below(pid))
            continue;
        const resident = /VmRSS:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"));
        largest = Math.max(largest, Number(resident?.[1] ?? 0));
    }
    return largest;
}

// The web process of WebKitGTK's MiniBrowser once exercise 1 is solved (the
// plain page as it is), a second after.
async function webKitMemory(server, program) {
    const browser = await launchBrowser("cs-CZ", "webkit");
    try {
        const page = await browser.newPage();
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        if (program)
            await solveFirstExercise(page);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        return webProcessResidentKb(browser.pid);
    } finally {
        await browser.close();
    }
}

const plain = plainPage(site);
console.log(`The site (${site}), as it is and compressed (gzip -9; fonts and pictures as they are):`);
const bytes = sizes(site);
const servers = { program: await serve(site), plain: await serve(plain) };
const browser = await launchBrowser("cs-CZ");
try {
    const samples = {};
    for (const line of Object.keys(lines)) {
        samples[line] = { program: [], plain: [] };
        for (let i = 0; i < runs; ++i) {
            for (const which of i % 2 ? ["plain", "program"] : ["program", "plain"])
                samples[line][which].push(await visit(browser, servers[which], line, which === "program"));
        }
    }
    const verdict = (met) => (met ? "met" : "NOT met");
    console.log(`\nMedians of ${runs} runs each, CPU slowed 4 times (${new Date().toISOString().slice(0, 10)}):`);
    for (const [line, { program, plain: reference }] of Object.entries(samples)) {
        for (const visitKind of ["firstVisit", "secondVisit"]) {
            const ours = median(program.map((sample) => sample[visitKind]));
            const theirs = median(reference.map((sample) => sample[visitKind]));
            const goal = visitKind === "firstVisit" ? budgets.firstVisit[line] : budgets.secondVisit;
            const ratio = ours / theirs;
            console.log(`  ${line.padEnd(6)} ${visitKind === "firstVisit" ? "first visit " : "second visit"}: ` +
                        `main page painted ${ours.toFixed(0).padStart(5)} ms, plain page ${theirs.toFixed(0).padStart(5)} ms, ` +
                        `ratio ${ratio.toFixed(2)} (at most ${goal}): ${verdict(ratio <= goal)}`);
        }
        const tap = median(program.map((sample) => sample.tap));
        console.log(`  ${line.padEnd(6)} a tap until the list is drawn: ${tap.toFixed(1)} ms (at most ${budgets.tapMs}): ${verdict(tap <= budgets.tapMs)}`);
    }
    console.log(`  bytes of a first visit: ${kB(bytes.gzipped)} compressed, ${kB(bytes.raw)} as a server that does not compress sends them ` +
                `(at most ${budgets.compressedKb} kB compressed): ${verdict(bytes.gzipped <= budgets.compressedKb * 1000)}`);
    const ours = await memoryAfterSolving(browser, servers.program, true);
    const theirs = await memoryAfterSolving(browser, servers.plain, false);
    console.log(`  memory after exercise 1 is solved: JavaScript heap ${ours.heapKb.toFixed(0)} kB, ${ours.nodes} nodes; ` +
                `the plain page ${theirs.heapKb.toFixed(0)} kB, ${theirs.nodes} nodes`);
    const [ourProcess, theirProcess] = [await webKitMemory(servers.program, true), await webKitMemory(servers.plain, false)];
    console.log(`  WebKitGTK's web process, resident, exercise 1 solved: ${(ourProcess / 1000).toFixed(0)} MB; ` +
                `the plain page ${(theirProcess / 1000).toFixed(0)} MB`);
} finally {
    await browser.close();
    for (const server of Object.values(servers))
        server.close();
    fs.rmSync(plain, { recursive: true, force: true });
}
