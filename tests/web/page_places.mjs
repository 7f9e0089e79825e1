// The places the web tests press, as the build's page_geometry tool reports
// the real pages: each control by its page and name, at the middle of the
// control on the pages' screen (design size, before any scaling).

import { waitForPage } from "./browser.mjs";
import { middle, pageGeometry } from "./page_geometry.mjs";

// The right box of each row of every exercise, value rows first.
export const rightBoxes = {
    1: [2, 10, 13, 17, 22, 28],
    2: [3, 7, 18, 23],
    3: [5, 18, 25, 26],
    4: [3, 7, 19, 23],
    5: [4, 6, 19, 22],
    6: [1, 10, 17, 21, 27],
};

// `geometry` as the tool reports it, `at(page, control)` the middle of a
// control, and `solveFromList(frame, number, press)`: from the list, launches
// exercise `number`, ticks its right boxes, checks and waits for the
// results, then goes back to the list; `press(x, y)` presses at a place of
// the pages' screen, by mouse or by touch.
export async function pagePlaces(buildFolder) {
    const geometry = await pageGeometry(buildFolder);
    const at = (page, control) => middle(geometry, page, control);
    async function solveFromList(frame, number, press) {
        const page = `Form${number + 2}`;
        await press(...at("Form2", `RadioButton${number}`));
        await press(...at("Form2", "Button2"));
        await waitForPage(frame, page);
        for (const box of rightBoxes[number])
            await press(...at(page, `CheckBox${box}`));
        await press(...at(page, "Button3"));
        await frame.waitForFunction(() => document.getElementById("accessible-layer").innerText.includes("Výsledky"));
        await press(...at(page, "Button2"));
        await waitForPage(frame, "Form2");
    }
    return { geometry, at, solveFromList };
}
