"use strict";
// Starts the program in the page: checks what the browser must offer, loads
// the program with a progress bar, and tells the student in Czech when
// something is wrong and when the program has ended.
(function (program) {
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

    function hasWebGL() {
        const canvas = document.createElement("canvas");
        return !!(canvas.getContext("webgl2") || canvas.getContext("webgl"));
    }

    // The program's code, with what has come so far on the bar: as a share
    // where the server tells the size, else in megabytes (a compressed
    // transfer tells the compressed size only).
    async function download(url) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error("HTTP " + response.status);
        const compressed = response.headers.has("Content-Encoding");
        const total = compressed ? 0 : Number(response.headers.get("Content-Length")) || 0;
        if (!response.body)
            return response.arrayBuffer();
        if (total)
            progress.max = total;
        const reader = response.body.getReader();
        const parts = [];
        let received = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            parts.push(value);
            received += value.length;
            if (total) {
                progress.value = received;
                messageText.textContent = "Načítání programu… " + Math.floor(100 * received / total) + " %";
            } else {
                messageText.textContent = "Načítání programu… " + (received / 1e6).toFixed(1).replace(".", ",") + " MB";
            }
        }
        return new Blob(parts).arrayBuffer();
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
        let code;
        try {
            [code] = await Promise.all([download(program + ".wasm"), loadScript(program + ".js")]);
        } catch (error) {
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
                module: WebAssembly.compile(code),
                onLoaded() {
                    running = true;
                    message.hidden = true;
                },
                onExit({ crashed, text }) {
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

    start();
})(document.currentScript.dataset.program || "tarsilo");
