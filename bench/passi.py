#!/usr/bin/env python3
"""What step mode costs, in processor time (from /proc), against the drawing
alone, on a pseudo-terminal with the words from a file and the keys typed
ahead:

- building a list of N nodes by insertions at the head, standard output
  to /dev/null (the frames are then written one after another): the whole
  run with --passo, and with --disegno;
- then, on a list of N nodes, insertions at the tail on the terminal: from
  the key to the first frame with --passo, and to the screen, drawing
  included, with --disegno; the median and the least of eleven (a few of
  them, in either mode, take several times the others: the least is what
  the insertion itself costs).

    bench/passi.py [program, default build/bench/front/lista] [N ...]
"""
import os
import pty
import select
import sys
import tempfile
import time

from processo import attendi_sonno, dorme, leggi, processore

PAROLE = None


def avvia(programma, opzione, parole, redirezione):
    pid, master = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.dup2(os.open(parole, os.O_RDONLY), 0)
        if redirezione:
            os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
        os.execv(programma, [programma, opzione])
    os.set_blocking(master, False)
    return pid, master


def scrivi_leggendo(master, tasti, fino_a=None):
    """Types the keys as the terminal takes them, reading what the program
    shows meanwhile; then waits until fino_a is shown."""
    visto = b""
    while tasti or (fino_a is not None and fino_a not in visto):
        pronti = select.select([master], [master] if tasti else [], [], 1)
        if master in pronti[1]:
            try:
                tasti = tasti[os.write(master, tasti[:512]):]
            except BlockingIOError:
                pass
        if master in pronti[0]:
            visto = visto[-4096:] + leggi(master)


def attendi_quiete(pid, master):
    """Waits until the program has taken every key typed: it sleeps, and
    writes nothing more (what it writes is read here, so it never waits on
    the terminal)."""
    calmo = time.monotonic()
    while time.monotonic() - calmo < 0.3:
        if leggi(master) or not dorme(pid):
            calmo = time.monotonic()
        time.sleep(0.01)


def costruzione(programma, opzione, n):
    """The processor time of building n nodes at the head, and leaving."""
    pid, master = avvia(programma, opzione, PAROLE, True)
    # Enter ends each pause: a line for the terminal's own line mode, so that
    # no key typed ahead is lost while the program is between waits.
    scrivi_leggendo(master, b"1\n" * n + b"e")
    while True:
        finito, stato, risorse = os.wait4(pid, os.WNOHANG)
        if finito:
            break
        leggi(master)
        time.sleep(0.01)
    os.close(master)
    return risorse.ru_utime + risorse.ru_stime


def inserimento_in_coda(programma, opzione, n, volte=11):
    """On a list of n nodes, built at the head, the processor time of an
    insertion at the tail up to what the terminal first shows of it: the
    median and the least of volte insertions, one after another."""
    pid, master = avvia(programma, opzione, PAROLE, False)
    uscire = b"q" if opzione == "--passo" else b""
    scrivi_leggendo(master, (b"1" + uscire + b"\n") * n)
    tempi = []
    for i in range(volte):
        attendi_quiete(pid, master)
        prima = processore(pid) / 1e9
        segno = (b"push_Coda, passo 1 di" if opzione == "--passo"
                 else b"lunghezza : %d" % (n + i + 1))
        scrivi_leggendo(master, b"3", segno)
        attendi_sonno(pid)
        tempi.append(processore(pid) / 1e9 - prima)
        scrivi_leggendo(master, uscire + b"\n")
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    os.close(master)
    tempi.sort()
    return tempi[len(tempi) // 2], tempi[0]


def main():
    global PAROLE
    programma = sys.argv[1] if len(sys.argv) > 1 else "build/bench/front/lista"
    misure = [int(n) for n in sys.argv[2:]] or [20_000, 100_000]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("".join(f"p{i}\n" for i in range(max(misure) + 10)))
        PAROLE = f.name
    try:
        print(f"{programma}: tempo del processore")
        for n in misure:
            disegno = costruzione(programma, "--disegno", n)
            passo = costruzione(programma, "--passo", n)
            print(f"  {n:7,} inserimenti in testa: --disegno {disegno:8.2f} s, --passo "
                  f"{passo:8.2f} s, rapporto {passo / disegno:5.2f}", flush=True)
        for n in misure:
            disegno, disegno_minimo = inserimento_in_coda(programma, "--disegno", n)
            passo, passo_minimo = inserimento_in_coda(programma, "--passo", n)
            print(f"  un inserimento in coda su {n:,} nodi: schermata di --disegno "
                  f"{disegno * 1e3:5.1f} ms (al meno {disegno_minimo * 1e3:5.1f}), primo "
                  f"fotogramma di --passo {passo * 1e3:5.1f} ms (al meno "
                  f"{passo_minimo * 1e3:5.1f}), rapporto {passo / disegno:5.2f} "
                  f"(al meno {passo_minimo / disegno_minimo:5.2f})", flush=True)
    finally:
        os.unlink(PAROLE)


if __name__ == "__main__":
    main()
