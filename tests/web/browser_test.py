"""The game in a real browser: Debian's Chromium, headless, loads the page from the local server,
reaches the home screen, taps the tree for Lumber through the browser's own mouse events, reloads
and finds the same city, taps again and leaves the page at once, comes back and finds those taps
kept. A page that throws or logs an error fails. Run by scripts/web-test.sh."""
import os
import re
import sys
import shutil
import tempfile

from browserpage import HOME_SCREEN_UP, PAGE_URL, Browser, Server, find, own_network, shown_nodes, texts, wait_until

PATIENCE = 300  # seconds for any one step; the first start compiles the wasm and downloads pictures
TREE_TAPS = 8
LAST_TAPS = 3  # just before the page is left
SAVE_STORE = "/store.sqlite"  # the file of the player's folder that holds the save


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def interruption(tree):
    """The Okay of a summary that may greet a player coming back, which covers what is under it."""
    summary = find(tree, "DlgReturnUpdates")
    return summary and next((n for n in shown_nodes(summary) if n["text"] in ("OK", "OKAY", "Okay")), None)


class Walk:
    def __init__(self, page):
        self.page = page

    def no_errors(self, step):
        self.page.pump()
        check(not self.page.errors, f"the page reported errors by {step}: {self.page.errors}")

    def reach_home_screen(self):
        check(wait_until(lambda: self.page.logged(HOME_SCREEN_UP), PATIENCE, step=0.5),
              f"the home screen never came up; the console said: {self.page.console[-20:]}")
        shown = wait_until(lambda: self.page.probe(), 30)
        check(shown and find(shown["tree"], "ButtonTouchExtendable", "resources"),
              "the home screen shows the HUD's resources button")
        self.no_errors("the home screen")

    def tap_until(self, target, done, what):
        """Taps the node target(tree) finds until done(tree) holds: a tap too soon after another
        is ignored by the game, so an unanswered one is repeated."""
        def reached():
            return done(self.page.probe()["tree"])

        def attempt():
            shown = self.page.probe()
            if done(shown["tree"]):
                return True
            node = interruption(shown["tree"]) or target(shown["tree"])
            if node:
                self.page.tap(shown, node["bounds"])
            return wait_until(reached, 3)
        check(wait_until(attempt, PATIENCE, step=0), f"{what}: never reached; shown: {texts(self.page.probe()['tree'])}")

    def open_lumber_job(self):
        """The resources button, then the Lumber row's way to its job: the tree's scene."""
        def harvest(tree):
            row = find(tree, "ItemRendererResource", text="Lumber")
            return row and find(row, "ButtonTouchExtendable", "resourceHarvest")

        self.tap_until(lambda tree: find(tree, "ButtonTouchExtendable", "resources"),
                       lambda tree: find(tree, "ItemRendererResource", text="Lumber"), "the resources menu")
        self.tap_until(harvest,
                       lambda tree: find(tree, "SpriteClickable") and find(tree, "SpriteJobInfoHarvest"),
                       "the tree's scene")

    def lumber(self, tree=None):
        """The Lumber the job's panel counts: its first number."""
        panel = find(tree or self.page.probe()["tree"], "SpriteJobInfoHarvest")
        check(panel, "the job's panel is shown")
        for text in texts(panel):
            match = re.fullmatch(r"([0-9][0-9,]*)(\s*/.*)?", text.strip())
            if match:
                return int(match.group(1).replace(",", ""))
        raise Failure(f"no count on the job's panel: {texts(panel)}")

    def tap_tree(self, times):
        for _ in range(times):
            before = self.lumber()
            self.tap_until(lambda tree: find(tree, "SpriteClickable"), lambda tree: self.lumber(tree) > before,
                           f"more Lumber than {before} by a tap on the tree")


def show_logs(work):
    """The last lines of the server's and the browser's logs, for a failure's report."""
    for name in ("server.log", "chromium.log"):
        path = os.path.join(work, name)
        if os.path.exists(path):
            with open(path, errors="replace") as log:
                lines = log.readlines()[-20:]
            print(f"--- {name} (last lines)\n" + "".join(lines), end="", file=sys.stderr)


def run(root, shots):
    work = tempfile.mkdtemp(prefix="web-test-")
    server = browser = None
    try:
        server = Server(root, os.path.join(root, "build-web/bin"), work)
        browser = Browser(work)
        walk = Walk(browser.page)
        browser.page.open(PAGE_URL)
        walk.reach_home_screen()
        browser.page.screenshot(os.path.join(shots, "web_home.png"))

        walk.open_lumber_job()
        start = walk.lumber()
        walk.tap_tree(TREE_TAPS)
        tapped = walk.lumber()
        check(tapped > start, f"Lumber grew by the taps ({start} to {tapped})")
        browser.page.screenshot(os.path.join(shots, "web_lumber.png"))
        walk.no_errors("the taps")
        print(f"web test: the tree's taps gave {tapped - start} Lumber ({tapped} in all)")

        check(browser.page.wait_for_stored_writes(SAVE_STORE), "the page stored no save after the taps")
        browser.page.reload()
        walk.reach_home_screen()
        walk.open_lumber_job()
        again = walk.lumber()
        check(again >= tapped, f"after a reload the city has {again} Lumber, {tapped} before")
        browser.page.screenshot(os.path.join(shots, "web_reloaded.png"))
        walk.no_errors("the reload")
        print(f"web test: after a reload the city has {again} Lumber")

        # Taps, then at once away from the page with no hide first: what the autosave (every 10 s)
        # has not kept yet, the page's leaving keeps.
        walk.tap_tree(LAST_TAPS)
        last = walk.lumber()
        check(browser.page.evaluate("document.visibilityState") == "visible", "the page is on show until it goes")
        browser.page.leave()
        browser.page.open(PAGE_URL)
        walk.reach_home_screen()
        walk.open_lumber_job()
        kept = walk.lumber()
        check(kept >= last, f"after leaving the page the city has {kept} Lumber, {last} before")
        walk.no_errors("the return")
        print(f"web test: after leaving the page at once the city has {kept} Lumber; screenshots in {shots}")
    except (Failure, RuntimeError):
        show_logs(work)
        raise
    finally:
        if browser:
            browser.stop()
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)


def main():
    own_network()
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "../.."))
    shots = os.path.join(root, "build-web/screenshots")
    os.makedirs(shots, exist_ok=True)
    try:
        run(root, shots)
    except (Failure, RuntimeError) as failure:
        print(f"web test FAILED: {failure}", file=sys.stderr)
        return 1
    print("web test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
