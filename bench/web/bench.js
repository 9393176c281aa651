// The web edition's benchmark (scripts/bench-web): `node bench.js BASE_URL
// SERVER_LOG RUNS KEYS...`. Each round, in a fresh browser context each,
// in turn: owady's page and the static yardstick page timed to their first
// frame with the picture drawn; the first visit's transfer and each further
// edition's; the memory on owady; Lighthouse's performance score (mobile).
// Prints the median (min-max) of each over the rounds after a warm-up.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, chromiumPath } = require("../../tests/web/browser");

const testsDir = path.join(__dirname, "../../tests/web");

const [base, serverLog, runsText, ...keys] = process.argv.slice(2);
const runs = Number(runsText);

// Marks "picture" in the first frame after `drawn()` holds: a frame is
// asked for once it holds, and the mark is set after that frame's task.
function markFirstFrame(drawn) {
    let done = false;
    const look = () => {
        if (done || !drawn()) return done;
        done = true;
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => performance.mark("picture");
            channel.port2.postMessage(0);
        });
        return true;
    };
    new MutationObserver((_, observer) => look() && observer.disconnect())
        .observe(document, { childList: true, subtree: true, attributes: true });
    document.addEventListener("readystatechange", look);
}
const pictureOnCanvas = () => {
    const box = document.querySelector("canvas[role=img]:not([hidden])");
    return !!box && box.width > 0;
};
const pictureInline = () => !!document.querySelector("svg[role=img]") && document.readyState !== "loading";

async function firstFrame(browser, address, drawn) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 544, height: 434 });
    await page.evaluateOnNewDocument(`(${markFirstFrame})(${drawn})`);
    await page.goto(base + address, { waitUntil: "load" });
    const time = await page.waitForFunction(() => performance.getEntriesByName("picture")[0]?.startTime)
        .then((handle) => handle.jsonValue());
    await context.close();
    return time;
}

const sent = () => fs.readFileSync(serverLog, "utf8").split("\n").filter(Boolean)
    .map((line) => Number(line.split(" ").pop()));
const total = (lines) => lines.reduce((a, b) => a + b, 0);

// The first visit: the index, then owady, until the service worker has
// kept the whole site; then each further edition with the service worker
// left out (what it adds through the browser's cache) and with it.
async function transfer(browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const start = sent().length;
    await page.goto(`${base}/`, { waitUntil: "load" });
    await page.goto(`${base}/?owady`, { waitUntil: "load" });
    await page.waitForSelector("#ButtonSprawdz");
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const firstVisit = total(sent().slice(start));
    const cached = {};
    for (const key of keys.filter((key) => key !== "owady")) {
        const before = sent().length;
        await page.goto(`${base}/?${key}`, { waitUntil: "load" });
        await page.waitForSelector("#ButtonSprawdz");
        cached[key] = total(sent().slice(before));
    }
    await context.close();
    // Each further edition without the service worker's cache: what it
    // adds to the browser's cache of a visit to owady.
    const plain = await browser.createBrowserContext();
    const bypass = await plain.newPage();
    // No service worker at all, whose install would fill the browser's cache.
    await bypass.evaluateOnNewDocument(() => delete Navigator.prototype.serviceWorker);
    await bypass.goto(`${base}/?owady`, { waitUntil: "load" });
    await bypass.waitForSelector("#ButtonSprawdz");
    const further = {};
    for (const key of Object.keys(cached)) {
        const before = sent().length;
        await bypass.goto(`${base}/?${key}`, { waitUntil: "load" });
        await bypass.waitForSelector("#ButtonSprawdz");
        further[key] = total(sent().slice(before));
    }
    await plain.close();
    return { firstVisit, further, cached };
}

async function memory(browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${base}/?owady`, { waitUntil: "load" });
    await page.waitForSelector("#ButtonSprawdz");
    const session = await page.createCDPSession();
    await session.send("HeapProfiler.collectGarbage");
    const { usedSize } = await session.send("Runtime.getHeapUsage");
    const wasm = await page.evaluate(() => self.wasmMemory?.buffer.byteLength ?? self.HEAP8?.buffer.byteLength ?? NaN);
    await context.close();
    return { js: usedSize, wasm };
}

async function lighthouseScore() {
    // From tests/web's pinned packages, as lighthouse_test.js has them.
    const from = (name) => import(pathToFileURL(require.resolve(name, { paths: [testsDir] })).href);
    const { default: lighthouse } = await from("lighthouse");
    const chromeLauncher = await from("chrome-launcher");
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "nazwij-bench-lighthouse-"));
    const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync"];
    if (process.getuid?.() === 0) flags.push("--no-sandbox");
    const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags, userDataDir: profile,
                                                 logLevel: "silent" });
    try {
        const { lhr } = await lighthouse(`${base}/?owady`, { port: chrome.port, output: "json", logLevel: "error",
                                                            onlyCategories: ["performance"] });
        if (lhr.runtimeError) throw new Error(lhr.runtimeError.message);
        return Math.round(lhr.categories.performance.score * 100);
    } finally {
        await chrome.kill();
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    }
}

const figures = {};
const add = (name, value) => (figures[name] ??= []).push(value);

function summary(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    return [median, sorted[0], sorted[sorted.length - 1]];
}

async function main() {
    const browser = await launch();
    const lighthouseEvery = Number(process.env.NAZWIJ_BENCH_LIGHTHOUSE_EVERY || 1);
    for (let round = 0; round <= runs; round++) {
        const warmUp = round === 0;
        // Interleaved: each round measures both pages, in turn, first one then the other.
        const order = round % 2 ? ["static", "owady"] : ["owady", "static"];
        const times = {};
        for (const which of order)
            times[which] = which === "owady" ? await firstFrame(browser, "/?owady", pictureOnCanvas)
                                             : await firstFrame(browser, "/static.html", pictureInline);
        const moved = await transfer(browser);
        const used = await memory(browser);
        const score = (round - 1) % lighthouseEvery === 0 ? await lighthouseScore() : null;
        if (warmUp) continue;
        add("first frame, owady (ms)", times.owady);
        add("first frame, static page (ms)", times.static);
        add("first frame, ratio", times.owady / times.static);
        add("first visit, gzip (KB)", moved.firstVisit / 1000);
        for (const key of Object.keys(moved.further)) {
            add(`further edition ${key}, gzip (KB)`, moved.further[key] / 1000);
            add(`  ${key} with the service worker (KB)`, moved.cached[key] / 1000);
        }
        add("memory: JS heap (MB)", used.js / 1e6);
        add("memory: wasm (MB)", used.wasm / 1e6);
        add("memory: JS heap + wasm (MB)", (used.js + used.wasm) / 1e6);
        if (score !== null) add("Lighthouse performance (mobile)", score);
        process.stderr.write(`round ${round} of ${runs}\r`);
    }
    await browser.close();
    const width = Math.max(...Object.keys(figures).map((name) => name.length));
    console.log(`${"figure".padEnd(width)}  median (min-max), ${runs} runs`);
    for (const [name, values] of Object.entries(figures)) {
        const [median, low, high] = summary(values).map((v) => (Number.isInteger(v) ? String(v) : v.toFixed(2)));
        console.log(`${name.padEnd(width)}  ${median} (${low}-${high})`);
    }
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
