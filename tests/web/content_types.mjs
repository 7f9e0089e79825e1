// The types that a web server gives the site's files: a style sheet, a
// picture or a module of another type the browser would refuse or compile
// the slow way.
export const contentTypes = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
    ".svg": "image/svg+xml", ".woff2": "font/woff2", ".png": "image/png", ".webmanifest": "application/manifest+json",
};
