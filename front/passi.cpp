#include "passi.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "disegno.h"
#include "righe.h"

namespace {

using passiLista::Azione;
using passiLista::Operazione;
using Passo = Passi::Passo;

// Moves of a walk shown one by one before the rest is summed up, besides
// the last.
constexpr std::int32_t mossePrimaDelSalto = 2;

const char* nomeDi(Operazione operazione) {
  switch (operazione) {
    case Operazione::pushTesta:
      return "push_Testa";
    case Operazione::pushCoda:
      return "push_Coda";
    case Operazione::popTesta:
      return "pop_Testa";
    case Operazione::popCoda:
      return "pop_Coda";
    case Operazione::elementAt:
      return "elementAt";
    case Operazione::modificaAt:
      return "modificaAt";
  }
  return "";
}

// 9995 as "9.995", as an Italian reader writes it.
std::string conPunti(std::int32_t numero) {
  std::string cifre = std::to_string(numero);
  for (auto i = static_cast<std::ptrdiff_t>(cifre.size()) - 3; i > 0; i -= 3) {
    cifre.insert(static_cast<std::size_t>(i), ".");
  }
  return cifre;
}

// The step as a line of the code that does it, and what it does.
std::pair<std::string, std::string> testoDi(const Passo& passo) {
  const std::string cammino = passo.puntatori[0].nome == nullptr ? "" : passo.puntatori[0].nome;
  switch (passo.azione) {
    case Azione::nuovoNodo:
      return {"nuovo = new nodo", "nodo nuovo, fuori dalla catena"};
    case Azione::nuovoNextNull:
      return {"nuovo->next = nullptr", "sarà l'ultimo nodo"};
    case Azione::nuovoNextTesta:
      return {"nuovo->next = testa",
              passo.seguitoAParte < 0 ? "lista vuota: sarà l'ultimo" : "punta al primo nodo"};
    case Azione::testaSulNuovo:
      return {"testa = nuovo", "il nodo nuovo è il primo"};
    case Azione::camminoDallaTesta:
      return {cammino + " = testa", "si parte dal primo nodo"};
    case Azione::avanza:
    case Azione::fineCammino:
      return {cammino + " = " + cammino + "->next", "un nodo più avanti"};
    case Azione::collegaInCoda:
      return {"corrente->next = nuovo", "l'ultimo punta al nuovo"};
    case Azione::lunghezzaPiuUno:
      return {"++lunghezza", "un nodo in più"};
    case Azione::lunghezzaMenoUno:
      return {"--lunghezza", "un nodo in meno"};
    case Azione::listaVuota:
      return {"testa == nullptr", "la lista è vuota"};
    case Azione::toltoLaTesta:
      return {"tolto = testa", "si toglie il primo nodo"};
    case Azione::testaAvanti:
      return {"testa = testa->next", passo.seguitoAParte < 0 ? "era l'unico: la catena è vuota"
                                                             : "il secondo diventa il primo"};
    case Azione::testaNulla:
      return {"testa = nullptr", "la catena resta vuota"};
    case Azione::toltoDopo:
      return {"tolto = penultimo->next", "si toglie l'ultimo nodo"};
    case Azione::staccaUltimo:
      return {"penultimo->next = nullptr", "il penultimo è l'ultimo"};
    case Azione::rilasciato:
      return {"delete tolto", "memoria del nodo rilasciata"};
    case Azione::trovato:
      return {"return corrente->dato", "la parola è copiata"};
    case Azione::modificato:
      return {"corrente->dato = valore", "la parola è sostituita"};
    case Azione::oltreLaFine:
      return {"corrente == nullptr", "nessun nodo alla posizione"};
  }
  return {};
}

// The last step of each operation: the next step begins another.
bool ultimoPasso(Azione azione) {
  switch (azione) {
    case Azione::lunghezzaPiuUno:
    case Azione::lunghezzaMenoUno:
    case Azione::listaVuota:
    case Azione::trovato:
    case Azione::modificato:
    case Azione::oltreLaFine:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A frame of the step, with the walking pointer moved back by indietro
// nodes (for the frame that sums up a walk).
void Passi::aggiungi(const Passo& passo, std::pair<std::string, std::string> testo,
                     std::int32_t indietro) {
  Fotogramma fotogramma;
  fotogramma.operazione = operazione_;
  fotogramma.tipo = passo.operazione;
  fotogramma.codice = std::move(testo.first);
  fotogramma.spiegazione = std::move(testo.second);
  fotogramma.nodi = passo.nodi;
  fotogramma.lunghezza = passo.lunghezza;
  for (const auto& puntatore : passo.puntatori) {
    if (puntatore.nome != nullptr && puntatore.posizione >= 0) {
      fotogramma.segni.nomi.emplace_back(puntatore.posizione - indietro, puntatore.nome);
    }
  }
  if (passo.aParte != nullptr) {
    fotogramma.segni.aParte = NodoAParte{*passo.aParte, passo.nomeAParte, passo.seguitoAParte};
  }
  for (const Letto& letto :
       leggiNodi(passo.lista.begin(), passo.lista.end(), passo.nodi, fotogramma.segni)) {
    fotogramma.parole.emplace_back(letto.posizione, std::string(letto.parola));
  }
  fotogrammi_.push_back(std::move(fotogramma));
}

// A walk: its first moves one by one; then, once it stops, the moves
// between summed up in one frame, and the last.
void Passi::registraCammino(const Passo& passo) {
  if (passo.azione == Azione::avanza) {
    ++mosse_;
    if (mosse_ <= mossePrimaDelSalto) {
      aggiungi(passo, testoDi(passo));
    }
    return;
  }
  const std::int32_t saltate = mosse_ - mossePrimaDelSalto - 1;
  if (saltate > 0) {
    aggiungi(
        passo,
        {"... avanza di " + conPunti(saltate) + (saltate == 1 ? " nodo ..." : " nodi ..."), ""}, 1);
  }
  if (mosse_ > mossePrimaDelSalto) {
    aggiungi(passo, testoDi(passo));
  }
  mosse_ = 0;
}

// The rows of a frame: its line, then the drawing in the rows left.
std::vector<RigaDelDisegno> Passi::righeDi(const Fotogramma& fotogramma, std::size_t numero,
                                           std::size_t totale, const console::Aspetto& aspetto,
                                           int righe) {
  std::vector<Letto> letti;
  letti.reserve(fotogramma.parole.size());
  for (const auto& [posizione, parola] : fotogramma.parole) {
    letti.push_back({posizione, parola});
  }
  std::string riga = std::string(nomeDi(fotogramma.tipo)) + ", passo " + std::to_string(numero) +
                     " di " + std::to_string(totale) + " : " + fotogramma.codice;
  if (!fotogramma.spiegazione.empty()) {
    riga += "  (" + fotogramma.spiegazione + ")";
  }
  std::vector<RigaDelDisegno> disegnate{{{rigaEntro(std::move(riga), aspetto), false}}};
  auto sotto =
      disegnoDi(letti, fotogramma.nodi, fotogramma.lunghezza, fotogramma.segni, aspetto, righe - 1);
  if (!sotto.empty() && sotto.front().empty()) {
    sotto.erase(sotto.begin());  // no empty row inside a frame
  }
  disegnate.insert(disegnate.end(), sotto.begin(), sotto.end());
  return disegnate;
}

namespace {

// Waits for the key that shows the next frame: true for Space or Enter,
// false for q, Esc or the end of the keyboard (the rest at once).
bool avanti() {
  for (;;) {
    const int tasto = console::leggiTasto();
    if (tasto == ' ' || tasto == '\r' || tasto == '\n') {
      return true;
    }
    if (tasto == 'q' || tasto == '\x1b' || tasto == console::fineTasti) {
      return false;
    }
  }
}

}  // namespace

void registraPasso(Passi& passi, const Passo& passo) noexcept { passi.registra(passo); }

void Passi::registra(const Passo& passo) noexcept {
  if (guasto_) {
    return;
  }
  try {
    if (passo.azione == Azione::avanza || passo.azione == Azione::fineCammino) {
      registraCammino(passo);
    } else {
      aggiungi(passo, testoDi(passo));
    }
  } catch (...) {
    // No memory for the frames: the operation goes on unseen.
    guasto_ = true;
    fotogrammi_.clear();
  }
  if (ultimoPasso(passo.azione)) {
    ++operazione_;
  }
}

int Passi::righePerIFotogrammi(const console::Aspetto& aspetto, std::optional<int> libere) {
  return libere.value_or(aspetto.righe / 2 + 1);
}

void Passi::mostra(Blocchi& blocchi, const console::Aspetto& aspetto, int righe) {
  std::vector<Fotogramma> fotogrammi = std::move(fotogrammi_);
  *this = Passi{};
  if (fotogrammi.empty() || righe < 1) {
    return;
  }
  // The frames of each operation, for "passo 3 di 7".
  std::vector<std::size_t> perOperazione(fotogrammi.back().operazione + 1);
  for (const Fotogramma& fotogramma : fotogrammi) {
    ++perOperazione[fotogramma.operazione];
  }
  std::size_t numero = 0;
  for (std::size_t i = 0; i < fotogrammi.size(); ++i) {
    const std::size_t operazione = fotogrammi[i].operazione;
    numero = i > 0 && fotogrammi[i - 1].operazione == operazione ? numero + 1 : 1;
    blocchi.scrivi(righeDi(fotogrammi[i], numero, perOperazione[operazione], aspetto, righe));
    if (aspetto.riscrive && !avanti()) {
      return;
    }
  }
}
