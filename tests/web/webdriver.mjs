// WebKit for the page tests: Debian's WebKitGTK MiniBrowser driven through
// WebKitWebDriver over plain WebDriver, behind the few calls of a browser
// and a tab that the tests make of puppeteer, so that the same test runs in
// every engine. It needs an X display (the tests run under xvfb-run).
//
// Every command goes to the driver in the order it was made, so that a wait
// begun before an act sees the page as it was before the act.

import { spawn } from "node:child_process";
import net from "node:net";

const webKitDriver = "/usr/bin/WebKitWebDriver";
const miniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const elementKey = "element-6066-11e4-a52e-4f735466cecf";
const keys = { Enter: "\uE007", Tab: "\uE004", Space: " " };

async function freePort() {
    const probe = net.createServer();
    await new Promise((resolve) => probe.listen(0, "127.0.0.1", resolve));
    const { port } = probe.address();
    await new Promise((resolve) => probe.close(resolve));
    return port;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The browser's language comes from the locale variables, as a desktop
// session gives them.
const localeOf = (language) => `${language.replace("-", "_")}.UTF-8`;

export async function launchWebKit(language) {
    const port = await freePort();
    const locale = localeOf(language);
    const driver = spawn(webKitDriver, [`--port=${port}`], {
        stdio: "ignore",
        env: { ...process.env, LANG: locale, LC_ALL: locale, LANGUAGE: language.replace("-", "_") },
    });
    const base = `http://127.0.0.1:${port}`;
    let queue = Promise.resolve();
    async function send(method, path, body) {
        const response = await fetch(base + path, {
            method, headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const answer = await response.json();
        if (!response.ok)
            throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
        return answer.value;
    }
    // In the order made, whatever order they end in.
    const command = (method, path, body) => {
        const done = queue.then(() => send(method, path, body));
        queue = done.catch(() => {});
        return done;
    };
    for (let tries = 0; ; ++tries) {
        try {
            await send("GET", "/status");
            break;
        } catch (error) {
            if (tries > 50)
                throw error;
            await sleep(100);
        }
    }
    const session = await command("POST", "/session", { capabilities: { alwaysMatch: {
        "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation"] } } } });
    const at = (path) => `/session/${session.sessionId}${path}`;
    await command("POST", at("/window/rect"), { width: 1200, height: 900 });

    const run = (fn, args) => command("POST", at("/execute/sync"), {
        script: `return (${fn}).apply(null, arguments)`, args });
    const element = async (selector) => {
        const found = await command("POST", at("/element"), { using: "css selector", value: selector });
        return found[elementKey];
    };
    async function waitFor(fn, { timeout = 30000 } = {}, ...args) {
        const until = Date.now() + timeout;
        for (;;) {
            const value = await run(fn, args);
            if (value)
                return value;
            if (Date.now() > until)
                throw new Error(`timed out waiting for ${fn}`);
            await sleep(50);
        }
    }
    const tab = {
        webdriver: true,
        goto: (address) => command("POST", at("/url"), { url: address }),
        title: () => command("GET", at("/title")),
        evaluate: (fn, ...args) => run(fn, args),
        $eval: (selector, fn, ...args) => run(
            `function (selector, ...rest) { return (${fn})(document.querySelector(selector), ...rest); }`,
            [selector, ...args]),
        $$eval: (selector, fn, ...args) => run(
            `function (selector, ...rest) { return (${fn})([...document.querySelectorAll(selector)], ...rest); }`,
            [selector, ...args]),
        click: async (selector) => command("POST", at(`/element/${await element(selector)}/click`), {}),
        waitForFunction: waitFor,
        waitForSelector: (selector, options) =>
            waitFor((wanted) => document.querySelector(wanted) !== null, options, selector),
        keyboard: {
            press: (key) => command("POST", at("/actions"), { actions: [{ type: "key", id: "keyboard", actions: [
                { type: "keyDown", value: keys[key] ?? key }, { type: "keyUp", value: keys[key] ?? key }] }] }),
        },
        close: async () => {},
    };
    return {
        pid: driver.pid,
        newPage: async () => tab,
        close: async () => {
            try {
                await command("DELETE", at(""));
            } finally {
                driver.kill();
            }
        },
    };
}
