#!/usr/bin/python3
"""A whole scripted game under strace: the game's only contact with the world is its windows.

The game of whole_game.py (start, three attempts, the fight, turns until the message box, OK)
runs under `strace -ff -e trace=network,file,process`, with no session bus to find
(DBUS_SESSION_BUS_ADDRESS=disabled:) and a private HOME and XDG_RUNTIME_DIR. Then, from every
process and thread of it:

- sockets: each socket is AF_UNIX and connects to this test's X display, by its path or its
  abstract name; nothing binds, listens, accepts, makes a socket pair or sends to an address.
  So no TCP or UDP, no D-Bus or accessibility bus, no other local service.
- files: nothing is opened for writing, created, truncated, renamed, linked, removed or has
  its mode, owner or times changed, anywhere; reads are free (fonts, fontconfig's cache and
  settings, Qt's plugins, icons, the keyboard map, locale data).
  One exception: Qt asks to make its runtime directory (mkdir of XDG_RUNTIME_DIR) before
  using it, and the call fails with EEXIST because the directory exists; nothing is made.
- processes: one execve, the game's own, and no fork: every clone starts a thread
  (CLONE_THREAD), such as Qt's X event reader.

-ff gives each thread its own log, so no call is split across lines by another thread's.

Usage: nothing_beyond_windows.py GAME REFERENCE_RENDER
"""

import glob
import os
import re
import sys
from collections import Counter

import whole_game
from session import Failure, Session, log

CALL = re.compile(r"^(?P<name>\w+)\((?P<args>.*)\)\s+=\s+(?P<result>-?\d+|\?)(?P<rest>.*)$")
WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b")
CHANGES_FILES = {
    "creat", "mkdir", "mkdirat", "mknod", "mknodat", "rename", "renameat", "renameat2", "unlink", "unlinkat",
    "rmdir", "link", "linkat", "symlink", "symlinkat", "truncate", "chmod", "fchmodat", "chown", "lchown",
    "fchownat", "utime", "utimes", "utimensat", "futimesat", "setxattr", "lsetxattr", "removexattr",
    "lremovexattr", "mount", "umount2", "chroot", "pivot_root", "swapon", "swapoff", "acct",
}  # fmt: skip
OPENS = {"open", "openat", "openat2"}
NEVER = {"bind", "listen", "accept", "accept4", "socketpair", "fork", "vfork", "execveat"}


def calls(prefix):
    for path in sorted(glob.glob(prefix + ".*")):
        tid = path.rsplit(".", 1)[1]
        with open(path, errors="replace") as f:
            for line in f:
                line = line.rstrip("\n")
                if line.startswith(("+++", "---")):
                    continue
                match = CALL.match(line)
                if match is None:
                    raise Failure(f"unreadable strace line in thread {tid}: {line}")
                yield tid, match["name"], match["args"], int(match["result"]) if match["result"] != "?" else None, line


def check(prefix, game, display, runtime_dir):
    problems, reads, sockets, threads = [], Counter(), [], 0
    x_socket = re.compile(rf'sun_path=@?"/tmp/\.X11-unix/X{display}"')
    execs = []
    for tid, name, args, result, line in calls(prefix):
        if name in NEVER:
            problems.append(line)
        elif name == "socket":
            if not args.startswith("AF_UNIX,"):
                problems.append(line)
            sockets.append(line)
        elif name == "connect":
            if not x_socket.search(args):
                problems.append(line)
        elif name in ("sendto", "sendmsg") and ("sin_" in args or "sun_path" in args):
            problems.append(line)
        elif name in OPENS:
            if WRITE_FLAGS.search(args):
                problems.append(line)
            elif result is not None and result >= 0:
                path = args.split('"')[1] if '"' in args else "?"
                reads["/".join(path.split("/")[:-1][:4]) or "/"] += 1
        elif name in CHANGES_FILES:
            # The one call allowed: Qt's mkdir of the runtime directory, refused as it exists.
            if not (name == "mkdir" and args.startswith(f'"{runtime_dir}",') and "EEXIST" in line):
                problems.append(line)
        elif name == "execve":
            execs.append(line)
        elif name in ("clone", "clone3"):
            if "CLONE_THREAD" in args:
                threads += 1
            else:
                problems.append(line)
    if len(execs) != 1 or f'execve("{game}"' not in execs[0] or not execs[0].endswith("= 0"):
        problems.extend(["execve other than the game's own, once:"] + execs)
    log(f"  {len(sockets)} socket(s), {threads} thread(s) started; files read, by directory:")
    for directory, count in reads.most_common():
        log(f"    {count:4} {directory}")
    return problems


def main():
    game, reference_render = sys.argv[1:3]
    with Session(game, reference_render) as session:
        prefix = os.path.join(session.tmp, "strace")
        wrapper = ["strace", "-ff", "-qq", "-s", "512", "-e", "trace=network,file,process", "-e", "signal=none"]
        wrapper += ["-o", prefix]
        try:
            whole_game.play(session, wrapper)
            status = session.wait_exit(30)
            if status != 0:
                raise Failure(f"the game ended with status {status}")
            session.expect_no_windows_left()
        except Failure:
            log(session.game_stderr())
            raise
        problems = check(prefix, game, session.number, session.runtime_dir)
        if problems:
            raise Failure("the game reached beyond its windows:\n" + "\n".join(problems))
        log("PASS: one X connection, no file written or created, no program started")


if __name__ == "__main__":
    main()
