// Keys as the tests name them (X names, with "shift+" and "ctrl+" before
// them), and typing as a Polish keyboard types: a Polish letter is AltGr
// and its key, which a browser receives as a keydown of that letter with no
// Shift, Ctrl or Alt held.
"use strict";

const NAMED = {
    Escape: "Escape", Return: "Enter", KP_Enter: "NumpadEnter", Tab: "Tab", Left: "ArrowLeft", Up: "ArrowUp",
    Right: "ArrowRight", Down: "ArrowDown", space: "Space", BackSpace: "Backspace",
};
const MODIFIERS = { shift: "Shift", ctrl: "Control", alt: "Alt" };
// The key under each Polish letter on the Polish (programmers') layout.
const POLISH_KEYS = { "ą": "a", "ć": "c", "ę": "e", "ł": "l", "ń": "n", "ó": "o", "ś": "s", "ź": "x", "ż": "z" };

async function polishLetter(page, letter) {
    const small = letter.toLowerCase();
    const base = POLISH_KEYS[small];
    const capital = letter !== small;
    const session = await page.createCDPSession();
    const code = "Key" + base.toUpperCase();
    const common = { key: letter, code, windowsVirtualKeyCode: base.toUpperCase().charCodeAt(0),
                     modifiers: capital ? 8 : 0 };
    await session.send("Input.dispatchKeyEvent", { type: "keyDown", text: letter, unmodifiedText: letter, ...common });
    await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
    await session.detach();
}

async function type(page, text) {
    for (const letter of text) {
        if (POLISH_KEYS[letter.toLowerCase()]) await polishLetter(page, letter);
        else await page.keyboard.type(letter);
    }
}

async function press(page, name) {
    const parts = name.split("+");
    const key = parts.pop();
    const held = parts.map((part) => {
        if (!MODIFIERS[part]) throw new Error(`no modifier '${part}'`);
        return MODIFIERS[part];
    });
    const pressed = NAMED[key] || (key.length === 1 ? key : null);
    if (!pressed) throw new Error(`no key '${name}'`);
    for (const modifier of held) await page.keyboard.down(modifier);
    await page.keyboard.press(pressed);
    for (const modifier of held.reverse()) await page.keyboard.up(modifier);
}

module.exports = { type, press };
