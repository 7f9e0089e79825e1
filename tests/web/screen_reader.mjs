// What a screen reader meets in the web edition, read from the browser's
// accessibility tree through the DevTools protocol: the controls of the page
// on screen, in reading order, with their names, roles and states; where
// the focus is; and what the live regions receive.

// Roles a screen reader reads out as the page's content.
const readRoles = new Set(["heading", "paragraph", "checkbox", "radio", "radiogroup", "button", "image", "img",
                           "textbox"]);

function property(node, name) {
    return node.properties?.find((p) => p.name === name)?.value?.value;
}

// The controls of the layer that assistive technology perceives, in the
// tree's order: role, name, description, checked state, focusable, focused.
export async function readLayer(tab) {
    const session = await tab.createCDPSession();
    try {
        const { nodes } = await session.send("Accessibility.getFullAXTree");
        const { root } = await session.send("DOM.getDocument");
        const { nodeId } = await session.send("DOM.querySelector", { nodeId: root.nodeId, selector: "#accessible-layer" });
        const { node: layerNode } = await session.send("DOM.describeNode", { nodeId });
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const layer = nodes.find((node) => node.backendDOMNodeId === layerNode.backendNodeId);
        const textOf = (node) => node.role?.value === "StaticText"
            ? node.name?.value ?? ""
            : (node.childIds ?? []).map((id) => textOf(byId.get(id))).join("");
        const found = [];
        (function walk(node) {
            const role = node.role?.value;
            if (!node.ignored && readRoles.has(role)) {
                found.push({
                    role,
                    // A paragraph is read by its text, a control by its name.
                    name: role === "paragraph" ? textOf(node) : node.name?.value ?? "",
                    description: node.description?.value ?? "",
                    checked: property(node, "checked"),
                    focusable: property(node, "focusable") === true,
                    focused: property(node, "focused") === true,
                });
                if (role !== "radiogroup")
                    return;
            }
            for (const id of node.childIds ?? [])
                walk(byId.get(id));
        })(layer);
        return found;
    } finally {
        await session.detach();
    }
}

// The control that has the document's focus, as the layer presents it; null
// when the focus is anywhere but on a control of the layer.
export async function focusedControl(tab) {
    return tab.evaluate(() => {
        const element = document.activeElement;
        if (!element || !document.getElementById("accessible-layer").contains(element) || !element.dataset.widget)
            return null;
        return { name: element.getAttribute("aria-label") ?? element.textContent,
                 description: element.getAttribute("aria-description") ?? "",
                 role: element.getAttribute("role") ?? element.tagName.toLowerCase() };
    });
}

// From the page's start on: every text that a live region receives, and
// every change in the layer (elements added or removed, attributes set).
export function recordChanges() {
    const live = (node) => node?.closest?.('[aria-live], [role="status"], [role="alert"], [role="log"]');
    globalThis.liveRegionTexts = [];
    globalThis.layerChanges = [];
    new MutationObserver((mutations) => {
        for (const mutation of mutations) {
            const target = mutation.target.nodeType === Node.TEXT_NODE ? mutation.target.parentElement : mutation.target;
            if (live(target) && (mutation.type === "characterData" || mutation.addedNodes.length))
                globalThis.liveRegionTexts.push(target.textContent);
            if (target.closest?.("#accessible-layer")) {
                globalThis.layerChanges.push({
                    type: mutation.type,
                    attribute: mutation.attributeName,
                    widget: target.dataset?.widget ?? null,
                    added: mutation.addedNodes.length,
                    removed: mutation.removedNodes.length,
                });
            }
        }
    }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

// What was recorded since the last call.
export async function takeChanges(tab) {
    return tab.evaluate(() => {
        const taken = { live: globalThis.liveRegionTexts, layer: globalThis.layerChanges };
        globalThis.liveRegionTexts = [];
        globalThis.layerChanges = [];
        return taken;
    });
}
