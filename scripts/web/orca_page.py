#!/usr/bin/python3
"""Plays the site's game by keys in Chromium while Orca listens, and checks what Orca speaks at
each step: the page's accessible layer must give Orca what the desktop's window gives it, the
controls as Tab and the arrows reach them, SET and PLAY, the board's cursor, a refused take told
twice, a move and the computer's reply, and the box that ends the game; then a game with a
mistake, the record of the game opened, its rows heard, one chosen to go back before the mistake,
the review that sums the game up at its end, and a practice position answered wrongly, then
rightly, with the score.

Run by scripts/screen-reader-check.sh --page SITE inside a session where Orca runs:
    orca_page.py SITE ORCA_LOG WORKDIR
Chromium shows the page as an application window (no tabs, no address bar) with its
accessibility on, drawing WebGL in software, on the session's display."""
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "lib"))
from orca_game import Failure, Game, Orca, practice_round, report  # noqa: E402
from site_server import serve  # noqa: E402

WINDOW = (1100, 700)
# Loading the module and starting Qt in software WebGL, on a busy machine.
STARTS_WITHIN = 60
REFUSED = "山1から1個は取れません。取れる数は 2 5 6"


def chromium(url, workdir):
    command = ["chromium", f"--user-data-dir={workdir}/chromium", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--disable-quic", "--force-renderer-accessibility", "--use-angle=swiftshader",
               "--enable-unsafe-swiftshader", f"--window-size={WINDOW[0]},{WINDOW[1]}",
               f"--app={url}"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        command.insert(1, "--no-sandbox")
    return command


def give_the_canvas_the_keys():
    """A click on the board, which does nothing before SET, puts the page's keys on the canvas."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Misere"],
                           capture_output=True, text=True, timeout=30).stdout.split()
    if not found:
        raise Failure("Chromium's window never showed")
    subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], check=False)
    subprocess.run(["xdotool", "mousemove", "--window", found[0], str(WINDOW[0] // 2 - 100),
                    str(WINDOW[1] // 2 - 60), "click", "1"], check=True)


def play(g):
    # Qt gives PLAY the focus when the window shows.
    g.step("the page opens", [], ["PLAY button"], within=STARTS_WITHIN, since_start=True)
    give_the_canvas_the_keys()
    g.step("Tab to the player mode", ["Tab"], ["両方 radio button checked"])
    g.step("Up chooses 後手", ["Up"], ["後手 radio button checked"])
    g.step("Up chooses 先手", ["Up"], ["先手 radio button checked"])
    g.step("Tab to SET", ["Tab"], ["SET button"])
    g.step("Tab to the heap count", ["Tab"], ["山の個数 text 5"])
    g.step("type 1", ["type:1"], [])
    g.step("Tab to heap 1", ["Tab"], ["山1の大きさ text 22"])
    g.step("type 7", ["type:7"], [])
    g.step("back to SET", ["shift+Tab", "shift+Tab"], ["SET button"])
    g.step("SET", ["space"], ["盤面 7"])
    g.step("back to PLAY", ["shift+Tab", "shift+Tab"], ["PLAY button"])
    g.step("PLAY", ["space"], ["ゲーム開始 盤面 7。局面の値 3"])
    g.step("Shift+Tab to the board", ["shift+Tab"], ["山1 7/7"])
    # The same notice twice in a row is still a change for the reader: it must be heard twice.
    g.step("Enter takes one, which the set refuses", ["Return"], [REFUSED])
    g.step("Enter again: refused again, and heard again", ["Return"], [REFUSED])
    g.step("Left moves the cursor", ["Left"], ["山1 6/7"])
    # From 5 under {2, 5, 6}, taking all five would be the last move, which loses.
    g.step("Enter takes two; the computer replies", ["Return"],
           ["あなたが山1から2個取りました。コンピュータが山1から2個取りました。局面の値 1",
            "山1 3/3"], ordered=False)
    g.step("Left moves the cursor", ["Left"], ["山1 2/3"])
    g.step("Enter takes the last move there is, which loses", ["Return"], ["Computer win!!"])


def record_and_review(g):
    """After the box of the game above: the same game again, its first move a mistake (from 7
    under {2, 5, 6} only taking 5 wins), the record opened by R, its rows heard by Up and Down
    and closed by Escape, then opened again to go back before the mistake, and the review told
    after the box at the end."""
    g.step("the box closes", ["Return"], [])
    # The box was a window of its own in the canvas: the game's window has the keys again at
    # once, and the board the focus it had before the box, with no click.
    g.step("Tab right away, from the board to PLAY", ["Tab"], ["PLAY button"])
    g.step("PLAY", ["space"], ["ゲーム開始 盤面 7。局面の値 3"])
    g.step("Shift+Tab to the board", ["shift+Tab"], ["山1 "])
    g.step("End Left", ["End", "Left"], ["山1 6/7"])
    g.step("Enter takes two, a mistake; the computer replies", ["Return"],
           ["あなたが山1から2個取りました。コンピュータが山1から2個取りました。局面の値 1"])
    # The record is a second window in the canvas. The page tells what gets the focus by its
    # words (FocusWords), and of the record's list each row as it becomes current, the last one
    # as the list gets the focus.
    g.step("R opens the record on the computer's row", ["r"],
           ["棋譜を開きました。2手", "2. コンピュータ 山1から2個 — 勝ちの手"], ordered=False)
    g.step("Up to the mistake's row, which names the winning move", ["Up"],
           ["1. あなた 山1から2個 — ", "悪手 (勝つ手: 山1から5個)。相手は 山1から2個取って勝ち"])
    g.step("Down to the computer's row again", ["Down"], ["2. コンピュータ 山1から2個 — 勝ちの手"])
    g.step("Escape closes it; the board has the keys again", ["Escape"],
           ["棋譜を閉じました", "山1 3/3"])
    back_before_the_mistake(g)
    g.step("End Left", ["End", "Left"], ["山1 2/3"])
    # The review waits for the box, as on the desktop.
    g.step("Enter takes the last move there is, which loses", ["Return"], ["Computer win!!"],
           forbidden=["悪手"])
    g.step("the box closes; the review sums the game up", ["Return"], ["悪手 1: 1手目"])


def back_before_the_mistake(g):
    """The record again, Enter on the mistake's row, which goes back to before the mistake and
    gives the board the keys; R closes the record, and the same take again leaves the game as it
    was, for the review at its end."""
    g.step("R opens the record again", ["r"],
           ["棋譜を開きました。2手", "2. コンピュータ 山1から2個 — 勝ちの手"], ordered=False)
    g.step("Up to the mistake's row", ["Up"], ["1. あなた 山1から2個 — ", "悪手 (勝つ手: 山1から5個)"])
    g.step("Enter goes back to before the mistake; the board has the keys", ["Return"],
           ["1手目の前に戻りました", "盤面 7", "山1 "], ordered=False)
    g.step("R closes the record", ["r"], ["棋譜を閉じました"])
    g.step("End Left", ["End", "Left"], ["山1 6/7"])
    g.step("Enter takes two, the same mistake; the computer replies", ["Return"],
           ["あなたが山1から2個取りました。コンピュータが山1から2個取りました。局面の値 1"])


def cursor_to(g, heaps, heap, token):
    """The keys that walk the cursor to the token from anywhere: Up to the first heap with
    tokens, Down past the heaps with tokens above the one wanted, to the row's end and start,
    then along the row, so that the last key that moves it says where it stands."""
    downs = sum(1 for size in heaps[:heap - 1] if size > 0)
    g.step(f"the cursor to heap {heap}, token {token}",
           ["Up"] * len(heaps) + ["Down"] * downs + ["End", "Home"] + ["Right"] * (token - 1),
           [f"山{heap} {token}/{heaps[heap - 1]}"])


def practice(g):
    """From the board, which has the keys again as soon as the box above has closed: P, a
    practice position answered wrongly, then rightly, and the score."""
    practice_round(g, cursor_to)


def main():
    site, log, workdir = sys.argv[1:4]
    server, base_url = serve(os.path.abspath(site))
    orca = Orca(log)
    time.sleep(1)
    orca.skip()
    g = Game(chromium(base_url + "index.html", workdir), orca, workdir)
    failures = []
    started = time.monotonic()
    try:
        play(g)
        record_and_review(g)
        practice(g)
    except Failure as failure:
        failures.append(str(failure))
    finally:
        g.stop()
        server.shutdown()
    return report(g, failures + g.failures, started, "the page in Chromium")


if __name__ == "__main__":
    sys.exit(main())
