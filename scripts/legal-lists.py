#!/usr/bin/env python3
"""Legal-move lists along a random walk, to compare two builds of orvane-cli.

For each game and each of a fixed list of deal numbers, one `orvane-cli play`
process is walked through the game: at every position the script asks
`legal`, writes the list, and picks the next action (one of the listed moves,
a click, a stock click, or now and then an undo) with a generator seeded from the
game, the deal and the step. The walk depends only on the program's answers,
so two builds that play alike write byte-identical files, and the first
difference between two files is the first position where they part.

Usage:
  scripts/legal-lists.py --cli build/bin/orvane-cli --out legal.txt [--positions 400]
                         [--games 18 180 ...] [--deals 1 1234567890123 ...]

Without --games every game of the catalogue in data/games/ is walked.
Exit status: 0 when every process answered to the end, 1 when one ended
early or with a non-zero status (the output file says where), 2 for a bad
command line.
"""

import argparse
import os
import pathlib
import random
import re
import subprocess
import sys
import time
import tomllib

CATALOGUE = pathlib.Path(__file__).resolve().parent.parent / "data" / "games"

# Fixed, so that every run walks the same deals: small, 13-digit and
# everything between.
DEALS = ["1", "1234567890123", "2718281828459", "9999999999999"]

STATUS = re.compile(r"score -?\d+ won (yes|no) moves \d+ deals -?\d+")
MOVE = re.compile(r"\d{3} \S+( \d+)?")
CLICK = re.compile(r"click \S+ \d{3}( right)?")

# How the next action is drawn: an undo now and then, so that the walk also
# passes positions that Undo restores; a stock click sometimes even when
# moves are offered, so that the later rows of the stock come into play.
UNDO_SHARE = 0.08
STOCK_SHARE = 0.15


class Ended(Exception):
    """The program closed its output before answering."""


def catalogue_games():
    games = set()
    for path in sorted(CATALOGUE.glob("*.toml")):
        with open(path, "rb") as f:
            for game in tomllib.load(f).get("game", []):
                games.add(int(game["number"]))
    return sorted(games)


class Player:
    """One `orvane-cli play GAME DEAL` process, asked one command at a time."""

    def __init__(self, cli, game, deal):
        # Errors go into the same stream, so that they land in the output
        # file where they happened.
        self.proc = subprocess.Popen([cli, "play", str(game), deal], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def ask(self, command):
        """The answer's lines and the status line that follows them."""
        try:
            self.proc.stdin.write(command.encode("latin-1") + b"\nstatus\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Ended([]) from None
        lines = []
        while True:
            raw = self.proc.stdout.readline()
            if not raw:
                raise Ended(lines)
            line = raw.decode("latin-1").rstrip("\n")
            if STATUS.fullmatch(line):
                return lines, line
            lines.append(line)

    def close(self):
        """The exit status, after the rest of its output (what it says on the way out)."""
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        rest = self.proc.stdout.read().decode("latin-1").splitlines()
        return self.proc.wait(), rest


def next_action(game, deal, step, answer):
    rng = random.Random(f"{game}/{deal}/{step}")
    # The listed moves and clicks in their order; a move is played back
    # with the move command, a click as it is listed.
    moves = ["move " + line if MOVE.fullmatch(line) else line
             for line in answer if MOVE.fullmatch(line) or CLICK.fullmatch(line)]
    stock = "stock" in answer
    roll = rng.random()
    if roll < UNDO_SHARE:
        return "undo"
    if stock and (not moves or roll < UNDO_SHARE + STOCK_SHARE):
        return "stock"
    if moves:
        return rng.choice(moves)
    return "undo"


def walk(cli, game, deal, positions, out):
    """Writes up to `positions` positions of one deal; returns (written, clean)."""
    player = Player(cli, game, deal)
    written = 0
    clean = True
    try:
        while written < positions:
            answer, status = player.ask("legal")
            out.append(f"game {game} deal {deal} step {written}: {status}")
            out.extend("  " + line for line in answer)
            written += 1
            action = next_action(game, deal, written - 1, answer)
            reply, _ = player.ask(action)
            out.append(f"> {action}: {' / '.join(reply)}")
            # Nothing to move, no stock, nothing to undo: the walk cannot go on.
            if reply == ["nothing"] and action == "undo" and answer == []:
                out.append("no move, no stock, no undo: the walk ends here")
                break
    except Ended as e:
        out.extend("  " + line for line in e.args[0])
        clean = False
    code, rest = player.close()
    out.extend("  " + line for line in rest)
    if code != 0 or not clean:
        out.append(f"process ended with status {code} after {written} positions")
        clean = False
    return written, clean


def main():
    parser = argparse.ArgumentParser(description="Legal-move lists of orvane-cli along a deterministic random walk.")
    parser.add_argument("--cli", required=True, help="the orvane-cli program (GAMES.DAT beside it)")
    parser.add_argument("--out", required=True, help="the file to write")
    parser.add_argument("--positions", type=int, default=400, help="positions per game (default 400)")
    parser.add_argument("--games", type=int, nargs="+", help="game numbers (default: the catalogue of data/games/)")
    parser.add_argument("--deals", nargs="+", default=DEALS, help="deal numbers (default: %(default)s)")
    args = parser.parse_args()
    if not (os.path.isfile(args.cli) and os.access(args.cli, os.X_OK)):
        parser.error(f"'{args.cli}' is not a program")
    if args.positions < 1:
        parser.error("--positions must be at least 1")
    for deal in args.deals:
        if not re.fullmatch(r"\d{1,13}", deal):
            parser.error(f"'{deal}' is not a deal number (1 to 13 digits)")
    games = args.games or catalogue_games()

    started = time.monotonic()
    out = [f"# legal lists: games {' '.join(map(str, games))}; deals {' '.join(args.deals)}; "
           f"{args.positions} positions per game"]
    all_clean = True
    total = 0
    for game in games:
        # The positions are shared out over the deals; what a deal that ends
        # early leaves goes to the next one.
        left = args.positions
        for i, deal in enumerate(args.deals):
            share = left // (len(args.deals) - i)
            written, clean = walk(args.cli, game, deal, share, out)
            left -= written
            all_clean = all_clean and clean
        total += args.positions - left
        if left:
            print(f"legal-lists: game {game}: {left} positions short", file=sys.stderr)
    pathlib.Path(args.out).write_bytes(("\n".join(out) + "\n").encode("latin-1"))
    print(f"legal-lists: {total} positions of {len(games)} games in {args.out} "
          f"({time.monotonic() - started:.1f} s)", file=sys.stderr)
    return 0 if all_clean else 1


if __name__ == "__main__":
    sys.exit(main())
