// The page's view of the drill. The drill itself (its pages, rules, verdicts
// and results) is the WebAssembly module; this script only forwards the
// student's acts to it and carries out the changes it answers with, on the
// page elements that the site was written with.
//
// The same file is the module's interface for Node (the program that writes
// the site, and the tests): there `connect` is all it is used for.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module asks for nothing but a few WASI calls of the C library: the
// message of a broken rule, written to the error stream before it aborts.
function systemCalls(memory) {
    return {
        fd_write(fd, vectors, count, written) {
            const view = new DataView(memory().buffer);
            let text = "", total = 0;
            for (let i = 0; i < count; ++i) {
                const base = view.getUint32(vectors + 8 * i, true), length = view.getUint32(vectors + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, base, length));
                total += length;
            }
            view.setUint32(written, total, true);
            console.error(text);
            return 0;
        },
        fd_close: () => 0,
        fd_seek: () => 70, // not seekable
        proc_exit(code) {
            throw new Error(`Drill module ended (${code})`);
        },
    };
}

export function imports() {
    let instance = null;
    const calls = systemCalls(() => instance.exports.memory);
    return { object: { wasi_snapshot_preview1: calls }, bind: (made) => (instance = made) };
}

// The drill of an instantiated module, with JavaScript strings and parsed
// answers.
export function connect(instance) {
    const exports = instance.exports;
    exports._initialize();
    const capacity = exports.input_capacity();
    const answer = (length) =>
        JSON.parse(decoder.decode(new Uint8Array(exports.memory.buffer, exports.output_buffer(), length)));
    const put = (text) => {
        const bytes = encoder.encode(text);
        if (bytes.length > capacity)
            throw new RangeError("name too long");
        new Uint8Array(exports.memory.buffer, exports.input_buffer(), bytes.length).set(bytes);
        return bytes.length;
    };
    return {
        describe: () => answer(exports.describe()),
        start: () => answer(exports.start()),
        press: (page, button) => answer(exports.press(page, put(button))),
        setTicked: (page, box, ticked) => answer(exports.set_ticked(page, put(box), ticked ? 1 : 0)),
        close: (page) => answer(exports.close_page(page)),
        focus: (page, control) => void exports.focus(page, put(control)),
        setDecimalSeparator: (setting) => void exports.set_decimal_separator(put(setting)),
    };
}

// A drill of the module's bytes, or of a module compiled before, with the
// compiled module to make further drills of.
async function drillOf(source) {
    const made = imports();
    const result = await WebAssembly.instantiate(source, made.object);
    // Bytes give the module and its instance; a compiled module the instance.
    const instance = result.instance ?? result;
    made.bind(instance);
    return { drill: connect(instance), module: result.module ?? source };
}

export async function instantiate(bytes) {
    return (await drillOf(bytes)).drill;
}

// ---- The page --------------------------------------------------------------

// A drill of the module at `address` (drillOf), with `progress(received, total)`
// told as its bytes come (total 0 where the server does not say the size, as
// with compression). The module is small, so it is compiled once it is all
// there, whatever type the server gives it.
async function download(address, progress) {
    const response = await fetch(address);
    if (!response.ok)
        throw new Error(`${address}: ${response.status}`);
    const total = response.headers.has("Content-Encoding") ? 0 : Number(response.headers.get("Content-Length") ?? 0);
    const chunks = [];
    let received = 0;
    for (const reader = response.body.getReader(); ;) {
        const { done, value } = await reader.read();
        if (done)
            break;
        chunks.push(value);
        received += value.length;
        progress(received, total);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
    }
    return drillOf(bytes);
}

// The pages' screen is 1040 x 712 CSS pixels, as the pages stand on a
// desktop: each page a window at its own place on it. Where the room is
// smaller than that (a phone, a tablet, a course platform's frame), the page
// on screen is what is fitted to it instead: as large as its proportions
// allow, whole, in the middle, with the rest of the pages' screen cut off
// around it. It follows every page shown (the function answered is told
// each) and every change of the room's size. With no page on screen (the
// program ended, or could not start) the messages stand where the last page
// stood.
//
// A phone lays the page out as wide as the viewport tag says and scales that
// to its screen, so the tag is made the page's width, or where the screen is
// wider than the page's proportions (a phone held sideways) the width at
// which the page's height fits. The browser's own scale keeps the text
// sharp and leaves pinching to it; it enlarges the page where the screen is
// larger (a tablet), as the screen is all the room there is.
// A frame, where the tag means nothing, has the page scaled by a transform,
// which browsers draw anew at its scale, so text stays sharp. It is scaled
// up in a frame larger than the pages' screen too: the frame is the room
// the platform gives the drill, a page that fell back to its own size once
// the frame passed 1040 x 712 would jump, and a zoom of the platform's page
// still scales the frame and the page in it.
// A desktop browser's window keeps the pages where they stand, at their own
// size, so that its zoom works as on any page; a small one scrolls.
function fitToScreen(screen) {
    const width = 1040, height = 712;
    const viewport = document.querySelector('meta[name="viewport"]');
    const root = document.documentElement;
    const framed = window.parent !== window;
    // A phone lays out the tag's width, as written, and scales it to its
    // screen; a desktop window (or a desktop zoom) can be as wide by chance.
    const phone = !framed && matchMedia("(pointer: coarse)").matches &&
                  (globalThis.visualViewport?.scale ?? 1) !== 1 && root.clientWidth === width;
    if (!framed && !phone)
        return () => {};
    // The style sheet then cuts the pages' screen off at the room's edges:
    // nothing scrolls, nor makes a phone lay out a wider page.
    root.classList.add("fitted");
    let tagWidth = width;
    let shown = { left: 0, top: 0, width, height }; // the rectangle fitted, on the pages' screen

    // The tag's width at which the rectangle fills the room, where it does
    // not already: within two pixels in one direction, as the room's
    // height is rounded to whole pixels. The tag's change resizes the room.
    function fitTag(room) {
        const fits = shown.width <= room.width && shown.height <= room.height;
        if (fits && Math.min(room.width - shown.width, room.height - shown.height) <= 2)
            return;
        const wanted = Math.max(shown.width, Math.ceil(shown.height * room.width / room.height));
        if (wanted !== tagWidth) {
            tagWidth = wanted;
            viewport.content = `width=${wanted}`;
        }
    }
    const measure = () => ({ width: root.clientWidth, height: root.clientHeight });
    function fit() {
        let room = measure(), scale = 1;
        if (!room.width || !room.height)
            return;
        if (phone) {
            // The room as the tag makes it, where the browser lays that out
            // at once; else the resize that follows places the page again.
            fitTag(room);
            room = measure();
        } else {
            scale = Math.min(room.width / shown.width, room.height / shown.height);
        }
        // The rectangle's edges on whole pixels (where it fills the room, its
        // scaled size may pass the room's by a rounding error).
        const start = (roomSize, size, at) => Math.max(0, Math.floor((roomSize - size * scale) / 2)) - at * scale;
        screen.style.transform = scale === 1 ? "" : `scale(${scale})`;
        screen.style.left = `${start(room.width, shown.width, shown.left)}px`;
        screen.style.top = `${start(room.height, shown.height, shown.top)}px`;
        for (const [side, value] of Object.entries(shown))
            screen.style.setProperty(`--shown-${side}`, `${value}px`);
    }
    function show(page) {
        if (page.offsetWidth && page.offsetHeight)
            shown = { left: page.offsetLeft, top: page.offsetTop, width: page.offsetWidth, height: page.offsetHeight };
        fit();
    }
    addEventListener("resize", fit);
    const first = screen.querySelector("section.page:not([hidden])");
    if (first)
        show(first);
    else
        fit();
    return show;
}

// A copy for use without a network, where the browser keeps one (over
// https, or from this computer); a new version on the server replaces it.
// Inside a course platform there is none: the work must be recorded, and
// each revision of a package is served from a folder of its own, where
// copies would pile up.
function keepOfflineCopy() {
    if (!("serviceWorker" in navigator) || !isSecureContext)
        return;
    if (!globalThis.tarsiloInPlatform) {
        navigator.serviceWorker.register("sw.js").then((registration) => registration.update()).catch(() => {});
        return;
    }
    // A copy that the same folder kept outside the platform goes, with its
    // files.
    navigator.serviceWorker.getRegistration().then(async (registration) => {
        if (!registration)
            return;
        const copies = (await caches.keys()).filter((name) => name.startsWith(`tarsilo ${registration.scope} `));
        await Promise.all(copies.map((name) => caches.delete(name)));
        await registration.unregister();
    }).catch(() => {});
}

function runPage() {
    let pages = [...document.querySelectorAll("section.page")];
    // The pages as written, for the drill started again in place: kept when
    // the drill first starts, off the way to the first paint, before it has
    // changed anything (a tick made meanwhile changes no markup).
    let pristine = null;
    const element = (page, control) => document.getElementById(`${pages[page].id}-${control}`);
    const pageOf = (node) => pages.indexOf(node.closest("section.page"));
    const controlOf = (node) => node.closest("[data-control]");
    const shownPage = () => pages.findIndex((page) => !page.hidden);
    const ended = document.getElementById("ended");
    const failed = document.getElementById("failed");
    const loading = document.getElementById("loading");

    let drill = null;
    const waiting = []; // acts made before the module was there, in their order

    // The user's decimal separator, read once and again when the browser's
    // language changes. The first number format of a language costs tens of
    // milliseconds on a phone, so it is made while the page is idle, not in
    // the student's first tap; so are the other pages' pictures loaded.
    let separator = null;
    addEventListener("languagechange", () => (separator = null));
    function decimalSetting() {
        if (separator === null) {
            const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
            separator = parts.find((part) => part.type === "decimal")?.value ?? ".";
        }
        return separator;
    }

    // A result's value stands right of its caption where the caption reaches
    // past the value's own place.
    function placeValue(value) {
        const caption = document.getElementById(value.dataset.clears);
        if (!caption || caption.hidden)
            return;
        const own = Number(value.dataset.left);
        value.style.left = `${Math.max(own, caption.offsetLeft + caption.offsetWidth)}px`;
    }

    function prepareForTheNextPages() {
        decimalSetting();
        for (const picture of document.querySelectorAll("img[loading=lazy]"))
            picture.loading = "eager";
    }

    function focusControl(page, control) {
        const target = element(page, control);
        if (target && !target.hidden)
            target.focus();
    }

    // A spoken announcement is left empty afterwards, so that it is not met
    // again at the end of the page; the screen reader has it by then.
    let clearing = null;
    function announce(region, text) {
        clearTimeout(clearing);
        region.textContent = text;
        if (text)
            clearing = setTimeout(() => (region.textContent = ""), 3000);
    }

    function apply(changes) {
        let solved = null;
        const judged = []; // the rows of a check, for the course platform
        let checkedPage = null;
        for (const change of changes) {
            const target = change.control ? element(change.page, change.control) : null;
            switch (change.kind) {
            case "HidePage":
                pages[change.page].hidden = true;
                break;
            case "ShowPage": {
                const page = pages[change.page];
                const focusWithin = !page.hidden && page.contains(document.activeElement);
                page.hidden = false;
                fitPage(page);
                document.title = page.dataset.title;
                if (page.dataset.exercise)
                    globalThis.tarsiloCourse?.opened(Number(page.dataset.exercise));
                // At the start the page is already there and the student
                // may have moved on from where it put the focus.
                if (!focusWithin)
                    focusControl(change.page, change.control);
                break;
            }
            case "Show":
                target.hidden = false;
                if (target.dataset.clears)
                    placeValue(target);
                break;
            case "Hide":
                target.hidden = true;
                break;
            case "Tick":
            case "Untick":
                target.checked = change.kind === "Tick";
                break;
            case "Caption":
                target.querySelector(".shown").textContent = change.text;
                target.querySelector(".said").textContent = change.spoken;
                if (target.dataset.clears)
                    placeValue(target);
                break;
            case "Announce":
                announce(target, change.text);
                break;
            case "Describe":
                document.getElementById(`${target.id}-d`).textContent = change.text;
                break;
            case "Judged":
                checkedPage = pages[change.page];
                judged.push({ right: change.control, ticked: change.text, row: change.spoken });
                break;
            case "Focus":
                focusControl(change.page, change.control);
                break;
            case "Solved":
                solved = pages[change.page];
                break;
            case "End":
                globalThis.tarsiloCourse?.ended();
                for (const page of pages)
                    page.hidden = true;
                ended.hidden = false;
                ended.querySelector("button").focus();
                break;
            }
        }
        const course = globalThis.tarsiloCourse;
        if (checkedPage)
            course?.checked(Number(checkedPage.dataset.exercise), judged);
        if (solved) {
            course?.solved(Number(solved.dataset.exercise));
            // The results are read from their heading on; the check button
            // has gone, and a second Enter on what the drill focused in its
            // place would leave the page with them.
            document.getElementById(`${solved.id}-${solved.dataset.results}`).focus();
        }
    }

    function act(perform) {
        if (drill)
            apply(perform(drill) ?? []);
        else
            waiting.push(perform);
    }

    // Each button hears its own clicks: a screen reader calls whatever has
    // a listener for them above it "clickable", and the results' heading is
    // no such thing.
    function pressed(event) {
        const button = event.currentTarget;
        const page = pageOf(button), name = button.dataset.control, setting = decimalSetting();
        act((drill) => {
            drill.setDecimalSeparator(setting);
            return drill.press(page, name);
        });
    }
    const listenToButtons = () => {
        for (const button of document.querySelectorAll("section.page button[data-control]"))
            button.addEventListener("click", pressed);
    };
    listenToButtons();

    document.addEventListener("change", (event) => {
        const box = event.target;
        if (!box.matches("section.page input[data-control]"))
            return;
        const page = pageOf(box), name = box.dataset.control, ticked = box.checked;
        act((drill) => drill.setTicked(page, name, ticked));
    });

    document.addEventListener("focusin", (event) => {
        const control = controlOf(event.target);
        if (!control || pageOf(control) < 0)
            return;
        const page = pageOf(control), name = control.dataset.control;
        act((drill) => drill.focus(page, name));
    });

    // Tab and Shift+Tab go along the page's tab order, which is not the
    // order in which the page is read; what is hidden is left out.
    document.addEventListener("keydown", (event) => {
        if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey)
            return;
        const page = shownPage();
        if (page < 0)
            return;
        const order = pages[page].dataset.tabOrder.split(" ")
            .filter((name) => { const control = element(page, name); return control && !control.hidden; });
        if (order.length === 0)
            return;
        event.preventDefault();
        const current = controlOf(document.activeElement);
        const at = current && pageOf(current) === page ? order.indexOf(current.dataset.control) : -1;
        const step = event.shiftKey ? -1 : 1;
        const next = at < 0 ? (event.shiftKey ? order.length - 1 : 0) : (at + step + order.length) % order.length;
        element(page, order[next]).focus();
    });

    const fitPage = fitToScreen(document.getElementById("screen"));
    keepOfflineCopy();

    function failedToStart(error) {
        console.error(error);
        for (const page of pages)
            page.hidden = true;
        failed.hidden = false;
        failed.querySelector("button").focus();
        document.body.dataset.state = "failed";
    }

    function begin(fresh) {
        pristine ??= pages.map((page) => page.outerHTML);
        drill = fresh;
        apply(drill.start());
        for (const perform of waiting.splice(0))
            apply(perform(drill) ?? []);
        document.body.dataset.state = "running";
        (globalThis.requestIdleCallback ?? setTimeout)(prepareForTheNextPages);
    }

    // After Konec the drill starts again in place, with the pages as they
    // were written: no reload, which would end a course platform's session
    // and with it the recording. A failed download is tried again by a
    // reload.
    let module = null;
    ended.querySelector("button").addEventListener("click", () => {
        pages.forEach((page, i) => (page.outerHTML = pristine[i]));
        pages = [...document.querySelectorAll("section.page")];
        listenToButtons();
        ended.hidden = true;
        drill = null;
        document.body.dataset.state = "loading";
        drillOf(module).then(({ drill: fresh }) => begin(fresh), failedToStart);
    });
    failed.querySelector("button").addEventListener("click", () => location.reload());

    const slow = setTimeout(() => (loading.hidden = false), 1500);
    // How much has come, where the server says how much there is.
    const bar = loading.querySelector("progress");
    const progress = (received, total) => {
        if (total) {
            bar.max = total;
            bar.value = received;
        }
    };
    download(new URL(document.body.dataset.module, document.baseURI), progress).then((downloaded) => {
        clearTimeout(slow);
        loading.hidden = true;
        module = downloaded.module;
        begin(downloaded.drill);
    }, (error) => {
        clearTimeout(slow);
        loading.hidden = true;
        failedToStart(error);
    });
}

if (typeof document !== "undefined")
    runPage();
