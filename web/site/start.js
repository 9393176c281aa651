// The start-up glue: keeps the site for offline use once it has been
// visited. The program (nazwij.js) builds the page itself.
"use strict";
if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js");
}
