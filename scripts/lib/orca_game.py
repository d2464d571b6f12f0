"""Plays the game by keys alone while Orca listens, and checks what Orca speaks at each step.

Run by scripts/screen-reader-check.sh inside a session where Orca runs:
    python3 orca_game.py GAME ORCA_LOG WORKDIR

Orca's log holds a line "SPEECH OUTPUT: '...'" for everything it speaks. Each step presses keys
with xdotool and waits until Orca has spoken every phrase the step expects, in order; a step
fails when they do not come within a few seconds, or when Orca speaks what the step forbids.
"""

import functools
import os
import re
import subprocess
import sys
import time

# A line ends with the voice Orca spoke it in, such as "{'established': False}".
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
# Orca echoes each key as it is pressed; the echo is no part of what the game says.
KEY_ECHO = re.compile(r"^(tab|space|return|left shift|left|right|up|down|home|end|\d+) $")
# How long Orca may take to speak, and how long it must stay silent before a step is over. A step
# that must not say something listens as long as Orca may take to say it.
SPEAK_WITHIN = 6.0
QUIET_FOR = 0.4

# The game's own words, as the game means them to be heard. Orca adds its role names ("push
# button", "radio button", "text", "check box", "canvas", "notification") and full stops.
# The caption is the build's, written beside the game (misere-caption.txt).
TITLE = None


def as_heard(phrase):
    """A phrase in the words of every Orca this check runs with: Orca 43 says "push button" where
    Orca 48 says "button"."""
    return phrase.replace("push button", "button")


class Failure(Exception):
    pass


class Orca:
    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.partial = b""

    def _read(self):
        with open(self.log, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        data = self.partial + data
        lines = data.split(b"\n")
        self.partial = lines.pop()
        spoken = []
        for line in lines:
            match = SPEECH.search(line.decode("utf-8", "replace").rstrip("\r"))
            if match and not KEY_ECHO.match(match.group(1)):
                spoken.append(as_heard(match.group(1)))
        return spoken

    def skip(self):
        """What was spoken since it was last read, which no step listens to any more."""
        return self._read()

    def listen(self, expected, within=SPEAK_WITHIN, ordered=True, quiet=QUIET_FOR):
        """What Orca speaks from now until every phrase of expected was spoken, in order, and
        then it stayed silent for quiet seconds; or until within seconds passed."""
        spoken = []
        deadline = time.monotonic() + within
        last_new = time.monotonic()
        while True:
            new = self._read()
            if new:
                spoken += new
                last_new = time.monotonic()
            done = heard(expected, spoken, ordered)
            now = time.monotonic()
            if done and now - last_new >= quiet:
                return spoken
            if now > deadline:
                return spoken
            time.sleep(0.05)


def joined(spoken):
    """What Orca said, one phrase after another. Orca 43 says "notification" and the notice as
    one phrase, Orca 48 as two: either is heard as one."""
    return " | ".join(spoken).replace("notification | ", "notification ")


def heard(expected, spoken, ordered=True):
    text = joined(spoken)
    if not ordered:
        return all(phrase in text for phrase in expected)
    at = 0
    for phrase in expected:
        found = text.find(phrase, at)
        if found < 0:
            return False
        at = found + len(phrase)
    return True


class Game:
    def __init__(self, command, orca, workdir):
        """Starts the game by its command line: the program, or a browser on the page."""
        self.orca = orca
        self.failures = []
        self.output = open(f"{workdir}/game.out", "w")
        self.process = subprocess.Popen(command, stdout=self.output, stderr=subprocess.STDOUT)
        self.steps = 0
        self.table = []
        # The last step's name and what it must not say, which Orca may still say late.
        self.previous = None

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def keys(self, *keys):
        for key in keys:
            if key.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "30", key[5:]], check=True)
            else:
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)

    def step(self, what, keys, expected, forbidden=(), once=(), ordered=True,
             within=SPEAK_WITHIN, since_start=False):
        """Presses keys, then checks that Orca spoke every expected phrase in order (or in any
        order), none of the forbidden ones, and each phrase of once exactly once. What Orca said
        before the keys counts only since_start, for the program's start."""
        self.steps += 1
        expected, forbidden, once = ([as_heard(phrase) for phrase in phrases]
                                     for phrases in (expected, forbidden, once))
        if not since_start:
            self.late(self.orca.skip())
        self.keys(*keys)
        if expected:
            spoken = self.orca.listen(expected, within, ordered)
        elif forbidden:
            # Nothing is due, so nothing ends the step early: it listens all the while Orca may
            # take to say what it must not.
            spoken = self.orca.listen([], SPEAK_WITHIN, quiet=SPEAK_WITHIN)
        else:
            spoken = self.orca.listen([], 1.0)
        said = joined(spoken)
        self.previous = (f"{what} [{' '.join(keys)}]", forbidden)
        problems = []
        if not heard(expected, spoken, ordered):
            order = "in this order" if ordered else "in any order"
            problems.append(f"expected, {order}: " + " / ".join(expected))
        for phrase in forbidden:
            if phrase in said:
                problems.append(f"expected no {phrase!r}")
        for phrase in once:
            if said.count(phrase) != 1:
                problems.append(f"expected {phrase!r} once, heard it {said.count(phrase)} times")
        self.table.append((what, " ".join(keys) or "-", said or "(nothing)"))
        if problems:
            self.failures.append(f"{what} [{' '.join(keys)}]: " + "; ".join(problems)
                                 + f"\n    Orca said: {said or '(nothing)'}")
        return spoken

    def late(self, spoken):
        """What Orca said after the last step stopped listening still counts against it."""
        if not self.previous or not spoken:
            return
        step, forbidden = self.previous
        said = joined(spoken)
        for phrase in forbidden:
            if phrase in said:
                self.failures.append(f"{step}: expected no {phrase!r}, heard late\n"
                                     f"    Orca said after the step: {said}")


def board_in_tree(failures):
    """The board is in the window's accessible tree from the first moment, visible and showing."""
    import pyatspi

    deadline = time.monotonic() + 10
    window = None
    while window is None and time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            for child in app or []:
                if child is not None and TITLE in (child.name or ""):
                    window = child
        time.sleep(0.05)
    if window is None:
        failures.append("the window never appeared in the desktop's accessible tree")
        return
    if window.getRole() != pyatspi.ROLE_FRAME:
        failures.append(f"the window is a {window.getRoleName()}, not a frame")
    board = [c for c in window if c is not None and c.name == "盤面"]
    if not board:
        names = [f"{c.name} ({c.getRoleName()})" for c in window if c is not None]
        failures.append("no board among the window's children: " + ", ".join(names))
        return
    states = board[0].getState()
    for state, name in ((pyatspi.STATE_VISIBLE, "visible"), (pyatspi.STATE_SHOWING, "showing")):
        if not states.contains(state):
            failures.append(f"the board is not reported {name} while the window is shown")
    roles = [c.getRoleName() for c in window if c is not None and c.name != "盤面"]
    if roles != ["panel", "panel", "notification"]:
        failures.append("the window's other children are not two panels and the notice: "
                        + ", ".join(roles))


def play(g):
    # The program's start: the window's title, then the focus on PLAY.
    # A debug build on a busy machine takes a while to start.
    g.step("the window opens", [], [TITLE, "PLAY push button"], within=30, since_start=True)
    g.step("Tab to the player mode", ["Tab"], ["両方", "selected radio button"])
    g.step("Tab to SET", ["Tab"], ["SET push button"])
    # Tab selects an edit's text: Orca reads the selection, then the edit.
    g.step("Tab to the heap count", ["Tab"], ["山の個数 text", "5"], ordered=False)
    g.step("type 3", ["type:3"], [])
    g.step("Tab to heap 1", ["Tab"], ["山1の大きさ text", "22"], ordered=False)
    g.step("type 4", ["type:4"], [])
    g.step("Tab to heap 2", ["Tab"], ["山2の大きさ text", "6"], ordered=False)
    g.step("type 2", ["type:2"], [])
    g.step("Tab to heap 3", ["Tab"], ["山3の大きさ text", "14"], ordered=False)
    g.step("type 3", ["type:3"], [])
    for heap, size in ((4, "5"), (5, "17"), (6, "7"), (7, "30")):
        g.step(f"Tab to heap {heap}", ["Tab"], [f"山{heap}の大きさ text", size],
               ordered=False)
    g.step("Tab to check box 1", ["Tab"], ["1 check box not checked"])
    g.step("Space ticks it", ["space"], ["checked"], forbidden=["not checked"])
    g.step("Space unticks it", ["space"], ["not checked"])
    g.step("Tab to check box 2", ["Tab"], ["2 check box checked"])
    g.step("Tab through the check boxes 3 to 15", ["Tab"] * 13, ["15 check box not checked"])
    g.step("Tab to the game", ["Tab"], ["Misere Subtraction Game", "selected radio button"])
    g.step("Tab to the board before any set-up", ["Tab"], ["盤面 canvas"], forbidden=["山"])

    # SET and PLAY tell the new board; two players take turns.
    g.step("Tab to PLAY", ["Tab"], ["PLAY push button"])
    g.step("Tab to SET past the player mode", ["Tab", "Tab"], ["SET push button"])
    g.step("SET", ["space"], ["notification 盤面 4 2 3"], once=["盤面 4 2 3"])
    g.step("Shift+Tab back to PLAY", ["shift+Tab", "shift+Tab"], ["PLAY push button"])
    g.step("PLAY", ["space"], ["notification ゲーム開始 盤面 4 2 3。局面の値 0"],
           once=["局面の値"])

    # The cursor, on every key, and by Where Am I.
    g.step("Shift+Tab to the board", ["shift+Tab"], ["盤面 canvas", "山1 4/4"], once=["山1 4/4"])
    g.step("Left", ["Left"], ["山1 3/4"])
    g.step("Right", ["Right"], ["山1 4/4"])
    g.step("Down", ["Down"], ["山2 2/2"])
    g.step("Down", ["Down"], ["山3 3/3"])
    g.step("Home", ["Home"], ["山3 1/3"])
    g.step("End", ["End"], ["山3 3/3"])
    g.step("Up", ["Up"], ["山2 2/2"])
    g.step("Down", ["Down"], ["山3 3/3"])
    g.step("Where Am I", ["KP_Enter"], ["山3 3/3"], forbidden=["of 2"])
    g.step("a take the set refuses", ["Return"],
           ["山3から1個は取れません。取れる数は 2 5 6"], forbidden=["取りました"])
    g.step("Left", ["Left"], ["山3 2/3"])
    g.step("先手 takes 2 from heap 3", ["Return"],
           ["山3 1/1", "先手が山3から2個取りました。局面の値 1"], once=["取りました"])
    # Up and Down keep the column the cursor last had.
    g.step("Up to heap 2", ["Up"], ["山2 2/2"])
    g.step("Up to heap 1", ["Up"], ["山1 2/4"])
    g.step("End", ["End"], ["山1 4/4"])
    g.step("Left Left", ["Left", "Left"], ["山1 2/4"])
    g.step("Right", ["Right"], ["山1 3/4"])
    g.step("後手 takes 2 from heap 1", ["Return"],
           ["山1 2/2", "後手が山1から2個取りました。局面の値 0"], once=["取りました"])
    g.step("Home", ["Home"], ["山1 1/2"])
    g.step("先手 takes heap 1", ["Return"],
           ["山2 1/2", "先手が山1から2個取りました。局面の値 1"], once=["取りました"])
    # Heap 3 keeps one token, which the set cannot take: the game ends with tokens left. Orca 43
    # says the last move before the box, Orca 48 after it.
    g.step("後手 takes heap 2: the end", ["Return"],
           ["後手が山2から2個取りました", "Congraturation!! 先手 win!!", "OK push button"],
           forbidden=["局面の値"], ordered=False)
    g.step("the box closes", ["Return"], ["盤面 canvas"], forbidden=["山3 1/1"])
    g.step("after the end the keys do nothing", ["Left", "Home", "Return"], [],
           forbidden=["山", "取りました", "取れません"])

    # A game against the computer, moving first.
    g.step("Tab to PLAY", ["Tab"], ["PLAY push button"])
    g.step("Tab to the player mode", ["Tab"], ["両方", "selected radio button"])
    g.step("Up", ["Up"], ["後手", "selected radio button"])
    g.step("Up", ["Up"], ["先手", "selected radio button"])
    g.step("Shift+Tab to PLAY", ["shift+Tab"], ["PLAY push button"])
    g.step("PLAY", ["space"], ["ゲーム開始 盤面 4 2 3。局面の値 0"])
    # The cursor stands where the last game left it.
    g.step("Shift+Tab to the board", ["shift+Tab"], ["盤面 canvas", "山3 1/3"])
    g.step("Up Up", ["Up", "Up"], ["山1 1/4"])
    g.step("End Left", ["End", "Left"], ["山1 3/4"])
    g.step("you take 2 from heap 1; the computer replies", ["Return"],
           ["山1 2/2", "あなたが山1から2個取りました。コンピュータが山3から2個取りました。局面の値 0"],
           once=["局面の値"])
    g.step("Home", ["Home"], ["山1 1/2"])
    # 0 2 1: the computer's only move takes the last tokens it can, and it loses.
    g.step("you take heap 1; the computer's last move", ["Return"],
           ["あなたが山1から2個取りました。コンピュータが山2から2個取りました",
            "Congraturation!! You win!!", "OK push button"], forbidden=["局面の値"], ordered=False)
    g.step("the box closes", ["Return"], ["盤面 canvas"], forbidden=["山3 1/1"])
    g.step("Tab to PLAY", ["Tab"], ["PLAY push button"])
    teaching_aids(g)


def teaching_aids(g):
    """From PLAY, against the computer moving first, on heaps 4 2 3 under {2, 5, 6}: the context
    menu by keys, a lower level, the hint, the values of the takes, undo, redo and the period."""
    g.step("the Menu key opens the context menu", ["Menu"], ["元に戻す"])
    g.step("Up goes round to the last item", ["Up"], ["棋譜"])
    g.step("Up past practice and the heaps' values to the random level", ["Up", "Up", "Up"],
           ["コンピュータ: でたらめ"])
    g.step("choose the random level", ["Return"], ["notification コンピュータ: でたらめ"])
    g.step("PLAY", ["space"], ["ゲーム開始 盤面 4 2 3。局面の値 0"])
    g.step("Shift+Tab to the board", ["shift+Tab"], ["盤面 canvas"])
    # Values 0 1 1: taking 2 from heap 1 leaves three ones, an odd number.
    g.step("H: the hint, with the cursor on its token", ["h"],
           ["山1 3/4", "ヒント 山1から2個取る。最善を尽くせばあなたの勝ち"])
    g.step("V: the values of the takes", ["v"],
           ["山1 3/4 勝ちの手", "手の価値を表示します"], ordered=False)
    g.step("a token the set refuses has no value", ["Left"], ["山1 2/4"],
           forbidden=["勝ちの手", "負けの手"])
    g.step("back to the winning take", ["Right"], ["山1 3/4 勝ちの手"])
    # Every reply the computer may make from 2 2 3 takes 2 tokens, and none ends the game.
    g.step("take the hint; the computer replies at random", ["Return"],
           ["あなたが山1から2個取りました。コンピュータが", "から2個取りました。局面の値"])
    g.step("Ctrl+Z undoes the move and the reply", ["ctrl+z"],
           ["元に戻しました。あなたが山1から2個取りました。コンピュータが", "盤面 4 2 3。局面の値 0"])
    g.step("Ctrl+Y makes them again", ["ctrl+y"],
           ["やり直しました。あなたが山1から2個取りました。コンピュータが", "局面の値"])
    g.step("the Menu key on the board", ["Menu"], ["元に戻す"])
    g.step("down to the period", ["Down"] * 4, ["グランディ数 周期 11、0 から"])
    g.step("choose it", ["Return"], ["notification グランディ数 周期 11、0 から"])
    record(g)
    learning_aids(g)


# The subtraction set {2, 5, 6} of the game, for the practice steps' own judge.
REMOVALS = (2, 5, 6)


@functools.lru_cache(maxsize=None)
def mover_wins(heaps):
    """Whether the player to move wins the misère game on the sorted heaps: a player left
    without a move wins."""
    after = [tuple(sorted(heaps[:i] + (h - k,) + heaps[i + 1:]))
             for i, h in enumerate(heaps) for k in REMOVALS if k <= h]
    return not after or any(not mover_wins(position) for position in after)


def take_that(heaps, wins):
    """A legal take, as (heap, token, taken) from 1, that wins or loses as asked."""
    for i, size in enumerate(heaps):
        for taken in REMOVALS:
            if taken > size:
                continue
            after = tuple(sorted(heaps[:i] + [size - taken] + heaps[i + 1:]))
            if mover_wins(after) != wins:
                return i + 1, size - taken + 1, taken
    raise Failure(f"no {'winning' if wins else 'losing'} take from {heaps}")


def cursor_to(g, heaps, heap, token):
    """The keys that walk the cursor to the token from anywhere: Up to the first heap with
    tokens, Down past the heaps with tokens above the one wanted, then along the row; Where Am I
    then says where it stands."""
    downs = sum(1 for size in heaps[:heap - 1] if size > 0)
    g.step(f"the cursor to heap {heap}, token {token}",
           ["Up"] * len(heaps) + ["Down"] * downs + ["Home"] + ["Right"] * (token - 1)
           + ["KP_Enter"], [f"山{heap} {token}/{heaps[heap - 1]}"])


def learning_aids(g):
    """On the board of the game above: each heap's Grundy value and the nim-sum, then a practice
    position answered wrongly, then rightly, and the score."""
    # Under {2, 5, 6} the heaps of this game hold values 0 and 1 only: the misère rule is named.
    g.step("G: the heaps' values and their nim-sum", ["g"],
           ["山のグランディ数を表示します。ニム和 ", " = ", "ミゼールの規則"])
    g.step("Where Am I: the cursor's heap's value", ["KP_Enter"], ["グランディ数 "])
    g.step("G hides them", ["g"], ["山のグランディ数を隠しました"])
    practice_round(g, cursor_to)
    mistake_taken_back(g)


def practice_round(g, walk):
    """P, a practice position answered wrongly, then rightly, and the score, with the cursor
    walked to each take by walk(g, heaps, heap, token)."""
    spoken = g.step("P: a practice position", ["p"], ["練習を始めます。勝ちの手を1つ選んでください", "盤面 "])
    told = re.search(r"(?:の問題|誤った局面) 盤面 ([\d ]+)", joined(spoken))
    if not told:
        raise Failure("the practice position was not told")
    heaps = [int(size) for size in told.group(1).split()]
    heap, token, taken = take_that(heaps, wins=False)
    walk(g, heaps, heap, token)
    g.step("a losing take is refuted, and the position stays", ["Return"],
           [f"山{heap}から{taken}個取るのは負けの手", "もう一度どうぞ。1問中0問正解"],
           forbidden=["正解:"])
    heap, token, taken = take_that(heaps, wins=True)
    walk(g, heaps, heap, token)
    g.step("a winning take is praised, and the next position follows", ["Return"],
           [f"正解: 山{heap}から{taken}個取るのは勝ちの手。1問中0問正解", "盤面 "])
    g.step("P ends practice with the score", ["p"], ["練習を終えました。1問中0問正解"])


def record(g):
    """From the board, after the move and the random reply redone above: the record of the game
    opened by R, its two rows heard as a list's items, and Escape back to the board. From 2 2 3
    (values 1 1 1) no move of the computer's wins, and its row says so with the refutation."""
    g.step("R opens the record; its last row is current", ["r"],
           ["2. コンピュータ", "負けの手 (勝つ手なし)", "相手は"])
    g.step("Up to the first row", ["Up"], ["1. あなた 山1から2個 — 勝ちの手"])
    # Orca 43 says the board and then its token, Orca 48 the token alone, either before the notice
    # or after it.
    g.step("Escape closes it; the board's token has the focus again", ["Escape"],
           ["棋譜を閉じました", "山"], ordered=False)


def mistake_taken_back(g):
    """From the board after practice: a two-player game on one heap of 7 under {2, 5, 6}, where
    only taking 5 wins, set in the edits by keys. 先手 takes 2, a mistake, and 後手 replies; the
    record tells the mistake's row with the winning move, Enter on it goes back to before it, and
    先手 wins by the right move to the box and the review that follows it."""
    g.step("Tab to PLAY", ["Tab"], ["PLAY push button"])
    g.step("Tab to the player mode", ["Tab"], ["先手", "selected radio button"])
    g.step("Down Down to both players", ["Down", "Down"], ["両方", "selected radio button"])
    g.step("Tab to SET", ["Tab"], ["SET push button"])
    g.step("Tab to the heap count", ["Tab"], ["山の個数 text", "3"], ordered=False)
    g.step("type 1", ["type:1"], [])
    g.step("Tab to heap 1", ["Tab"], ["山1の大きさ text", "4"], ordered=False)
    g.step("type 7", ["type:7"], [])
    g.step("back to SET", ["shift+Tab", "shift+Tab"], ["SET push button"])
    g.step("SET", ["space"], ["notification 盤面 7"])
    g.step("back to PLAY", ["shift+Tab", "shift+Tab"], ["PLAY push button"])
    g.step("PLAY", ["space"], ["ゲーム開始 盤面 7"])
    g.step("Shift+Tab to the board", ["shift+Tab"], ["盤面 canvas", "山1 "])
    g.step("End Left", ["End", "Left"], ["山1 6/7"])
    g.step("先手 takes 2 from heap 1, a mistake", ["Return"], ["先手が山1から2個取りました"])
    g.step("End Left", ["End", "Left"], ["山1 4/5"])
    g.step("後手 takes 2 from heap 1", ["Return"], ["後手が山1から2個取りました"])
    g.step("R opens the record on 後手's row", ["r"],
           ["棋譜を開きました。2手", "2. 後手 山1から2個 — 勝ちの手"], ordered=False)
    g.step("Up to the mistake's row, which names the winning move", ["Up"],
           ["1. 先手 山1から2個 — ", "悪手 (勝つ手: 山1から5個)。相手は 山1から2個取って勝ち"])
    g.step("Enter goes back to before the mistake; the board has the focus", ["Return"],
           ["1手目の前に戻りました", "盤面 7", "山1 "], ordered=False)
    g.step("Home Right Right", ["Home", "Right", "Right"], ["山1 3/7"])
    g.step("先手 takes 5 instead", ["Return"], ["先手が山1から5個取りました"])
    g.step("Home", ["Home"], ["山1 1/2"])
    # The review waits for the box.
    g.step("後手 takes the last move there is, which loses", ["Return"],
           ["後手が山1から2個取りました", "Congraturation!! 先手 win!!", "OK push button"],
           forbidden=["悪手"], ordered=False)
    g.step("the box closes; the review sums the game up", ["Return"], ["悪手なし"])


def main():
    global TITLE
    game, log, workdir = sys.argv[1:4]
    with open(os.path.join(os.path.dirname(game), "misere-caption.txt"), encoding="utf-8") as file:
        TITLE = file.read().strip()
    orca = Orca(log)
    time.sleep(1)
    orca.skip()
    g = Game([game], orca, workdir)
    failures = []
    started = time.monotonic()
    try:
        board_in_tree(failures)
        play(g)
    except Failure as failure:
        failures.append(str(failure))
    finally:
        g.stop()
    return report(g, failures + g.failures, started, "the game")


def report(g, failures, started, listened_to):
    """Prints what Orca spoke at each step and every problem; the exit status, 1 on a problem."""
    print(f"What Orca spoke of {listened_to}, step by step ({time.monotonic() - started:.0f} s):")
    for what, keys, said in g.table:
        print(f"  {what} [{keys}]: {said}")
    if failures:
        print(f"\n{len(failures)} problem(s):", file=sys.stderr)
        for failure in failures:
            print("  " + failure, file=sys.stderr)
        return 1
    print(f"Orca spoke what {listened_to} means to say at each of the {g.steps} steps.")
    return 0


if __name__ == "__main__":
    sys.exit(main())

