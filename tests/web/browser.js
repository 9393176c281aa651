// Starts Debian's chromium headless for the web tests, with nothing of the
// machine's own: a new empty profile, no network of its own beside the
// site, no sandbox only when running as root (which it refuses otherwise).
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

function chromiumPath() {
    if (process.env.NAZWIJ_CHROMIUM) return process.env.NAZWIJ_CHROMIUM;
    for (const dir of (process.env.PATH || "").split(path.delimiter)) {
        for (const name of ["chromium", "chromium-browser"]) {
            const candidate = path.join(dir, name);
            try {
                fs.accessSync(candidate, fs.constants.X_OK);
                return candidate;
            } catch {}
        }
    }
    throw new Error("no chromium on PATH (install Debian's chromium, or set NAZWIJ_CHROMIUM)");
}

async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "nazwij-chromium-"));
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const browser = await puppeteer.launch({ executablePath: chromiumPath(), args, headless: true,
                                             userDataDir: profile, pipe: true });
    // The profile goes with the browser; chromium may still be writing it
    // as it closes.
    browser.on("disconnected", () => setTimeout(() => {
        try {
            fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
        } catch {}
    }, 200));
    return browser;
}

module.exports = { launch, chromiumPath };
