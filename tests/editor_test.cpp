// The line editor on its own: the line that a run of keys leaves, the bytes
// that show it, and the columns of what the terminal already shows.
#include "editor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using console::Editor;

// These constants are whole keys as a terminal sends them. A key of several bytes has to stay one
// element of a tasti vector, because every element becomes one call to the editor.
const std::string sinistra = "\x1b[D";
const std::string destra = "\x1b[C";
const std::string su = "\x1b[A";
const std::string giu = "\x1b[B";
const std::string canc = "\x1b[3~";
const std::string backspace = "\x7f";
// Joined from two pieces because b is a hex digit: inside one literal, "\x1bb" would be read as a
// single escape too large for a char.
const std::string altB = std::string("\x1b") + 'b';
// Four bytes but one character: in SinistraSuEmoji the second left arrow has to pass all four, or
// the "c" would land inside it.
const std::string emoji = "\xf0\x9f\x98\x80";

// Applies the keys, one each, to an editor at column 0 of an 80-column
// terminal; returns what it writes.
std::string applica(Editor& editor, const std::vector<std::string>& tasti, int larghezza = 80) {
  std::string uscita;
  for (const auto& tasto : tasti) {
    // The Esito of the call is dropped, so keys listed after an Enter would still be applied.
    // Tests that depend on the outcome call the editor directly.
    editor.applica(tasto, larghezza, uscita);
  }
  return uscita;
}

// A case is judged by the text left at the end, not by the bytes written on the way. In
// SinistraCsi, "cao" and two left arrows put the cursor after the "c", so "i" gives "ciao".
struct CasoModifica {
  const char* nome;
  std::vector<std::string> tasti;
  std::string riga;
};

// Lets a failing case be printed by its name rather than as a dump of its fields.
std::ostream& operator<<(std::ostream& os, const CasoModifica& caso) { return os << caso.nome; }

class Modifica : public testing::TestWithParam<CasoModifica> {};

TEST_P(Modifica, LasciaLaRigaVoluta) {
  std::vector<std::string> storia;
  std::string uscita;
  // The history starts empty and stays unused by these keys, and column 0 on 80 columns keeps such
  // short lines from wrapping.
  Editor editor(storia, 0, 80, uscita);
  applica(editor, GetParam().tasti);
  EXPECT_EQ(editor.testo(), GetParam().riga);
}

// clang-format off
const CasoModifica modifiche[] = {
    {"SinistraCsi", {"c", "a", "o", sinistra, sinistra, "i"}, "ciao"},
    {"SinistraSs3", {"c", "a", "o", "\x1bOD", "\x1bOD", "i"}, "ciao"},
    {"SinistraCtrlB", {"c", "a", "o", "\x02", "\x02", "i"}, "ciao"},
    {"DestraDopoInizio", {"i", "a", "o", "\x01", destra, "\x1b[D", "c"}, "ciao"},
    {"DestraCtrlF", {"a", "c", "\x01", "\x06", "b"}, "abc"},
    {"HomeCsiH", {"i", "a", "o", "\x1b[H", "c"}, "ciao"},
    {"HomeSs3H", {"i", "a", "o", "\x1bOH", "c"}, "ciao"},
    {"HomeTilde1", {"i", "a", "o", "\x1b[1~", "c"}, "ciao"},
    {"HomeTilde7", {"i", "a", "o", "\x1b[7~", "c"}, "ciao"},
    {"HomeCtrlA", {"i", "a", "o", "\x01", "c"}, "ciao"},
    {"EndCsiF", {"c", "i", "a", "\x01", "\x1b[F", "o"}, "ciao"},
    {"EndSs3F", {"c", "i", "a", "\x01", "\x1bOF", "o"}, "ciao"},
    {"EndTilde4", {"c", "i", "a", "\x01", "\x1b[4~", "o"}, "ciao"},
    {"EndTilde8", {"c", "i", "a", "\x01", "\x1b[8~", "o"}, "ciao"},
    {"EndCtrlE", {"c", "i", "a", "\x01", "\x05", "o"}, "ciao"},
    {"Canc", {"x", "c", "i", "a", "o", "\x01", canc}, "ciao"},
    {"CtrlDCancellaSuUnaRigaPiena", {"x", "c", "i", "a", "o", "\x01", "\x04"}, "ciao"},
    {"CancInFondoNonFaNulla", {"c", "i", "a", "o", canc}, "ciao"},
    {"BackspaceSuEAccentata", {"p", "e", "r", "c", "h", "\xc3\xa8", backspace, "\xc3\xa9"}, "perch\xc3\xa9"},
    {"BackspaceCtrlH", {"a", "b", "\x08"}, "a"},
    {"BackspaceAllInizioNonFaNulla", {"a", "\x01", backspace}, "a"},
    {"SinistraSuEmoji", {"a", emoji, "b", sinistra, sinistra, "c"}, "ac" + emoji + "b"},
    {"CancSuCarattereDiTreByte", {"\xe2\x82\xac", "u", "\x01", canc}, "u"},
    {"CtrlU", {"a", "b", " ", "c", "d", sinistra, sinistra, "\x15"}, "cd"},
    {"CtrlK", {"a", "b", " ", "c", "d", "\x01", destra, "\x0b"}, "a"},
    {"CtrlW", {"u", "n", "o", " ", "d", "u", "e", " ", "\x17", "t", "r", "e"}, "uno tre"},
    {"CtrlWAllInizioNonFaNulla", {"a", "\x01", "\x17"}, "a"},
    {"CtrlSinistraUnaParola", {"u", "n", "o", " ", "d", "u", "e", "\x1b[1;5D", "x"}, "uno xdue"},
    {"AltBUnaParola", {"u", "n", "o", " ", "d", "u", "e", altB, "x"}, "uno xdue"},
    {"CtrlDestraUnaParola", {"u", "n", "o", " ", "d", "u", "e", "\x01", "\x1b[1;5C", "x"}, "unox due"},
    {"AltBackspaceUnaParola", {"u", "n", "o", " ", "d", "u", "e", "\x1b\x7f"}, "uno "},
    {"TastiSenzaComandoNonScrivonoNulla", {"a", "\t", "\x1b[15~", "\x1bOP", "\x1b", "\x07", "b"}, "ab"},
    {"ControlloC1NonEntra", {"a", "\xc2\x9b", "b"}, "ab"},
    {"CarattereMalFormatoNonEntra", {"a", "\xe2\x82", "\xc0\xaf", "b"}, "ab"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Editor, Modifica, testing::ValuesIn(modifiche),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Editor, InvioDaLaRigaEIlCtrlDSuRigaVuotaLaFineIngresso) {
  std::vector<std::string> storia;
  std::string uscita;
  Editor vuota(storia, 0, 80, uscita);
  // Ctrl-D has two meanings: on an empty line it ends the input, while on a line with text it
  // deletes the character under the cursor, as CtrlDCancellaSuUnaRigaPiena checks.
  EXPECT_EQ(vuota.applica("\x04", 80, uscita), Editor::Esito::fineIngresso);
  // The constructor was given this same string, so the check also covers what it may have written
  // before the key.
  EXPECT_EQ(uscita, "") << "nothing is echoed";
  for (const char* invio : {"\r", "\n"}) {
    // A new editor for each ending, since the one before has already finished its line.
    Editor piena(storia, 0, 80, uscita);
    EXPECT_EQ(piena.applica("a", 80, uscita), Editor::Esito::continua);
    EXPECT_EQ(piena.applica(invio, 80, uscita), Editor::Esito::riga);
  }
}

TEST(Editor, SuEGiuRichiamanoLeRigheDellaCorsa) {
  std::vector<std::string> storia;
  std::string uscita;
  for (const auto& riga : std::vector<std::vector<std::string>>{
           {"u", "n", "o"}, {"d", "u", "e"}, {"d", "u", "e"}, {}}) {
    // An editor lasts for one line; what passes from one round to the next is storia, which Enter
    // adds to. It must therefore be the same vector throughout.
    Editor editor(storia, 0, 80, uscita);
    applica(editor, riga);
    applica(editor, {"\r"});
  }
  EXPECT_EQ(storia, (std::vector<std::string>{"uno", "due"})) << "no repeats, no empty lines";

  Editor editor(storia, 0, 80, uscita);
  // "tre" is typed but not entered, so it is not in storia; up moves from it to the newest entry,
  // "due".
  applica(editor, {"t", "r", "e", su});
  EXPECT_EQ(editor.testo(), "due");
  applica(editor, {su, su});
  EXPECT_EQ(editor.testo(), "uno") << "the oldest line stays";
  // Down goes from "uno" to "due", then Ctrl-N, the same move as down, goes past the newest entry
  // to the unfinished "tre".
  applica(editor, {giu, "\x0e"});
  EXPECT_EQ(editor.testo(), "tre") << "the line being typed comes back";
  // Ctrl-P recalls "due" with the cursor at its end, so "!" is appended. The text can still be
  // read after Enter.
  applica(editor, {"\x10", "!", "\r"});
  EXPECT_EQ(editor.testo(), "due!");
  EXPECT_EQ(storia.back(), "due!");
}

// Typed at the end, the line is echoed as it is typed, and Enter ends it
// with a new line: the same bytes as a terminal's own echo.
TEST(Editor, ScrivereInFondoEUnEcoSemplice) {
  std::vector<std::string> storia;
  std::string uscita;
  // Column 32 is where the prompt in the Colonne cases ends. The seven columns typed here stop at
  // 39, well short of 80, so no wrapping adds bytes to the echo.
  Editor editor(storia, 32, 80, uscita);
  const std::string eco = applica(editor, {"c", "i", "t", "t", "\xc3\xa0", " ", "x", "\r"});
  EXPECT_EQ(eco, "citt\xc3\xa0 x\n");
}

struct CasoDisegno {
  const char* nome;
  // Columns the prompt has already taken, counted without wrapping, so it may exceed larghezza: 20
  // on a width of 10 means two full rows.
  std::size_t colonna;
  int larghezza;
  std::vector<std::string> tasti;
  std::string uscita;
};

std::ostream& operator<<(std::ostream& os, const CasoDisegno& caso) { return os << caso.nome; }

class Disegno : public testing::TestWithParam<CasoDisegno> {};

// A redraw returns to the line's first column, clears to the end of the screen, writes the text
// and places the cursor. In InserireInMezzo the line starts at column 5: after "x" the text is
// "axb" with the cursor behind two characters, hence column 7. When the cursor is on a later row,
// the redraw first moves up, as in RigaCheVaACapo, where 8 + 4 columns on a width of 10 end one
// row down.
TEST_P(Disegno, ByteEsatti) {
  const CasoDisegno& caso = GetParam();
  std::vector<std::string> storia;
  std::string uscita;
  Editor editor(storia, caso.colonna, caso.larghezza, uscita);
  // Appended, not assigned, so that bytes from the constructor stay in front and are compared too.
  uscita += applica(editor, caso.tasti, caso.larghezza);
  EXPECT_EQ(uscita, caso.uscita);
}

// clang-format off
const CasoDisegno disegni[] = {
    // The line is drawn again from its first column; the cursor goes back
    // to its place.
    {"InserireInMezzo", 5, 80, {"a", "b", sinistra, "x"},
     "ab" "\r\x1b[5C\x1b[J" "ab" "\r\x1b[6C" "\r\x1b[5C\x1b[J" "axb" "\r\x1b[7C"},
    {"DallaColonnaZero", 0, 80, {"a", sinistra},
     "a" "\r\x1b[J" "a" "\r"},
    // 8 + 4 characters on 10 columns: two rows.
    {"RigaCheVaACapo", 8, 10, {"a", "b", "c", "d", "\x01"},
     "abcd" "\x1b[1A\r\x1b[8C\x1b[J" "abcd" "\x1b[1A\r\x1b[8C"},
    // The row filled exactly: the cursor waits to wrap on the same row.
    {"RigaPienaFinoAllUltimaColonna", 8, 10, {"a", "b", "\x01"},
     "ab" "\r\x1b[8C\x1b[J" "ab" "\r\x1b[8C"},
    // A wide character that does not fit goes to the next row whole.
    {"CarattereLargoInFondoAllaRiga", 9, 10, {"\xe6\x97\xa5", "\x01", destra},
     "\xe6\x97\xa5" "\x1b[1A\r\x1b[9C\x1b[J" "\xe6\x97\xa5" "\r"
     "\x1b[1A\r\x1b[9C\x1b[J" "\xe6\x97\xa5"},
    // A prompt that fills its row: the line starts on the next one.
    {"PromptCheRiempieLaRiga", 20, 10, {"a", "\x01"},
     "\n" "a" "\r\x1b[J" "a" "\r"},
    {"EnterInMezzoVaInFondo", 0, 80, {"a", "b", sinistra, "\r"},
     "ab" "\r\x1b[J" "ab" "\r\x1b[1C" "\r\x1b[J" "ab" "\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Editor, Disegno, testing::ValuesIn(disegni),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Editor, RidisegnaDaCapoDopoIlPrompt) {
  std::vector<std::string> storia;
  std::string uscita;
  Editor editor(storia, 0, 80, uscita);
  applica(editor, {"a", "b", sinistra});
  // Drops the bytes of the typing, leaving just those of the redraw to compare.
  uscita.clear();
  // The start column is taken from the new prompt, not from the 0 given at construction: the tab
  // reaches 8 and "p : " adds 4, making 12. Text and cursor survive, so the cursor, after "a",
  // returns to 13.
  editor.ridisegnaDaCapo("\tp : ", 80, uscita);
  EXPECT_EQ(uscita,
            "\r\tp : \r\x1b[12C\x1b[J"
            "ab"
            "\r\x1b[13C");
}

struct CasoColonne {
  const char* nome;
  std::string scritto;
  // Columns, not bytes: a wide character counts two and a combining mark none.
  std::size_t colonne;
  std::string testo;
};

std::ostream& operator<<(std::ostream& os, const CasoColonne& caso) { return os << caso.nome; }

class Colonne : public testing::TestWithParam<CasoColonne> {};

TEST_P(Colonne, DellUltimaRiga) {
  console::RigaSulTerminale riga;
  riga.scritto(GetParam().scritto);
  EXPECT_EQ(riga.colonne(), GetParam().colonne);
  EXPECT_EQ(riga.testo(), GetParam().testo);
}

// A new line or a carriage return starts the count over, and the escape sequences in DopoLaPulizia
// take no columns. A tab goes on to the next multiple of 8: in "ab\tc" it moves from 2 to 8, and
// "c" makes 9. The text is given up when the row grows too long while the count goes on, so an
// empty testo() does not mean an empty row: 600 characters give 600 columns and no text.
INSTANTIATE_TEST_SUITE_P(
    Editor, Colonne,
    testing::Values(
        CasoColonne{"Prompt", "\n\tmenu\n\n\tinserisci una stringa : ", 32,
                    "\tinserisci una stringa : "},
        CasoColonne{"DopoLaPulizia", "\x1b[H\x1b[2Jab", 2, "ab"},
        CasoColonne{"Accentate", "citt\xc3\xa0 \xe2\x82\xac", 7, "citt\xc3\xa0 \xe2\x82\xac"},
        CasoColonne{"Larghi", "\xe6\x97\xa5\xe6\x9c\xac", 4, "\xe6\x97\xa5\xe6\x9c\xac"},
        CasoColonne{"Combinante", "e\xcc\x81", 1, "e\xcc\x81"},
        CasoColonne{"TabulazioneInMezzo", "ab\tc", 9, "ab\tc"},
        CasoColonne{"RitornoACapo", "abc\rd", 1, "d"},
        CasoColonne{"TroppoLungaPerTenerla", std::string(600, 'x'), 600, ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
