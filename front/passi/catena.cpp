#include "catena.h"

#include <algorithm>
#include <array>

namespace {

using Nodo = Catena::Nodo;

// The first nodes looked at for a node's position, and the last nodes
// kept: enough for the removals at the tail of many operations before a
// walk, and two more, so that the node before the last is known when the
// last is unlinked.
constexpr std::int32_t primiGuardati = 32;
constexpr std::size_t ultimiTenuti = 34;
// Where pointers stood: the latest few.
constexpr std::size_t vistiTenuti = 8;

Nodo dopo(Nodo nodo) { return ++nodo; }

}  // namespace

// The last nodes known, their count and the head hold from one operation to
// the next, as every change to the chain is one of the list's operations:
// a chain that is not as the last operation left it is walked again.
void Catena::inizia(const ListaDiParole& lista, std::int32_t lunghezza) {
  fuori_.clear();
  visti_.clear();
  spostamento_ = 0;
  const auto servono = std::min(static_cast<std::size_t>(std::max(lunghezza, 0)), ultimiTenuti);
  if (!percorsa_ || lista.begin() != testa_ || nodi_ != lunghezza || ultimi_.size() < servono) {
    percorri(lista);
  }
}

// The one walk: the count, and the last nodes in a ring.
void Catena::percorri(const ListaDiParole& lista) {
  nodi_ = 0;
  ultimi_.clear();
  std::array<Nodo, ultimiTenuti> anello{};
  std::size_t dove = 0;
  for (Nodo nodo = lista.begin(); nodo != lista.end(); ++nodo) {
    anello[dove] = nodo;
    dove = dove + 1 == ultimiTenuti ? 0 : dove + 1;
    ++nodi_;
  }
  const auto tenuti = std::min(static_cast<std::size_t>(nodi_), ultimiTenuti);
  for (std::size_t i = 0; i < tenuti; ++i) {
    ultimi_.push_back(anello[(dove + ultimiTenuti - tenuti + i) % ultimiTenuti]);
  }
  testa_ = lista.begin();
  visti_.clear();
  percorsa_ = true;
}

// The head last seen is still a node: it is released only after the step
// that takes it out of the chain.
void Catena::segui(const ListaDiParole& lista) {
  const Nodo testa = lista.begin();
  if (testa != testa_) {
    if (testa == Nodo{}) {
      // The chain lost its only node.
      fuori(testa_);
      nodi_ = 0;
      ultimi_.clear();
    } else if (testa_ != Nodo{} && testa == dopo(testa_)) {
      // The head taken out.
      fuori(testa_);
      --nodi_;
      --spostamento_;
      spostaTutti(-1);
      if (!ultimi_.empty() && ultimi_.front() == testa_) {
        ultimi_.pop_front();
      }
    } else if (dopo(testa) == testa_) {
      // A node put before the head, or into the empty chain.
      ++nodi_;
      ++spostamento_;
      spostaTutti(1);
      if (ultimi_.size() + 1 == static_cast<std::size_t>(nodi_)) {
        ultimi_.push_front(testa);
        if (ultimi_.size() > ultimiTenuti) {
          ultimi_.pop_back();
        }
      }
    } else {
      percorri(lista);  // no operation of the list does this: the chain is read again
      return;
    }
    testa_ = testa;
  }
  if (ultimi_.size() >= 2 && dopo(ultimi_[ultimi_.size() - 2]) != ultimi_.back()) {
    // The last node unlinked.
    fuori(ultimi_.back());
    ultimi_.pop_back();
    --nodi_;
  } else if (!ultimi_.empty() && dopo(ultimi_.back()) != Nodo{}) {
    // A node linked after the last.
    ultimi_.push_back(dopo(ultimi_.back()));
    ++nodi_;
    if (ultimi_.size() > ultimiTenuti) {
      ultimi_.pop_front();
    }
  }
}

void Catena::spostaTutti(std::int32_t di) {
  for (Visto& visto : visti_) {
    visto.posizione += di;
  }
}

void Catena::fuori(Nodo nodo) {
  fuori_.push_back(nodo);
  std::erase_if(visti_, [&](const Visto& visto) { return visto.nodo == nodo; });
}

void Catena::vedi(Nodo nodo, std::int32_t posizione) {
  std::erase_if(visti_, [&](const Visto& visto) { return visto.nodo == nodo; });
  visti_.push_back({nodo, posizione});
  if (visti_.size() > vistiTenuti) {
    visti_.erase(visti_.begin());
  }
}

std::optional<std::int32_t> Catena::posizione(Nodo nodo) const {
  if (nodo == Nodo{}) {
    return -1;
  }
  if (std::find(fuori_.begin(), fuori_.end(), nodo) != fuori_.end()) {
    return std::nullopt;
  }
  // The latest seen first: a node seen twice is where it was seen last.
  const auto visto = std::find_if(visti_.rbegin(), visti_.rend(), [&](const Visto& v) {
    return v.nodo == nodo || dopo(v.nodo) == nodo;
  });
  if (visto != visti_.rend()) {
    return visto->nodo == nodo ? visto->posizione : visto->posizione + 1;
  }
  const auto primoDegliUltimi = nodi_ - static_cast<std::int32_t>(ultimi_.size());
  for (std::size_t i = 0; i < ultimi_.size(); ++i) {
    if (ultimi_[i] == nodo) {
      return primoDegliUltimi + static_cast<std::int32_t>(i);
    }
  }
  Nodo corrente = testa_;
  for (std::int32_t i = 0; i < primiGuardati && corrente != Nodo{}; ++i, ++corrente) {
    if (corrente == nodo) {
      return i;
    }
  }
  return std::nullopt;
}
