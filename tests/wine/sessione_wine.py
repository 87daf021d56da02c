#!/usr/bin/env python3
"""lista.exe under Wine on a pseudo-terminal: keys typed at the console, a
word typed at a prompt, and the texts read back. Wine's console redraws
only what changed and writes blanks as cursor moves, so the texts are
compared with escape sequences and white space taken out.

    sessione_wine.py path/to/lista.exe
"""
import os
import pty
import re
import select
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from testi import testi_del_programma  # noqa: E402

ATTESA = 120  # seconds: generous, a wait that runs out means lista.exe is stuck


class Sessione:
    def __init__(self, programma):
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.environ["WINEDEBUG"] = "-all"
            os.environ["WINEDLLOVERRIDES"] = "mscoree,mshtml="
            os.execvp("wine", ["wine", programma])
        self.testo = ""

    def attendi(self, atteso):
        atteso = re.sub(r"\s", "", atteso)
        limite = time.monotonic() + ATTESA
        while time.monotonic() < limite:
            if atteso in self.testo:
                self.testo = self.testo[self.testo.index(atteso) + len(atteso):]
                return
            pronti, _, _ = select.select([self.master], [], [], 0.2)
            if pronti:
                byte = os.read(self.master, 65536)
                pulito = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", byte)
                self.testo += re.sub(r"\s", "", pulito.decode("utf-8", "replace"))
        sys.exit(f"sessione_wine: non compare {atteso!r}; ultimo testo: {self.testo[-300:]!r}")

    def premi(self, tasto):
        os.write(self.master, tasto)

    def fine(self):
        _, stato = os.waitpid(self.pid, 0)
        return os.waitstatus_to_exitcode(stato)


def main():
    t = testi_del_programma()
    s = Sessione(sys.argv[1])
    menu = t["vociMenu"]
    s.attendi(t["titolo"])
    s.attendi(menu)
    s.premi(b"1")
    s.attendi(t["intestazioneInTesta"] + t["chiediParola"])
    s.premi(b"ciao\r")
    s.attendi(t["totali"] + "1")
    s.premi(b"x")
    s.attendi(menu)
    s.premi(b"5")
    s.attendi(t["chiediPosizioneCerca"])
    s.premi(b"0\r")
    s.attendi(t["datoAllaPosizione"] + "0 : ciao")
    s.premi("à".encode())  # one key: ends the pause once
    s.attendi(menu)
    s.premi(b"\x1b[A")  # an arrow: no menu key
    s.premi(b"v")
    s.attendi(t["intestazioneMostra"])
    s.attendi(t["elementoN"] + "0" + t["valore"] + "ciao")
    s.premi(b"x")
    s.attendi(menu)
    s.premi(b"e")
    stato = s.fine()
    if stato != 1:
        sys.exit(f"sessione_wine: stato d'uscita {stato}, atteso 1")
    print("sessione_wine: lista.exe risponde ai tasti e alle righe sotto Wine; esce con 1")


if __name__ == "__main__":
    main()
