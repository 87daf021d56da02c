"""What the benchmarks on a pseudo-terminal read of the program they run:
its processor time and whether it sleeps, from /proc; and what it has
written, read without waiting."""
import os
import time


def processore(pid):
    """Processor time of the process so far, in nanoseconds."""
    try:
        with open(f"/proc/{pid}/schedstat") as f:
            return int(f.read().split()[0])
    except OSError:
        with open(f"/proc/{pid}/stat") as f:
            campi = f.read().rsplit(")", 1)[1].split()
        return (int(campi[11]) + int(campi[12])) * 10**9 // os.sysconf("SC_CLK_TCK")


def dorme(pid):
    """True while the process sleeps (it waits for input)."""
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "S"


def attendi_sonno(pid):
    """Waits until the process sleeps."""
    while not dorme(pid):
        time.sleep(0.001)


def leggi(master):
    """What the program has written and the terminal holds, without a wait."""
    try:
        return os.read(master, 1 << 16)
    except (BlockingIOError, OSError):
        return b""
