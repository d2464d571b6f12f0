"""Headless Chromium, and one page of it driven over the DevTools protocol's WebSocket."""

import json
import queue
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

TIMEOUT = 20.0
# Chromium's first start in a new profile, on a loaded machine.
STARTUP_TIMEOUT = 60.0


class Chromium:
    """Headless Chromium with a profile of its own, for as long as the with-block lasts; switches
    are more of its command line."""

    def __init__(self, window_size, switches=()):
        self.window_size = window_size
        self.switches = list(switches)

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="misere-chromium-")
        width, height = self.window_size
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "--no-first-run", "--enable-unsafe-swiftshader",
             "--use-angle=swiftshader", f"--window-size={width},{height}", *self.switches, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.url = self.devtools_address()
        return self

    def devtools_address(self):
        """The address Chromium prints on its standard error once its DevTools endpoint listens;
        None when it does not within STARTUP_TIMEOUT. A thread reads that error output to its
        end, so that the wait has a limit and Chromium never blocks on a full pipe."""
        found = queue.Queue()

        def read_errors():
            for line in self.process.stderr:
                if "DevTools listening on " in line:
                    found.put(line.split("DevTools listening on ", 1)[1].strip())
            found.put(None)

        threading.Thread(target=read_errors, daemon=True).start()
        try:
            return found.get(timeout=STARTUP_TIMEOUT)
        except queue.Empty:
            return None

    def __exit__(self, *exception):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class DevTools:
    """The browser's DevTools connection; the console's lines of the attached page are kept."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=TIMEOUT, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.session = None

    def send(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        # Events may keep arriving before the reply; the wait for it ends all the same.
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            try:
                reply = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                break
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.event(reply)
        raise RuntimeError(f"{method}: Chromium did not answer within {TIMEOUT:.0f} s")

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page."""
        return self.send("Runtime.evaluate", expression=expression,
                         returnByValue=True)["result"].get("value")

    def event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            words = " ".join(str(a.get("value", a.get("description", "")))
                             for a in message["params"]["args"])
            self.console.append(words)
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: "
                                + json.dumps(message["params"]["exceptionDetails"])[:300])

    def pump(self, seconds):
        """Reads events for a while: the console's lines arrive as events."""
        end = time.monotonic() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.monotonic() < end:
                try:
                    self.event(json.loads(self.socket.recv()))
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.socket.settimeout(TIMEOUT)
