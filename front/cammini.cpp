// The walks of the list's algorithms, as the recorder keeps them: up to
// mosseIntere moves whole; a longer walk by its first two moves and its
// last, the moves between counted (lista_di_parole.h, CamminoContato) and
// summed up in one frame.
#include <algorithm>
#include <span>
#include <string>

#include "registratore.h"

using passi::Azione;

bool Registratore::provaDelCammino(Azione azione) {
  return azione == Azione::provaSeguito || azione == Azione::provaPenultimo ||
         azione == Azione::provaCerca || azione == Azione::provaScorri;
}

// The steps of a move, after its test: the pointer moved on, the counter
// that follows it, the word written on the way.
bool Registratore::passoDiUnaMossa(Azione azione) {
  return azione == Azione::avanza || azione == Azione::contatorePiuUno ||
         azione == Azione::parolaScritta || azione == Azione::posizionePiuUno;
}

// A walk: its tests and moves one by one, up to mosseIntere moves. Beyond,
// only the first two moves stay; the walk is counted from the test that
// starts the next move, and once it stops, the moves between the first two
// and the last are summed up in one frame, before the last move.
void Registratore::passoDelCammino(const Passo& passo) {
  if (provaDelCammino(passo.azione) && passo.esito) {
    mossa_ = mossaInCorso_;
    mossaInCorso_ = {};
    if (mosse_ == mossePrimaDelSalto) {
      dopoDueMosse_ = usati_;
    }
    if (mosse_ == mosseIntere) {
      // Too long to show whole: the moves after the first two go.
      usati_ = dopoDueMosse_;
      contaDaQui();
      return;
    }
  }
  if ((provaDelCammino(passo.azione) && passo.esito) || passoDiUnaMossa(passo.azione)) {
    if (mossaInCorso_.quanti < mossaInCorso_.passi.size()) {
      mossaInCorso_.passi[mossaInCorso_.quanti++] = {passo.azione, passo.riga};
    }
  }
  if (passo.azione == Azione::avanza) {
    ++mosse_;
  }
  if (!provaDelCammino(passo.azione) || passo.esito) {
    aggiungi(passo, passo.azione, passo.esito, passo.riga, tenuto());
    return;
  }
  if (cammino_.attivo) {
    ultimaMossaMostrata(passo);
  }
  aggiungi(passo, passo.azione, false, passo.riga, tenuto());
}

// The walk counted from the test that starts its next move, where its
// pointer and counter stand.
void Registratore::contaDaQui() {
  const Tenuto& tenuto = this->tenuto();
  cammino_ = {};
  cammino_.mosse = mosse_;
  cammino_.cammino = {tenuto.puntatori[0].nodo, tenuto.puntatori[0].posizione};
  cammino_.prima = cammino_.cammino;
  cammino_.contatore = tenuto.contatore;
  cammino_.attivo = true;
}

// The frames of a long walk as it stops: the moves skipped summed up, then
// the last move whole, step by step as every move of the walk, from where
// the pointer stood before it. The nodes the walk last stood on are known
// then, for the drawing of those frames; the walk's pointer and counter
// are where the count left them.
void Registratore::ultimaMossaMostrata(const Passo& passo) {
  const CamminoContato cammino = cammino_;
  cammino_.attivo = false;
  mosse_ = cammino.mosse;
  Tenuto& tenuto = this->tenuto();
  tenuto.puntatori[0].nodo = cammino.cammino.nodo;
  tenuto.puntatori[0].posizione = cammino.cammino.posizione;
  tenuto.contatore = cammino.contatore;
  for (const auto& [nodo, posizione] : {cammino.prima, cammino.cammino}) {
    if (posizione >= 0) {
      catena_.vedi(nodo, posizione);
    }
  }
  const auto passi = std::span(mossa_.passi).first(mossa_.quanti);
  if (passi.empty()) {
    return;
  }
  // What the walk holds at a step of it: all but the walking pointer and
  // the counter stay as they were.
  const auto aQuelPasso = [this](const CamminoContato::Tappa& dove, std::int32_t contatore) {
    Tenuto allora = this->tenuto();
    allora.puntatori[0].nodo = dove.nodo;
    allora.puntatori[0].posizione = dove.posizione;
    allora.contatore = contatore;
    return allora;
  };
  const auto contano = [](Azione azione) {
    return azione == Azione::contatorePiuUno || azione == Azione::posizionePiuUno;
  };
  CamminoContato::Tappa dove = cammino.prima;
  std::int32_t contatore =
      cammino.contatore -
      static_cast<std::int32_t>(std::count_if(
          passi.begin(), passi.end(), [&](const auto& fatto) { return contano(fatto.azione); }));
  // The summary stands where a move ends (corrente = corrente->next, or
  // ++contatore in a walk that counts), as what it shows does.
  const std::int32_t saltate = mosse_ - mossePrimaDelSalto - 1;
  aggiungi(passo, Azione::avanza, false, passi.back().riga, aQuelPasso(dove, contatore),
           "... avanza di " + std::to_string(saltate) + (saltate == 1 ? " nodo ..." : " nodi ..."));
  for (const auto& fatto : passi) {
    if (fatto.azione == Azione::avanza) {
      dove = cammino.cammino;
    } else if (contano(fatto.azione)) {
      ++contatore;
    }
    aggiungi(passo, fatto.azione, provaDelCammino(fatto.azione), fatto.riga,
             aQuelPasso(dove, contatore));
  }
}
