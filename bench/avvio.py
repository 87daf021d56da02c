#!/usr/bin/env python3
"""Start-up time: from starting lista to its first menu on a pseudo-terminal,
against menu_solo, a program that only writes the same menu and waits for a
key. Prints the medians over many runs and their ratio.

    bench/avvio.py [build folder, default build/bench] [runs, default 200]
"""
import os
import pty
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from testi import testi_del_programma  # noqa: E402

# The menu's last line, its prompt: the menu is whole once it shows.
PROMPT = testi_del_programma()["vociMenu"].rsplit("\n\t", 1)[-1].encode()


def tempo_al_menu(programma):
    inizio = time.perf_counter()
    pid, master = pty.fork()
    if pid == 0:
        os.execv(programma, [programma])
    letto = b""
    while PROMPT not in letto:
        letto += os.read(master, 4096)
    durata = time.perf_counter() - inizio
    os.write(master, b"e")
    os.waitpid(pid, 0)
    os.close(master)
    return durata


def mediane(programmi, giri):
    """The median start of each program. The programs take turns start by
    start, so that a slow spell of the machine falls on all of them alike."""
    for programma in programmi:
        tempo_al_menu(programma)  # warm the page cache
    tempi = [[] for _ in programmi]
    for _ in range(giri):
        for tempo, programma in zip(tempi, programmi):
            tempo.append(tempo_al_menu(programma))
    return [statistics.median(tempo) for tempo in tempi]


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    giri = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    os.environ.setdefault("TERM", "xterm")
    lista, solo = mediane([os.path.join(cartella, "front", "lista"),
                           os.path.join(cartella, "bench", "menu_solo")], giri)
    print(f"avvio fino al menu (mediana di {giri} giri)")
    print(f"  lista      {lista * 1e3:8.3f} ms")
    print(f"  menu_solo  {solo * 1e3:8.3f} ms")
    print(f"  rapporto   {lista / solo:8.3f}")


if __name__ == "__main__":
    main()
