// What the web tests and the web benchmark share: a static web server on
// 127.0.0.1, as any web server serves the web edition, and Debian's
// Chromium, headless.

import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";

// Serves the files of `root`; `pages` adds pages of its own, by path.
export function serve(root, pages = {}) {
    const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm" };
    const server = http.createServer((request, response) => {
        const wanted = path.normalize(decodeURIComponent(new URL(request.url, "http://host").pathname));
        const file = path.join(root, wanted);
        const send = (error, data) => {
            if (error || !file.startsWith(root)) {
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
