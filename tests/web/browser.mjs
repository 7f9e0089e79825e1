// What the web tests and the web benchmark share: a static web server on
// 127.0.0.1, as any web server serves the web edition, and Debian's
// Chromium, headless.

import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";

// Serves the files of the folder `server.site` (at first `site`) below the
// path `prefix`, a folder's index.html for the folder; `pages` adds pages of
// its own, by path below the prefix. While `server.offline` is set, every
// connection breaks off unanswered, as when the network is down.
export function serve(site, { prefix = "/", pages = {} } = {}) {
    const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                    ".png": "image/png", ".webmanifest": "application/manifest+json" };
    const server = http.createServer((request, response) => {
        if (server.offline) {
            request.socket.destroy();
            return;
        }
        const address = decodeURIComponent(new URL(request.url, "http://host").pathname);
        const wanted = path.posix.normalize("/" + address.slice(prefix.length)).replace(/\/$/, "/index.html");
        const file = path.join(server.site, wanted);
        const send = (error, data) => {
            if (error || !address.startsWith(prefix) || !file.startsWith(server.site)) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
                                      "Content-Length": data.length });
            response.end(data);
        };
        if (wanted in pages)
            send(null, Buffer.from(pages[wanted]));
        else
            fs.readFile(file, send);
    });
    server.site = path.resolve(site);
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// Software WebGL, and none of the browser's own traffic, which this
// machine's closed network refuses.
export async function launchBrowser(language, extraArguments = []) {
    return puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        args: [`--accept-lang=${language}`, "--no-sandbox", "--enable-unsafe-swiftshader", "--disable-gpu",
               "--no-first-run", "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--disable-dev-shm-usage", ...extraArguments],
    });
}

// From here on, every breach of the page's content security policy: as the
// page hears of it, and as Chromium reports it on its console.
export async function recordPolicyViolations(tab) {
    const violations = [];
    const session = await tab.createCDPSession();
    session.on("Log.entryAdded", ({ entry }) => {
        if (/Content Security Policy/i.test(entry.text))
            violations.push(entry.text);
    });
    await session.send("Log.enable");
    await tab.exposeFunction("reportPolicyViolation", (text) => violations.push(text));
    await tab.evaluateOnNewDocument(() => document.addEventListener("securitypolicyviolation", (event) => {
        globalThis.reportPolicyViolation(`${event.effectiveDirective} refused ${event.blockedURI || "an inline part"}: ${event.sample}`);
    }, true));
    return violations;
}

// Waits until the page on screen is the one with `caption` (the document's
// title follows the page on screen); `tab` is a tab or a frame.
export async function waitForPage(tab, caption) {
    await tab.waitForFunction((wanted) => document.title === wanted, { timeout: 60000 }, caption);
}
