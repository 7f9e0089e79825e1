// The web edition without a network, in headless Chromium, served from a
// folder of a server: once the program has run, a reload with the network
// down starts it from the copy that its service worker keeps; after an
// update on the server the next visit runs the new version, the copy of the
// old one is dropped, and the new one starts without a network too.
//
// Usage: node offline.mjs BUILD-FOLDER

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser, serve, waitForPage } from "./browser.mjs";

const folder = path.resolve(process.argv[2]);
const makeSite = fileURLToPath(new URL("../../src/app/web/make_site.mjs", import.meta.url));

// The next version: the same program with a changed loader, as the build
// makes its folder.
function nextVersion(scratch) {
    const page = path.join(scratch, "web-page");
    fs.cpSync(path.join(folder, "web-page"), page, { recursive: true });
    fs.appendFileSync(path.join(page, "loader.js"), "// The next version.\n");
    const site = path.join(scratch, "site");
    execFileSync(process.execPath, [makeSite, site, "tarsilo", page, folder]);
    return site;
}

function loaderNamedIn(site) {
    return /<script src="(loader\.[0-9a-f]+\.js)"/.exec(fs.readFileSync(path.join(site, "index.html"), "utf8"))[1];
}

async function loaderOnPage(tab) {
    return tab.$eval("script[data-program]", (script) => script.getAttribute("src"));
}

// Waits until the page's service worker controls it and the browser keeps
// one copy of the program, the one with that loader.
async function waitForCopyWith(tab, loader) {
    await tab.waitForFunction(async (name) => {
        const copies = await caches.keys();
        return navigator.serviceWorker.controller !== null && copies.length === 1
            && (await (await caches.open(copies[0])).match(name)) !== undefined;
    }, { timeout: 60000, polling: 250 }, loader);
}

async function startsWithoutNetwork(tab, server, loader) {
    server.offline = true;
    await tab.reload();
    await waitForPage(tab, "Form1");
    assert.equal(await loaderOnPage(tab), loader, "the version that starts without a network");
    server.offline = false;
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tarsilo-offline-"));
const current = path.join(folder, "site");
const next = nextVersion(scratch);
const server = await serve(current, { prefix: "/kurz/tarsilo/" });
const browser = await launchBrowser("cs-CZ");
try {
    const tab = await browser.newPage();
    tab.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await tab.goto(`http://127.0.0.1:${server.address().port}/kurz/tarsilo/`);
    await waitForPage(tab, "Form1");
    const loader = loaderNamedIn(current);
    assert.equal(await loaderOnPage(tab), loader);
    await waitForCopyWith(tab, loader);
    await startsWithoutNetwork(tab, server, loader);
    console.log("ok - with the network down, a reload starts the program from the browser's copy");

    server.site = next;
    const nextLoader = loaderNamedIn(next);
    assert.notEqual(nextLoader, loader);
    await tab.reload();
    await waitForPage(tab, "Form1");
    assert.equal(await loaderOnPage(tab), nextLoader, "the version that runs after an update");
    await waitForCopyWith(tab, nextLoader);
    await startsWithoutNetwork(tab, server, nextLoader);
    console.log("ok - after an update the new version runs, its copy replaces the old one, and it starts without a network");
    console.log("passed: the web edition offline and after an update");
} finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
}
