// The columns of characters: glibc's wcwidth on Linux, and the table the
// Windows build uses, which must agree with it on every code point.
#include <gtest/gtest.h>

#include <cstddef>
#include <cwchar>
#include <string>
#include <string_view>

#include "colonne.h"
#include "larghezze.h"
#include "locale_utf8.h"

namespace {

// GoogleTest takes ownership of the environment and sets it up before the first test; wcwidth
// answers according to the locale in force.
const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

class Larghezze : public testing::Test {};

TEST_F(Larghezze, LaTabellaDiWindowsEWcwidthConcordanoSuOgniCodice) {
  int diverse = 0;
  for (char32_t codice = 0; codice <= 0x10FFFF; ++codice) {
    const int attesa = wcwidth(static_cast<wchar_t>(codice));
    const int tabella = console::larghezzaDallaTabella(codice);
    // The count goes up on every mismatch, but only the first ten are printed, so a stale table
    // does not flood the log.
    if (tabella != attesa && ++diverse <= 10) {
      ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned long>(codice) << ": tabella "
                    << tabella << ", wcwidth " << attesa
                    << " (rigenerare con il bersaglio aggiorna_larghezze)";
    }
  }
  EXPECT_EQ(diverse, 0);
}

struct CasoColonne {
  const char* nome;
  std::string testo;
  std::size_t colonne;
};

// GoogleTest prints a failing case through this, by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoColonne& caso) { return os << caso.nome; }

class Colonne : public Larghezze, public testing::WithParamInterface<CasoColonne> {};

TEST_P(Colonne, ComeLeHaIlTerminale) {
  EXPECT_EQ(console::colonne(GetParam().testo), GetParam().colonne);
}

// Widths add up per code point: the four emoji take 2 each, 8 in all; in the Thai, Devanagari and
// Hangul row 1+0+1+0+2+0 makes 4; the stray byte \xe9 counts as 1.
const CasoColonne casiColonne[] = {
    {"ascii", "ciao", 4},
    {"accenti", "perché", 6},
    {"razzo_stella_spunta_sciolto", "🚀⭐✅🫠", 8},
    {"e_con_accento_combinante", "e\u0301", 1},
    {"spazi_di_larghezza_nulla", "a\u200b\u2060\ufeffb", 2},
    {"thai_devanagari_hangul", "\u0e01\u0e31\u0915\u094d\u1100\u1161", 4},
    {"segni_cjk_di_larghezza_nulla", "\u3042\u302a\u3099", 2},
    {"cjk", "日本語", 6},
    {"byte_non_utf8", "caf\xe9", 4},
};

// Each nome becomes part of a test name, so it must be unique and hold only ASCII letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Larghezze, Colonne, testing::ValuesIn(casiColonne),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(Larghezze, UnTaglioLasciaISegniCombinantiConLaLoroBase) {
  EXPECT_EQ(console::inizioEntro("e\u0301e\u0301e\u0301", 2), "e\u0301e\u0301");
  // The limit is in columns: "ab" fills 2 and the next character needs 2 more, so it is dropped
  // whole and one column stays unused.
  EXPECT_EQ(console::inizioEntro("ab日本", 3), "ab");
  EXPECT_EQ(console::inizioEntro("🚀x", 1), "");
}

}  // namespace
