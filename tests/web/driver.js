// The web page driven by a script, as the headless window is
// (headless/program_main.cpp): `node driver.js BASE_URL` reads one command a
// line on its standard input and answers each with one line ("ok", a
// value, or "error:" and why):
//   start KEY                the index, then the edition KEY from it, in a
//                            fresh browser context at scale 1
//   click X Y                a click at a point of the client area
//   type TEXT                TEXT typed, letter by letter, as a Polish
//                            keyboard types it (UTF-8)
//   key NAME...              keys by their X names: Tab, shift+Tab, space,
//                            Return, KP_Enter, Escape, BackSpace, Left, ...
//   pointer_away             the pointer over no control
//   close                    the browser's way back, to the index
//   ended                    "yes" when the page shows the index again
//   screenshot FILE          the client area (544 x 390 at scale 1), as PNG
//   place                    "LEFT TOP WIDTH HEIGHT TITLE" of the client area
"use strict";
const readline = require("readline");
const { launch } = require("./browser");
const keyboard = require("./keyboard");

const base = process.argv[2];
if (!base) {
    console.error("usage: node driver.js BASE_URL");
    process.exit(2);
}

let browser, context, page;
const problems = [];

async function clientBox() {
    const box = await page.$eval("#client", (element) => {
        const rect = element.getBoundingClientRect();
        return { x: rect.left, y: rect.top };
    });
    return box;
}

async function start(key) {
    if (context) await context.close();
    context = await browser.createBrowserContext();
    page = await context.newPage();
    page.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
    page.on("pageerror", (error) => problems.push(String(error)));
    await page.setViewport({ width: 544, height: 434, deviceScaleFactor: 1 });
    await page.goto(base + "/", { waitUntil: "load" });
    await page.waitForSelector("#editions");
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click(`#${key}`)]);
    await page.waitForSelector("#ButtonSprawdz");
    await page.evaluate(() => document.fonts.ready.then(() => true));
    return "ok";
}

const commands = {
    start: (words) => start(words[0]),
    click: async (words) => {
        const box = await clientBox();
        await page.mouse.click(box.x + Number(words[0]), box.y + Number(words[1]));
        return "ok";
    },
    // Below the client area, beside the letter buttons: over no control.
    pointer_away: async () => {
        const client = await page.$("#client");
        if (!client) {
            await page.mouse.move(0, 0);
            return "ok";
        }
        const box = await clientBox();
        await page.mouse.move(box.x, box.y + 394);
        return "ok";
    },
    type: async (words, line) => {
        await keyboard.type(page, line.slice(5));
        return "ok";
    },
    key: async (words) => {
        for (const name of words) await keyboard.press(page, name);
        return "ok";
    },
    close: async () => {
        await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.goBack()]);
        return "ok";
    },
    ended: async () => {
        const index = await page.$("#editions").catch(() => null);
        return index ? "yes" : "no";
    },
    screenshot: async (words) => {
        const box = await clientBox();
        await page.screenshot({ path: words[0], clip: { x: box.x, y: box.y, width: 544, height: 390 } });
        return "ok";
    },
    place: async () => {
        const box = await page.$eval("#client", (element) => {
            const rect = element.getBoundingClientRect();
            return [rect.left, rect.top, element.offsetWidth, 390].map(Math.round).join(" ") + " " + document.title;
        });
        return box;
    },
    problems: async () => (problems.length ? problems.join(" | ") : "none"),
};

async function main() {
    browser = await launch();
    const lines = readline.createInterface({ input: process.stdin });
    for await (const line of lines) {
        const words = line.trim().split(/\s+/);
        const command = commands[words[0]];
        let answer;
        if (!command) {
            answer = `error: no command '${words[0]}'`;
        } else {
            try {
                answer = await command(words.slice(1), line);
            } catch (error) {
                answer = `error: ${String(error.message || error).split("\n")[0]}`;
            }
        }
        process.stdout.write(answer + "\n");
    }
    await browser.close();
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
