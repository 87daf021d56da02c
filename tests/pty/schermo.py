"""What a terminal shows after some bytes: the rows and the cursor, from the
terminal emulator pyte (Debian's python3-pyte).

    schermo.py FILE COLONNE RIGHE [DOVE:COLONNE:RIGHE ...]
    schermo.py --schermate FILE COLONNE RIGHE

FILE holds the bytes the terminal received. Each DOVE:COLONNE:RIGHE resizes
the screen once the first DOVE bytes have been shown, as a terminal window
resized by its user. With --schermate, each clear of the screen (ESC [ H
ESC [ 2 J) starts a screen of its own, and each is shown in turn; bytes
before the first clear are left out.

For each screen, prints each row with its trailing blanks removed; then a
line "ultima" and, for each row, 1 where its last cell holds something
and 0 where it is blank; then a line "bordi" and, for each row, the
columns of the cells that hold '+' or '|', separated by commas, the rows
by ';'; then a last line "cursore COLONNA RIGA". Rows and columns count
from 0, columns by cells (a wide character takes two)."""
import sys
import unicodedata

import pyte
import pyte.screens
from wcwidth import wcwidth


class _SenzaLarghezza:
    """What pyte asks of unicodedata, with one change: every character of
    zero width joins the cell before it, as on xterm or VTE. pyte 0.8 joins
    only combining marks, and stops drawing the text at any other character
    of zero width (U+200B, U+2060, U+FEFF...)."""

    def __getattr__(self, nome):
        return getattr(unicodedata, nome)

    @staticmethod
    def combining(carattere):
        return unicodedata.combining(carattere) or (1 if wcwidth(carattere) == 0 else 0)


pyte.screens.unicodedata = _SenzaLarghezza()

PULIZIA = b"\x1b[H\x1b[2J"


def mostra(schermo):
    for riga in schermo.display:
        print(riga.rstrip())
    ultima = schermo.columns - 1
    print("ultima", "".join("0" if schermo.buffer[y][ultima].data == " " else "1"
                            for y in range(schermo.lines)))
    print("bordi", ";".join(
        ",".join(str(x) for x in range(schermo.columns) if schermo.buffer[y][x].data in ("+", "|"))
        for y in range(schermo.lines)))
    print("cursore", schermo.cursor.x, schermo.cursor.y)


def schermate(byte, colonne, righe):
    for pezzo in byte.split(PULIZIA)[1:]:
        schermo = pyte.Screen(colonne, righe)
        pyte.ByteStream(schermo).feed(PULIZIA + pezzo)
        mostra(schermo)


def main():
    argomenti = sys.argv[1:]
    if argomenti[0] == "--schermate":
        with open(argomenti[1], "rb") as f:
            schermate(f.read(), int(argomenti[2]), int(argomenti[3]))
        return
    with open(argomenti[0], "rb") as f:
        byte = f.read()
    schermo = pyte.Screen(int(argomenti[1]), int(argomenti[2]))
    flusso = pyte.ByteStream(schermo)
    fatto = 0
    for voce in argomenti[3:]:
        dove, colonne, righe = (int(x) for x in voce.split(":"))
        flusso.feed(byte[fatto:dove])
        fatto = dove
        schermo.resize(righe, colonne)
    flusso.feed(byte[fatto:])
    mostra(schermo)


if __name__ == "__main__":
    main()
