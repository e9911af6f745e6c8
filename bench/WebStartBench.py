"""The web build's download and start, run by hand after scripts/web.sh:

    /usr/bin/python3 bench/WebStartBench.py

Prints the sizes of the files the page downloads (game.wasm under 15 MB) and the first start to
the home screen ("start-up: the home screen is up") of the native game and of the page, each from
nothing (a new player folder; a new browser profile) against the same local server, whose pictures
both download; the fastest of three each, and their ratio, which should stay under 3."""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/web"))
from browserpage import HOME_SCREEN_UP, PAGE_URL, SERVER_PORT, Browser, Server, own_network, wait_until  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
WEB_DIR = os.path.join(ROOT, "build-web/bin")
WASM_LIMIT_MB = 15
START_LIMIT = 3
RUNS = 3
PATIENCE = 300


def megabytes(name):
    return os.path.getsize(os.path.join(WEB_DIR, name)) / 1e6


def native_start(work):
    """Seconds from launch to the home screen of the native game on SDL's offscreen display."""
    player = tempfile.mkdtemp(prefix="player-", dir=work)
    base = f"http://127.0.0.1:{SERVER_PORT}/"
    settings = os.path.join(player, "settings.json")
    with open(settings, "w") as out:
        out.write(f'{{"gameServerUrl": "{base}", "stS3Url": "{base}bucket/", "stCloudfrontUrl": "{base}cdn/"}}')
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    start = time.monotonic()
    game = subprocess.Popen([os.path.join(ROOT, "build/bin/game"), "--settings", settings, "--data",
                             os.path.join(player, "data")], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            env=env, text=True)
    # A game that hangs without a word is ended, which ends the reading.
    patience = threading.Timer(PATIENCE, game.kill)
    patience.start()
    seconds = None
    for line in game.stderr:
        if HOME_SCREEN_UP in line:
            seconds = time.monotonic() - start
            break
    patience.cancel()
    game.terminate()
    game.communicate(timeout=60)
    shutil.rmtree(player, ignore_errors=True)
    if seconds is None:
        raise RuntimeError("the native game never showed its home screen")
    return seconds


def page_start(work):
    """Seconds from opening the page in a new profile to the home screen."""
    browser = Browser(work)
    try:
        start = time.monotonic()
        browser.page.open(PAGE_URL)
        if not wait_until(lambda: browser.page.logged(HOME_SCREEN_UP), PATIENCE, step=0.02):
            raise RuntimeError("the page never showed its home screen")
        return time.monotonic() - start
    finally:
        browser.stop()


def main():
    own_network()
    wasm, data, script = megabytes("game.wasm"), megabytes("game.data"), megabytes("game.js")
    print(f"download: game.wasm {wasm:.2f} MB, game.data {data:.2f} MB, game.js {script:.2f} MB, "
          f"{wasm + data + script:.2f} MB in all (game.wasm under {WASM_LIMIT_MB} MB: {'yes' if wasm < WASM_LIMIT_MB else 'NO'})")
    work = tempfile.mkdtemp(prefix="web-bench-")
    server = Server(ROOT, WEB_DIR, work)
    try:
        native = min(native_start(work) for _ in range(RUNS))
        page = min(page_start(work) for _ in range(RUNS))
    finally:
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    ratio = page / native
    print(f"first start to the home screen: native {native * 1000:.0f} ms, page {page * 1000:.0f} ms, "
          f"page/native x{ratio:.2f} (under x{START_LIMIT}: {'yes' if ratio < START_LIMIT else 'NO'})")
    return 0 if wasm < WASM_LIMIT_MB and ratio < START_LIMIT else 1


if __name__ == "__main__":
    sys.exit(main())
