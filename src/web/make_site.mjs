// Writes the web edition's site from the drill module: one index.html with
// all eight pages as page elements, the main page on screen, so that it is
// painted before any WebAssembly has loaded; the style sheet with every
// control's place, size and colours; the pictures, the two faces cut down to
// the characters the pages use, the view script and the module. Every file
// but index.html is named by its content's hash, so that it can be cached
// for good. Beside them the files that keep their names and refer to those:
// the service worker that keeps the copy for use offline, and the web app
// manifest.
//
// node make_site.mjs --wasm drill.wasm --pictures DIR --fonts DIR --icons DIR --product NAME --out DIR

import crypto from "node:crypto";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { instantiate } from "./view.js";

const here = path.dirname(fileURLToPath(import.meta.url));
const options = Object.fromEntries(process.argv.slice(2).reduce((pairs, word, i, words) =>
    word.startsWith("--") ? [...pairs, [word.slice(2), words[i + 1]]] : pairs, []));
for (const needed of ["wasm", "pictures", "fonts", "icons", "product", "out"]) {
    if (!options[needed])
        throw new Error(`make_site: --${needed} is missing`);
}
const python = options.python ?? "/usr/bin/python3";

const out = path.resolve(options.out);
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

// Writes `data` as `stem-HASH.ext` and answers its name.
function hashed(stem, extension, data) {
    const hash = crypto.createHash("sha256").update(data).digest("hex").slice(0, 12);
    const name = `${stem}-${hash}${extension}`;
    fs.writeFileSync(path.join(out, name), data);
    return name;
}

const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
const css = ([r, g, b]) => `rgb(${r},${g},${b})`;

const wasmBytes = fs.readFileSync(options.wasm);
const drill = await instantiate(wasmBytes);
const set = drill.describe();

// The system's colours, as the desktop's default palette has them.
const systemColours = { WindowText: "#000000", HighlightedText: "#ffffff", WindowBackground: "#ffffff" };
const colourOf = (name) => (set.colours[name] ? css(set.colours[name]) : systemColours[name]);

// The focus at the start, and the texts that the check writes, from the
// drill itself: the first to put the focus where the start puts it before
// the module is there, the second for the characters the faces must have.
const startFocus = drill.start().find((change) => change.kind === "ShowPage");
const writtenTexts = [];
for (const separator of [",", "."]) {
    for (const exercise of set.exercises) {
        const act = await instantiate(wasmBytes);
        act.start();
        act.press(0, "Button2");
        act.setTicked(1, `RadioButton${exercise.number}`, true);
        act.press(1, "Button2");
        for (const row of exercise.rows)
            act.setTicked(exercise.page, row.rightBox, true);
        act.setDecimalSeparator(separator);
        for (const change of act.press(exercise.page, "Button3"))
            writtenTexts.push(change.text);
    }
}

// The view's own words: what it says when the program has ended, while it
// loads, when it could not be downloaded, and when a course platform does
// not take the record of the work.
const words = {
    ended: "Program byl ukončen.",
    again: "Spustit znovu",
    loading: "Načítání programu…",
    failed: "Program se nepodařilo stáhnout. Zkontrolujte připojení k síti a zkuste to znovu.",
    unrecorded: "Výsledky se nedaří zaznamenat do kurzu, práce v programu se neukládá.",
};

// ---- Faces ------------------------------------------------------------------

const shownTexts = [...writtenTexts, ...Object.values(words)];
for (const page of set.pages) {
    for (const control of page.controls)
        shownTexts.push(control.caption, ...control.lines);
}
const characters = [...new Set([...shownTexts.join("") + "0123456789 "])].filter((c) => c >= " ").sort().join("");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tarsilo-site-"));
const characterFile = path.join(work, "characters.txt");
fs.writeFileSync(characterFile, characters);
const faces = {};
for (const [weight, file] of [["normal", "FreeSans.ttf"], ["bold", "FreeSansBold.ttf"]]) {
    const cut = path.join(work, `${weight}.woff2`);
    // The math table of a newer FreeSans keeps glyphs that the cut leaves
    // out, and Firefox then refuses it; the pages set no math in the face.
    execFileSync(python, ["-m", "fontTools.subset", path.join(options.fonts, file), `--text-file=${characterFile}`,
                          "--flavor=woff2", "--layout-features=kern", "--no-hinting", "--drop-tables+=FFTM,MATH", `--output-file=${cut}`]);
    faces[weight] = hashed(path.basename(file, ".ttf"), ".woff2", fs.readFileSync(cut));
}
// The face's own measures: the average character width (a tab stop is
// every eight of them, as on the desktop's labels) and the ascent, which
// the desktop rounds up to whole pixels for the baseline of a label.
const metrics = JSON.parse(execFileSync(python, ["-c",
    "import json,sys\nfrom fontTools.ttLib import TTFont\nfont=TTFont(sys.argv[1])\n" +
    "print(json.dumps({'average': font['OS/2'].xAvgCharWidth, 'ascent': font['hhea'].ascent," +
    " 'descent': -font['hhea'].descent, 'units': font['head'].unitsPerEm," +
    " 'typoAscent': font['OS/2'].sTypoAscender, 'typoDescent': -font['OS/2'].sTypoDescender," +
    " 'typoGap': font['OS/2'].sTypoLineGap}))",
    path.join(options.fonts, "FreeSans.ttf")]).toString());
const tabStop = (pixelSize) => 8 * Math.round(pixelSize * metrics.average / metrics.units);
const ascent = (pixelSize) => pixelSize * metrics.ascent / metrics.units;
// A statement box sets its lines as the desktop's text edit does: the
// line spacing and the first baseline from the face's typographic
// measures, each rounded up, below a margin of two pixels.
function memoLines(pixelSize) {
    const em = (units) => pixelSize * units / metrics.units;
    const spacing = Math.ceil(em(metrics.typoAscent + metrics.typoDescent + metrics.typoGap));
    const cssBaseline = (spacing - em(metrics.ascent + metrics.descent)) / 2 + em(metrics.ascent);
    const padding = 2 + Math.ceil(em(metrics.typoAscent)) - cssBaseline;
    return { "line-height": px(spacing), "padding-top": px(Math.round(padding * 100) / 100) };
}
const baselineDrop = (pixelSize) => Math.round((Math.ceil(ascent(pixelSize)) - ascent(pixelSize)) * 100) / 100;
fs.rmSync(work, { recursive: true, force: true });

// ---- Pictures ---------------------------------------------------------------

const pictureFacts = Object.fromEntries(set.pictures.map((picture) => [picture.name, picture]));
const pictureFiles = {};
function pictureFile(name) {
    if (!pictureFiles[name]) {
        let svg = fs.readFileSync(path.join(options.pictures, `${name}.svg`), "utf8");
        const size = (attribute) => Number(new RegExp(`<svg[^>]*\\s${attribute}="([\\d.]+)`).exec(svg)[1]);
        // Formulas and symbols are outlines set on their ground with no
        // shades between, as the desktop draws them; the logo keeps its own.
        if (pictureFacts[name].kind !== "Logo")
            svg = svg.replace(/^<svg /, '<svg shape-rendering="crispEdges" ');
        pictureFiles[name] = { file: hashed(name, ".svg", svg), width: size("width"), height: size("height") };
    }
    return pictureFiles[name];
}

// ---- Pages ------------------------------------------------------------------

const rules = [];
const px = (value) => `${value}px`;

function place(id, declarations) {
    rules.push(`#${id}{${Object.entries(declarations).map(([key, value]) => `${key}:${value}`).join(";")}}`);
}

// `onScreen`: whether the control's page is on screen at the start.
function controlHtml(page, control, onScreen) {
    const id = `${page.name}-${control.name}`;
    const { left, top, width, height } = control.rect;
    const attributes = [`id="${id}"`, `data-control="${control.name}"`];
    const extra = [];
    if (!control.shownAtStart && control.kind !== "Announcement")
        attributes.push("hidden");
    if (control.decorative)
        attributes.push('aria-hidden="true"');
    const named = () => {
        if (control.spokenName)
            attributes.push(`aria-label="${escapeHtml(control.spokenName)}"`);
        if (control.spokenDescription) {
            attributes.push(`aria-describedby="${id}-d"`);
            extra.push(`<span id="${id}-d" class="sr" aria-hidden="true">${escapeHtml(control.spokenDescription)}</span>`);
        }
    };
    const font = { "font-size": px(control.font.pixelSize), "font-weight": control.font.bold ? "bold" : "normal" };
    const classes = [];
    if (control.passesClicks)
        classes.push("pass");
    const classAttribute = (more) => (more.length + classes.length ? `class="${[...more, ...classes].join(" ")}"` : "");
    switch (control.kind) {
    case "Label": {
        place(id, { left: px(left), top: px(top), "min-height": px(height), ...font, color: colourOf(control.colour),
                    "padding-top": px(baselineDrop(control.font.pixelSize)),
                    "tab-size": px(tabStop(control.font.pixelSize)) });
        if (control.clearsCaption)
            attributes.push(`data-clears="${page.name}-${control.clearsCaption}"`, `data-left="${left}"`);
        const said = control.spokenName || control.clearsCaption;
        const shown = `<span class="shown"${said ? ' aria-hidden="true"' : ""}>${escapeHtml(control.caption)}</span>`;
        const spoken = said ? `<span class="said">${escapeHtml(control.spokenName)}</span>` : "";
        return `<span ${classAttribute(["label"])} ${attributes.join(" ")}>${shown}${spoken}</span>`;
    }
    case "Button":
        place(id, { left: px(left), top: px(top), width: px(width), height: px(height) });
        named();
        return `<button type="button" ${classAttribute([])} ${attributes.join(" ")}>${escapeHtml(control.caption)}</button>${extra.join("")}`;
    case "CheckBox":
    case "RadioButton": {
        // The indicator stands at the left of the control, in its middle.
        const box = 14;
        place(id, { left: px(left), top: px(top + Math.floor((height - box) / 2)) });
        named();
        const type = control.kind === "CheckBox" ? "checkbox" : "radio";
        const group = type === "radio" ? ` name="${page.name}-choice"` : "";
        return `<input type="${type}"${group} ${classAttribute([])} ${attributes.join(" ")}>${extra.join("")}`;
    }
    case "Memo":
        place(id, { left: px(left), top: px(top), width: px(width), height: px(height), ...font,
                    ...memoLines(control.font.pixelSize) });
        named();
        return `<textarea spellcheck="false" ${classAttribute([])} ${attributes.join(" ")}>${escapeHtml(control.lines.join("\n"))}</textarea>${extra.join("")}`;
    case "Picture": {
        const picture = pictureFile(control.caption);
        const facts = pictureFacts[control.caption];
        place(id, { left: px(left), top: px(top), width: px(width), height: px(height), background: css(facts.ground) });
        const alt = control.decorative ? "" : escapeHtml(facts.spoken);
        // Each picture is a document of its own to the browser: those of the
        // pages not on screen wait until the main page is painted (view.js).
        const later = onScreen ? "" : ' loading="lazy"';
        return `<div ${classAttribute(["picture"])} ${attributes.join(" ")}><img src="${picture.file}" width="${picture.width}" height="${picture.height}" alt="${alt}"${later}></div>`;
    }
    case "Announcement":
        // Each announcement replaces the last one whole, so the text put in
        // is the message: Orca reads a region kept atomic from its tree, in
        // which the new text may not stand yet when it looks.
        return `<div ${classAttribute(["sr"])} role="status" aria-atomic="false" ${attributes.join(" ")}></div>`;
    default:
        throw new Error(`make_site: no element for ${control.kind}`);
    }
}

// A control's element with `attributes` more in its opening tag.
const withAttributes = (html, attributes) => html.replace(/^<(\w+) /, `<$1 ${attributes} `);

const exerciseOn = Object.fromEntries(set.exercises.map((exercise) => [exercise.page, exercise]));
// A document's title says the page and the program.
const titleOf = (page) => `${page.spokenName} – ${options.product}`;
const pagesHtml = set.pages.map((page, index) => {
    place(page.name, { left: px(page.window.left), top: px(page.window.top), width: px(page.client.width),
                       height: px(page.client.height), background: css(set.colours.Teal) });
    const shown = startFocus.page === index;
    // The page's name is its heading: the label that shows it where there
    // is one, else a heading for screen readers alone. It names the page's
    // region too, so it is heard once, as the page comes.
    const title = page.controls.find((control) => control.kind === "Label" && control.caption === page.spokenName);
    const titleId = `${page.name}-${title ? title.name : "title"}`;
    const controls = page.controls.map((control) => {
        let html = controlHtml(page, control, shown);
        if (control === title)
            html = withAttributes(html, 'role="heading" aria-level="1"');
        // A right check takes the focus to the results' heading, where a
        // second Enter does nothing.
        if (control.name === exerciseOn[index]?.resultsHeading)
            html = withAttributes(html, 'role="heading" aria-level="2" tabindex="-1"');
        return shown && control.name === startFocus.control ? withAttributes(html, "autofocus") : html;
    });
    if (!title)
        controls.unshift(`<h1 id="${titleId}" class="sr">${escapeHtml(page.spokenName)}</h1>`);
    return `<section id="${page.name}" class="page" aria-labelledby="${titleId}" data-title="${escapeHtml(titleOf(page))}"` +
           ` data-tab-order="${page.tabOrder.join(" ")}"` +
           (index in exerciseOn ? ` data-exercise="${exerciseOn[index].number}"` +
                                  ` data-results="${exerciseOn[index].resultsHeading}"` : "") + `${shown ? "" : " hidden"}>\n${controls.join("\n")}\n</section>`;
});

// ---- Files ------------------------------------------------------------------

const checkMark = hashed("check", ".svg", fs.readFileSync(path.join(here, "check.svg")));
const faceRules = Object.entries(faces).map(([weight, file]) =>
    `@font-face{font-family:FreeSans;font-weight:${weight};font-display:block;src:url(${file}) format("woff2");` +
    `ascent-override:${100 * metrics.ascent / metrics.units}%;descent-override:${100 * metrics.descent / metrics.units}%;` +
    `line-gap-override:0%}`);
const style = hashed("style", ".css", [...faceRules, `:root{--check-mark:url(${checkMark})}`,
                                       fs.readFileSync(path.join(here, "page.css"), "utf8"), ...rules].join("\n") + "\n");
const script = hashed("view", ".js", fs.readFileSync(path.join(here, "view.js")));
const course = hashed("course", ".js", fs.readFileSync(path.join(here, "course.js")));
const module = hashed("drill", ".wasm", wasmBytes);
const icon = hashed("icon", ".svg", fs.readFileSync(path.join(options.pictures, "AppIcon.svg")));
const homeIcons = [192, 512].map((size) =>
    [size, hashed(`icon-${size}`, ".png", fs.readFileSync(path.join(options.icons, `icon-${size}.png`)))]);
const startPage = set.pages[startFocus.page];
const manifest = hashed("manifest", ".webmanifest", JSON.stringify({
    name: options.product,
    short_name: "Tarsilo",
    lang: "cs",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: "#2b2b2b",
    theme_color: css(set.colours.Teal),
    icons: homeIcons.map(([size, src]) => ({ src, sizes: `${size}x${size}`, type: "image/png" })),
}, null, 2) + "\n");

// The page's own files and nothing else; WebAssembly compiled from them.
const policy = ["default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "object-src 'none'", "base-uri 'none'",
                "form-action 'none'"].join("; ");
const message = (id, text, again, extra = "", more = "") =>
    `<div id="${id}" class="message" ${extra} hidden><p>${escapeHtml(text)}</p>${more}` +
    (again ? `<button type="button" class="again">${escapeHtml(words.again)}</button>` : "") + `</div>`;

// Both scripts wait until the page is parsed, in this order: the pages are
// painted without them, and the view finds the course's report in place.
const html = `<!DOCTYPE html>
<html lang="cs">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${policy}">
<meta name="viewport" content="width=1040">
<title>${escapeHtml(titleOf(startPage))}</title>
<meta name="application-name" content="${escapeHtml(options.product)}">
<link rel="icon" href="${icon}" type="image/svg+xml">
<link rel="manifest" href="${manifest}">
<link rel="stylesheet" href="${style}">
${Object.values(faces).map((file) => `<link rel="preload" href="${file}" as="font" type="font/woff2" crossorigin>`).join("\n")}
<script defer src="${course}"></script>
<script type="module" src="${script}"></script>
</head>
<body data-module="${module}" data-state="loading">
<main id="screen">
${pagesHtml.join("\n")}
${message("ended", words.ended, true)}
${message("failed", words.failed, true, 'role="alert"')}
${message("loading", words.loading, false, 'role="status"', "<progress></progress>")}
<p id="unrecorded" class="note" role="alert" hidden>${escapeHtml(words.unrecorded)}</p>
</main>
</body>
</html>
`;
fs.writeFileSync(path.join(out, "index.html"), html);

// The service worker keeps exactly these files; a new version names other
// files, hence comes with another worker, which replaces this one and its
// copy.
const files = ["index.html", ...fs.readdirSync(out).filter((name) => name !== "index.html").sort()];
const version = crypto.createHash("sha256").update(files.join("\n")).update(html).digest("hex").slice(0, 16);
const worker = fs.readFileSync(path.join(here, "sw.js"), "utf8")
    .replace("{{files}}", JSON.stringify(files)).replace("{{version}}", version);
fs.writeFileSync(path.join(out, "sw.js"), worker);
console.log(`make_site: ${set.pages.length} pages, ${characters.length} characters, written to ${out}`);
