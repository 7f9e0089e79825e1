// What the tests of the web page share: the site served on 127.0.0.1, Debian's
// Chromium, headless, and the drill module of the site itself, run under
// Node, as the authority on what the page must show.

import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { contentTypes } from "./content_types.mjs";
import { launchWebKit } from "./webdriver.mjs";

const require = createRequire(import.meta.url);
const puppeteer = require("puppeteer-core");

export { assert };

// Serves the files of folder `server.site` (at first `root`) below the path
// `prefix`, index.html for the folder, with the content types that a web
// server gives them: a style sheet or a picture of another type the browser
// would refuse. `pages` adds files of the server's own by their address
// (as a course platform's page beside the drill). While `server.offline` is
// set, every connection breaks off unanswered, as when the network is down.
export function serve(root, { prefix = "/", pages = {} } = {}) {
    const send = (response, file, data, address = "") => {
        response.writeHead(200, { "Content-Type": contentTypes[path.extname(file)] ?? "application/octet-stream",
                                  "Content-Length": data.length });
        if (!server.trickle?.test(address)) {
            response.end(data);
            return;
        }
        // A slow line: twelve parts, a quarter of a second apart.
        const part = Math.ceil(data.length / 12);
        const next = (at) => {
            if (at >= data.length)
                return void response.end();
            response.write(data.subarray(at, at + part));
            setTimeout(() => next(at + part), 250);
        };
        next(0);
    };
    const server = http.createServer((request, response) => {
        const address = decodeURIComponent(new URL(request.url, "http://host").pathname);
        if (server.offline) {
            server.refused.push(address);
            request.socket.destroy();
            return;
        }
        server.requests.push(address);
        if (Object.hasOwn(pages, address)) {
            send(response, address, Buffer.from(pages[address]));
            return;
        }
        const folder = server.site;
        const wanted = path.posix.normalize("/" + address.slice(prefix.length)).replace(/\/$/, "/index.html");
        const file = path.join(folder, wanted);
        if (!address.startsWith(prefix) || !file.startsWith(folder + path.sep) ||
            server.missing?.test(address)) {
            response.writeHead(404).end();
            return;
        }
        const gate = server.gates.find((each) => each.pattern.test(address));
        (gate ? gate.opened : Promise.resolve()).then(() => fs.readFile(file, (error, data) => {
            if (error)
                response.writeHead(404).end();
            else
                send(response, file, data, address);
        }));
    });
    server.site = path.resolve(root);
    server.offline = false;
    server.requests = [];
    server.refused = [];
    // Files that are not there, as when a download fails.
    server.missing = null;
    // Files sent slowly, as over a slow line.
    server.trickle = null;
    // Files held back until the test opens their gate.
    server.gates = [];
    server.hold = (pattern) => {
        const gate = { pattern };
        gate.opened = new Promise((resolve) => (gate.open = resolve));
        server.gates.push(gate);
        return gate;
    };
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

export const site = path.resolve(process.argv[2] ?? "build-web/site");

export function siteFile(pattern) {
    const name = fs.readdirSync(site).find((file) => pattern.test(file));
    assert.ok(name, `no file ${pattern} in ${site}`);
    return path.join(site, name);
}

// The view script of the site, which is also the module's interface for Node.
const view = await import(pathToFileURL(siteFile(/^view-.*\.js$/)).href);
const moduleBytes = fs.readFileSync(siteFile(/^drill-.*\.wasm$/));

// A fresh drill, as the site's module starts it.
export const freshDrill = () => view.instantiate(moduleBytes);

export const description = (await freshDrill()).describe();

export const pageNumber = (name) => description.pages.findIndex((page) => page.name === name);

// The changes that the given acts lead to in a drill of their own: the
// same acts as the test makes on the page.
export async function changesOf(acts) {
    const drill = await freshDrill();
    drill.start();
    let all = [];
    for (const act of acts)
        all = all.concat(act(drill) ?? []);
    return all;
}

// The acts that bring exercise `exercise` on screen from the start.
export const launchActs = (exercise) => [
    (drill) => drill.press(0, "Button2"),
    (drill) => drill.setTicked(1, `RadioButton${exercise.number}`, true),
    (drill) => drill.press(1, "Button2"),
];

export const firefox = "/usr/bin/firefox-esr";

// The engine that a test runs in where it names none (web_NAME_firefox).
export const engine = process.env.TARSILO_ENGINE ?? "chromium";

// Debian's Chromium, or with `engine` "firefox" Debian's Firefox, headless,
// or with "webkit" WebKitGTK's MiniBrowser (webdriver.mjs), under the
// language `language`. With `onScreen`, Chromium opens a window on the
// display, whose pages a screen reader reads.
// A window as a student has it: its tree open to screen readers, and a
// profile of its own that does not offer to translate the Czech page.
function onScreenArguments() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tarsilo-chromium-"));
    fs.mkdirSync(path.join(profile, "Default"));
    fs.writeFileSync(path.join(profile, "Default", "Preferences"), JSON.stringify({ translate: { enabled: false } }));
    return ["--force-renderer-accessibility", "--start-maximized", `--user-data-dir=${profile}`];
}

export async function launchBrowser(language, engine = "chromium", { onScreen = false, address = null } = {}) {
    if (engine === "webkit")
        return launchWebKit(language);
    if (engine === "firefox") {
        return puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true,
                                  extraPrefsFirefox: { "intl.accept_languages": language } });
    }
    const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
    return puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: !onScreen,
        defaultViewport: onScreen ? null : undefined,
        args: [`--accept-lang=${language}`, ...(asRoot ? ["--no-sandbox"] : []),
               ...(onScreen ? onScreenArguments() : []), "--enable-unsafe-swiftshader",
               "--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--disable-dev-shm-usage", ...(address ? [address] : [])],
        ignoreDefaultArgs: onScreen ? ["--enable-automation"] : [],
    });
}

// A tab on the served site with every content security policy breach and
// every page error recorded, once the view has started the drill (with
// `loading`, as soon as the page itself has loaded), in a window of the
// pages' size or of `viewport`.
export async function openSite(browser, address, options = {}) {
    const tab = await browser.newPage();
    if (tab.webdriver)
        return openInWebDriver(tab, address, options);
    await tab.setViewport(options.viewport ?? { width: 1040, height: 712, deviceScaleFactor: 1 });
    const problems = [];
    tab.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
    tab.on("console", (message) => {
        if (message.type() === "error")
            problems.push(`console: ${message.text()}`);
    });
    await tab.exposeFunction("reportPolicyViolation", (text) => problems.push(`policy: ${text}`));
    await tab.evaluateOnNewDocument(() => document.addEventListener("securitypolicyviolation", (event) => {
        globalThis.reportPolicyViolation(`${event.effectiveDirective} refused ${event.blockedURI || "inline"}`);
    }, true));
    await tab.goto(address, { waitUntil: "load" });
    if (!options.loading)
        await started(tab);
    return { tab, problems };
}

// WebDriver tells of no page error or policy breach; what a breach would
// take away is looked at instead: the style sheet, the faces, the pictures
// of the page on screen.
async function openInWebDriver(tab, address, options) {
    await tab.goto(address);
    if (!options.loading)
        await started(tab);
    const problems = await tab.evaluate(async () => {
        await document.fonts.ready;
        const found = [];
        if (![...document.styleSheets].some((sheet) => sheet.cssRules.length > 0))
            found.push("no style sheet");
        for (const face of document.fonts)
            if (face.status !== "loaded" && face.status !== "unloaded")
                found.push(`face ${face.family} ${face.weight}: ${face.status}`);
        for (const image of document.querySelectorAll("section.page:not([hidden]) img"))
            if (!image.complete || image.naturalWidth === 0)
                found.push(`picture ${image.getAttribute("src")} not shown`);
        return found;
    });
    return { tab, problems };
}

// Until the module is there, the view queues the student's acts; the page
// tells when it runs.
export async function started(tab) {
    await tab.waitForFunction(() => document.body.dataset.state !== "loading", { timeout: 30000 });
    assert.equal(await tab.evaluate(() => document.body.dataset.state), "running");
}

// What the page shows of control `control` of page `page`.
export async function controlState(tab, page, control) {
    return tab.$eval(`#${page}-${control}`, (element) => ({
        shown: !element.hidden && element.closest("section").hidden === false,
        hidden: element.hidden,
        checked: element.checked,
        text: element.querySelector(".shown")?.textContent ?? element.textContent,
        said: element.querySelector(".said")?.textContent,
    }));
}

export const shownPages = (tab) =>
    tab.$$eval("section.page", (pages) => pages.filter((page) => !page.hidden).map((page) => page.id));

// The program's name, as the site declares it.
export const product = /<meta name="application-name" content="([^"]+)">/
    .exec(fs.readFileSync(path.join(site, "index.html"), "utf8"))[1];

// The document's title while `page` (a page description) is on screen.
export const titleOf = (page) => `${page.spokenName} – ${product}`;

export async function waitForTitle(tab, page) {
    await tab.waitForFunction((wanted) => document.title === wanted, { timeout: 20000 }, titleOf(page));
}

// The button of page `page` that leads back to the main page.
export const homeButton = (page) =>
    description.pages[page].controls.find((control) => control.kind === "Button" &&
                                                      control.caption === "Zpět na hlavní stránku").name;

// Exercise `exercise` brought on screen from the main page by the
// student's acts on the page elements: `press` clicks or taps the element of
// a selector; `target` is the tab or the frame with the drill.
export async function openExercise(target, exercise, press) {
    const [mainPage, list] = description.pages;
    await press(`#${mainPage.name}-Button2`);
    await waitForTitle(target, list);
    await press(`#${list.name}-RadioButton${exercise.number}`);
    await press(`#${list.name}-Button2`);
    await waitForTitle(target, description.pages[exercise.page]);
}

// Exercise `exercise` solved from the main page and checked, then back to
// the main page (openExercise). The right boxes are the drill's own; only a
// solved exercise shows its results.
export async function solveExercise(target, exercise, press) {
    const mainPage = description.pages[0];
    const page = description.pages[exercise.page].name;
    await openExercise(target, exercise, press);
    for (const row of exercise.rows)
        await press(`#${page}-${row.rightBox}`);
    await press(`#${page}-Button3`);
    await target.waitForSelector(`#${page}-${exercise.resultsHeading}`, { visible: true, timeout: 20000 });
    await press(`#${page}-${homeButton(exercise.page)}`);
    await waitForTitle(target, mainPage);
}

// Runs `body` with a served site and a browser, ending both however it goes.
export async function withSite(options, body) {
    const server = await serve(site, { prefix: options.prefix ?? "/", pages: options.pages });
    options.server = server;
    const browser = await launchBrowser(options.language, options.engine ?? engine);
    try {
        const address = `http://127.0.0.1:${server.address().port}${options.prefix ?? "/"}`;
        await body(browser, address, server);
    } finally {
        await browser.close();
        await new Promise((resolve) => server.close(resolve));
    }
}

// Reports each case's outcome and fails the process when any failed.
export async function cases(name, list, run) {
    let failures = 0;
    for (const each of list) {
        const label = typeof each === "string" ? each : each.name;
        try {
            await run(each);
            console.log(`ok   ${name}: ${label}`);
        } catch (error) {
            failures += 1;
            console.log(`FAIL ${name}: ${label}\n${error.stack}`);
        }
    }
    return failures;
}
