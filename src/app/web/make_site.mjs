// Makes the folder that a web server serves: the program's files, each named
// by its content (a browser or proxy may then keep them for good, and a new
// version can never be paired with an old file), and the files that must
// keep their names and refer to those: index.html, the service worker and
// the web app manifest. The page gets a content security policy that allows
// its own files, WebAssembly, its two style sheets, by their hashes (its
// own and the one Qt puts into the page, read from the program's code), and
// images given as data (Qt's).
//
// Usage: node make_site.mjs SITE-FOLDER PROGRAM PAGE-FOLDER PROGRAM-FOLDER
//   PAGE-FOLDER: index.html, loader.js, course.js, sw.js, icon-192.png,
//                icon-512.png;
//   PROGRAM-FOLDER: qtloader.js, PROGRAM.js, PROGRAM.wasm (Qt's build).

import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";

const [site, program, pageFolder, programFolder] = process.argv.slice(2);
if (!programFolder) {
    console.error("usage: node make_site.mjs SITE-FOLDER PROGRAM PAGE-FOLDER PROGRAM-FOLDER");
    process.exit(2);
}

const sha256 = (data) => crypto.createHash("sha256").update(data);

// Writes the data under its name with the first 16 hex digits of its hash
// before the extension, and returns that name.
function writeHashed(name, data) {
    const extension = name.slice(name.indexOf("."));
    const hashed = `${name.slice(0, -extension.length)}.${sha256(data).digest("hex").slice(0, 16)}${extension}`;
    fs.writeFileSync(path.join(site, hashed), data);
    return hashed;
}

function copyHashed(folder, name) {
    return writeHashed(name, fs.readFileSync(path.join(folder, name)));
}

// The style sheet that Qt's platform plug-in writes into the page: a text
// in the program's data, from its first rule to the end of the string.
function qtStyleSheet(code) {
    const firstRule = code.indexOf(Buffer.from(".qt-screen {"));
    if (firstRule < 0)
        throw new Error(`no Qt style sheet in ${program}.wasm`);
    const start = code.lastIndexOf(0, firstRule) + 1;
    return code.subarray(start, code.indexOf(0, firstRule)).toString("utf8");
}

const cspHash = (text) => `'sha256-${sha256(text).digest("base64")}'`;

function manifest(page, icons) {
    const title = /<title>([^<]*)<\/title>/.exec(page)[1];
    return JSON.stringify({
        name: title,
        short_name: "Tarsilo",
        lang: "cs",
        start_url: "./",
        scope: "./",
        display: "standalone",
        background_color: "#333333",
        theme_color: "#008080",
        icons: icons.map(([size, src]) => ({ src, sizes: `${size}x${size}`, type: "image/png" })),
    }, null, 2) + "\n";
}

function fill(template, values) {
    return template.replace(/\{\{([a-z-]+)\}\}/g, (_, key) => {
        if (!(key in values))
            throw new Error(`nothing to put for {{${key}}}`);
        return values[key];
    });
}

fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(site, { recursive: true });

const template = fs.readFileSync(path.join(pageFolder, "index.html"), "utf8");
const wasm = fs.readFileSync(path.join(programFolder, `${program}.wasm`));
const icons = [192, 512].map((size) => [size, copyHashed(pageFolder, `icon-${size}.png`)]);
const names = {
    "qtloader": copyHashed(programFolder, "qtloader.js"),
    "loader": copyHashed(pageFolder, "loader.js"),
    "course": copyHashed(pageFolder, "course.js"),
    "program": program,
    "program-code": copyHashed(programFolder, `${program}.js`),
    "program-wasm": writeHashed(`${program}.wasm`, wasm),
    "icon": icons[0][1],
    "manifest": writeHashed("manifest.webmanifest", manifest(template, icons)),
};
const pageStyle = /<style>([^]*?)<\/style>/.exec(template)[1];
const policy = [
    "default-src 'none'",
    "script-src 'self' 'wasm-unsafe-eval'",
    `style-src ${cspHash(pageStyle)} ${cspHash(qtStyleSheet(wasm))}`,
    "connect-src 'self'",
    // Qt writes the icons of its windows' title bars into the page as
    // data (hidden on the program's frameless pages).
    "img-src 'self' data:",
    "manifest-src 'self'",
    "worker-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");
const page = fill(template, { ...names, "content-security-policy": policy });
fs.writeFileSync(path.join(site, "index.html"), page);

// The service worker keeps exactly these files; a new version has other
// names, hence another worker, which replaces this one and its copy.
const files = ["index.html", ...Object.entries(names).filter(([key]) => key !== "program").map(([, name]) => name),
               ...icons.slice(1).map(([, name]) => name)];
const version = sha256(page).update(files.join("\n")).digest("hex").slice(0, 16);
fs.writeFileSync(path.join(site, "sw.js"),
                 fill(fs.readFileSync(path.join(pageFolder, "sw.js"), "utf8"),
                      { version, files: JSON.stringify(files) }));
