// The page's own checks, beyond the scenario table: `node site_test.js
// BASE_URL [CHECK...]`. Each check is one named function; the run (of
// the checks named, or of all) prints one line for each and ends with
// status 1 when any failed.
//   fits            at ratios 1, 2, 3 and in 740x360 and 1920x1080: the
//                   window and the letter row whole, no scroll bar, each
//                   canvas as many pixels as it covers; a resize keeps what
//                   was typed, the picture on show and the marks, and a
//                   picture shown after it is drawn at the new size
//   accessibility   every control's name and role from the layout in the
//                   accessibility tree, the live region's words after a
//                   check and after Clear, the focus kept on Sprawdz; axe
//                   (WCAG 2.1 A and AA, and its best practices)
//   letters         the letter buttons type at the caret and keep the focus
//   private         nothing kept (cookies, storage), every request to the
//                   site's origin, no CSP violation, no console error
//   offline         after the first visit, with the network cut, the index
//                   and an edition still load and take a round
//   bad_input       an unknown edition shows the index; a paste of 100,000
//                   letters is marked wrong at once; clicks before the
//                   program has loaded break nothing
//   index           at ratios 1, 2 and 3 the nine links, each with its
//                   caption and a decorative 64 x 64 canvas of device
//                   pixels with its edition's icon drawn in it, drawn anew
//                   when the ratio changes; the page's icon a PNG; an
//                   edition whose pictures file is refused keeps its link
//                   with an empty icon, and the page no error
//   icons           each PNG icon of the manifest is a PNG of its stated
//                   size, for any purpose, kept by the service worker, of
//                   a palette of at most 32 colours
//   bad_pictures    an edition whose pictures file is missing, cut short,
//                   longer than seven pictures can be, refused by the
//                   metafile reader or not to be had shows
//                   the desktop programs' failure message and no window,
//                   with no error in the page's script
"use strict";
const fs = require("fs");
const path = require("path");
const { launch } = require("./browser");
const keyboard = require("./keyboard");

const [base, ...chosen] = process.argv.slice(2);
let browser;
let failures = 0;

function check(condition, what) {
    if (!condition) throw new Error(what);
}

// A fresh context and page, recording every request and every problem.
async function open(viewport = { width: 544, height: 434, deviceScaleFactor: 1 }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const record = { requests: [], problems: [] };
    page.on("request", (request) => record.requests.push(request.url()));
    page.on("console", (message) => {
        if (message.type() === "error" || /Content Security Policy/.test(message.text()))
            record.problems.push(message.text());
    });
    page.on("pageerror", (error) => record.problems.push(String(error)));
    await page.setViewport(viewport);
    return { context, page, record };
}

async function edition(page, key) {
    await page.goto(`${base}/?${key}`, { waitUntil: "load" });
    await page.waitForSelector("#ButtonSprawdz");
    await page.evaluate(() => document.fonts.ready.then(() => true));
}

const state = (page) => page.evaluate(() => ({
    fields: [...document.querySelectorAll("input")].map((field) => field.value),
    shown: [...document.querySelectorAll("canvas[role=img]")].map((box) => !box.hidden),
    circles: (() => {
        const row = document.querySelector("#IndicatorRow canvas");
        const data = row.getContext("2d").getImageData(0, 0, row.width, row.height).data;
        const step = row.width / 7;
        return [...Array(7).keys()].map((k) => {
            const at = 4 * (Math.floor(row.height / 2) * row.width + Math.floor(step * k + step / 2 - 1));
            return `${data[at]},${data[at + 1]},${data[at + 2]}`;
        });
    })(),
}));

async function roundOfTwo(page) {
    await page.click("#Edit1");
    await keyboard.type(page, "żółw");
    await page.click("#ButtonNastepny");
    await page.click("#ButtonSprawdz");
}

const checks = {
    async fits() {
        for (const viewport of [{ width: 544, height: 434, deviceScaleFactor: 1 },
                                { width: 544, height: 434, deviceScaleFactor: 2 },
                                { width: 544, height: 434, deviceScaleFactor: 3 },
                                { width: 740, height: 360, deviceScaleFactor: 1 },
                                { width: 1920, height: 1080, deviceScaleFactor: 1 },
                                { width: 800, height: 600, deviceScaleFactor: 1.5 }]) {
            const { context, page } = await open(viewport);
            await edition(page, "owady");
            const found = await page.evaluate(() => {
                const root = document.documentElement;
                const client = document.getElementById("client").getBoundingClientRect();
                const letters = document.getElementById("letters").getBoundingClientRect();
                const ratio = devicePixelRatio;
                const canvases = [...document.querySelectorAll("canvas")].filter((c) => c.offsetParent || !c.closest("[hidden]"))
                    .filter((c) => !c.hidden).map((c) => {
                        const r = c.getBoundingClientRect();
                        return [c.width - r.width * ratio, c.height - r.height * ratio, r.left * ratio % 1, r.top * ratio % 1];
                    });
                return { scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
                         inside: client.left >= 0 && client.top >= 0 && letters.right <= root.clientWidth + 0.01 &&
                                 letters.bottom <= root.clientHeight + 0.01,
                         width: client.width, canvases };
            });
            const label = `${viewport.width}x${viewport.height} at ${viewport.deviceScaleFactor}`;
            check(!found.scrolls, `${label}: a scroll bar`);
            check(found.inside, `${label}: the window is cut`);
            for (const [dw, dh, dx, dy] of found.canvases) {
                check(Math.abs(dw) < 0.05 && Math.abs(dh) < 0.05, `${label}: a canvas is ${dw},${dh} pixels off its size`);
                check(Math.min(dx, 1 - dx) < 0.05 && Math.min(dy, 1 - dy) < 0.05, `${label}: a canvas lies between device pixels (${dx}, ${dy})`);
            }
            if (viewport.width === 544 && viewport.deviceScaleFactor === 1)
                check(Math.round(found.width) === 544, `at scale 1 the client area is ${found.width} wide, not 544`);
            if (viewport.width === 740) {
                await roundOfTwo(page);
                const before = await state(page);
                await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 2 });
                await page.waitForFunction(() => document.querySelector("canvas[role=img]:not([hidden])").width > 300);
                const after = await state(page);
                check(JSON.stringify(before) === JSON.stringify(after),
                      `a resize changed the window: ${JSON.stringify(before)} -> ${JSON.stringify(after)}`);
                // The texts are drawn anew at the new device pixels, as the pictures are:
                // each canvas as many pixels wide as it covers (to the browser's layout
                // units, a 64th of a pixel before the window's scale), not the old count.
                const texts = await page.evaluate(() => [...document.querySelectorAll(".control > canvas")]
                    .filter((c) => !c.closest("[hidden]") && c.closest(".control").tagName === "DIV" &&
                                   c.closest(".control").id.startsWith("Label"))
                    .map((c) => [c.closest(".control").id, c.width - c.getBoundingClientRect().width * devicePixelRatio]));
                check(texts.length > 0, "no text canvas after the resize");
                for (const [id, dw] of texts)
                    check(Math.abs(dw) < 0.5, `after the resize ${id}'s canvas is ${dw} pixels off its size`);
                // A picture hidden through the resize is drawn, at the new
                // device pixels, when it shows.
                await page.click("#ButtonNastepny");
                const picture = await page.evaluate(() => {
                    const box = document.querySelector("canvas[role=img]:not([hidden])");
                    const data = box.getContext("2d").getImageData(0, 0, box.width, box.height).data;
                    return { id: box.id, dw: box.width - box.getBoundingClientRect().width * devicePixelRatio,
                             inked: data.some((value, at) => at % 4 === 3 && value > 0) };
                });
                check(picture.id === "Image3", `after two Next ${picture.id} shows`);
                check(Math.abs(picture.dw) < 0.5 && picture.inked,
                      `${picture.id}, shown after the resize, is ${picture.dw} pixels off its size or blank`);
            }
            await context.close();
        }
    },

    async accessibility() {
        const { context, page } = await open();
        await edition(page, "owady");
        const session = await page.createCDPSession();
        const tree = async () => (await session.send("Accessibility.getFullAXTree")).nodes
            .filter((node) => !node.ignored).map((node) => ({ role: node.role?.value, name: node.name?.value }));
        const nodes = await tree();
        const want = [["image", "Obrazek 1 z 7"], ["textbox", "Odpowiedź 1"], ["textbox", "Odpowiedź 7"],
                      ["button", "Następny obrazek"], ["button", "Wyczyść"], ["button", "Zakończ"], ["button", "Sprawdź"],
                      ["status", "Wyniki"], ["StaticText", "W białych polach wpisz nazwy"], ["StaticText", "Słowniczek"],
                      ["StaticText", "biedronka"], ["button", "Wpisz literę ż"], ["group", "Polskie litery"]];
        for (const [role, name] of want)
            check(nodes.some((node) => node.role === role && node.name === name), `no ${role} "${name}" in the tree`);
        const live = async () => page.$eval("#Announcement", (element) => element.textContent);
        await page.click("#ButtonSprawdz");
        check(await live() === "0 z 7 dobrze; źle: 1, 2, 3, 4, 5, 6, 7", `after a check the live region says "${await live()}"`);
        check(await page.evaluate(() => document.activeElement.id) === "ButtonSprawdz", "the focus left Sprawdź");
        check((await tree()).some((node) => node.name === "0 z 7 dobrze; źle: 1, 2, 3, 4, 5, 6, 7"),
              "the tree lacks the live region's words");
        await page.click("#ButtonWyczysc");
        check(await live() === "Nie sprawdzono", `after Clear the live region says "${await live()}"`);
        // Evaluated by the browser's own tools, which the page's policy does not govern.
        await page.evaluate(fs.readFileSync(require.resolve("axe-core"), "utf8"));
        const result = await page.evaluate(() => axe.run(document, { runOnly: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"] }));
        check(result.violations.length === 0,
              "axe: " + result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target).join(" ")})`).join("; "));
        await context.close();
    },

    async letters() {
        const { context, page } = await open();
        await edition(page, "owady");
        await keyboard.type(page, "pszczoa");
        await page.keyboard.press("ArrowLeft");
        await page.click("#Letter4");
        const typed = await page.evaluate(() => [document.activeElement.id, document.getElementById("Edit1").value]);
        check(typed[0] === "Edit1" && typed[1] === "pszczoła", `the letter button gave ${typed}`);
        check(await page.$eval("#Letter1", (b) => b.tabIndex) === -1, "a letter button is in the tab order");
        await context.close();
    },

    async private() {
        const { context, page, record } = await open();
        await page.goto(`${base}/`, { waitUntil: "load" });
        await edition(page, "owady");
        await roundOfTwo(page);
        await page.keyboard.press("Escape");
        await page.waitForSelector("#editions");
        const kept = await page.evaluate(async () => ({
            cookies: document.cookie, local: localStorage.length, session: sessionStorage.length,
            databases: (await indexedDB.databases()).length }));
        check(kept.cookies === "" && kept.local === 0 && kept.session === 0 && kept.databases === 0,
              `kept: ${JSON.stringify(kept)}`);
        const cookies = await page.cookies();
        check(cookies.length === 0, `${cookies.length} cookies`);
        const elsewhere = record.requests.filter((url) => !url.startsWith(base + "/"));
        check(elsewhere.length === 0, `requests elsewhere: ${elsewhere.join(" ")}`);
        check(record.problems.length === 0, `problems: ${record.problems.join(" | ")}`);
        await context.close();
    },

    async offline() {
        const { context, page, record } = await open();
        await page.goto(`${base}/`, { waitUntil: "load" });
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 })
            .catch(() => page.reload({ waitUntil: "load" }));
        await page.setOfflineMode(true);
        await page.reload({ waitUntil: "load" });
        await page.waitForSelector("#editions");
        await edition(page, "savanna");
        await roundOfTwo(page);
        const marks = await state(page);
        check(marks.circles[0] === "255,0,0", `offline, circle 1 is ${marks.circles[0]}`);
        check(record.problems.length === 0, `problems: ${record.problems.join(" | ")}`);
        await context.close();
    },

    async bad_input() {
        const { context, page, record } = await open();
        for (const address of ["?nosuch", "#nosuch", "?", "?owady&x", "?<script>"]) {
            await page.goto(`${base}/${address}`, { waitUntil: "load" });
            await page.waitForSelector("#editions");
            check(!(await page.$("#client")), `${address} made a window`);
        }
        await edition(page, "owady");
        const long = "a".repeat(100000);
        await page.click("#Edit1");
        const started = Date.now();
        await page.evaluate((text) => {
            const data = new DataTransfer();
            data.setData("text/plain", text);
            document.activeElement.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
        }, long);
        await page.keyboard.sendCharacter(long);
        await page.click("#ButtonSprawdz");
        const marks = await state(page);
        check(marks.circles[0] === "255,0,0", `the long answer is marked ${marks.circles[0]}`);
        check(Date.now() - started < 5000, `the long answer took ${Date.now() - started} ms`);
        check(await page.evaluate(() => 1 + 1) === 2, "the page does not answer");
        check(record.problems.length === 0, `problems: ${record.problems.join(" | ")}`);
        await context.close();

        // The program held back: clicks on every control's place find an
        // empty page, and once it loads the window is whole.
        const held = await open();
        await held.page.setRequestInterception(true);
        let release;
        const released = new Promise((resolve) => { release = resolve; });
        held.page.on("request", async (request) => {
            if (request.url().endsWith("nazwij.wasm")) await released;
            request.continue();
        });
        await held.page.goto(`${base}/?owady`, { waitUntil: "domcontentloaded" });
        for (const [x, y] of [[455, 30], [221, 272], [52, 276], [52, 316], [456, 304], [30, 414]])
            await held.page.mouse.click(x, y);
        await held.page.keyboard.press("Escape");
        check(!(await held.page.$("#client")), "a window before the program loaded");
        release();
        await held.page.waitForSelector("#ButtonSprawdz");
        const made = await held.page.evaluate(() => [document.querySelectorAll("#client > .control").length,
                                                     document.activeElement.id]);
        check(made[0] === 32 && made[1] === "Edit1", `the window came up as ${made}`);
        check(held.record.problems.length === 0, `problems: ${held.record.problems.join(" | ")}`);
        await held.context.close();
    },
};

// The index's links as shown once every pictures file it asked for has
// come and been read: each link's caption and its icon's canvas.
async function indexIcons(page) {
    await page.waitForSelector("#editions");
    return page.evaluate(async () => {
        await Promise.all(Object.values(self.nazwijIconPictures ?? {}));
        await new Promise((resolve) => setTimeout(resolve, 0));
        return [...document.querySelectorAll("#editions a")].map((link) => {
            const canvas = link.querySelector("canvas");
            const box = canvas?.getBoundingClientRect();
            let drawn = 0;
            if (canvas && canvas.width > 0 && canvas.height > 0) {
                const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                for (let i = 3; i < data.length; i += 4) drawn += data[i] > 0;
            }
            return { key: link.id, href: link.getAttribute("href"), caption: link.textContent,
                     hidden: canvas?.getAttribute("aria-hidden"), width: canvas?.width, height: canvas?.height,
                     box: box && [box.width, box.height], drawn, pixels: canvas ? canvas.width * canvas.height : 0 };
        });
    });
}

checks.index = async () => {
    // The editions' keys as the site's start-up glue lists them.
    const start = await (await fetch(`${base}/start.js`)).text();
    const keys = start.match(/const editions = \[([^\]]*)\]/)[1].split(",").map((key) => key.trim().slice(1, -1));
    check(keys.length === 9, `the editions table names ${keys.length} keys`);
    for (const ratio of [1, 2, 3]) {
        const { context, page, record } = await open({ width: 800, height: 1000, deviceScaleFactor: ratio });
        await page.goto(`${base}/`, { waitUntil: "load" });
        const icons = await indexIcons(page);
        check(icons.map((icon) => icon.key).join() === keys.join(), `at ${ratio} the links are ${icons.map((icon) => icon.key)}`);
        for (const icon of icons) {
            const label = `at ${ratio}, ${icon.key}`;
            check(icon.href === `?${icon.key}` && icon.caption.length > 0, `${label}: the link is ${icon.href} "${icon.caption}"`);
            check(icon.hidden === "true", `${label}: the icon is not hidden from screen readers`);
            check(icon.box[0] === 64 && icon.box[1] === 64, `${label}: the icon is ${icon.box} CSS pixels`);
            check(icon.width === 64 * ratio && icon.height === 64 * ratio, `${label}: the icon is ${icon.width}x${icon.height} pixels`);
            // Drawn, and not a filled square: the picture's own shape.
            check(icon.drawn > icon.pixels / 10 && icon.drawn < icon.pixels, `${label}: ${icon.drawn} of ${icon.pixels} pixels drawn`);
        }
        if (ratio === 1) {
            const shown = await page.evaluate(() => [document.querySelector("link[rel=icon]").getAttribute("href"),
                                                     document.querySelector("link[rel=icon]").type]);
            check(shown[0] === "icons/site-192.png" && shown[1] === "image/png", `the page's icon is ${shown}`);
            // A zoom to 2 (twice the device pixels to a CSS pixel, in a
            // viewport of fewer CSS pixels) draws the icons anew at 128.
            await page.setViewport({ width: 400, height: 500, deviceScaleFactor: 2 });
            await page.waitForFunction(() => [...document.querySelectorAll("#editions canvas")].every((c) => c.width === 128),
                                       { timeout: 5000 }).catch(() => {});
            const zoomed = await indexIcons(page);
            check(zoomed.every((icon) => icon.width === 128 && icon.drawn > icon.pixels / 10),
                  `after a zoom to 2 the icons are ${zoomed.map((icon) => `${icon.width}:${icon.drawn}`)}`);
        }
        check(record.problems.length === 0, `problems: ${record.problems.join(" | ")}`);
        await context.close();
    }

    // One pictures file refused: its icon stays empty, the rest are drawn.
    const refused = "savanna";
    const { context, page, record } = await open();
    await page.setRequestInterception(true);
    page.on("request", (request) => (request.url().endsWith(`/pictures/${refused}.bin`)
        ? request.respond({ status: 404, contentType: "text/plain", body: "not here" }) : request.continue()));
    await page.goto(`${base}/`, { waitUntil: "load" });
    const icons = await indexIcons(page);
    check(icons.length === 9 && icons.every((icon) => icon.caption.length > 0), `with ${refused} refused the links are ${icons.map((icon) => icon.key)}`);
    for (const icon of icons) {
        if (icon.key === refused)
            check(icon.drawn === 0 && icon.box[0] === 64, `${refused}'s refused icon has ${icon.drawn} pixels drawn, ${icon.box} wide`);
        else
            check(icon.drawn > icon.pixels / 10, `with ${refused} refused, ${icon.key}'s icon has ${icon.drawn} pixels drawn`);
    }
    check(record.requests.some((url) => url.endsWith(`/pictures/${refused}.bin`)), `${refused}'s pictures were not asked for`);
    check(record.requests.every((url) => !url.endsWith(".svg")), "the index asked for an SVG");
    await page.click(`#${refused}`);
    // The window, or, if the file is refused again, the failure message.
    await page.waitForSelector("#ButtonSprawdz, [role=alert]");
    check(record.problems.every((problem) => /404|Failed to load resource/.test(problem)),
          `problems: ${record.problems.join(" | ")}`);
    await context.close();
};

checks.icons = async () => {
    const { context, page, record } = await open();
    await page.goto(`${base}/`, { waitUntil: "load" });
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const icons = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
        const kept = await caches.open((await caches.keys())[0]);
        return Promise.all(manifest.icons.filter((icon) => icon.type === "image/png").map(async (icon) => {
            const address = new URL(icon.src, location.href).href;
            const bytes = new Uint8Array(await (await fetch(address)).arrayBuffer());
            const picture = new Image();
            picture.src = address;
            await picture.decode();
            // The colour type, in the header's chunk, and the palette's entries.
            const text = new TextDecoder("latin1").decode(bytes);
            const palette = text.indexOf("PLTE");
            const paletteLength = palette < 4 ? 0 : new DataView(bytes.buffer).getUint32(palette - 4);
            return { src: icon.src, sizes: icon.sizes, purpose: icon.purpose ?? "any",
                     signature: [...bytes.subarray(0, 8)].join(","), size: `${picture.naturalWidth}x${picture.naturalHeight}`,
                     kept: !!(await kept.match(address)), colourType: bytes[25], colours: paletteLength / 3 };
        }));
    });
    const sizes = icons.map((icon) => icon.sizes).sort();
    check(sizes.includes("192x192") && sizes.includes("512x512"), `the manifest's PNG icons are ${sizes.join(" ")}`);
    for (const icon of icons) {
        check(icon.signature === "137,80,78,71,13,10,26,10", `${icon.src} is no PNG`);
        check(icon.size === icon.sizes, `${icon.src} is ${icon.size}, the manifest says ${icon.sizes}`);
        check(icon.kept, `${icon.src} is not kept by the service worker`);
        check(icon.purpose === "any", `${icon.src} is for ${icon.purpose}`);
        check(icon.colourType === 3 && icon.colours >= 2 && icon.colours <= 32,
              `${icon.src} is of colour type ${icon.colourType} with ${icon.colours} palette colours, not of at most 32`);
    }
    check(record.problems.length === 0, `problems: ${record.problems.join(" | ")}`);
    await context.close();
};

checks.bad_pictures = async () => {
    const good = await (await fetch(`${base}/pictures/owady.bin`)).arrayBuffer().then((b) => Buffer.from(b));
    check(good.length > 1000, "no pictures file for owady");
    const longest = 7 * (4 + 1024 * 1024);
    const overLongest = "a byte over the longest";
    const key = Buffer.from(good);
    key[4] ^= 0x01; // the low byte of picture 1's first word: its placeable key
    const answers = {
        missing: (request) => request.respond({ status: 404, contentType: "text/plain", body: "not here" }),
        "cut short": (request) => request.respond({ status: 200, contentType: "application/octet-stream",
                                                    body: good.subarray(0, good.length - 1) }),
        "a byte more": (request) => request.respond({ status: 200, contentType: "application/octet-stream",
                                                      body: Buffer.concat([good, Buffer.from([0])]) }),
        // Seven pictures of the reader's longest metafile, each with its four
        // length bytes, and one byte: refused before it is copied in.
        [overLongest]: (request) => request.respond({ status: 200, contentType: "application/octet-stream",
                                                      body: Buffer.concat([good, Buffer.alloc(longest + 1 - good.length)]) }),
        "a wrong key": (request) => request.respond({ status: 200, contentType: "application/octet-stream", body: key }),
        "no network": (request) => request.abort("internetdisconnected"),
    };
    for (const [name, answer] of Object.entries(answers)) {
        const { context, page, record } = await open();
        const errors = [];
        page.on("pageerror", (error) => errors.push(String(error)));
        await page.setRequestInterception(true);
        page.on("request", (request) => (request.url().endsWith("/pictures/owady.bin") ? answer(request)
                                                                                        : request.continue()));
        await page.goto(`${base}/?owady`, { waitUntil: "load" });
        await page.waitForSelector("[role=alert]");
        const shown = await page.evaluate(() => [document.querySelector("[role=alert]").textContent,
                                                 !!document.querySelector("#client")]);
        check(shown[0] === "Metafile is not valid" && !shown[1], `${name}: the page shows ${shown}`);
        if (name === overLongest) {
            // Memory smaller than the file: it was never copied in.
            const memory = await page.evaluate(() => self.wasmMemory?.buffer.byteLength ?? self.HEAP8?.buffer.byteLength);
            check(memory > 0 && memory < longest, `${name}: the program's memory grew to ${memory} bytes`);
        }
        check(errors.length === 0, `${name}: ${errors.join(" | ")}`);
        if (name === "missing")
            check(record.requests.some((url) => url.endsWith("/pictures/owady.bin")), "the pictures were not asked for");
        await context.close();
    }
};

async function main() {
    browser = await launch();
    for (const [name, run] of Object.entries(checks).filter(([name]) => !chosen.length || chosen.includes(name))) {
        try {
            await run();
            console.log(`web.${name} passed`);
        } catch (error) {
            failures++;
            console.log(`FAIL: web.${name}: ${error.message}`);
        }
    }
    await browser.close();
    process.exit(failures ? 1 : 0);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
