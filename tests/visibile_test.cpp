// The filter that shows a word's control characters instead of obeying them.
#include "visibile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

// One row of the table. The name becomes part of a googletest test name, so it must be unique and
// hold only ASCII letters, digits and underscores.
struct CasoVisibile {
  const char* nome;
  // A std::string, not a pointer, so that a row can hold a NUL by giving its length: "a\0b\x1f"
  // with 4 keeps all four bytes.
  std::string scritto;
  std::string mostrato;
};

// googletest prints a failing parameter through this, so a failure shows the row's name and not
// its raw control bytes.
std::ostream& operator<<(std::ostream& os, const CasoVisibile& caso) { return os << caso.nome; }

const CasoVisibile casi[] = {
    {"testo_semplice", "ciao", "ciao"},
    {"a_capo_e_tabulazione_restano", "\n\tuno\n\t\tdue\n", "\n\tuno\n\t\tdue\n"},
    {"escape", "\x1b[?1049h\x1b[?1000h\x1b[?25l", "^[[?1049h^[[?1000h^[[?25l"},
    {"freccia_digitata", "cao\x1b[Di", "cao^[[Di"},
    {"nul_e_ultimo_c0", std::string("a\0b\x1f", 4), "a^@b^_"},
    {"ritorno_e_campanello", "x\ry\a", "x^My^G"},
    {"del", "a\x7f", "a^?"},
    {"c1_csi",
     "\xc2\x9b"
     "31m",
     "\\u009b31m"},
    {"c1_primo_e_ultimo", "\xc2\x80\xc2\x9f", "\\u0080\\u009f"},
    {"accenti_e_euro_restano", "perché città €uro 日本", "perché città €uro 日本"},
    {"c2_seguito_da_lettera",
     "\xc2\xa9 \xc2"
     "a",
     "\xc2\xa9 \\xc2"
     "a"},
    {"c2_seguito_da_controllo", "\xc2\x1b", "\\xc2^["},
    {"c2_in_fondo", "a\xc2", "a\\xc2"},
    {"csi_a_otto_bit",
     "\x9b"
     "31m",
     "\\x9b"
     "31m"},
    {"latin1", "caf\xe9!", "caf\\xe9!"},
    {"continuazione_sola_e_ff", "\x80\xbf\xff", R"(\x80\xbf\xff)"},
    {"forma_troppo_lunga", "\xc0\xaf\xe0\x80\xaf", R"(\xc0\xaf\xe0\x80\xaf)"},
    {"surrogato", "\xed\xa0\x80", R"(\xed\xa0\x80)"},
    {"oltre_10ffff", "\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
    {"carattere_tagliato_da_uno_buono",
     "\xe6\x97"
     "b\xf0\x9f\x9a\x80",
     "\\xe6\\x97"
     "b\xf0\x9f\x9a\x80"},
    {"quattro_byte_e_limiti_validi", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\xed\x9f\xbf",
     "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\xed\x9f\xbf"},
};

class FormaVisibile : public testing::TestWithParam<CasoVisibile> {};

TEST_P(FormaVisibile, DelTesto) {
  EXPECT_EQ(console::inFormaVisibile(GetParam().scritto), GetParam().mostrato);
}

// Through the stream, written in two pieces split at every point, the bytes
// come out the same.
TEST_P(FormaVisibile, AttraversoIlFiltroInDuePezzi) {
  const std::string& scritto = GetParam().scritto;
  // Both ends are included, so one piece may be empty. A cut inside C2 80 makes the filter keep C2
  // until the second write decides its form.
  for (std::size_t taglio = 0; taglio <= scritto.size(); ++taglio) {
    SCOPED_TRACE(taglio);
    std::ostringstream destinazione;
    console::FiltroVisibile filtro(destinazione.rdbuf());
    std::ostream flusso(&filtro);
    flusso << scritto.substr(0, taglio);
    flusso << scritto.substr(taglio);
    // An incomplete character at the end, as in c2_in_fondo, comes out only here.
    flusso.flush();
    EXPECT_EQ(destinazione.str(), GetParam().mostrato);
  }
}

INSTANTIATE_TEST_SUITE_P(Visibile, FormaVisibile, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Visibile, LaPuliziaPassaIntattaEInOrdine) {
  std::ostringstream destinazione;
  console::FiltroVisibile filtro(destinazione.rdbuf());
  std::ostream flusso(&filtro);
  // The pending C2 must come out as \xc2 before the raw clear, not after it or joined to it.
  flusso << "prima\xc2";
  filtro.scriviGrezzo("\x1b[H\x1b[2J");
  flusso << "\x1b" << 'x';
  EXPECT_EQ(destinazione.str(), "prima\\xc2\x1b[H\x1b[2J^[x");
}

}  // namespace
