"""The browser side of the web tests: the local server serving the web build, Debian's Chromium
headless on a fresh profile, and one page driven through the DevTools protocol."""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket

HOME_SCREEN_UP = "start-up: the home screen is up"
SERVER_PORT = 18650  # the port of the game's default server address, which the page talks to
PAGE_URL = f"http://127.0.0.1:{SERVER_PORT}/web/"


def own_network():
    """Runs this script again in a network namespace of its own, with only a loopback, when the
    system allows one: the fixed port then meets nothing else on the machine. Otherwise the port
    must be free."""
    if os.environ.get("VORNHALL_OWN_NETWORK"):
        return
    flags = ["-n"] if os.geteuid() == 0 else ["-rn"]
    if subprocess.run(["unshare", *flags, "ip", "link", "set", "lo", "up"], capture_output=True).returncode != 0:
        return
    os.environ["VORNHALL_OWN_NETWORK"] = "1"
    os.execvp("unshare", ["unshare", *flags, "sh", "-c", 'ip link set lo up && exec "$@"', "sh",
                          sys.executable, *sys.argv])


def wait_until(condition, seconds, step=0.1):
    """condition()'s first true value, or None when `seconds` pass first."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


def _port_free():
    with socket.socket() as probe:
        probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            probe.bind(("127.0.0.1", SERVER_PORT))
        except OSError:
            return False
    return True


def end_process(process):
    """Asks a process to end, and kills it if it has not within 30 s."""
    process.terminate()
    try:
        process.wait(30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Server:
    """game-server on the default port, serving the page under /web/ and its own asset tree."""

    def __init__(self, root, web_dir, work):
        if not _port_free():
            raise RuntimeError(f"port {SERVER_PORT} is taken, and the page talks to no other")
        self.log = open(os.path.join(work, "server.log"), "w")
        self.process = subprocess.Popen(
            [os.path.join(root, "build/bin/game-server"), "--web", web_dir, "--db", os.path.join(work, "server.db"),
             "--assets", os.path.join(root, "build/assetserver")],
            stdout=self.log, stderr=subprocess.STDOUT)
        if not wait_until(self._answers, 60) or self.process.poll() is not None:
            self.stop()
            raise RuntimeError(f"the local server did not answer on {PAGE_URL}")

    def _answers(self):
        if self.process.poll() is not None:
            raise RuntimeError("the local server ended at once")
        try:
            with urllib.request.urlopen(PAGE_URL, timeout=2) as reply:
                return reply.status == 200
        except OSError:
            return False

    def stop(self):
        end_process(self.process)
        self.log.close()


class Browser:
    """Headless Chromium on an empty profile of its own; `page` is its one tab."""

    def __init__(self, work):
        self.profile = tempfile.mkdtemp(prefix="profile-", dir=work)
        args = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + self.profile, "--remote-debugging-port=0", "--window-size=720,1280"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.log = open(os.path.join(work, "chromium.log"), "w")
        self.process = subprocess.Popen(args + ["about:blank"], stdout=self.log, stderr=subprocess.STDOUT)
        port_file = os.path.join(self.profile, "DevToolsActivePort")  # the port, then the browser's path
        port = wait_until(lambda: _read_port(port_file), 60)
        if not port:
            self.stop()
            raise RuntimeError("Chromium did not open its DevTools port")
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10))
        tab = next(t for t in targets if t["type"] == "page")
        self.page = Page(tab["webSocketDebuggerUrl"])

    def stop(self):
        if hasattr(self, "page"):
            self.page.close()
        end_process(self.process)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def _read_port(port_file):
    try:
        with open(port_file) as lines:
            words = lines.read().split()
    except OSError:
        return None
    return words[0] if len(words) >= 2 else None


def _is_error(event):
    """Whether a DevTools event is the page throwing or logging an error."""
    method, params = event["method"], event.get("params", {})
    if method == "Runtime.exceptionThrown":
        return True
    if method == "Runtime.consoleAPICalled":
        return params.get("type") in ("error", "assert")
    if method == "Log.entryAdded":
        entry = params["entry"]
        # The browser asks every origin for its icon on its own; the page names none.
        return entry.get("level") == "error" and not entry.get("url", "").endswith("/favicon.ico")
    return False


def describe(event):
    params = event.get("params", {})
    if event["method"] == "Runtime.exceptionThrown":
        details = params["exceptionDetails"]
        return details.get("exception", {}).get("description") or details.get("text", "")
    if event["method"] == "Runtime.consoleAPICalled":
        return " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
    entry = params.get("entry", {})
    return f"{entry.get('text', '')} {entry.get('url', '')}".strip()


class Page:
    """One tab through the DevTools protocol: commands, and the console and errors it reports."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=120, suppress_origin=True)
        self.next_id = 0
        self.console = []  # texts of every console message, in order
        self.errors = []   # descriptions of exceptions and error messages
        self.navigations = 0  # of the tab's own frame
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")

    def close(self):
        self.socket.close()

    def _take(self, event):
        if event["method"] == "Page.frameNavigated" and "parentId" not in event["params"]["frame"]:
            self.navigations += 1
        if event["method"] == "Runtime.consoleAPICalled":
            self.console.append(describe(event))
        if _is_error(event):
            self.errors.append(describe(event))

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self._take(message)

    def pump(self):
        """Takes the events that arrived meanwhile."""
        self.call("Runtime.evaluate", expression="0")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def reload(self):
        navigated = self.navigations
        self.call("Page.reload", ignoreCache=False)
        # The reply comes before the new document: a call meanwhile would meet the navigation.
        while self.navigations == navigated:
            message = json.loads(self.socket.recv())
            if "method" in message:
                self._take(message)
        self.console.clear()

    def leave(self):
        """Goes to an empty page, as a link away does: the game's page goes without being hidden
        first."""
        navigated = self.navigations
        self.call("Page.navigate", url="about:blank")
        while self.navigations == navigated:
            message = json.loads(self.socket.recv())
            if "method" in message:
                self._take(message)

    def logged(self, text):
        self.pump()
        return any(text in line for line in self.console)

    def probe(self):
        """What the game shows: {"pixels", "viewport", "tree"} (see PageProbe.h), or None before it runs."""
        text = self.evaluate("typeof Module !== 'undefined' && Module._pageProbe ? "
                             "(Module._pageProbe(), Module.probeJson) : 'null'")
        return json.loads(text)

    def tap(self, probe, bounds):
        """A mouse press and release at the centre of stage bounds [x, y, w, h]."""
        scale_x, scale_y, offset_x, offset_y = probe["viewport"]
        pixel_x = offset_x + scale_x * (bounds[0] + bounds[2] / 2)
        pixel_y = offset_y + scale_y * (bounds[1] + bounds[3] / 2)
        rect = self.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                             " return [r.left, r.top, r.width, r.height]; })()")
        x = rect[0] + pixel_x * rect[2] / probe["pixels"][0]
        y = rect[1] + pixel_y * rect[3] / probe["pixels"][1]
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1, clickCount=1)

    def stored(self, part):
        """A fingerprint of the records the page keeps in IndexedDB under keys containing `part`."""
        return self.call("Runtime.evaluate", expression=f"{STORED_FINGERPRINT}({json.dumps(part)})",
                         awaitPromise=True, returnByValue=True)["result"].get("value")

    def wait_for_stored_writes(self, part, seconds=120):
        """Waits until the records under keys containing `part` have changed, false when they did
        not in time. A write already under way when called may hold older data, so a second change
        is waited for too, though briefly: a store that writes only what changed may have nothing
        more to write."""
        last = self.stored(part)
        if not wait_until(lambda: self.stored(part) != last, seconds, step=0.25):
            return False
        last = self.stored(part)
        wait_until(lambda: self.stored(part) != last, 30, step=0.25)
        return True

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))


# A fingerprint of the page's IndexedDB records whose key contains the given text, as
# "database/store/key:hash" lines; a record's typed arrays are hashed byte by byte, the rest through
# its JSON text.
STORED_FINGERPRINT = """(async (part) => {
  const request = (r) => new Promise((ok, no) => { r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
  const hash = (value) => {
    let h = 0;
    const mix = (n) => { h = (Math.imul(h, 31) + n) | 0; };
    const walk = (v) => {
      if (ArrayBuffer.isView(v)) { for (const b of new Uint8Array(v.buffer, v.byteOffset, v.byteLength)) mix(b); return; }
      if (v instanceof Date) { mix(v.getTime() | 0); return; }
      if (v && typeof v === 'object') { for (const k of Object.keys(v).sort()) { mix(k.length); walk(v[k]); } return; }
      for (const c of JSON.stringify(v) || '') mix(c.charCodeAt(0));
    };
    walk(value);
    return h;
  };
  const lines = [];
  for (const { name } of await indexedDB.databases()) {
    const db = await request(indexedDB.open(name));
    for (const store of db.objectStoreNames) {
      const records = db.transaction(store, 'readonly').objectStore(store);
      const [keys, values] = await Promise.all([request(records.getAllKeys()), request(records.getAll())]);
      keys.forEach((key, i) => {
        if (String(key).includes(part)) lines.push(name + '/' + store + '/' + key + ':' + hash(values[i]));
      });
    }
    db.close();
  }
  return lines.join('|');
})"""


def shown_nodes(node, visible=True):
    """Every node of a probed tree whose chain is visible, depth first."""
    visible = visible and node.get("visible", True)
    if not visible:
        return
    yield node
    for child in node.get("children", []):
        yield from shown_nodes(child, visible)


def find(tree, kind, name=None, text=None):
    """The last drawn shown node of the type (and name), or containing the text somewhere below it."""
    found = None
    for node in shown_nodes(tree):
        if node["type"] == kind and (name is None or node["name"] == name) and \
                (text is None or any(text in n["text"] for n in shown_nodes(node))):
            found = node
    return found


def texts(tree):
    return [n["text"] for n in shown_nodes(tree) if n["text"]]
