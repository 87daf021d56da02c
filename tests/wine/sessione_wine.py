#!/usr/bin/env python3
"""lista.exe under Wine on a pseudo-terminal, as a person uses it: keys and
lines typed at the console, and the screen read back. Wine's console redraws
only what changed, so the bytes differ from the POSIX build's; the screens
must not. Each expected screen is the one a terminal shows for the bytes the
POSIX build writes, made of the texts in tests/testi.h; both are rendered by
the same terminal emulator (pyte) and compared cell by cell.

    sessione_wine.py path/to/lista.exe
"""
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from testi import testi_del_programma  # noqa: E402

import pyte  # noqa: E402

RIGHE, COLONNE = 40, 100
PULIZIA = "\x1b[H\x1b[2J"


def schermo_di(scritto, righe=RIGHE, colonne=COLONNE):
    """The screen a terminal shows for these bytes of the POSIX build."""
    schermo = pyte.Screen(colonne, righe)
    pyte.ByteStream(schermo).feed(scritto.replace("\n", "\r\n").encode())
    return schermo.display

ATTESA = 120  # seconds: generous, a wait that runs out means lista.exe is stuck


class Sessione:
    """lista.exe under Wine on a pseudo-terminal of its own; standard input
    and standard output may come from and go to files instead."""

    def __init__(self, programma, ingresso=None, uscita=None, argomenti=(),
                 righe=RIGHE, colonne=COLONNE, pilota=None):
        self.righe, self.colonne = righe, colonne
        comando = ["wine", programma, *argomenti]
        self.cartella = None
        if pilota is not None:
            # pilota.exe runs lista.exe in its console, and does to the
            # console what chiedi asks (tests/wine/pilota.cpp).
            self.cartella = tempfile.mkdtemp(prefix="pilota")
            comando = ["wine", pilota, percorso_windows(self.cartella),
                       percorso_windows(programma), *argomenti]
        if ingresso is not None:
            # Redirected by Windows's own command processor: Wine ties its
            # console to the terminal only while standard output is the
            # terminal, and the keys come from that console.
            comando = ["wine", "cmd", "/c",
                       f"{percorso_windows(programma)} < {percorso_windows(ingresso)}"
                       f" > {percorso_windows(uscita)}"]
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", righe, colonne, 0, 0))
            os.environ["WINEDEBUG"] = "-all"
            os.environ["WINEDLLOVERRIDES"] = "mscoree,mshtml="
            os.environ["LANG"] = "C.UTF-8"  # the terminal's bytes are UTF-8
            os.execvp("wine", comando)
        self.schermo = pyte.Screen(colonne, righe)
        self.flusso = pyte.ByteStream(self.schermo)
        self.svuotato = False  # the screen was seen blank since the last key

    def leggi(self, attesa):
        if select.select([self.master], [], [], attesa)[0]:
            try:
                letti = os.read(self.master, 65536)
            except OSError:
                return  # the terminal closed: lista.exe has ended
            # Wine's console draws a cleared screen from its top (ESC [ H)
            # and then the new text from its top again: fed a drawing at a
            # time, the blank screen between them is seen.
            for pezzo in re.split(b"(?=\x1b\\[H)", letti):
                self.flusso.feed(pezzo)
                if not any(riga.strip() for riga in self.schermo.display):
                    self.svuotato = True

    def attendi(self, scritto):
        """Waits until the screen is the one the POSIX build shows after
        writing scritto (a clear, then the screen's text and the echo of
        what was typed)."""
        atteso = schermo_di(PULIZIA + scritto, self.righe, self.colonne)
        limite = time.monotonic() + ATTESA
        while time.monotonic() < limite:
            if self.schermo.display == atteso:
                return
            self.leggi(0.1)
        diverse = [f"  atteso {a.rstrip()!r}\n  visto   {v.rstrip()!r}"
                   for a, v in zip(atteso, self.schermo.display) if a != v]
        sys.exit("sessione_wine: lo schermo non è quello atteso\n" + "\n".join(diverse))

    def segnate(self, riga):
        """The characters of a row that the console marks: shown with the
        colours swapped, or in reverse video."""
        celle = (self.schermo.buffer[riga][x] for x in range(self.colonne))
        return "".join(c.data for c in celle
                       if c.reverse or c.fg != "default" or c.bg != "default")

    def riga_con(self, testo):
        """The number of the first row that starts with testo."""
        for numero, riga in enumerate(self.schermo.display):
            if riga.startswith(testo):
                return numero
        sys.exit(f"sessione_wine: nessuna riga comincia con {testo!r}")

    def premi(self, tasto):
        # Wine's console takes keys once it has put the terminal out of
        # canonical mode; before that they would wait for an Enter.
        limite = time.monotonic() + ATTESA
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.monotonic() > limite:
                sys.exit("sessione_wine: la console di Wine non prende i tasti")
            time.sleep(0.05)
        self.svuotato = False
        os.write(self.master, tasto)

    def chiedi(self, richiesta):
        """Asks pilota.exe for one thing and waits until it is done."""
        nome = os.path.join(self.cartella, "richiesta")
        self.svuotato = False
        with open(nome + ".tmp", "w", encoding="utf-8") as f:
            f.write(richiesta + "\n")
        os.rename(nome + ".tmp", nome)
        limite = time.monotonic() + ATTESA
        while os.path.exists(nome):
            if time.monotonic() > limite:
                sys.exit(f"sessione_wine: pilota.exe non fa {richiesta!r}")
            self.leggi(0.02)

    def console(self):
        """The console's buffer as pilota.exe reads it: its rows, blanks at
        their end removed, and the cursor's column and row."""
        nome = os.path.join(self.cartella, "schermo.txt")
        if os.path.exists(nome):
            os.remove(nome)
        self.chiedi("leggi")
        with open(nome, encoding="utf-8") as f:
            righe = f.read().split("\n")[:-1]
        return righe[:-1], righe[-1]

    def attendi_testo(self, testo):
        """Waits until a row of the screen holds testo."""
        limite = time.monotonic() + ATTESA
        while time.monotonic() < limite:
            if any(testo in riga for riga in self.schermo.display):
                return
            self.leggi(0.1)
        schermo = "\n".join(riga.rstrip() for riga in self.schermo.display if riga.strip())
        sys.exit(f"sessione_wine: {testo!r} non compare; lo schermo:\n{schermo}")

    def attendi_di_nuovo(self, scritto):
        """As attendi, for a screen drawn again as it was: waits until the
        console has been cleared since the last key, and then shows it."""
        limite = time.monotonic() + ATTESA
        while not self.svuotato and time.monotonic() < limite:
            self.leggi(0.1)
        self.attendi(scritto)

    def fine(self, cosa):
        """Waits until lista.exe has ended, and returns its status; when it
        does not end, says after what, with the screen as it was left."""
        limite = time.monotonic() + ATTESA
        while time.monotonic() < limite:
            finito, stato = os.waitpid(self.pid, os.WNOHANG)
            if finito:
                return os.waitstatus_to_exitcode(stato)
            self.leggi(0.1)
        schermo = "\n".join(riga.rstrip() for riga in self.schermo.display if riga.strip())
        sys.exit(f"sessione_wine: lista.exe non finisce dopo {cosa}; lo schermo:\n{schermo}")


def percorso_windows(percorso):
    """A Unix path as Wine's drive Z: shows it."""
    return "Z:" + os.path.abspath(percorso).replace("/", "\\")


def attendi_file(nome, atteso):
    """Waits until the file holds exactly the bytes atteso."""
    limite = time.monotonic() + ATTESA
    contenuto = b""
    while time.monotonic() < limite:
        try:
            with open(nome, "rb") as f:
                contenuto = f.read()
        except FileNotFoundError:
            pass  # not made yet
        if contenuto == atteso:
            return
        if not atteso.startswith(contenuto):
            break
        time.sleep(0.05)
    sys.exit(f"sessione_wine: il file ha {contenuto[-300:]!r}, atteso {atteso[-300:]!r}")


def menu(t):
    return t["titolo"] + t["vociMenu"]


def elenco(t, parole):
    return "".join(t["elementoN"] + str(i) + t["valore"] + p for i, p in enumerate(parole))


def fine_pausa(s, t, tasto=b"x"):
    """Ends a screen's pause with a key: the menu comes back."""
    s.premi(tasto)
    s.attendi(menu(t))


def esci(s, nome):
    """Chooses exit at the menu: lista.exe ends with status 1."""
    s.premi(b"e")
    stato = s.fine(f"'e' ({nome})")
    if stato != 1:
        sys.exit(f"sessione_wine: {nome} esce con {stato}, atteso 1")


def menu_e_tasti(programma, t):
    """Keys at the menu and at the pauses, a word typed at a prompt, a look-up."""
    s = Sessione(programma)
    s.attendi(menu(t))
    s.premi(b"1")
    inserimento = t["titolo"] + t["intestazioneInTesta"] + t["chiediParola"]
    s.attendi(inserimento)
    s.premi(b"ciao\r")
    s.attendi(inserimento + "ciao\n" + t["totali"] + "1\n")
    fine_pausa(s, t)
    s.premi(b"5")
    s.attendi(t["titolo"] + t["chiediPosizioneCerca"])
    s.premi(b"0\r")
    s.attendi(t["titolo"] + t["chiediPosizioneCerca"] + "0\n" + t["datoAllaPosizione"] + "0 : ciao")
    fine_pausa(s, t, "à".encode())  # one key: ends the pause once
    s.premi(b"\x1b[A")  # an arrow: no menu key
    s.attendi_di_nuovo(menu(t))
    s.premi(b"\x1b1")  # Alt-1: no menu key either, as on POSIX
    s.attendi_di_nuovo(menu(t))
    s.premi(b"v")
    s.attendi(t["titolo"] + t["intestazioneMostra"] + elenco(t, ["ciao"]))
    fine_pausa(s, t)
    esci(s, "menu_e_tasti")


PAROLE = ["perché", "città", "€uro", "日本"]


def ogni_carattere(programma, t):
    """Words from every language, typed at the console, shown as typed:
    in the list, in a look-up, as the current value and as a new one."""
    s = Sessione(programma)
    s.attendi(menu(t))
    inserimento = t["titolo"] + t["intestazioneInCoda"] + t["chiediParola"]
    for numero, parola in enumerate(PAROLE, start=1):
        s.premi(b"3")
        s.attendi(inserimento)
        s.premi(parola.encode() + b"\r")
        s.attendi(inserimento + parola + "\n" + t["totali"] + str(numero) + "\n")
        fine_pausa(s, t)
    s.premi(b"v")
    s.attendi(t["titolo"] + t["intestazioneMostra"] + elenco(t, PAROLE))
    fine_pausa(s, t)
    s.premi(b"5")
    s.attendi(t["titolo"] + t["chiediPosizioneCerca"])
    s.premi(b"3\r")
    s.attendi(t["titolo"] + t["chiediPosizioneCerca"] + "3\n" + t["datoAllaPosizione"] + "3 : 日本")
    fine_pausa(s, t)
    s.premi(b"6")
    modifica = t["titolo"] + t["intestazioneModifica"] + t["chiediPosizioneModifica"]
    s.attendi(modifica)
    s.premi(b"1\r")
    modifica += "1\n" + t["datoAttuale"] + "1 : città" + t["chiediNuovo"]
    s.attendi(modifica)
    s.premi("ő".encode() + b"\r")
    s.attendi(modifica + "ő\n" + t["modificato"])
    fine_pausa(s, t)
    s.premi(b"v")
    s.attendi(t["titolo"] + t["intestazioneMostra"] + elenco(t, ["perché", "ő", "€uro", "日本"]))
    fine_pausa(s, t)
    esci(s, "ogni_carattere")


def redirezione(programma, t, cartella):
    """The same words from a file come out of a redirected standard output
    as the same UTF-8 bytes as on POSIX: no clear, no conversion."""
    ingresso = os.path.join(cartella, "ingresso.txt")
    uscita = os.path.join(cartella, "uscita.txt")
    with open(ingresso, "wb") as f:
        f.write("\n".join(PAROLE[:2]).encode() + b"\n")
    s = Sessione(programma, ingresso, uscita)
    atteso = menu(t)
    attendi_file(uscita, atteso.encode())
    passi = [(b"1", t["intestazioneInTesta"] + t["chiediParola"] + t["totali"] + "1\n"),
             (b"3", t["intestazioneInCoda"] + t["chiediParola"] + t["totali"] + "2\n"),
             (b"v", t["intestazioneMostra"] + elenco(t, PAROLE[:2]))]
    for tasto, schermo in passi:
        s.premi(tasto)
        atteso += t["titolo"] + schermo
        attendi_file(uscita, atteso.encode())
        s.premi(b"x")
        atteso += menu(t)
        attendi_file(uscita, atteso.encode())
    esci(s, "redirezione")


def ctrl_c(programma, t):
    """Ctrl-C at the menu, at a prompt and at a pause: a failure status."""
    for tasti, attesa in [
            ([], menu(t)),
            ([b"1"], t["titolo"] + t["intestazioneInTesta"] + t["chiediParola"]),
            ([b"2"], t["titolo"] + t["intestazioneTogliTesta"] + t["vuotaRimozione"]
             + t["totali"] + "0")]:
        s = Sessione(programma)
        s.attendi(menu(t))
        for tasto in tasti:
            s.premi(tasto)
            s.attendi(attesa)
        s.premi(b"\x03")
        stato = s.fine(f"Ctrl-C dopo {tasti}")
        # STATUS_CONTROL_C_EXIT, 0xC000013A: Wine hands its low byte on.
        if stato != 0x3A:
            sys.exit(f"sessione_wine: Ctrl-C dopo {tasti} esce con {stato}, non 0x3A")


def disegnato(nodi):
    """The drawing of a list of short words (3 letters), the touched one
    given by its position, as the POSIX build draws it: the touched word in
    reverse video, which leaves the characters as they are."""
    if not nodi:
        return "lunghezza : 0\ntesta --> null\n"
    sopra = "   ".join(f"+[{i}]--+---+" for i in range(len(nodi)))
    mezzo = "-->".join(f"| {p} | o-+" for p in nodi)
    sotto = "   ".join("+-----+---+" for _ in nodi)
    return (f"lunghezza : {len(nodi)}\n        {sopra}\n"
            f"testa ->{mezzo}--> null\n        {sotto}\n")


def disegno(programma, t):
    """lista.exe --disegno draws the same nodes as the POSIX build."""
    s = Sessione(programma, argomenti=["--disegno"])
    s.attendi(menu(t) + "\n\n" + disegnato([]))
    s.premi(b"1")
    inserimento = t["titolo"] + t["intestazioneInTesta"] + t["chiediParola"]
    s.attendi(inserimento)
    s.premi(b"uno\r")
    s.attendi(inserimento + "uno\n" + t["totali"] + "1\n\n\n" + disegnato(["uno"]))
    segnato = s.segnate(s.riga_con("testa ->"))
    if segnato != "uno":
        sys.exit(f"sessione_wine: il disegno segna {segnato!r}, non il nodo inserito 'uno'")
    s.premi(b"x")
    s.attendi(menu(t) + "\n\n" + disegnato(["uno"]))
    s.premi(b"3")
    inserimento = t["titolo"] + t["intestazioneInCoda"] + t["chiediParola"]
    s.attendi(inserimento)
    s.premi(b"due\r")
    s.attendi(inserimento + "due\n" + t["totali"] + "2\n\n\n" + disegnato(["uno", "due"]))
    s.premi(b"x")
    s.attendi(menu(t) + "\n\n" + disegnato(["uno", "due"]))
    s.premi(b"2")
    s.attendi(t["titolo"] + t["intestazioneTogliTesta"] + t["eliminato"] + t["totali"] + "1"
              + "\n\n" + disegnato(["due"]) + "nodo eliminato : uno\n")
    s.premi(b"x")
    s.attendi(menu(t) + "\n\n" + disegnato(["due"]))
    esci(s, "disegno")


def disegno_nelle_righe_libere(programma, t):
    """On a low console the drawing takes only the rows the screen leaves
    free, as on POSIX: the boxes where they fit exactly (their widths from
    the Windows build's own table), one line where they do not."""
    for righe, disegnato_sotto in (
            (12, "lunghezza : 2\n"
                 "        +[0]--+---+   +[1]---+---+\n"
                 "testa ->| uno | o-+-->| 日本 | o-+--> null\n"
                 "        +-----+---+   +------+---+"),
            (9, "lunghezza 2 : testa -> uno -> 日本 -> null")):
        s = Sessione(programma, argomenti=["--disegno"], righe=righe, colonne=80)
        for parola in (b"uno\r", "日本\r".encode()):
            s.premi(b"3")
            s.attendi_testo(t["chiediParola"].strip())
            s.premi(parola)
            s.attendi_testo(t["totali"].strip())
            s.premi(b"x")
            s.attendi_testo("digita la scelta")
        s.premi(b"5")
        s.attendi_testo(t["chiediPosizioneCerca"].strip())
        s.premi(b"1\r")
        s.attendi(t["titolo"] + t["chiediPosizioneCerca"] + "1\n" + t["datoAllaPosizione"]
                  + "1 : 日本\n\n" + disegnato_sotto)
        s.premi(b"x")
        s.attendi_testo("digita la scelta")
        esci(s, "disegno nelle righe libere")


LISTA_H = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lista", "lista.h")
RIGA_DEL_LISTATO = re.compile(r"^(>> |   ) *(\d+)  (.*)$")


def senza_numero(riga):
    """A row of the screen with the number of a line of lista.h in a
    listing row written as '#', as tests/passi holds it: checked first
    against the file (tests/numeri_di_riga.h does the same)."""
    trovata = RIGA_DEL_LISTATO.match(riga.rstrip())
    if not trovata:
        return riga
    with open(LISTA_H, encoding="utf-8") as f:
        righe = f.read().split("\n")
    numero, mostrata = int(trovata.group(2)), trovata.group(3)
    nel_file = re.sub(r"traccia\.prova\(\w+, ([^()]*)\)", r"\1", righe[numero - 1])
    nel_file = re.sub(r"traccia\.(?:copia|restituisce)\(([^()]*)\)", r"\1", nel_file)[2:]
    if not (nel_file == mostrata or
            (mostrata.endswith("...") and nel_file.startswith(mostrata[:-3]))):
        sys.exit(f"sessione_wine: la riga {numero} di lista.h non è {mostrata!r}")
    return trovata.group(1) + "#  " + mostrata


def attendi_righe(s, righe):
    """Waits until the screen shows these rows, the rest blank."""
    atteso = [r.ljust(s.colonne) for r in righe] + [" " * s.colonne] * (s.righe - len(righe))
    limite = time.monotonic() + ATTESA
    while time.monotonic() < limite:
        if [senza_numero(r).ljust(s.colonne) for r in s.schermo.display] == atteso:
            return
        s.leggi(0.1)
    diverse = [f"  atteso {a.rstrip()!r}\n  visto   {v.rstrip()!r}"
               for a, v in zip(atteso, map(senza_numero, s.schermo.display))
               if a.rstrip() != v.rstrip()]
    sys.exit("sessione_wine: lo schermo non è quello atteso\n" + "\n".join(diverse))


def schermi_posix(nome):
    """The screens the POSIX build shows, frame by frame, as tests/passi
    holds them in the file nome, each as its rows."""
    file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "passi", nome)
    with open(file, encoding="utf-8") as f:
        return [blocco.split("\n") for blocco in f.read().split("\n=====\n") if blocco]


def tre_in_coda(programma, t):
    """lista.exe --passo on an 80x40 terminal, with uno, due and tre put at
    the tail, the frames of these insertions skipped. Each key waits for
    the screen it is for: keys that reach the console together are a
    paste."""
    s = Sessione(programma, argomenti=["--passo"], righe=40, colonne=80)
    for parola in (b"uno\r", b"due\r", b"tre\r"):
        s.premi(b"3")
        s.attendi_testo(t["chiediParola"].strip())
        s.premi(parola)
        s.attendi_testo(">>")
        s.premi(b"q")
        s.attendi_testo(t["totali"].strip())
        s.premi(b"x")
        s.attendi_testo("digita la scelta")
    return s


def passo_per_passo(programma, t):
    """lista.exe --passo shows the frames of an insertion at the tail, one
    per Space, back and forth with the same keys, and then the screen as it
    was, as the POSIX build does."""
    schermi = schermi_posix("terminale_80x40_inserimento_in_coda.txt")
    s = tre_in_coda(programma, t)
    s.premi(b"3")
    s.attendi_testo(t["chiediParola"].strip())
    s.premi(b"quattro\r")
    fotogrammi, dopo = schermi[:-1], schermi[-1]
    for numero, righe in enumerate(fotogrammi):
        attendi_righe(s, righe)
        corrente = s.riga_con(">>")
        if s.segnate(corrente).rstrip() != s.schermo.display[corrente].rstrip():
            sys.exit(f"sessione_wine: la riga corrente non è segnata: {s.segnate(corrente)!r}")
        if numero + 1 < len(fotogrammi):
            s.premi(b" ")
    # Back, to the first, to the last, as the keys a terminal sends for
    # Left, Home and End; then Esc, to the screen.
    for tasto, righe in ((b"\x1b[D", fotogrammi[-2]), (b"b", fotogrammi[-3]),
                         (b"\x1b[H", fotogrammi[0]), (b"\x1b[F", fotogrammi[-1]),
                         (b"\x1b[H", fotogrammi[0]), (b"\x1b", dopo)):
        s.premi(tasto)
        attendi_righe(s, righe)
    s.premi(b"x")
    s.attendi_testo("digita la scelta")
    esci(s, "passo per passo")


def una_chiamata(programma, t):
    """lista.exe --passo steps through a removal at the tail and its call of
    rilascia as the POSIX build does: the calls named on the step's line,
    pop_Coda's variables kept; delete marks the node it releases,
    --lunghezza the count."""
    schermi = schermi_posix("terminale_80x40_rimozione_in_coda.txt")
    s = tre_in_coda(programma, t)
    s.premi(b"4")
    for numero, righe in enumerate(schermi):
        attendi_righe(s, righe)
        if righe[0].startswith("pop_Coda > rilascia") and "delete tolto" in righe[0]:
            rilasciato = next(n for n, r in enumerate(s.schermo.display)
                              if "tolto ->| rilasciato" in r)
            segnata = s.segnate(rilasciato)
            if segnata.strip() != "rilasciato":
                sys.exit(f"sessione_wine: delete non segna il nodo rilasciato: {segnata!r}")
        if righe[0].startswith("pop_Coda > rilascia") and "--lunghezza" in righe[0]:
            if s.segnate(s.riga_con("lunghezza : 2")).strip() != "lunghezza : 2":
                sys.exit("sessione_wine: --lunghezza non segna la lunghezza")
        if numero + 1 < len(schermi):
            s.premi(b"\r")
    s.premi(b"x")
    s.attendi_testo("digita la scelta")
    esci(s, "una chiamata")


def posizione_rifiutata(programma, t):
    """A position the look-up refuses is framed as the POSIX build frames
    it, the screen's check with why and the positions there are; then the
    screen's message."""
    s = tre_in_coda(programma, t)
    s.premi(b"5")
    s.attendi_testo("Inserisci la posizione")
    s.premi(b"7\r")
    attendi_righe(s, [
        "controllaPosizione, passo 1 di 1 : posizione 7 : rifiutata",
        "    (oltre l'ultimo nodo; la lista ha 3 nodi: posizioni da 0 a 2)",
        "lista.length() : 3   controllaPosizione | posizione : 7",
        "        +[0]--+---+   +[1]--+---+   +[2]--+---+",
        "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null",
        "        +-----+---+   +-----+---+   +-----+---+",
    ] + [""] * 33 + ["Spazio/Invio: avanti  b: indietro  numero e Invio: quel passo  a: auto"
                     "  q: fine"])
    s.premi(b"q")
    s.attendi_testo("Posizione non corretta !! errore : 1")
    s.premi(b"x")
    s.attendi_testo("digita la scelta")
    esci(s, "posizione rifiutata")


def pop_coda_intera(programma, t):
    """On a 100x30 console the removal at the tail of five nodes shows
    pop_Coda whole, from its signature to its last line, in every frame."""
    s = Sessione(programma, argomenti=["--passo", "a", "bb", "ccc", "dddd", "eeeee"],
                 righe=30, colonne=100)
    s.attendi_testo("digita la scelta")
    s.premi(b"4")
    def intera():
        listato = [r for r in s.schermo.display if RIGA_DEL_LISTATO.match(r.rstrip())]
        return (len(listato) == 18 and "std::int32_t pop_Coda() {" in listato[0]
                and listato[-1].rstrip().endswith("}"))

    for numero in range(1, 14):
        s.attendi_testo(f"pop_Coda, passo {numero} di 17")
        limite = time.monotonic() + ATTESA
        while not intera() and time.monotonic() < limite:
            s.leggi(0.1)
        if not intera():
            sys.exit("sessione_wine: pop_Coda non è intera:\n" + "\n".join(s.schermo.display))
        s.premi(b" ")
    s.attendi_testo("pop_Coda > rilascia, passo 14 di 17")
    s.premi(b"q")
    s.attendi_testo(t["totali"].strip())
    s.premi(b"x")
    s.attendi_testo("digita la scelta")
    esci(s, "pop_Coda intera")


def incollati(programma, t):
    """Keys that reach the console together, as a paste does, are one key,
    thrown away, as a bracketed paste on POSIX: at the menu (mele would
    quit at its e), at a pause (which it ends, as any key does) and among
    the frames (queue would leave them at its q); the list is kept."""
    s = Sessione(programma, argomenti=["--passo"])
    s.attendi(menu(t) + "\n\n" + disegnato([]))
    s.premi(b"3")
    s.attendi_testo(t["chiediParola"].strip())
    s.premi(b"uno\r")
    s.attendi_testo(">>")
    s.premi(b"queue")
    s.attendi_testo("Tasto senza effetto.")
    s.premi(b"q")
    s.attendi_testo(t["totali"].strip())
    s.premi(b"xe")
    menu_con_uno = menu(t) + "\n\n" + disegnato(["uno"])
    s.attendi(menu_con_uno)
    s.premi(b"mele")
    s.attendi_di_nuovo(menu_con_uno)
    s.premi(b"v")
    s.attendi_testo(">>")
    s.premi(b"q")
    s.attendi_testo("elemento n. 0")
    elemento = next(n for n, riga in enumerate(s.schermo.display) if "elemento n. 0" in riga)
    if s.schermo.display[elemento + 1].strip() != "uno":
        sys.exit("sessione_wine: un incollato ha cambiato la lista")
    s.premi(b"x")
    s.attendi(menu_con_uno)
    esci(s, "incollati")


def tasti_dalla_console(programma, pilota, t):
    """Key events put into the console's input as Windows puts them there
    (pilota.exe, WriteConsoleInputW): a paste, a press and a release for
    each character all at once, is one key thrown away, at the menu and
    among the frames; a key held down, its press repeated with no release
    between, steps once for each press."""
    s = Sessione(programma, argomenti=["--passo"], pilota=pilota)
    s.attendi(menu(t) + "\n\n" + disegnato([]))
    s.chiedi("incolla mele")
    s.attendi_di_nuovo(menu(t) + "\n\n" + disegnato([]))
    s.premi(b"3")
    s.attendi_testo(t["chiediParola"].strip())
    s.premi(b"uno\r")
    s.attendi_testo("passo 1 di 4")
    s.chiedi("incolla queue")
    s.attendi_testo("Tasto senza effetto.")
    s.chiedi("tieni 2  ")
    s.attendi_testo("passo 3 di 4")
    s.premi(b"q")
    s.attendi_testo(t["totali"].strip())
    s.premi(b"x")
    s.attendi(menu(t) + "\n\n" + disegnato(["uno"]))
    esci(s, "tasti dalla console")


def dopo_i_passi(programma, pilota, righe, colonne, parola, misura=None):
    """An insertion at the tail of parola with --passo, its frames left at
    once, on a console of righe by colonne that pilota.exe makes misura
    (columns, rows) at the first frame: the session, at the pause."""
    s = Sessione(programma, argomenti=["--passo"], righe=righe, colonne=colonne, pilota=pilota)
    s.attendi_testo("digita la scelta")
    s.premi(b"3")
    s.attendi_testo("inserisci una stringa")
    s.premi(parola.encode() + b"\r")
    s.attendi_testo("passo 1 di")
    if misura is not None:
        s.chiedi(f"misura {misura[0]} {misura[1]}")
    s.premi(b"q")
    return s


def attendi_in_console(s, testo):
    """Waits until a row of the console's buffer holds testo."""
    limite = time.monotonic() + ATTESA
    while not any(testo in riga for riga in s.console()[0]):
        if time.monotonic() > limite:
            sys.exit(f"sessione_wine: {testo!r} non compare nella console")
        time.sleep(0.1)


def console_cambiata(programma, pilota):
    """The console made shorter, or narrower, during the frames: the screen
    they leave is written again for the console as it is now, as on a
    console that had that size from the start (the lines wrapping anew,
    nothing written outside the buffer, the drawing below in the rows
    left)."""
    for (colonne, righe), parola in (((40, 8), "uno"), ((60, 40), "w" * 90)):
        cambiata = dopo_i_passi(programma, pilota, 40, 100, parola, (colonne, righe))
        fin_dall_inizio = dopo_i_passi(programma, pilota, righe, colonne, parola)
        limite = time.monotonic() + ATTESA
        while True:
            vista, attesa = cambiata.console(), fin_dall_inizio.console()
            if vista == attesa and any("dati totali" in riga for riga in vista[0]):
                break
            if time.monotonic() > limite:
                sys.exit(f"sessione_wine: dopo i passi su {colonne}x{righe}:\n"
                         + "\n".join(vista[0]) + f"\n{vista[1]}\natteso:\n"
                         + "\n".join(attesa[0]) + f"\n{attesa[1]}")
            time.sleep(0.1)
        for s in (cambiata, fin_dall_inizio):
            s.premi(b"x")
            attendi_in_console(s, "digita la scelta")
            esci(s, f"dopo i passi su {colonne}x{righe}")


def riga_di_comando(programma, t, cartella):
    """The help reaches the console as its characters; the command line is
    read as UTF-16, so an argument in any script is named whole, on the
    console and, as UTF-8, in a redirected standard error, and a word in
    any script is a node; a help that no one reads says so in Italian,
    with status 3."""
    s = Sessione(programma, argomenti=["--help"])
    if s.fine("--help") != 0:
        sys.exit("sessione_wine: --help non esce con 0")
    s.leggi(0.5)
    schermo = "\n".join(riga.rstrip() for riga in s.schermo.display)
    if "standard input, che può anche essere un file." not in schermo:
        sys.exit(f"sessione_wine: l'aiuto non arriva intero sulla console:\n{schermo}")
    s = Sessione(programma, argomenti=["--日本"])
    if s.fine("un'opzione sconosciuta") != 2:
        sys.exit("sessione_wine: un'opzione sconosciuta non esce con 2")
    s.leggi(0.5)
    if not any("opzione sconosciuta '--日本'" in riga for riga in s.schermo.display):
        sys.exit("sessione_wine: l'errore non nomina l'opzione:\n" + "\n".join(s.schermo.display))
    # Words in any script are the list's first nodes, whole.
    s = Sessione(programma, argomenti=["日本", "città"])
    s.attendi(menu(t))
    s.premi(b"v")
    s.attendi(t["titolo"] + t["intestazioneMostra"] + elenco(t, ["日本", "città"]))
    fine_pausa(s, t)
    esci(s, "parole dalla riga di comando")
    errori = os.path.join(cartella, "errori.txt")
    comando = f"{percorso_windows(programma)} --città 2> {percorso_windows(errori)}"
    subprocess.run(["wine", "cmd", "/c", comando], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, check=False, timeout=ATTESA)
    attendi_file(errori, "lista: opzione sconosciuta '--città' "
                 "(lista --help per l'elenco delle opzioni)\n".encode())
    lettura, scrittura = os.pipe()
    os.close(lettura)  # nobody reads the pipe
    with open(errori, "wb") as file_errori:
        fine = subprocess.run(["wine", programma, "--help"], stdin=subprocess.DEVNULL,
                              stdout=scrittura, stderr=file_errori, check=False, timeout=ATTESA)
    os.close(scrittura)
    with open(errori, encoding="utf-8") as f:
        detto = f.read()
    if fine.returncode != 3 or "nessuno legge dall'altra parte della pipe" not in detto:
        sys.exit(f"sessione_wine: aiuto in una pipe senza lettori: {fine.returncode}, {detto!r}")


def main():
    t = testi_del_programma()
    programma, pilota = sys.argv[1], sys.argv[2]
    menu_e_tasti(programma, t)
    ogni_carattere(programma, t)
    with tempfile.TemporaryDirectory() as cartella:
        redirezione(programma, t, cartella)
        riga_di_comando(programma, t, cartella)
    ctrl_c(programma, t)
    disegno(programma, t)
    disegno_nelle_righe_libere(programma, t)
    passo_per_passo(programma, t)
    una_chiamata(programma, t)
    posizione_rifiutata(programma, t)
    pop_coda_intera(programma, t)
    incollati(programma, t)
    tasti_dalla_console(programma, pilota, t)
    console_cambiata(programma, pilota)
    print("sessione_wine: tasti, righe, ogni carattere, redirezione, riga di comando,"
          " Ctrl-C, disegno, passi, una chiamata, una posizione rifiutata e pop_Coda intera"
          " come su POSIX")


if __name__ == "__main__":
    main()
