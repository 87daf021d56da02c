// The walks of the list's algorithms, as the recorder keeps them: up to
// mosseIntere moves whole; a longer walk by its first two moves and its
// last, the moves between counted and summed up in one frame.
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

// A step of a walk past its first mosseIntere moves, other than the test
// that stops it: no frame of it is made but for the last move's.
bool Registratore::oltreLeMosseIntere(const Passo& passo) const {
  return mosse_ > mosseIntere && !guasto_ && !chiamate_.empty() &&
         (passoDiUnaMossa(passo.azione) || (provaDelCammino(passo.azione) && passo.esito));
}

// Such a step costs what the walk itself costs, near enough: the pointer
// moves one node on (avanza: to its next), the counter counts, and the
// steps of the move are kept in case it is the last.
void Registratore::mossaContata(const Passo& passo) {
  Tenuto& tenuto = this->tenuto();
  Puntatore& cammino = tenuto.puntatori[0];
  switch (passo.azione) {
    case Azione::avanza:
      ++mosse_;
      ultimeTappe_[0] = ultimeTappe_[1];
      ultimeTappe_[1] = {cammino.nodo, cammino.posizione};
      cammino.nodo = passo.nodi[0];
      cammino.posizione = cammino.nodo == Catena::Nodo{} ? -1 : cammino.posizione + 1;
      break;
    case Azione::contatorePiuUno:
    case Azione::posizionePiuUno:
      tenuto.contatore = passo.numero;
      break;
    case Azione::parolaScritta:
      break;
    default:  // a move starts: it may be the last
      primaDellUltima_ = {cammino, tenuto.contatore};
      passiDellUltima_ = 0;
      break;
  }
  if (passiDellUltima_ < ultimaMossa_.size()) {
    ultimaMossa_[passiDellUltima_++] = {passo.azione, passo.esito,       passo.riga,
                                        cammino.nodo, cammino.posizione, tenuto.contatore};
  }
}

// A walk: its tests and moves one by one, up to mosseIntere moves. Beyond,
// only the first two moves stay, and once the walk stops the moves between
// them and the last are summed up in one frame, before the last move.
void Registratore::passoDelCammino(const Passo& passo) {
  const bool lungo = mosse_ >= mosseIntere;
  if (provaDelCammino(passo.azione) && passo.esito) {
    if (mosse_ == mossePrimaDelSalto) {
      dopoDueMosse_ = usati_;
    }
    if (mosse_ == mosseIntere) {
      // Too long to show whole: the moves after the first two go.
      usati_ = dopoDueMosse_;
    }
  }
  if (lungo && (!provaDelCammino(passo.azione) || passo.esito)) {
    mossaContata(passo);
    return;
  }
  if (passo.azione == Azione::avanza) {
    ++mosse_;
  }
  if (!provaDelCammino(passo.azione) || passo.esito) {
    aggiungi(passo, passo.azione, passo.esito, passo.riga, tenuto());
    return;
  }
  if (lungo && passiDellUltima_ > 0) {
    ultimaMossaMostrata(passo);
  }
  aggiungi(passo, passo.azione, false, passo.riga, tenuto());
}

// The frames of a long walk as it stops: the moves skipped summed up, then
// the last move whole. The nodes the walk last stood on are known then,
// for the drawing of those frames.
void Registratore::ultimaMossaMostrata(const Passo& passo) {
  for (const auto& [nodo, posizione] : ultimeTappe_) {
    if (posizione >= 0) {
      catena_.vedi(nodo, posizione);
    }
  }
  const auto mossa = std::span(ultimaMossa_).first(passiDellUltima_);
  for (const PassoDellUltima& fatto : mossa) {
    if (fatto.posizione >= 0) {
      catena_.vedi(fatto.nodo, fatto.posizione);
    }
  }
  // What the walk holds at a step of it: all but the walking pointer and
  // the counter stay as they were.
  const auto aQuelPasso = [this](Catena::Nodo nodo, std::int32_t posizione,
                                 std::int32_t contatore) {
    Tenuto tenuto = this->tenuto();
    tenuto.puntatori[0].nodo = nodo;
    tenuto.puntatori[0].posizione = posizione;
    tenuto.contatore = contatore;
    return tenuto;
  };
  // The summary stands where a move ends (corrente = corrente->next, or
  // ++contatore in a walk that counts), as what it shows does.
  const std::int32_t saltate = mosse_ - mossePrimaDelSalto - 1;
  const auto& [cammino, contatore] = primaDellUltima_;
  aggiungi(passo, Azione::avanza, false, mossa.back().riga,
           aQuelPasso(cammino.nodo, cammino.posizione, contatore),
           "... avanza di " + std::to_string(saltate) + (saltate == 1 ? " nodo ..." : " nodi ..."));
  for (const PassoDellUltima& fatto : mossa) {
    aggiungi(passo, fatto.azione, fatto.esito, fatto.riga,
             aQuelPasso(fatto.nodo, fatto.posizione, fatto.contatore));
  }
}
