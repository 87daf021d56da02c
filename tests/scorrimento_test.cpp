// The keys of step mode's frames, without a console: from where the viewer
// stands, each key and where it goes, on an operation of five frames: the
// speed of the frames that play by themselves and a frame's number typed
// among what it keeps.
#include "scorrimento.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console.h"

namespace {

// Runs a table of single key presses through conIlTasto and compares the state that comes back
// with the expected one. Each row is independent: whatever earlier keys would have left behind,
// such as a half-typed number or automatic play, is written straight into the starting state. The
// rows feed a parameterized test, which passes the frame count along with state and key, so no
// console or clock is needed.
struct Caso {
  const char* nome;
  // Fields a row doesn't name keep Scorrimento's defaults. The speed rows rely on this: '+'
  // expects 3 and '-' expects 1 from an unnamed velocita, so its default has to stay 2.
  Scorrimento prima;
  // An int, since it also carries codes such as console::nessunTasto, which moves automatic play
  // from frame 2 to 3.
  int tasto;
  // The whole resulting state, not just what changed: an unnamed field is expected at its default.
  // That is why 'q' with numero 3 repeats the 3.
  Scorrimento dopo;
};

// GoogleTest prints a failing parameter through this operator, found by argument-dependent lookup,
// so it must stay in Caso's namespace.
std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

// A count, while corrente starts from 0: the last frame is 4, and a typed 6 is already out of
// range.
constexpr std::size_t cinque = 5;

// Typed numbers start from 1, so 4 and Enter lead to corrente 3. A numero of 0 differs from no
// number at all: Enter then gives avvisoNumero instead of moving forward.
const Caso casi[] = {
    {"SpazioAvanti", {.corrente = 1}, ' ', {.corrente = 2}},
    {"InvioAvanti", {.corrente = 1}, '\r', {.corrente = 2}},
    {"ACapoAvanti", {.corrente = 1}, '\n', {.corrente = 2}},
    {"DestraAvanti", {.corrente = 1}, console::tastoDestra, {.corrente = 2}},
    {"SpazioSullUltimoLoDice", {.corrente = 4}, ' ', {.corrente = 4, .avviso = avvisoUltimo}},
    {"DestraSullUltimoLoDice",
     {.corrente = 4},
     console::tastoDestra,
     {.corrente = 4, .avviso = avvisoUltimo}},
    {"InvioSullUltimoFinisce", {.corrente = 4}, '\r', {.corrente = 4, .finito = true}},
    {"SinistraIndietro", {.corrente = 3}, console::tastoSinistra, {.corrente = 2}},
    {"BIndietro", {.corrente = 3}, 'b', {.corrente = 2}},
    {"BSulPrimoLoDice", {.corrente = 0}, 'b', {.corrente = 0, .avviso = avvisoPrimo}},
    {"InizioAlPrimo", {.corrente = 3}, console::tastoInizio, {.corrente = 0}},
    {"InizioSulPrimoLoDice", {}, console::tastoInizio, {.avviso = avvisoPrimo}},
    {"FineAllUltimo", {.corrente = 1}, console::tastoFine, {.corrente = 4}},
    {"FineSullUltimoLoDice",
     {.corrente = 4},
     console::tastoFine,
     {.corrente = 4, .avviso = avvisoSenzaEffetto}},
    {"QFinisce", {.corrente = 2}, 'q', {.corrente = 2, .finito = true}},
    {"EscFinisce", {.corrente = 2}, 0x1b, {.corrente = 2, .finito = true}},
    {"SenzaTastieraFinisce", {.corrente = 2}, console::fineTasti, {.corrente = 2, .finito = true}},
    {"UnAltroTastoLoDice", {.corrente = 2}, 'z', {.corrente = 2, .avviso = avvisoSenzaEffetto}},
    {"UnTastoCancellaLAvviso", {.corrente = 0, .avviso = avvisoPrimo}, ' ', {.corrente = 1}},
    {"AParteDaSolo", {.corrente = 1}, 'a', {.corrente = 2, .automatico = true}},
    {"ASullUltimoLoDice", {.corrente = 4}, 'a', {.corrente = 4, .avviso = avvisoSenzaEffetto}},
    {"DaSoloOgniSecondoUnPasso",
     {.corrente = 2, .automatico = true},
     console::nessunTasto,
     {.corrente = 3, .automatico = true}},
    {"DaSoloSiFermaSullUltimo",
     {.corrente = 4, .automatico = true},
     console::nessunTasto,
     {.corrente = 4}},
    {"DaSoloUnTastoLoFerma", {.corrente = 2, .automatico = true}, ' ', {.corrente = 2}},
    {"PiuPiuVeloce",
     {.corrente = 1},
     '+',
     {.corrente = 1, .velocita = 3, .avviso = velocita[3].avviso}},
    {"MenoPiuLento",
     {.corrente = 1},
     '-',
     {.corrente = 1, .velocita = 1, .avviso = velocita[1].avviso}},
    {"PiuAlPiuVeloceResta", {.velocita = 4}, '+', {.velocita = 4, .avviso = velocita[4].avviso}},
    {"MenoAlPiuLentoResta", {.velocita = 0}, '-', {.velocita = 0, .avviso = velocita[0].avviso}},
    {"DaSoloPiuAccelera",
     {.corrente = 2, .automatico = true},
     '+',
     {.corrente = 2, .automatico = true, .velocita = 3}},
    {"DaSoloMenoRallenta",
     {.corrente = 2, .automatico = true},
     '-',
     {.corrente = 2, .automatico = true, .velocita = 1}},
    {"DaSoloUnaCifraLoFerma", {.corrente = 2, .automatico = true}, '4', {.corrente = 2}},
    {"UnaCifraComincaUnNumero", {.corrente = 1}, '4', {.corrente = 1, .numero = 4}},
    {"UnAltraCifraLoAllunga", {.corrente = 1, .numero = 1}, '2', {.corrente = 1, .numero = 12}},
    {"InvioVaAlNumero", {.corrente = 0, .numero = 4}, '\r', {.corrente = 3}},
    {"InvioAlNumeroUnoVaAlPrimo", {.corrente = 3, .numero = 1}, '\n', {.corrente = 0}},
    {"InvioOltreLUltimoLoDice",
     {.corrente = 1, .numero = 6},
     '\r',
     {.corrente = 1, .avviso = avvisoNumero}},
    {"InvioAlNumeroZeroLoDice",
     {.corrente = 1, .numero = 0},
     '\r',
     {.corrente = 1, .avviso = avvisoNumero}},
    {"IndietroTogliUnaCifra", {.corrente = 1, .numero = 12}, 0x7f, {.corrente = 1, .numero = 1}},
    {"IndietroSullUltimaCifraLoTogli", {.corrente = 1, .numero = 3}, '\b', {.corrente = 1}},
    {"UnAltroTastoDimenticaIlNumero", {.corrente = 1, .numero = 3}, ' ', {.corrente = 2}},
    {"QConUnNumeroFinisce",
     {.corrente = 1, .numero = 3},
     'q',
     {.corrente = 1, .numero = 3, .finito = true}},
    {"UnNumeroLunghissimoNonCresce",
     {.corrente = 1, .numero = 99999},
     '9',
     {.corrente = 1, .numero = 99999}},
    {"DaSoloQFinisce",
     {.corrente = 2, .automatico = true},
     'q',
     {.corrente = 2, .automatico = true, .finito = true}},
};

class Tasto : public testing::TestWithParam<Caso> {};

// The fields are checked one by one with EXPECT, so a single run reports every field that differs.
TEST_P(Tasto, VaDoveDice) {
  const Caso& caso = GetParam();
  const Scorrimento dopo = conIlTasto(caso.prima, caso.tasto, cinque);
  EXPECT_EQ(dopo.corrente, caso.dopo.corrente);
  EXPECT_EQ(dopo.automatico, caso.dopo.automatico);
  EXPECT_EQ(dopo.velocita, caso.dopo.velocita);
  EXPECT_EQ(dopo.numero, caso.dopo.numero);
  EXPECT_EQ(dopo.avviso, caso.dopo.avviso);
  EXPECT_EQ(dopo.finito, caso.dopo.finito);
}

// The lambda makes nome the test's suffix, as in Scorrimento/Tasto.VaDoveDice/SpazioAvanti, so
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scorrimento, Tasto, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
