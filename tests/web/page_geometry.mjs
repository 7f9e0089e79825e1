// Where the real pages stand and where their buttons and boxes lie, as the
// build's page_geometry tool reports them in the browser, where it runs as
// the program does: the web tests click the real program there.

import path from "node:path";

import { launchBrowser, serve } from "./browser.mjs";

// The tool's page: Qt's loader starts it and collects what it prints. The
// pages look for the elements of the program's own page.
const toolPage = `<!doctype html>
<div id="screen" style="width: 1024px; height: 768px"></div>
<div id="accessible-layer"></div>
<div id="announcement"></div>
<script src="qtloader.js"></script>
<script src="page_geometry.js"></script>
<script>
  globalThis.printed = [];
  qtLoad({
    print: (text) => globalThis.printed.push(text),
    qt: { containerElements: [document.getElementById("screen")], entryFunction: globalThis.page_geometry_entry },
  });
</script>`;

// Each page by its name: "place" on the browser's page, "size", and its
// controls' rectangles [left, top, width, height] in the page.
export async function pageGeometry(buildFolder) {
    // The tool's page beside the tool and the copy of Qt's loader that the
    // build puts there.
    const server = await serve(path.join(buildFolder, "tests"), { pages: { "/page_geometry.html": toolPage } });
    const browser = await launchBrowser("cs-CZ");
    try {
        const tab = await browser.newPage();
        await tab.goto(`http://127.0.0.1:${server.address().port}/page_geometry.html`);
        await tab.waitForFunction(() => globalThis.printed.length > 0, { timeout: 60000 });
        return JSON.parse(await tab.evaluate(() => globalThis.printed.join("\n")));
    } finally {
        await browser.close();
        server.close();
    }
}

// The middle of a page's control on the browser's page.
export function middle(geometry, page, control) {
    const { place: [pageLeft, pageTop], controls } = geometry[page];
    const [left, top, width, height] = controls[control];
    return [pageLeft + left + Math.floor(width / 2), pageTop + top + Math.floor(height / 2)];
}
