"use strict";
// Keeps the version of the program that this worker came with, for use
// without a network: its files (named by their content) come from the copy,
// the page from the server while it answers. A new version comes with a new
// worker, which takes over at once and drops the copies of older ones. Each
// folder of a server keeps its own copy.
const files = {{files}};
const prefix = "tarsilo " + registration.scope + " ";
const copyName = prefix + "{{version}}";

addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const copy = await caches.open(copyName);
        // The page past any cache on the way, as it names the files of
        // this version.
        await copy.addAll(files.map((file) => new Request(file, { cache: file === "index.html" ? "reload" : "default" })));
        await skipWaiting();
    })());
});

addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        const older = (await caches.keys()).filter((name) => name.startsWith(prefix) && name !== copyName);
        await Promise.all(older.map((name) => caches.delete(name)));
        await clients.claim();
    })());
});

async function page(request) {
    try {
        return await fetch(request);
    } catch (error) {
        const kept = await caches.match("index.html", { cacheName: copyName });
        if (!kept)
            throw error;
        return kept;
    }
}

// Looked up, never opened: opening would make the copy anew once the page
// has dropped it.
async function file(request) {
    return (await caches.match(request, { cacheName: copyName })) ?? fetch(request);
}

addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(event.request.mode === "navigate" ? page(event.request) : file(event.request));
});
