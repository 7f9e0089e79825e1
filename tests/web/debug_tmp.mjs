import { launchBrowser, serve } from "./browser.mjs";
const server = await serve(process.argv[2]);
const browser = await launchBrowser("cs-CZ");
const tab = await browser.newPage();
tab.on("console", (m) => console.log("console:", m.text()));
await tab.evaluateOnNewDocument(() => {
  const t0 = performance.now();
  document.addEventListener("focusin", (e) => {
    const el = e.composedPath()[0];
    console.log(`${(performance.now()-t0).toFixed(0)} focusin ${el.tagName} ${el.getAttribute?.("aria-label") ?? el.textContent?.slice(0,30) ?? ""} ${el.className ?? ""}`);
  }, true);
});
await tab.setViewport({ width: 1100, height: 760 });
await tab.goto(`http://127.0.0.1:${server.address().port}/index.html`);
await tab.waitForFunction(() => document.title === "Form1", { timeout: 60000 });
await new Promise((r) => setTimeout(r, 800));
const p = async (k, ms = 400) => { console.log("press", k); await tab.keyboard.press(k); await new Promise((r) => setTimeout(r, ms)); };
await p("Tab"); await p("Enter", 1500);
for (let i = 0; i < 8; ++i) await p("Tab", 200);
await p("Space"); await p("Tab", 200); await p("Tab", 200); await p("Tab", 200);
await p("Enter", 3000);
await browser.close(); server.close();
