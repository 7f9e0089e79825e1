// Lighthouse's mobile scores of the site, served on 127.0.0.1 as the
// benchmark serves it: performance, accessibility and best practices, with
// the goals they are held to.
//
// Usage: node lighthouse.mjs SITE-FOLDER

import path from "node:path";

import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";

import { serve } from "./site_server.mjs";

const site = path.resolve(process.argv[2]);
const goals = { performance: 95, accessibility: 100, "best-practices": 100 };

const server = await serve(site);
const asRoot = typeof process.getuid === "function" && process.getuid() === 0;
const chrome = await chromeLauncher.launch({
    chromePath: "/usr/bin/chromium",
    chromeFlags: ["--headless=new", ...(asRoot ? ["--no-sandbox"] : []), "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--no-first-run"],
});
try {
    const result = await lighthouse(`http://127.0.0.1:${server.address().port}/`,
                                    { port: chrome.port, output: "json", logLevel: "error",
                                      onlyCategories: Object.keys(goals) });
    console.log(`Lighthouse ${result.lhr.lighthouseVersion}, mobile (${new Date().toISOString().slice(0, 10)}):`);
    for (const [category, goal] of Object.entries(goals)) {
        const score = Math.round(100 * result.lhr.categories[category].score);
        console.log(`  ${category.padEnd(15)} ${String(score).padStart(3)} (at least ${goal}): ${score >= goal ? "met" : "NOT met"}`);
        for (const audit of Object.values(result.lhr.audits)) {
            if (audit.score !== null && audit.score < 1 && result.lhr.categories[category].auditRefs.some((ref) => ref.id === audit.id && ref.weight > 0))
                console.log(`      ${audit.id}: ${audit.title}`);
        }
    }
} finally {
    await chrome.kill();
    server.close();
}
