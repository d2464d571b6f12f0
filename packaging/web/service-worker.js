// Keeps the site for use offline: the page, the game's script and module, the icons and the
// licences, fetched when the worker is installed. Every request of the site is answered from the
// copy, and from the network only for what it does not hold. The site's build names the copy
// after the content of every kept file, so that a new build gives the worker another name: the
// browser, which compares the worker's bytes on each load, installs it, and it replaces the copy.
"use strict";
const KEPT = "misere-@MISERE_SITE_HASH@";
const FILES = @MISERE_KEPT_FILES@;

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(KEPT)
    // From the server, not from the browser's cache, which may hold the last build's files.
    .then(function (copy) {
      return copy.addAll(FILES.map(function (file) { return new Request(file, { cache: "reload" }); }));
    })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.startsWith("misere-") && name !== KEPT;
      }).map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  // A link's position is in its query; the page is the same.
  event.respondWith(caches.open(KEPT).then(function (copy) {
    return copy.match(event.request, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
