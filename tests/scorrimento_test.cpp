// The keys of step mode's frames, without a console: from where the viewer
// stands, each key and where it goes, on an operation of five frames.
#include "scorrimento.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console.h"

namespace {

struct Caso {
  const char* nome;
  Scorrimento prima;
  int tasto;
  Scorrimento dopo;
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

constexpr std::size_t cinque = 5;

const Caso casi[] = {
    {"SpazioAvanti", {.corrente = 1}, ' ', {.corrente = 2}},
    {"InvioAvanti", {.corrente = 1}, '\r', {.corrente = 2}},
    {"ACapoAvanti", {.corrente = 1}, '\n', {.corrente = 2}},
    {"DestraAvanti", {.corrente = 1}, console::tastoDestra, {.corrente = 2}},
    {"SpazioSullUltimoFinisce", {.corrente = 4}, ' ', {.corrente = 4, .finito = true}},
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
    {"DaSoloQFinisce",
     {.corrente = 2, .automatico = true},
     'q',
     {.corrente = 2, .automatico = true, .finito = true}},
};

class Tasto : public testing::TestWithParam<Caso> {};

TEST_P(Tasto, VaDoveDice) {
  const Caso& caso = GetParam();
  const Scorrimento dopo = conIlTasto(caso.prima, caso.tasto, cinque);
  EXPECT_EQ(dopo.corrente, caso.dopo.corrente);
  EXPECT_EQ(dopo.automatico, caso.dopo.automatico);
  EXPECT_EQ(dopo.avviso, caso.dopo.avviso);
  EXPECT_EQ(dopo.finito, caso.dopo.finito);
}

INSTANTIATE_TEST_SUITE_P(Scorrimento, Tasto, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
