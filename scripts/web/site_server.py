"""Serves a site on 127.0.0.1 as a static server with precompressed files does."""

import functools
import http.server
import os
import threading


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    """Serves file.br or file.gz for file to a browser that accepts the encoding, as static
    servers do with their precompressed-files options; notes which encoding each file went in."""

    served = {}
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                handle = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(handle.fileno()).st_size))
                self.end_headers()
                PrecompressedHandler.served[os.path.basename(path)] = encoding
                return handle
        PrecompressedHandler.served[os.path.basename(path)] = "identity"
        return super().send_head()

    def log_message(self, *args):
        pass


class UntypedModuleHandler(PrecompressedHandler):
    """As PrecompressedHandler, but with the module sent as bytes of no particular type, as a
    server that does not know WebAssembly's type sends it."""

    extensions_map = {**PrecompressedHandler.extensions_map,
                      ".wasm": "application/octet-stream"}


def serve(site, handler_class=PrecompressedHandler):
    """Starts serving site in a thread of its own; returns the server and the site's address."""
    handler = functools.partial(handler_class, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"
