// The site served on 127.0.0.1 as a school's server is told to serve it:
// the page checked at every visit, the files named by their content kept
// for good; gzip where the browser takes it, as a plain static server
// compresses.

import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

import { contentTypes } from "../tests/web/content_types.mjs";


export function serve(folder) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://host").pathname).replace(/^\/$/, "/index.html");
        const file = path.join(folder, path.posix.normalize(name));
        if (!file.startsWith(folder) || !fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        let data = fs.readFileSync(file);
        const headers = { "Content-Type": contentTypes[path.extname(file)] ?? "application/octet-stream",
                          "Cache-Control": name === "/index.html" ? "no-cache" : "public, max-age=31536000, immutable" };
        if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "") && !/\.(woff2|png)$/.test(file)) {
            data = zlib.gzipSync(data, { level: 6 });
            headers["Content-Encoding"] = "gzip";
        }
        response.writeHead(200, { ...headers, "Content-Length": data.length }).end(data);
    });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

