#include "montaggio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "spiegazioni.h"

namespace {

// A text as the code writes it, between quotes, its controls as escapes:
// "\n\tddato eliminato".
std::string comeNelCodice(std::string_view testo) {
  std::string scritto = "\"";
  for (const char c : testo) {
    switch (c) {
      case '\n':
        scritto += "\\n";
        break;
      case '\t':
        scritto += "\\t";
        break;
      case '"':
      case '\\':
        scritto += '\\';
        scritto += c;
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          constexpr std::string_view cifre = "0123456789abcdef";
          scritto += "\\x";
          scritto += cifre[static_cast<unsigned char>(c) >> 4U];
          scritto += cifre[static_cast<unsigned char>(c) & 0xFU];
        } else {
          scritto += c;
        }
    }
  }
  return scritto + "\"";
}

using passi::Azione;
using Tipo = Valore::Tipo;
using Nodo = Valore::Nodo;

std::string posizioneMostrata(std::int32_t posizione) {
  return posizione < 0 ? "null" : "[" + std::to_string(posizione) + "]";
}

// What a moment's calls hold.
class Tenuti {
 public:
  Tenuti(const Registrazione& registrazione, const Istante& istante)
      : istante_(istante),
        valori_(
            registrazione.valori.subspan(istante.daValore, istante.aValore - istante.daValore)) {}

  std::span<const Valore> tutti() const { return valori_; }

  // The first of the values of a call that fits.
  template <typename Scelta>
  const Valore* primo(std::int32_t chiamata, Scelta scelta) const {
    const auto trovato = std::find_if(valori_.begin(), valori_.end(), [&](const Valore& v) {
      return v.chiamata == chiamata && scelta(v);
    });
    return trovato == valori_.end() ? nullptr : &*trovato;
  }

  std::int32_t ultima() const { return static_cast<std::int32_t>(istante_.livelli) - 1; }

  // In the call the step is in: its first pointer in the chain, its counter.
  const Valore* puntatore() const {
    return primo(ultima(), [](const Valore& v) { return v.tipo == Tipo::puntatore && !v.aParte; });
  }
  const Valore* contatore() const {
    return primo(ultima(), [](const Valore& v) { return v.tipo == Tipo::numero && !v.parametro; });
  }
  // The pointer held outside the chain by the innermost call that holds one.
  const Valore* fuori() const {
    for (std::int32_t chiamata = ultima(); chiamata >= 0; --chiamata) {
      if (const Valore* fuori = primo(
              chiamata, [](const Valore& v) { return v.tipo == Tipo::puntatore && v.aParte; })) {
        return fuori;
      }
    }
    return nullptr;
  }

  Contesto contesto() const {
    Contesto contesto;
    if (const Valore* p = puntatore()) {
      contesto.puntatore = p->nome;
      contesto.posizione = p->posizione;
    }
    if (const Valore* f = fuori()) {
      contesto.aParte = f->nome;
    }
    if (const Valore* c = contatore()) {
      contesto.contatore = c->nome;
      contesto.valoreDelContatore = c->numero;
    }
    contesto.lunghezza = istante_.lunghezza;
    contesto.seguitoAParte = istante_.seguitoAParte;
    return contesto;
  }

 private:
  const Istante& istante_;
  std::span<const Valore> valori_;
};

class Montaggio {
 public:
  explicit Montaggio(const Registrazione& registrazione) : registrazione_(registrazione) {
    postiVisti();
  }

  Fotogrammi monta() {
    Fotogrammi fatti;
    fatti.parole = registrazione_.parole;
    fatti.fotogrammi.reserve(registrazione_.istanti.size());
    for (std::size_t i = 0; i < registrazione_.istanti.size(); ++i) {
      fatti.fotogrammi.push_back(fotogramma(i));
      includi(fatti, fatti.fotogrammi.back());
    }
    if (!vistoUnPosto_) {
      fatti.primoPosto = 0;
      fatti.ultimoPosto = -1;
    }
    return fatti;
  }

 private:
  // Where a pointer of the operation saw each node in the chain, first: the
  // place of a node held outside it, in every frame.
  void postiVisti() {
    for (const Istante& istante : registrazione_.istanti) {
      for (const Valore& valore : Tenuti(registrazione_, istante).tutti()) {
        if (valore.tipo != Tipo::puntatore || valore.aParte || valore.posizione < 0) {
          continue;
        }
        if (std::none_of(visti_.begin(), visti_.end(),
                         [&](const auto& visto) { return visto.first == valore.nodo; })) {
          visti_.emplace_back(valore.nodo, valore.posizione + istante.primo);
        }
      }
    }
  }

  std::optional<std::int32_t> postoVisto(Nodo nodo) const {
    const auto visto =
        std::find_if(visti_.begin(), visti_.end(), [&](const auto& v) { return v.first == nodo; });
    return visto == visti_.end() ? std::nullopt : std::optional(visto->second);
  }

  // The places the operation's nodes take, from the first to the last.
  void includi(Fotogrammi& fatti, const Fotogramma& fotogramma) {
    const auto posto = [&](std::int32_t p) {
      fatti.primoPosto = vistoUnPosto_ ? std::min(fatti.primoPosto, p) : p;
      fatti.ultimoPosto = vistoUnPosto_ ? std::max(fatti.ultimoPosto, p) : p;
      vistoUnPosto_ = true;
    };
    if (fotogramma.nodi > 0) {
      posto(fotogramma.primo);
      posto(fotogramma.primo + fotogramma.nodi - 1);
    }
    if (fotogramma.segni.aParte && fotogramma.segni.aParte->posto) {
      posto(*fotogramma.segni.aParte->posto);
    }
  }

  Fotogramma fotogramma(std::size_t i) {
    const Istante& istante = registrazione_.istanti[i];
    const Tenuti tenuti(registrazione_, istante);
    Fotogramma fotogramma;
    fotogramma.chiamate.assign(
        istante.chiamate.begin(),
        istante.chiamate.begin() + static_cast<std::ptrdiff_t>(istante.livelli));
    if (istante.chiamata != nullptr) {
      chiamata(i, fotogramma);
    } else {
      passo(istante, tenuti, fotogramma);
      if (istante.saltate > 0) {
        fotogramma.spiegazione =
            scriveLeParole(i) ? "mosse uguali alle prime, riassunte in un passo: ognuna scrive "
                                "anche la parola del suo nodo"
                              : "mosse uguali alle prime, riassunte in un passo";
      }
    }
    fotogramma.primo = istante.primo;
    fotogramma.nodi = istante.nodi;
    fotogramma.lunghezza = istante.lunghezza;
    segni(istante, tenuti, fotogramma.segni);
    variabili(i, tenuti, fotogramma);
    return fotogramma;
  }

  // Whether the moves a summary stands for write their nodes' words out,
  // as the moves shown before it, since the walk began, do.
  bool scriveLeParole(std::size_t i) const {
    const Istante& riassunto = registrazione_.istanti[i];
    for (std::size_t j = i; j-- > 0;) {
      const Istante& prima = registrazione_.istanti[j];
      if (prima.livelli != riassunto.livelli || prima.azione == Azione::camminoDallaTesta) {
        return false;
      }
      if (prima.azione == Azione::parolaScritta) {
        return true;
      }
    }
    return false;
  }

  // A statement or a test, at its line.
  void passo(const Istante& istante, const Tenuti& tenuti, Fotogramma& fotogramma) {
    const auto posto = registrazione_.codice->posto(istante.riga);
    alPosto(istante, posto, fotogramma);
    if (istante.saltate > 0) {
      // The moves it stands for say what they did: no step's words fit them all.
      fotogramma.codice = "... avanza di " + std::to_string(istante.saltate) +
                          (istante.saltate == 1 ? " nodo ..." : " nodi ...");
      return;
    }
    if (posto) {
      const std::string& linea = posto->funzione->righe[posto->indice].testo;
      fotogramma.codice = istante.prova ? std::string(condizioneDi(linea)) + " : " +
                                              (istante.esito ? "vero" : "falso")
                                        : istruzioni(*posto, fotogramma.daRiga);
    }
    fotogramma.spiegazione = istante.azione == Azione::restituito
                                 ? restituzione(istante, fotogramma)
                                 : spiegazioneDi(istante.azione, istante.esito, tenuti.contesto());
  }

  // What a return gives back, and to whom: "restituisce il nodo [2] a
  // elementAt".
  static std::string restituzione(const Istante& istante, const Fotogramma& fotogramma) {
    std::string valore;
    if (!istante.restituisceUnNodo) {
      valore = std::to_string(istante.restituito);
    } else if (istante.restituito < 0) {
      valore = "nullptr: nessun nodo";
    } else {
      valore = "il nodo [" + std::to_string(istante.restituito) + "]";
    }
    const auto& chiamate = fotogramma.chiamate;
    return "restituisce " + valore +
           (chiamate.size() > 1 ? " a " + std::string(chiamate[chiamate.size() - 2])
                                : " a chi l'ha chiamata");
  }

  // The statements a frame stands for, from its first line to its own,
  // each named: "std::int32_t contatore = 0; nodo* corrente = testa".
  static std::string istruzioni(const Posto& posto, std::size_t daRiga) {
    std::string tutte;
    for (std::size_t r = std::max(daRiga, posto.daMute); r <= posto.indice; ++r) {
      const std::string istruzione = istruzioneDi(posto.funzione->righe[r].testo);
      if (r < posto.indice && (istruzione.empty() || istruzione == "}")) {
        continue;
      }
      tutte += (tutte.empty() ? "" : "; ") + istruzione;
    }
    return tutte;
  }

  // The call of a helper, at the caller's line that calls it, and what the
  // helper does, as its own steps say.
  void chiamata(std::size_t i, Fotogramma& fotogramma) {
    const Istante& istante = registrazione_.istanti[i];
    const std::string_view chiamato = istante.chiamata;
    if (istante.livelli < ultimoIndice_.size()) {
      ultimoIndice_[istante.livelli].reset();  // the helper's own listing starts again
    }
    std::optional<Posto> posto;
    if (const Funzione* chiamante = registrazione_.codice->funzione(fotogramma.chiamate.back())) {
      const std::size_t dopo = ultimoIndice_[istante.livelli - 1].value_or(0);
      if (const auto riga = Codice::rigaDellaChiamata(*chiamante, dopo, chiamato)) {
        posto = Posto{chiamante, *riga, *riga};
        fotogramma.codice = istruzioneDi(chiamante->righe[*riga].testo);
      }
    }
    alPosto(istante, posto, fotogramma);
    std::string cosa;
    for (std::size_t j = i + 1;
         j < registrazione_.istanti.size() && registrazione_.istanti[j].livelli > istante.livelli;
         ++j) {
      const Istante& suo = registrazione_.istanti[j];
      const std::string detto =
          suo.chiamata == nullptr ? cosaFa(suo.azione, Tenuti(registrazione_, suo).contesto()) : "";
      if (!detto.empty() && cosa.find(detto) == std::string::npos) {
        cosa += (cosa.empty() ? "" : " e ") + detto;
      }
    }
    fotogramma.spiegazione =
        "si chiama " + std::string(chiamato) + (cosa.empty() ? "" : ": " + cosa);
  }

  // The line the frame stands at: reached from above, it stands for the
  // silent statements before its line too.
  void alPosto(const Istante& istante, const std::optional<Posto>& posto, Fotogramma& fotogramma) {
    fotogramma.posto = posto;
    if (!posto || istante.livelli == 0 || istante.livelli > ultimoIndice_.size()) {
      return;
    }
    auto& ultimo = ultimoIndice_[istante.livelli - 1];
    fotogramma.daRiga = !ultimo || *ultimo < posto->daMute ? posto->daMute : posto->indice;
    ultimo = posto->indice;
  }

  // What the drawing shows besides the words: the pointers at their
  // places, the node held outside the chain, what the step wrote.
  void segni(const Istante& istante, const Tenuti& tenuti, SegniDelPasso& segni) const {
    for (const Valore& valore : tenuti.tutti()) {
      if (valore.tipo != Tipo::puntatore || valore.aParte || valore.posizione < 0) {
        continue;
      }
      const std::int32_t posto = valore.posizione + istante.primo;
      if (std::none_of(segni.nomi.begin(), segni.nomi.end(), [&](const auto& nome) {
            return nome.first == posto && nome.second == valore.nome;
          })) {
        segni.nomi.emplace_back(posto, std::string(valore.nome));
      }
    }
    if (const Valore* fuori = tenuti.fuori()) {
      segni.aParte = NodoAParte{
          .posto = postoVisto(fuori->nodo),
          .parola =
              fuori->rilasciato ? std::string() : registrazione_.paroleAParte[istante.parolaAParte],
          .nome = std::string(fuori->nome),
          .seguito = istante.seguitoAParte < 0
                         ? std::nullopt
                         : std::optional(istante.seguitoAParte + istante.primo),
          .rilasciato = fuori->rilasciato,
          .nuovo = istante.azione == Azione::nuovoNodo,
          .seguitoCambiato = istante.azione == Azione::nuovoNextTesta,
          .appenaRilasciato = istante.azione == Azione::rilasciato};
    }
    const Valore* puntatore = tenuti.puntatore();
    const std::int32_t posizione = puntatore != nullptr ? puntatore->posizione : -1;
    switch (istante.saltate > 0 ? Azione::avanza : istante.azione) {
      case Azione::testaSulNuovo:
      case Azione::testaAvanti:
      case Azione::testaNulla:
        segni.testaCambiata = true;
        break;
      case Azione::collegaInCoda:
      case Azione::staccaUltimo:
        segni.collegamentoCambiato = posizione + istante.primo;
        break;
      case Azione::modificato:  // a word read (copied, written out) is no change
        if (posizione >= 0) {
          segni.toccato = posizione + istante.primo;
        }
        break;
      default:
        break;
    }
  }

  // The variables, the list's count first, then each call's in the order
  // it holds them; marked where the step wrote them, or declared them.
  void variabili(std::size_t i, const Tenuti& tenuti, Fotogramma& fotogramma) const {
    auto& variabili = fotogramma.variabili;
    variabili.push_back(
        {.nome = "lunghezza", .valore = std::to_string(fotogramma.lunghezza), .funzione = -1});
    for (const Valore& valore : tenuti.tutti()) {
      variabili.push_back(variabile(valore));
    }
    const Istante* prima = i == 0 ? nullptr : &registrazione_.istanti[i - 1];
    const std::string lunghezzaPrima =
        prima == nullptr ? variabili.front().valore : std::to_string(prima->lunghezza);
    variabili.front().cambiata = variabili.front().valore != lunghezzaPrima;
    for (std::size_t v = 0; v < tenuti.tutti().size(); ++v) {
      const Valore& valore = tenuti.tutti()[v];
      Variabile& mostrata = variabili[v + 1];
      const Valore* allora =
          prima == nullptr
              ? nullptr
              : Tenuti(registrazione_, *prima).primo(valore.chiamata, [&](const Valore& p) {
                  return p.nome == valore.nome;
                });
      if (allora == nullptr) {
        // New in this frame: made by its statement, or a word given and
        // moved away by it.
        mostrata.cambiata = !valore.parametro || valore.spostata;
      } else if (valore.tipo == Tipo::puntatore) {
        mostrata.cambiata = allora->nodo != valore.nodo;
      } else {
        mostrata.cambiata = variabile(*allora).valore != mostrata.valore;
      }
    }
    if (registrazione_.istanti[i].scritto > 0) {
      // What the step wrote out, as the list's own output: shown as written.
      variabili.push_back(
          {.nome = "scritto",
           .valore = comeNelCodice(registrazione_.scritti[registrazione_.istanti[i].scritto - 1]),
           .funzione = -1,
           .cambiata = true});
    }
  }

  Variabile variabile(const Valore& valore) const {
    Variabile variabile{.nome = std::string(valore.nome),
                        .valore = {},
                        .funzione = valore.chiamata,
                        .puntatore = valore.tipo == Tipo::puntatore,
                        .parametro = valore.parametro};
    switch (valore.tipo) {
      case Tipo::puntatore:
        variabile.valore = !valore.aParte      ? posizioneMostrata(valore.posizione)
                           : valore.rilasciato ? "rilasciato"
                                               : "a parte";
        break;
      case Tipo::numero:
        variabile.valore = std::to_string(valore.numero);
        break;
      case Tipo::parola:
        variabile.parola = !valore.spostata;
        variabile.valore = valore.spostata ? "spostato" : std::string(registrazione_.parolaNuova);
        break;
      case Tipo::testo:
        variabile.valore = comeNelCodice(registrazione_.parolaNuova);
        break;
    }
    return variabile;
  }

  const Registrazione& registrazione_;
  std::vector<std::pair<Nodo, std::int32_t>> visti_;
  // Of each call, the listing line of its last frame.
  std::array<std::optional<std::size_t>, profonditaMassima> ultimoIndice_{};
  bool vistoUnPosto_ = false;
};

}  // namespace

Fotogrammi montaFotogrammi(const Registrazione& registrazione) {
  return Montaggio(registrazione).monta();
}
