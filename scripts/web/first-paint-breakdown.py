#!/usr/bin/python3
"""Where the time goes between the page's request and the window's first paint, at ratio 1, in
headless Chromium with its cache off:
    /usr/bin/python3 scripts/web/first-paint-breakdown.py build/web/site [RUNS]
For each run: when the page, misere.js and misere.wasm arrived, when the module's streaming
compilation began and ended, when the game's main() had returned, when the window's canvas got
its WebGL context, Qt's first draw calls, when the frame with the first of them was shown (the next
animation frame), and when the window's face showed in a screenshot (browser-test.py's
wait, which polls, so it ends late by a screenshot or two). At the end, the median of each moment
over the runs after the first, whose browser starts cold. Times are
milliseconds from the navigation's start, on the page's own clock.

With a second site, each run opens both in turn, in the same browser, so that a change in the
machine's load falls on both alike:
    /usr/bin/python3 scripts/web/first-paint-breakdown.py build/web/site 11 OTHER_SITE
At the end, the median of each moment for each site, and each site's shown frames, in order.

With --kept, each run loads the site twice in a new browser context, the second time from the
copy its service worker keeps, and prints both first paints and the second's share of the first;
with MBIT, over a network of that speed with a delay of 40 ms, as a school's may be:
    /usr/bin/python3 scripts/web/first-paint-breakdown.py --kept build/web/site [RUNS [MBIT]]"""
import importlib.util
import os
import statistics
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from devtools import Chromium, DevTools  # noqa: E402
from site_server import serve  # noqa: E402

# browser-test.py's name is no module name, so it is loaded from its file.
browser_test_file = importlib.util.spec_from_file_location(
    "browser_test", os.path.join(here, "browser-test.py"))
bt = importlib.util.module_from_spec(browser_test_file)
browser_test_file.loader.exec_module(bt)

# The moment that counts: the window is on the screen.
SHOWN = "the frame with Qt's first draw is shown"

# Run in the page before its own script: marks each moment once, in window.__times.
PROBE = r"""
(() => {
  window.__times = {};
  const mark = (name) => { if (!(name in window.__times)) window.__times[name] = performance.now(); };
  for (const name of ["instantiateStreaming", "instantiate", "compileStreaming", "compile"]) {
    const original = WebAssembly[name];
    if (!original) continue;
    WebAssembly[name] = function (...args) {
      mark(name + " start");
      return original.apply(this, args).then((r) => { mark(name + " end"); return r; });
    };
  }
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ["drawArrays", "drawElements", "texImage2D", "texSubImage2D"]) {
      const original = proto[name];
      proto[name] = function (...args) {
        if (name === "drawArrays" && !("first GL drawArrays" in window.__times)) {
          // Qt draws in an animation frame's callback; the next frame's callback runs once the
          // frame with that draw has gone to the screen.
          requestAnimationFrame(() => mark("SHOWN"));
        }
        mark("first GL " + name);
        return original.apply(this, args);
      };
    }
  }
  const originalGetContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    if (this.closest && this.closest("#window")) mark("the window's canvas gets its context");
    return originalGetContext.apply(this, args);
  };
  const watch = () => {
    const status = document.getElementById("status");
    if (!status) return setTimeout(watch, 1);
    // The page hides its status before main() runs, and the observer hears of it once main()
    // has returned to the browser.
    new MutationObserver(() => { if (status.hidden) mark("main() has returned"); })
      .observe(status, { attributes: true });
  };
  watch();
})();
""".replace('"SHOWN"', '"' + SHOWN + '"')


def one_run(browser, base_url):
    target = browser.send("Target.createTarget", url="about:blank")["targetId"]
    browser.session = browser.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
    browser.send("Network.enable")
    browser.send("Network.setCacheDisabled", cacheDisabled=True)
    # Every load is a first one: the copy a service worker keeps from an earlier run is not used.
    browser.send("Network.setBypassServiceWorker", bypass=True)
    browser.send("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
    page = bt.open_page(browser, base_url, 1)
    paint_ms = browser.evaluate("performance.now()")
    times = browser.evaluate("window.__times")
    resources = browser.evaluate(
        "performance.getEntriesByType('resource').map(r => [r.name.split('/').pop(), r.startTime,"
        " r.responseStart, r.responseEnd, r.encodedBodySize])")
    nav = browser.evaluate(
        "(() => { const n = performance.getEntriesByType('navigation')[0];"
        " return [n.responseEnd, n.domContentLoadedEventEnd]; })()")
    browser.session = None
    browser.send("Target.closeTarget", targetId=target)
    return page.first_paint, paint_ms, times, resources, nav


def print_run(run, first, paint_ms, times, resources, nav):
    print(f"run {run + 1}: first paint seen {first:.2f} s after Page.navigate "
          f"(poll ends at {paint_ms:.0f} ms on the page's clock)")
    print(f"  index.html received by {nav[0]:.0f} ms, DOM ready {nav[1]:.0f} ms")
    for name, start, first_byte, end, size in resources:
        print(f"  {name}: requested {start:.0f}, first byte {first_byte:.0f}, "
              f"received {end:.0f} ms ({size} bytes on the wire)")
    for name, at in sorted(times.items(), key=lambda item: item[1]):
        print(f"  {name}: {at:.0f} ms")


def print_medians(site, warm):
    print(f"{site}: median of runs 2 to {len(warm) + 1}:")
    names = [name for name in warm[0] if all(name in times for times in warm)]
    for name in sorted(names, key=lambda n: statistics.median(t[n] for t in warm)):
        print(f"  {name}: {statistics.median(t[name] for t in warm):.0f} ms")
    shown = sorted(round(t[SHOWN]) for t in warm if SHOWN in t)
    print(f"  shown, in order: {shown}; within 1 s: {sum(t <= 1000 for t in shown)} of {len(warm)}")


def kept_runs(site, runs, mbit=None):
    """Each run in a browser context of its own: a first load, with the browser's cache off,
    then, once the service worker keeps the site, a second one from its copy; with mbit, the
    page's network has that speed and a delay of 40 ms."""
    server, base_url = serve(site)
    ratios = []
    try:
        with Chromium(bt.VIEWPORT) as chromium:
            browser = DevTools(chromium.url)
            for run in range(runs):
                context = browser.send("Target.createBrowserContext")["browserContextId"]
                target = browser.send("Target.createTarget", url="about:blank",
                                      browserContextId=context)["targetId"]
                browser.session = browser.send("Target.attachToTarget", targetId=target,
                                               flatten=True)["sessionId"]
                browser.send("Network.enable")
                browser.send("Network.setCacheDisabled", cacheDisabled=True)
                if mbit:
                    browser.send("Network.emulateNetworkConditions", offline=False, latency=40,
                                 downloadThroughput=mbit * 1e6 / 8,
                                 uploadThroughput=mbit * 1e6 / 8)
                first = bt.open_page(browser, base_url, 1)
                kept = bt.wait_for_copy(browser, bt.copy_name(site))
                second = bt.open_page(browser, base_url, 1)
                browser.session = None
                browser.send("Target.closeTarget", targetId=target)
                browser.send("Target.disposeBrowserContext", browserContextId=context)
                if first and second and kept:
                    ratios.append(second.first_paint / first.first_paint)
                    print(f"run {run + 1}: first load {first.first_paint:.2f} s, second load "
                          f"from the kept copy {second.first_paint:.2f} s "
                          f"({ratios[-1]:.2f} of the first)")
    finally:
        server.shutdown()
    if ratios:
        print(f"median: the second load takes {statistics.median(ratios):.2f} of the first's time")


def main():
    if sys.argv[1:2] == ["--kept"]:
        return kept_runs(os.path.abspath(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 5,
                         float(sys.argv[4]) if len(sys.argv) > 4 else None)
    sites = [os.path.abspath(sys.argv[1])] + [os.path.abspath(s) for s in sys.argv[3:4]]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    served = [serve(site) for site in sites]
    try:
        with Chromium(bt.VIEWPORT) as chromium:
            browser = DevTools(chromium.url)
            warm = {site: [] for site in sites}
            for run in range(runs):
                for site, (_, base_url) in zip(sites, served):
                    first, paint_ms, times, resources, nav = one_run(browser, base_url)
                    if run > 0:
                        warm[site].append({**times, "face seen (poll)": paint_ms})
                    if len(sites) > 1:
                        print(site)
                    print_run(run, first, paint_ms, times, resources, nav)
            for site in sites:
                if warm[site]:
                    print_medians(site, warm[site])
    finally:
        for server, _ in served:
            server.shutdown()


if __name__ == "__main__":
    main()
