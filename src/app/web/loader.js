"use strict";
// Starts the program in the page: checks what the browser must offer, loads
// the program with a progress bar, and tells the student in Czech when
// something is wrong and when the program has ended.
//
// The page names the program and its files (named by their content):
// data-program, data-code and data-wasm on this script's element.
(function (files) {
    const program = files.program;
    const screen = document.getElementById("screen");
    const message = document.getElementById("message");
    const messageText = document.getElementById("message-text");
    const progress = document.getElementById("progress");
    const restart = document.getElementById("restart");
    restart.addEventListener("click", () => location.reload());

    function say(text, { showProgress = false, offerRestart = false } = {}) {
        messageText.textContent = text;
        progress.hidden = !showProgress;
        restart.hidden = !offerRestart;
        message.hidden = false;
    }

    // The program's pages and their elements for screen readers go; the
    // focus goes to the way to start again.
    function stop(text) {
        screen.hidden = true;
        document.getElementById("accessible-layer").hidden = true;
        say(text, { offerRestart: true });
        restart.focus();
    }

    // A screen smaller than the pages' screen (a phone, a small tablet) shows
    // all of it: the page is laid out wide and high enough for the pages and
    // the browser shows it scaled down to the screen, as it shows pages made
    // for desktops, with the pages in the middle. Qt then draws them with
    // the pixels that the screen has for them, taps land where they are
    // drawn, and the user's pinch zoom works as on any page. A larger screen
    // keeps the page as it is.
    //
    // Desktop browsers ignore the viewport tag. A window there that is
    // smaller than the pages' screen as the program starts (a laptop's, say)
    // has Qt draw the pages smaller, by the scale that fits them in, in the
    // middle of the window; the program reads that scale from the screen
    // element as it starts, and Qt maps every click back through it.
    const pagesWidth = 1040;
    const pagesHeight = 712;
    const viewport = document.querySelector('meta[name="viewport"]');
    let pagesScale = 0;

    function fitToScreen() {
        if (!window.visualViewport)
            return;
        // The screen in CSS pixels at the browser's scale 1, whatever the
        // page's scale and the user's zoom.
        const width = visualViewport.width * visualViewport.scale;
        const height = visualViewport.height * visualViewport.scale;
        let layoutWidth = 0;
        if (width >= pagesWidth && height >= pagesHeight) {
            viewport.content = "width=device-width, initial-scale=1";
        } else {
            layoutWidth = Math.ceil(Math.max(pagesWidth, pagesHeight * width / height));
            viewport.content = "width=" + layoutWidth + ", initial-scale=" + width / layoutWidth;
        }
        const root = document.documentElement;
        const laidOutWide = layoutWidth && root.clientWidth === layoutWidth;
        if (!pagesScale)
            drawPagesAt(layoutWidth && !laidOutWide ? Math.min(innerWidth / pagesWidth, innerHeight / pagesHeight) : 1);
        const shown = screen.getBoundingClientRect();
        const centred = laidOutWide || pagesScale < 1;
        document.body.style.setProperty("--left", centred ? Math.max(0, Math.floor((root.clientWidth - shown.width) / 2)) + "px" : "0");
        document.body.style.setProperty("--top", centred ? Math.max(0, Math.floor((root.clientHeight - shown.height) / 2)) + "px" : "0");
    }

    function drawPagesAt(scale) {
        pagesScale = Math.floor(scale * 1000) / 1000;
        if (pagesScale >= 1)
            return;
        screen.dataset.scale = pagesScale;
        screen.style.width = Math.ceil(pagesWidth * pagesScale) + "px";
        screen.style.height = Math.ceil(pagesHeight * pagesScale) + "px";
    }

    // A copy for use without a network, where the browser keeps one (over
    // https, or from this computer); a new version on the server replaces
    // it.
    function keepOfflineCopy() {
        if ("serviceWorker" in navigator && isSecureContext)
            navigator.serviceWorker.register("sw.js").then((registration) => registration.update()).catch(() => {});
    }

    function hasWebGL() {
        const canvas = document.createElement("canvas");
        return !!(canvas.getContext("webgl2") || canvas.getContext("webgl"));
    }

    // What has come so far on the bar: as a share where the server tells the
    // size, else in megabytes (a compressed transfer tells the compressed
    // size only).
    function counted(response) {
        const compressed = response.headers.has("Content-Encoding");
        const total = compressed ? 0 : Number(response.headers.get("Content-Length")) || 0;
        if (total)
            progress.max = total;
        let received = 0;
        return response.body.pipeThrough(new TransformStream({
            transform(part, controller) {
                received += part.length;
                if (total) {
                    progress.value = received;
                    messageText.textContent = "Načítání programu… " + Math.floor(100 * received / total) + " %";
                } else {
                    messageText.textContent = "Načítání programu… " + (received / 1e6).toFixed(1).replace(".", ",") + " MB";
                }
                controller.enqueue(part);
            },
        }));
    }

    // The program's code, compiled while it comes where the browser can, so
    // that it is never held twice; else compiled once it is all there.
    async function compile(url) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error("HTTP " + response.status);
        if (!response.body || typeof TransformStream !== "function")
            return WebAssembly.compile(await response.arrayBuffer());
        const code = new Response(counted(response), { headers: { "Content-Type": "application/wasm" } });
        if (typeof WebAssembly.compileStreaming === "function")
            return WebAssembly.compileStreaming(code);
        return WebAssembly.compile(await code.arrayBuffer());
    }

    function loadScript(url) {
        return new Promise((resolve, reject) => {
            const script = document.createElement("script");
            script.src = url;
            script.onload = resolve;
            script.onerror = () => reject(new Error(url));
            document.head.appendChild(script);
        });
    }

    async function start() {
        if (typeof WebAssembly !== "object") {
            say("Tento prohlížeč neumí spustit WebAssembly, na kterém program běží. Otevřete stránku prosím v aktuální verzi prohlížeče Firefox, Chrome, Edge nebo Safari.");
            return;
        }
        if (!hasWebGL()) {
            say("Tento prohlížeč nemá zapnuté WebGL, kterým program kreslí. Zapněte prosím v nastavení prohlížeče hardwarovou akceleraci, nebo otevřete stránku v jiném prohlížeči.");
            return;
        }
        say("Načítání programu…", { showProgress: true });
        let compiled;
        try {
            [compiled] = await Promise.all([compile(files.wasm), loadScript(files.code)]);
        } catch (error) {
            if (error instanceof WebAssembly.CompileError)
                stop("Program nelze spustit: " + error.message);
            else
                stop("Program se nepodařilo stáhnout (" + error.message + "). Zkontrolujte prosím připojení k internetu a zkuste to znovu.");
            return;
        }
        say("Spouštění programu…");
        // Qt's loader (qtloader.js) starts the program from the code
        // downloaded above. It reports every end through onExit, a failed
        // start too, whose rejected promise then says nothing new.
        let running = false;
        qtLoad({
            qt: {
                containerElements: [screen],
                entryFunction: globalThis[program + "_entry"],
                module: Promise.resolve(compiled),
                onLoaded() {
                    running = true;
                    message.hidden = true;
                    keepOfflineCopy();
                },
                onExit({ crashed, text }) {
                    globalThis.tarsiloCourse?.finish();
                    if (!crashed)
                        stop("Program byl ukončen.");
                    else if (running)
                        stop("V programu nastala chyba a program se zastavil.");
                    else
                        stop("Program nelze spustit: " + text);
                },
            },
        }).catch(() => {});
    }

    fitToScreen();
    addEventListener("resize", fitToScreen);
    start();
})(document.currentScript.dataset);
