// Where each page stands and where its controls are, as the pages lay them out.
export const mainPage = { page: [175, 144], toList: [332, 184], konec: [332, 260] };
export const list = { page: [231, 119], radios: [64, 128, 184, 248, 296, 352].map((y) => [24, y]), toMain: [296, 436], launch: [456, 436] };
export const exercises = {
    1: { page: [50, 144], rightBoxes: [[200, 144], [408, 160], [272, 176], [216, 256], [208, 336], [376, 416]], check: [532, 504], toList: [680, 504] },
    2: { page: [75, 151], rightBoxes: [[272, 120], [200, 136], [408, 216], [312, 296]], check: [532, 400], toList: [680, 400] },
    3: { page: [52, 145], rightBoxes: [[408, 144], [328, 232], [592, 312], [40, 392]], check: [532, 480], toList: [680, 480] },
    4: { page: [106, 165], rightBoxes: [[272, 144], [200, 160], [520, 256], [312, 336]], check: [532, 440], toList: [680, 440] },
    5: { page: [49, 146], rightBoxes: [[344, 144], [136, 160], [512, 240], [200, 320]], check: [532, 408], toList: [680, 408] },
    6: { page: [50, 149], rightBoxes: [[136, 128], [408, 144], [216, 240], [48, 320], [216, 400]], check: [532, 488], toList: [680, 488] },
};

async function waitForPage(frame, caption) {
    await frame.waitForFunction((wanted) => document.title === wanted, { timeout: 60000 }, caption);
}

// From the list, launches exercise `number`, ticks its right boxes, checks
// and waits for the results, then goes back to the list; `press(x, y)`
// presses at a place of the pages' screen, by mouse or by touch.
export async function solveFromList(frame, number, press) {
    const exercise = exercises[number];
    const at = ([pageLeft, pageTop], [x, y]) => press(pageLeft + x, pageTop + y);
    await at(list.page, list.radios[number - 1]);
    await at(list.page, list.launch);
    await waitForPage(frame, `Form${number + 2}`);
    for (const box of exercise.rightBoxes)
        await at(exercise.page, box);
    await at(exercise.page, exercise.check);
    await frame.waitForFunction(() => document.getElementById("accessible-layer").innerText.includes("Výsledky"));
    await at(exercise.page, exercise.toList);
    await waitForPage(frame, "Form2");
}
