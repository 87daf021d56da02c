#!/usr/bin/env python3
"""Pasting into a prompt: the time from the first byte of a paste of N
characters to the screen's answer, for N = 25,000, 50,000 and 100,000, on a
pseudo-terminal, as a terminal with bracketed paste sends it (ESC [ 200 ~,
the text, ESC [ 201 ~, then Enter) and as one without it sends it (the text
alone, then Enter). Prints the medians and how much each doubling costs.
Then Ctrl-C in the middle of the largest paste: the time until the program
has ended.

    bench/incolla.py [build folder, default build/bench] [runs, default 5]
"""
import os
import pty
import select
import signal
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from testi import testi_del_programma  # noqa: E402

TESTI = testi_del_programma()
MENU = TESTI["vociMenu"].rsplit("\n\t", 1)[-1].encode()
PROMPT = TESTI["chiediParola"].rsplit("\n\t", 1)[-1].encode()
TOTALE = TESTI["totali"].strip().encode()
MISURE = (25_000, 50_000, 100_000)


def avvia(programma):
    pid, master = pty.fork()
    if pid == 0:
        os.execv(programma, [programma])
    os.set_blocking(master, False)
    return pid, master


def attendi(master, testo, letto=b""):
    while testo not in letto:
        select.select([master], [], [])
        try:
            letto += os.read(master, 1 << 16)
        except BlockingIOError:
            pass
    return letto


def scrivi_leggendo(master, dati, fino_a):
    """Writes dati while reading what the program shows (its echo would
    otherwise fill the terminal and stop it), until fino_a is shown."""
    letto = b""
    while dati or fino_a not in letto:
        pronti = select.select([master], [master] if dati else [], [])
        if master in pronti[1]:
            try:
                dati = dati[os.write(master, dati[:4096]):]
            except BlockingIOError:
                pass
        if master in pronti[0]:
            try:
                letto += os.read(master, 1 << 16)
            except BlockingIOError:
                pass
    return letto


def al_prompt(programma):
    pid, master = avvia(programma)
    attendi(master, MENU)
    os.write(master, b"1")
    attendi(master, PROMPT)
    time.sleep(0.05)  # the prompt is out; let readline take the terminal
    return pid, master


def incolla(programma, quanti, parentesi):
    pid, master = al_prompt(programma)
    testo = b"x" * quanti
    if parentesi:
        testo = b"\x1b[200~" + testo + b"\x1b[201~"
    inizio = time.perf_counter()
    scrivi_leggendo(master, testo + b"\r", TOTALE)
    durata = time.perf_counter() - inizio
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(master)
    return durata


def ctrl_c(programma, quanti):
    pid, master = al_prompt(programma)
    scrivi_leggendo(master, b"\x1b[200~" + b"x" * (quanti // 2), b"")
    inizio = time.perf_counter()
    os.write(master, b"\x03")
    _, stato = os.waitpid(pid, 0)
    durata = time.perf_counter() - inizio
    os.close(master)
    return durata, os.WIFSIGNALED(stato) and os.WTERMSIG(stato) == signal.SIGINT


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    giri = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    os.environ.setdefault("TERM", "xterm")
    programma = os.path.join(cartella, "front", "lista")
    for parentesi, nome in ((True, "con bracketed paste"), (False, "senza bracketed paste")):
        print(f"incolla in un prompt, {nome} (mediana di {giri} giri)")
        precedente = None
        for quanti in MISURE:
            tempo = statistics.median(incolla(programma, quanti, parentesi) for _ in range(giri))
            crescita = f"  x{tempo / precedente:.2f} per il doppio" if precedente else ""
            print(f"  {quanti:7,} caratteri {tempo * 1e3:9.1f} ms{crescita}")
            precedente = tempo
    durata, per_sigint = ctrl_c(programma, MISURE[-1])
    esito = "finito da SIGINT" if per_sigint else "NON finito da SIGINT"
    print(f"Ctrl-C a metà di {MISURE[-1]:,} caratteri: {esito} in {durata * 1e3:.1f} ms")


if __name__ == "__main__":
    main()
