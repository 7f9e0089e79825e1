// What a blind student hears in the browser: the site in Chromium on the
// display of tests/orca/run.sh's session, read by its Orca, and driven by
// keys typed on that display as the student types them (type_keys.py), so
// that Orca sees every key first. Exercise 1 is solved in browse mode, where
// Orca starts on a web page, with the arrows and Space, one row wrong; then
// mended in focus mode with Tab and Space. Checked at each step: the start
// (the page's name and the focused control), each box reached on its own
// with its name, Space ticking the box under the browse cursor and no
// other, the wrong row named after the check and carried by its boxes, the
// results after the right check, a second Enter that stays with them, and
// the pages' titles.
//
//   run.sh node screen_reader.mjs SITE

import { spawn } from "node:child_process";
import fs from "node:fs";
import readline from "node:readline";
import { fileURLToPath } from "node:url";

import { assert, changesOf, description, launchActs, launchBrowser, serve, site, titleOf } from "./common.mjs";

// How long the speech must pause before it counts as finished, and how long
// anything that must be said may take.
const quiet = 1000;
const patience = 20000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the Orca of the session says, from its log; an utterance may span
// lines.
class Listener {
    constructor(log) {
        this.log = log;
        this.heard = 0;
    }

    all() {
        const text = fs.existsSync(this.log) ? fs.readFileSync(this.log, "utf8") : "";
        return [...text.matchAll(/SPEECH OUTPUT: '([\s\S]*?)'\s*[[{]/g)].map((match) => match[1].replace(/\s+/g, " ").trim());
    }

    // What was said since last heard, once the speech has paused.
    async rest() {
        let said = this.all(), since = Date.now();
        while (Date.now() - since < quiet) {
            await sleep(100);
            const now = this.all();
            if (now.length !== said.length) {
                said = now;
                since = Date.now();
            }
        }
        const fresh = said.slice(this.heard);
        this.heard = said.length;
        return fresh;
    }

    // Waits until an utterance holds `phrase`; answers what was said up to
    // and with it.
    says(phrase) {
        return this.until((utterance) => utterance.includes(phrase), phrase);
    }

    // Waits until Orca says the state `word` alone ("zaškrtnuto", not
    // "nezaškrtnuto").
    async saysState(word) {
        await this.until((utterance) => utterance.replace(/\.$/, "") === word, word);
    }

    // Waits until an utterance since last heard `matches`; answers what was
    // said up to and with it.
    async until(matches, what) {
        const deadline = Date.now() + patience;
        for (;;) {
            const fresh = this.all().slice(this.heard);
            const at = fresh.findIndex(matches);
            if (at >= 0) {
                this.heard += at + 1;
                return fresh.slice(0, at + 1);
            }
            assert.ok(Date.now() < deadline, `Orca did not say "${what}"; it said:\n${fresh.join("\n")}`);
            await sleep(100);
        }
    }
}

// Keys typed on the display, as a student types them.
function keyboard() {
    const typer = spawn("/usr/bin/python3", [fileURLToPath(new URL("../orca/type_keys.py", import.meta.url))],
                        { stdio: ["pipe", "pipe", "inherit"] });
    const answers = readline.createInterface({ input: typer.stdout })[Symbol.asyncIterator]();
    return {
        async press(keys, times = 1) {
            typer.stdin.write(`${keys} ${times}\n`);
            const { done } = await answers.next();
            assert.ok(!done, "the keys could not be typed");
        },
        end: () => typer.kill(),
    };
}

const language = "cs-CZ";
const orca = new Listener(process.env.ORCA_LOG);
const keys = keyboard();
const [mainPage, list] = description.pages;
const exercise = description.exercises[0];
const page = description.pages[exercise.page];
const controlOf = (described, name) => described.controls.find((control) => control.name === name);
const spokenName = (described, name) => controlOf(described, name).spokenName || controlOf(described, name).caption;

// The first utterance of Orca's that holds `phrase`, else undefined.
const holding = (said, phrase) => said.find((utterance) => utterance.includes(phrase));

// Browse mode: down line by line until a line holds `phrase` (and, where
// given, `alsoOnLine`), then right object by object until the browse cursor
// stands on it. Answers what was said of it alone.
async function browseTo(phrase, alsoOnLine = "") {
    for (let line = 0; line < 80; ++line) {
        await keys.press("Down");
        const said = await orca.rest();
        if (!holding(said, phrase) || !holding(said, alsoOnLine))
            continue;
        if (said[0].startsWith(phrase))
            return said[0];
        for (let object = 0; object < 8; ++object) {
            await keys.press("Right");
            const here = await orca.rest();
            if (here[0]?.startsWith(phrase))
                return here[0];
        }
        assert.fail(`Right did not reach "${phrase}" on the line: ${said.join(" | ")}`);
    }
    assert.fail(`no line holds "${phrase}"`);
}

// The check's announcement, as the drill itself words it, for the boxes
// ticked.
async function announcementFor(ticked) {
    const separator = new Intl.NumberFormat(language).formatToParts(1.5).find((part) => part.type === "decimal").value;
    const changes = await changesOf([...launchActs(exercise), (drill) => drill.setDecimalSeparator(separator),
                                     ...ticked.map((box) => (drill) => drill.setTicked(exercise.page, box, true)),
                                     (drill) => drill.press(exercise.page, "Button3")]);
    return changes.findLast((change) => change.kind === "Announce").text;
}

const boxRole = "zaškrtávací políčko";
await orca.says("Čtečka obrazovky zapnuta");
const server = await serve(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser(language, "chromium", { onScreen: true, address });
try {
    const [tab] = await browser.pages();
    const checked = () => tab.$$eval("input:checked", (boxes) => boxes.map((box) => box.dataset.control));

    // The start: the page's region and the focused Konec, then the page's
    // title as the student asks for it (Orca+KP_Enter). The window's name
    // that Orca reads as it comes may still be the browser's "Untitled",
    // when the window is up before the page has its title.
    const start = mainPage.controls.find((control) => control.caption === "Konec");
    const atStart = await orca.says(`${start.caption} tlačítko`);
    const region = `${mainPage.spokenName} orientační bod`;
    assert.ok(holding(atStart, region), `the start names the page: ${atStart.join(" | ")}`);
    await keys.press("Insert+KP_Enter");
    await orca.says(titleOf(mainPage));
    await orca.rest();

    // To the list by Tab and Enter; browse mode stays on.
    const toList = controlOf(mainPage, "Button2");
    await keys.press("Tab");
    await orca.says(`${toList.caption} tlačítko`);
    await keys.press("Return");
    await orca.says(list.spokenName);
    assert.equal(await tab.title(), titleOf(list));

    // The exercise chosen and opened in browse mode.
    await keys.press("Control_L+Home");
    await orca.rest();
    const radio = `RadioButton${exercise.number}`;
    await browseTo(`${spokenName(list, radio)} nevybráno rádiové tlačítko`);
    await keys.press("space");
    await orca.saysState("vybráno");
    assert.deepEqual(await checked(), [radio]);
    const solve = controlOf(list, "Button2");
    await browseTo(`${solve.caption} tlačítko`);
    await keys.press("Return");
    await orca.says(page.spokenName);
    await tab.waitForFunction((title) => document.title === title, {}, titleOf(page));

    // Every row in browse mode, each box by itself; the last row wrong.
    await keys.press("Control_L+Home");
    await orca.rest();
    const ticked = [];
    for (const [row, judged] of exercise.rows.entries()) {
        const group = exercise.groups[row];
        const wrong = row === exercise.rows.length - 1;
        const box = wrong ? group.find((name) => name !== judged.rightBox) : judged.rightBox;
        const name = spokenName(page, box);
        const said = await browseTo(`${name} ${boxRole} nezaškrtnuto`, judged.spokenName);
        const others = group.filter((other) => other !== box && !name.includes(spokenName(page, other)));
        for (const other of others)
            assert.ok(!said.includes(spokenName(page, other)), `"${said}" is the box ${name} alone`);
        await keys.press("space");
        await orca.saysState("zaškrtnuto");
        ticked.push(box);
        const inRow = (await checked()).filter((each) => group.includes(each));
        assert.deepEqual(inRow, [box], `Space ticks the box under the browse cursor in row ${judged.spokenName}`);
    }

    // The check names the wrong row.
    const check = controlOf(page, "Button3");
    await browseTo(`${check.caption} tlačítko`);
    await keys.press("Return");
    const wrongCheck = await announcementFor(ticked);
    assert.match(wrongCheck, new RegExp(`: ${exercise.rows.at(-1).spokenName}\\.$`));
    await orca.says(wrongCheck);

    // Focus mode: back to the wrong row by Shift+Tab, where each box says
    // its row's verdict; the right box ticked, then the check again.
    await keys.press("Insert+a", 2);
    await orca.says("Režim zaměřování");
    const last = exercise.rows.at(-1);
    const wrongVerdict = controlOf(page, last.wrong).spokenName;
    const back = page.tabOrder.indexOf("Button3") - page.tabOrder.indexOf(last.rightBox);
    await keys.press("Shift_L+Tab", back);
    await orca.says(`${spokenName(page, last.rightBox)} ${boxRole} nezaškrtnuto`);
    await orca.says(wrongVerdict);
    await keys.press("space");
    await orca.saysState("zaškrtnuto");
    await keys.press("Tab", back);
    await orca.says(`${check.caption} tlačítko`);
    await keys.press("Return");
    const rightTicks = exercise.rows.map((row) => row.rightBox);
    const rightCheck = await announcementFor(rightTicks);
    const heading = controlOf(page, exercise.resultsHeading).caption;
    const afterCheck = await orca.says(rightCheck);
    assert.ok(holding(afterCheck, heading), `the focus goes to "${heading}": ${afterCheck.join(" | ")}`);
    const results = rightCheck.slice(rightCheck.indexOf(`${heading}: `) + heading.length + 2);
    assert.equal((await orca.rest()).filter((utterance) => utterance.includes(results)).length, 0,
                 "the results are read once");

    // A second Enter stays with the results.
    await keys.press("Return");
    await orca.rest();
    assert.equal(await tab.title(), titleOf(page));
    assert.equal(await tab.$eval(`#${page.name}-${exercise.resultsHeading}`, (element) => !element.hidden), true);
    console.log("ok   screen reader: exercise 1 solved in browse and focus mode, every step heard");
} finally {
    keys.end();
    await browser.close();
    server.close();
}
