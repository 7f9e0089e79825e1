// The site as written: every page and control of the drill's descriptions
// as a page element at its place, with its size, its spoken name and its
// state at the start; the files named by their content, the policy, the
// budget; the SCORM manifest; and the module's refusal of acts on controls a
// page lacks.

import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import { assert, cases, description, freshDrill, openSite, site, withSite } from "./common.mjs";

const tests = [];

tests.push({ name: "files are named by their content, the whole within its budget", run: async () => {
    let compressed = 0;
    for (const file of fs.readdirSync(site)) {
        const data = fs.readFileSync(path.join(site, file));
        compressed += zlib.gzipSync(data, { level: 9 }).length;
        // The page and the service worker keep their names; they name the rest.
        if (file === "index.html" || file === "sw.js")
            continue;
        const hash = /-([0-9a-f]{12})\.\w+$/.exec(file)?.[1];
        assert.equal(hash, crypto.createHash("sha256").update(data).digest("hex").slice(0, 12), file);
    }
    assert.ok(compressed < 300 * 1024, `${compressed} bytes compressed`);
} });

tests.push({ name: "the SCORM manifest names every file of the site and itself not", run: async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tarsilo-manifest-"));
    try {
        fs.cpSync(site, folder, { recursive: true });
        // As the packing script makes it: the output file is there first.
        fs.writeFileSync(path.join(folder, "imsmanifest.xml"), "");
        const manifest = execFileSync(process.execPath, [new URL("../../src/web/scorm_manifest.mjs", import.meta.url).pathname,
                                                         folder, "1.0"]).toString();
        const named = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((match) => match[1]);
        assert.deepEqual(named, fs.readdirSync(site).sort());
        assert.match(manifest, /adlcp:scormtype="sco" href="index.html"/);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
} });

tests.push({ name: "the module refuses acts on what a page lacks", run: async () => {
    const drill = await freshDrill();
    drill.start();
    for (const [page, control] of [[0, "Button9"], [0, ""], [8, "Button1"], [-1, "Button1"], [1, "Label999"]]) {
        assert.deepEqual(drill.press(page, control), [], `press ${page} ${control}`);
        assert.deepEqual(drill.setTicked(page, control, true), [], `tick ${page} ${control}`);
    }
    assert.throws(() => drill.press(0, "x".repeat(1000)), RangeError);
    // And still answers what it should.
    assert.equal(drill.press(0, "Button2").find((change) => change.kind === "ShowPage").page, 1);
} });

tests.push({ name: "the content security policy", run: async () => {
    const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
    const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html)?.[1];
    assert.ok(policy);
    const directives = Object.fromEntries(policy.split(";").map((part) => part.trim().split(/\s+/))
        .map(([name, ...values]) => [name, values.join(" ")]));
    assert.deepEqual(directives, {
        "default-src": "'self'", "script-src": "'self' 'wasm-unsafe-eval'", "object-src": "'none'",
        "base-uri": "'none'", "form-action": "'none'",
    });
    assert.doesNotMatch(html, /\sstyle=|<style|<script>(?!<\/script>)/, "nothing inline");
} });

// What the page shows of each control at the start, measured in the
// browser with every page laid out at once.
async function measured(tab) {
    return tab.evaluate(() => {
        const pages = {};
        for (const section of document.querySelectorAll("section.page")) {
            const wasHidden = section.hidden;
            section.hidden = false;
            const controls = {};
            for (const element of section.querySelectorAll(":scope > [data-control]")) {
                const hidden = element.hidden;
                element.hidden = false;
                const box = element.getBoundingClientRect(), page = section.getBoundingClientRect();
                controls[element.dataset.control] = {
                    tag: element.tagName.toLowerCase(), type: element.type ?? null, hidden,
                    left: box.left - page.left, top: box.top - page.top, width: box.width, height: box.height,
                    label: element.getAttribute("aria-label"), ariaHidden: element.getAttribute("aria-hidden"),
                    description: element.getAttribute("aria-describedby") &&
                        document.getElementById(element.getAttribute("aria-describedby")).textContent,
                    text: element.tagName === "TEXTAREA" ? element.value
                        : (element.querySelector(".shown") ?? element).textContent,
                    said: element.querySelector(".said")?.textContent ?? null,
                    image: element.querySelector("img") && { alt: element.querySelector("img").alt,
                        width: element.querySelector("img").naturalWidth },
                };
                element.hidden = hidden;
            }
            pages[section.id] = { hidden: wasHidden, tabOrder: section.dataset.tabOrder,
                                  label: document.getElementById(section.getAttribute("aria-labelledby"))?.textContent,
                                  heading: document.getElementById(section.getAttribute("aria-labelledby"))
                                      ?.matches("h1, [role=heading][aria-level='1']"), controls };
            section.hidden = wasHidden;
        }
        return pages;
    });
}

const elementOf = { Label: ["span", null], Button: ["button", "button"], CheckBox: ["input", "checkbox"],
                    RadioButton: ["input", "radio"], Memo: ["textarea", "textarea"], Picture: ["div", null],
                    Announcement: ["div", null] };

tests.push({ name: "every page and control as an element", run: async () => {
    await withSite({ language: "cs-CZ" }, async (browser, address) => {
        const { tab, problems } = await openSite(browser, address);
        const pages = await measured(tab);
        const pictures = Object.fromEntries(description.pictures.map((picture) => [picture.name, picture]));
        for (const [index, page] of description.pages.entries()) {
            const shown = pages[page.name];
            assert.ok(shown, page.name);
            assert.equal(shown.hidden, index !== 0, `${page.name} on screen at the start`);
            assert.equal(shown.tabOrder, page.tabOrder.join(" "));
            // Named by its heading, which says the page's name.
            assert.equal(shown.label, page.spokenName);
            assert.equal(shown.heading, true, `${page.name}: named by its heading`);
            assert.deepEqual(Object.keys(shown.controls), page.controls.map((control) => control.name),
                             `${page.name}: the controls in reading order`);
            for (const control of page.controls) {
                const element = shown.controls[control.name];
                const where = `${page.name}-${control.name}`;
                assert.deepEqual([element.tag, element.type], elementOf[control.kind], where);
                if (control.kind !== "Announcement")
                    assert.equal(element.hidden, !control.shownAtStart, `${where} shown at the start`);
                assert.equal(element.ariaHidden, control.decorative ? "true" : null, `${where} decorative`);
                const { left, top, width, height } = control.rect;
                if (control.kind !== "Announcement")
                    assert.equal(element.left, left, `${where} left`);
                if (["Button", "Memo", "Picture"].includes(control.kind))
                    assert.deepEqual([element.top, element.width, element.height], [top, width, height], where);
                if (control.kind === "Label") {
                    assert.equal(element.top, top, `${where} top`);
                    assert.ok(element.height >= height, `${where} height`);
                    assert.equal(element.text, control.caption, where);
                    assert.equal(element.said, control.spokenName || (control.clearsCaption ? "" : null), where);
                }
                if (["CheckBox", "RadioButton"].includes(control.kind)) {
                    // The indicator in the middle of the control's height.
                    assert.ok(Math.abs(element.top + element.height / 2 - (top + height / 2)) <= 1, `${where} top`);
                    assert.ok(element.left + element.width <= left + width, `${where} width`);
                }
                if (["Button", "CheckBox", "RadioButton", "Memo"].includes(control.kind))
                    assert.equal(element.label, control.spokenName || null, `${where} spoken name`);
                if (control.spokenDescription)
                    assert.equal(element.description, control.spokenDescription, `${where} description`);
                if (control.kind === "Memo")
                    assert.equal(element.text, control.lines.join("\n"), where);
                if (control.kind === "Button")
                    assert.equal(element.text, control.caption, where);
                if (control.kind === "Picture") {
                    assert.ok(element.image.width > 0, `${where} picture loaded`);
                    assert.equal(element.image.alt, control.decorative ? "" : pictures[control.caption].spoken);
                }
            }
        }
        assert.deepEqual(problems, []);
    });
} });

const failures = await cases("page elements", tests, (test) => test.run());
process.exitCode = failures ? 1 : 0;
