// The web page without a network, served from a sub-folder of a server on
// this computer (a secure context): once the page has run, its service
// worker controls it and keeps one copy, of this version; with the server
// gone a reload starts the drill from the copy. After an update on the
// server the next visit runs the new version, the old copy is dropped, and
// the new one starts without a network too.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { assert, openSite, product, site, siteFile, started, withSite } from "./common.mjs";

const sources = fileURLToPath(new URL("../../src/web/", import.meta.url));
const pictures = fileURLToPath(new URL("../../src/pictures/formulas/", import.meta.url));

// The next version, as the build writes its site: the same module,
// pictures and icons, with a changed view script.
function nextVersion(scratch) {
    const program = path.join(scratch, "web");
    fs.cpSync(sources, program, { recursive: true });
    fs.appendFileSync(path.join(program, "view.js"), "// The next version.\n");
    const icons = path.join(scratch, "icons");
    fs.mkdirSync(icons);
    for (const size of [192, 512])
        fs.copyFileSync(siteFile(new RegExp(`^icon-${size}-.*\\.png$`)), path.join(icons, `icon-${size}.png`));
    const out = path.join(scratch, "site");
    execFileSync(process.execPath, [path.join(program, "make_site.mjs"), "--wasm", siteFile(/^drill-.*\.wasm$/),
                                    "--pictures", pictures, "--fonts", process.env.TARSILO_FONTS ?? "/usr/share/fonts/truetype/freefont",
                                    "--python", process.env.TARSILO_PYTHON ?? "/usr/bin/python3",
                                    "--icons", icons, "--product", product, "--out", out], { stdio: ["ignore", "ignore", "inherit"] });
    return out;
}

const viewScriptOf = (folder) => fs.readdirSync(folder).find((name) => /^view-.*\.js$/.test(name));
const viewScriptOnPage = (tab) =>
    tab.$eval("script[type=module]", (script) => script.getAttribute("src"));

// Until the page's service worker controls it and the browser keeps one
// copy, the one with the view script `script`.
async function waitForCopyWith(tab, script) {
    await tab.waitForFunction(async (name) => {
        const copies = await caches.keys();
        return navigator.serviceWorker.controller !== null && copies.length === 1 &&
            (await (await caches.open(copies[0])).match(name)) !== undefined;
    }, { timeout: 60000, polling: 250 }, script);
    return tab.evaluate(() => caches.keys());
}

// The student comes back to the drill's address (a navigation as from a
// bookmark: a reload might pass the worker by).
async function startsWithoutNetwork(tab, address, server, script) {
    server.offline = true;
    server.refused.length = 0;
    try {
        await tab.goto(address, { waitUntil: "load" });
        await started(tab);
        assert.equal(await viewScriptOnPage(tab), script, "the version that starts without a network");
    } finally {
        server.offline = false;
    }
    assert.ok(server.refused.length > 0, "the browser asked the server, in vain");
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "tarsilo-offline-"));
try {
    const next = nextVersion(scratch);
    const [script, nextScript] = [viewScriptOf(site), viewScriptOf(next)];
    assert.notEqual(nextScript, script, "the next version has another view script");

    await withSite({ language: "cs-CZ", prefix: "/kurz/tarsilo/" }, async (browser, address, server) => {
        const { tab, problems } = await openSite(browser, address);
        assert.equal(await tab.evaluate(() => isSecureContext), true);
        assert.equal(await viewScriptOnPage(tab), script);
        const [copy] = await waitForCopyWith(tab, script);
        await startsWithoutNetwork(tab, address, server, script);
        console.log("ok   offline: with the server gone, a reload starts the drill from the copy");

        server.site = next;
        await tab.reload({ waitUntil: "load" });
        await started(tab);
        assert.equal(await viewScriptOnPage(tab), nextScript, "the version that runs after an update");
        const copies = await waitForCopyWith(tab, nextScript);
        assert.ok(!copies.includes(copy), `the old copy ${copy} is dropped`);
        await startsWithoutNetwork(tab, address, server, nextScript);
        console.log("ok   offline: after an update the new version runs, its copy replaces the old one, " +
                    "and it starts without a network");
        assert.deepEqual(problems, []);
    });
} finally {
    fs.rmSync(scratch, { recursive: true, force: true });
}
