// Which key presses a Windows console gave together, as a paste: each case
// gives the press read and the events waiting behind it, as the console
// queues them for a key typed alone, a key held down, keys typed ahead and
// a paste.
#include "incollato_windows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct Evento {
  WORD tasto;
  bool premuto;
};

struct Caso {
  const char* nome;
  std::vector<Evento> inAttesa;
  WORD letto;  // the key press read
  bool incollato;
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

std::vector<INPUT_RECORD> eventi(const std::vector<Evento>& descritti) {
  std::vector<INPUT_RECORD> risultato;
  for (const Evento& evento : descritti) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = evento.premuto ? TRUE : FALSE;  // NOLINT(*-union-access)
    record.Event.KeyEvent.wVirtualKeyCode = evento.tasto;            // NOLINT(*-union-access)
    record.Event.KeyEvent.wRepeatCount = 1;                          // NOLINT(*-union-access)
    risultato.push_back(record);
  }
  return risultato;
}

constexpr WORD m = 'M';
constexpr WORD e = 'E';
constexpr WORD spazio = VK_SPACE;

const Caso casi[] = {
    {"SoloIlTasto", {}, m, false},
    {"IlTastoEIlSuoRilascio", {{m, false}}, m, false},
    {"TenutoPremutoSiRipete", {{spazio, true}, {spazio, true}, {spazio, true}}, spazio, false},
    {"TenutoPoiLasciato", {{spazio, true}, {spazio, false}}, spazio, false},
    {"IlMaiuscoloNonConta", {{VK_SHIFT, false}, {VK_SHIFT, true}}, m, false},
    {"IncollatoMele", {{m, false}, {e, true}, {e, false}, {'L', true}}, m, true},
    {"IncollatoDueUguali", {{e, false}, {e, true}, {e, false}}, e, true},
    {"UnAltroTastoInsieme", {{'U', true}}, 'Q', true},
    {"UnAltroTastoSoloRilasciato", {{'U', false}}, 'Q', false},
};

class Incollato : public testing::TestWithParam<Caso> {};

TEST_P(Incollato, DagliEventiInAttesa) {
  const std::vector<INPUT_RECORD> inAttesa = eventi(GetParam().inAttesa);
  EXPECT_EQ(console::conAltriTasti(GetParam().letto, inAttesa), GetParam().incollato);
}

INSTANTIATE_TEST_SUITE_P(Tasti, Incollato, testing::ValuesIn(casi),
                         testing::PrintToStringParamName());

// A change of the window's size or the focus, among the key events, is no
// key.
TEST(Incollato, GliEventiCheNonSonoTastiNonContano) {
  std::vector<INPUT_RECORD> inAttesa(2);
  inAttesa[0].EventType = WINDOW_BUFFER_SIZE_EVENT;
  inAttesa[1].EventType = FOCUS_EVENT;
  EXPECT_FALSE(console::conAltriTasti(m, inAttesa));
}

}  // namespace
