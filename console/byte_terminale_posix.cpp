#include "byte_terminale_posix.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <string_view>
#include <utility>

#include "terminale_posix.h"

namespace console::terminale {

Attesa attendiByte(int attesaMs) {
  if (byteDelTerminale().haInSerbo()) {
    return Attesa::byte;
  }
  const int tty = descrittore();
  sigset_t questi{};
  sigset_t prima{};
  sigemptyset(&questi);
  sigaddset(&questi, SIGCONT);
  sigaddset(&questi, SIGWINCH);
  sigprocmask(SIG_BLOCK, &questi, &prima);
  const auto adessoMs = [] {
    timespec adesso{};
    clock_gettime(CLOCK_MONOTONIC, &adesso);
    return adesso.tv_sec * 1000LL + adesso.tv_nsec / 1000000;
  };
  const long long scadenza = adessoMs() + (attesaMs < 0 ? 0 : attesaMs);
  Attesa esito = Attesa::scaduta;
  for (;;) {
    if (ripreso()) {
      esito = Attesa::ripresa;
      break;
    }
    if (ridimensionato()) {
      esito = Attesa::ridimensionata;
      break;
    }
    const long long resta = scadenza - adessoMs();
    if (attesaMs >= 0 && resta <= 0) {
      break;
    }
    const timespec limite{static_cast<time_t>(resta / 1000),
                          static_cast<long>(resta % 1000) * 1000000};
    fd_set pronti;
    FD_ZERO(&pronti);
    FD_SET(tty, &pronti);
    const int visti =
        pselect(tty + 1, &pronti, nullptr, nullptr, attesaMs < 0 ? nullptr : &limite, &prima);
    if (visti > 0) {
      byteDelTerminale().misuraLaCoda();
    }
    if (visti > 0 || (visti < 0 && errno != EINTR)) {
      esito = Attesa::byte;  // an error: the read will tell
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &prima, nullptr);
  return esito;
}

// The next byte at hand: of a closing marker given in place of the one a
// stop threw away, or read ahead in a paste; -1 when there is none.
int ByteDelTerminale::dalSerbo() {
  char byte = 0;
  if (!dati_.empty()) {
    byte = dati_.front();
    dati_.remove_prefix(1);
  } else if (inizio_ < fine_) {
    byte = blocco_[inizio_++];
  } else {
    return -1;
  }
  return static_cast<unsigned char>(byte);
}

// A byte from the terminal, or one at hand before it.
int ByteDelTerminale::prendi(int attesaMs) {
  for (;;) {
    if (const int byte = dalSerbo(); byte >= 0) {
      return byte;
    }
    const int pronto = attendi(attesaMs);
    if (pronto == 0) {
      return -1;
    }
    if (pronto < 0) {
      dati_ = fineIncollato;
      continue;
    }
    const std::size_t quanti = nellIncollato() ? blocco_.size() : 1;
    const ssize_t letti = read(descrittore(), blocco_.data(), quanti);
    if (letti > 0) {
      inizio_ = 0;
      fine_ = static_cast<std::size_t>(letti);
      inCoda_ -= std::min(inCoda_, fine_);
      continue;
    }
    if (letti < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    }
    finiti_ = true;
    return -1;
  }
}

// A wait with a limit, for the rest of a key, is short: poll, and a
// continue that comes just before it is seen at the next wait. A wait with
// no limit lets SIGCONT in only while it waits, so that a continue in the
// middle of a paste is never missed: pselect, not read, which would go on
// waiting after the handler (SA_RESTART).
int ByteDelTerminale::attendi(int attesaMs) {
  if (inCodaSicuri()) {
    return 1;
  }
  const int tty = descrittore();
  if (attesaMs >= 0) {
    for (;;) {
      if (continuatoNellIncollato()) {
        return -1;
      }
      pollfd pronto{tty, POLLIN, 0};
      const int visti = poll(&pronto, 1, attesaMs);
      if (visti > 0) {
        misuraLaCoda();
      }
      if (visti >= 0 || errno != EINTR) {
        return visti == 0 ? 0 : 1;  // an error: the read will tell
      }
    }
  }
  sigset_t continua{};
  sigset_t prima{};
  sigemptyset(&continua);
  sigaddset(&continua, SIGCONT);
  sigprocmask(SIG_BLOCK, &continua, &prima);
  int esito = -1;
  while (!continuatoNellIncollato()) {
    fd_set pronti;
    FD_ZERO(&pronti);
    FD_SET(tty, &pronti);
    const int visti = pselect(tty + 1, &pronti, nullptr, nullptr, nullptr, &prima);
    if (visti > 0) {
      misuraLaCoda();
    }
    if (visti >= 0 || errno != EINTR) {
      esito = 1;  // an error: the read will tell
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &prima, nullptr);
  return esito;
}

void ByteDelTerminale::misuraLaCoda() {
  int quanti = 0;
  if (ioctl(descrittore(), FIONREAD, &quanti) == 0 && quanti > 0) {
    inCoda_ = static_cast<std::size_t>(quanti);
    ripreseInCoda_ = riprese();
  }
}

bool ByteDelTerminale::inCodaSicuri() const { return inCoda_ > 0 && riprese() == ripreseInCoda_; }

// True once, when the process was continued in the middle of a paste.
bool ByteDelTerminale::continuatoNellIncollato() {
  if (!nellIncollato() || riprese() == ripreseViste_) {
    return false;
  }
  ripreseViste_ = riprese();
  return true;
}

// A paste begins or ends: the continues it knows of are those until now.
void ByteDelTerminale::alConfine(Confine /*confine*/) { ripreseViste_ = riprese(); }

ByteDelTerminale& byteDelTerminale() {
  static ByteDelTerminale fonte;
  return fonte;
}

}  // namespace console::terminale
