"""What a terminal shows after some bytes: the rows and the cursor, from the
terminal emulator pyte (Debian's python3-pyte).

    schermo.py FILE COLONNE RIGHE [DOVE:COLONNE:RIGHE ...]

FILE holds the bytes the terminal received. Each DOVE:COLONNE:RIGHE resizes
the screen once the first DOVE bytes have been shown, as a terminal window
resized by its user. Prints each row with its trailing blanks removed, then
a last line "cursore COLONNA RIGA", both counted from 0."""
import sys

import pyte


def main():
    with open(sys.argv[1], "rb") as f:
        byte = f.read()
    schermo = pyte.Screen(int(sys.argv[2]), int(sys.argv[3]))
    flusso = pyte.ByteStream(schermo)
    fatto = 0
    for voce in sys.argv[4:]:
        dove, colonne, righe = (int(x) for x in voce.split(":"))
        flusso.feed(byte[fatto:dove])
        fatto = dove
        schermo.resize(righe, colonne)
    flusso.feed(byte[fatto:])
    for riga in schermo.display:
        print(riga.rstrip())
    print("cursore", schermo.cursor.x, schermo.cursor.y)


if __name__ == "__main__":
    main()
