#!/usr/bin/env python3
"""Pasting: the processor time a program spends per character pasted, read
from /proc (schedstat, in nanoseconds), for pastes of 100,000 to 1,000,000
characters on a pseudo-terminal, as a terminal with bracketed paste sends
them (ESC [ 200 ~, the text, ESC [ 201 ~):

- into the insertion prompt, then Enter, up to the screen's count; and the
  same text from a terminal without bracketed paste, as typed keys;
- at a key wait among the frames of step mode (--passo), where the paste is
  one key thrown away, then q, up to the screen's count;
- into `bash -c 'read -e'`, the same line editor in a shell, for scale.

A paste that takes more than two minutes is left there. Then Ctrl-C in the middle of the largest paste into the prompt: the time
until the program has ended.

    bench/incolla.py [program, default build/bench/front/lista] [runs, default 3]
                     [another build of the program to compare, ...]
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
from processo import attendi_sonno, leggi, processore  # noqa: E402

TESTI = testi_del_programma()
MENU = TESTI["vociMenu"].rsplit("\n\t", 1)[-1].encode()
PROMPT = TESTI["chiediParola"].rsplit("\n\t", 1)[-1].encode()
TOTALE = TESTI["totali"].strip().encode()
MISURE = (100_000, 400_000, 1_000_000)
INIZIO, FINE = b"\x1b[200~", b"\x1b[201~"


def avvia(argv):
    pid, master = pty.fork()
    if pid == 0:
        os.execv(argv[0], argv)
    os.set_blocking(master, False)
    return pid, master


def attendi(master, testo, letto=b"", limite=60):
    """What the terminal shows up to testo; None if it does not come."""
    fine = time.monotonic() + limite
    while testo not in letto:
        if time.monotonic() > fine:
            return None
        select.select([master], [], [], 1)
        letto += leggi(master)
    return letto


def scrivi_leggendo(master, dati, fino_a, limite=120):
    """Writes dati while reading what the program shows (its echo would
    otherwise fill the terminal and stop it), until fino_a is shown; None
    when that takes more than limite seconds."""
    letto = b""
    fine = time.monotonic() + limite
    while dati or fino_a not in letto:
        if time.monotonic() > fine:
            return None
        pronti = select.select([master], [master] if dati else [], [], 1)
        if master in pronti[1]:
            try:
                dati = dati[os.write(master, dati[:4096]):]
            except BlockingIOError:
                pass
        if master in pronti[0]:
            letto = letto[-4096:] + leggi(master)
    return letto


def chiudi(pid, master):
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(master)


def al_prompt(programma):
    pid, master = avvia([programma])
    attendi(master, MENU)
    os.write(master, b"1")
    attendi(master, PROMPT)
    attendi_sonno(pid)
    return pid, master


def nel_prompt(programma, quanti, parentesi=True):
    pid, master = al_prompt(programma)
    prima = processore(pid)
    testo = INIZIO + b"x" * quanti + FINE if parentesi else b"x" * quanti
    finito = scrivi_leggendo(master, testo + b"\r", TOTALE)
    tempo = processore(pid) - prima
    chiudi(pid, master)
    return tempo if finito is not None else None


def nei_fotogrammi(programma, quanti):
    pid, master = avvia([programma, "--passo"])
    attendi(master, MENU)
    os.write(master, b"1")
    attendi(master, PROMPT)
    attendi_sonno(pid)
    os.write(master, b"a\r")
    attendi(master, b", passo ")
    attendi_sonno(pid)
    prima = processore(pid)
    finito = scrivi_leggendo(master, INIZIO + b"x" * quanti + FINE + b"q", TOTALE)
    tempo = processore(pid) - prima
    chiudi(pid, master)
    return tempo if finito is not None else None


def in_bash(_, quanti):
    pid, master = avvia(["/bin/bash", "--norc", "--noprofile", "-c",
                         "bind 'set enable-bracketed-paste on' 2>/dev/null; "
                         "read -e riga; echo fine ${#riga}"])
    attendi_sonno(pid)
    time.sleep(0.05)
    prima = processore(pid)
    scrivi_leggendo(master, INIZIO + b"x" * quanti + FINE + b"\r", b"fine %d" % quanti)
    tempo = processore(pid) - prima
    chiudi(pid, master)
    return tempo


def ctrl_c(programma, quanti):
    pid, master = al_prompt(programma)
    scrivi_leggendo(master, INIZIO + b"x" * (quanti // 2), b"")
    inizio = time.perf_counter()
    os.write(master, b"\x03")
    _, stato = os.waitpid(pid, 0)
    durata = time.perf_counter() - inizio
    os.close(master)
    return durata, os.WIFSIGNALED(stato) and os.WTERMSIG(stato) == signal.SIGINT


def main():
    programmi = sys.argv[1:2] or ["build/bench/front/lista"]
    giri = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    programmi += sys.argv[3:]
    os.environ.setdefault("TERM", "xterm")
    os.environ["INPUTRC"] = "/etc/inputrc"
    prove = [(f"{p}: nel prompt", nel_prompt, p) for p in programmi]
    prove += [(f"{p}: nel prompt, battuto", lambda p, n: nel_prompt(p, n, False), p)
              for p in programmi]
    prove += [(f"{p}: nei fotogrammi", nei_fotogrammi, p) for p in programmi]
    prove.append(("bash -c 'read -e'", in_bash, None))
    print(f"tempo del processore per carattere incollato, in µs (mediana di {giri} giri)")
    print(f"{'':60}" + "".join(f"{quanti:>12,}" for quanti in MISURE))
    for nome, prova, programma in prove:
        riga = f"{nome:60}"
        for quanti in MISURE:
            tempi = [prova(programma, quanti) for _ in range(giri)]
            if None in tempi:
                riga += f"{'> 2 min':>12}"
                break
            riga += f"{statistics.median(tempi) / quanti / 1000:12.2f}"
        print(riga, flush=True)
    durata, per_sigint = ctrl_c(programmi[0], MISURE[-1])
    esito = "finito da SIGINT" if per_sigint else "NON finito da SIGINT"
    print(f"Ctrl-C a metà di {MISURE[-1]:,} caratteri: {esito} in {durata * 1e3:.1f} ms")


if __name__ == "__main__":
    main()
