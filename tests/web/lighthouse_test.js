// Lighthouse's accessibility and best-practice audits of the index and of
// one edition, each of which must score 100: `node lighthouse_test.js
// BASE_URL`. Prints each score and every audit that fell short. Lighthouse
// drives Debian's chromium (as browser.js finds it) on its own profile.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromiumPath } = require("./browser");

const base = process.argv[2];
if (!base) {
    console.error("usage: node lighthouse_test.js BASE_URL");
    process.exit(2);
}
const pages = [["index", "/"], ["owady", "/?owady"]];
const categories = ["accessibility", "best-practices"];

async function main() {
    const { default: lighthouse } = await import("lighthouse");
    const chromeLauncher = await import("chrome-launcher");
    let failed = false;
    for (const [name, address] of pages) {
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), "nazwij-lighthouse-"));
        const flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync"];
        if (process.getuid?.() === 0) flags.push("--no-sandbox");
        const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags, userDataDir: profile,
                                                     logLevel: "silent" });
        try {
            const result = await lighthouse(base + address, { port: chrome.port, output: "json", logLevel: "error",
                                                              onlyCategories: categories });
            const { lhr } = result;
            if (lhr.runtimeError) throw new Error(`${name}: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
            for (const id of categories) {
                const category = lhr.categories[id];
                const score = Math.round(category.score * 100);
                console.log(`${name}: ${category.title} ${score}`);
                if (score === 100) continue;
                failed = true;
                for (const ref of category.auditRefs) {
                    const audit = lhr.audits[ref.id];
                    if (ref.weight > 0 && audit.score !== null && audit.score < 1)
                        console.log(`  FAIL ${ref.id}: ${audit.title}: ${JSON.stringify(audit.details?.items ?? []).slice(0, 600)}`);
                }
            }
        } finally {
            await chrome.kill();
            fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
        }
    }
    process.exit(failed ? 1 : 0);
}

main().catch((error) => {
    console.error(`lighthouse: ${error.stack || error}`);
    process.exit(1);
});
