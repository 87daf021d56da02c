#include "codice.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// The class's members are indented by two blanks: a function starts there,
// and its closing brace is there alone.
constexpr std::string_view rientro = "  ";
constexpr std::string_view chiusa = "  }";
// What lista.h writes to tell its steps (lista/passi.h).
constexpr std::string_view inizioTraccia = "const Traccia traccia(";
constexpr std::string_view segnalazione = "traccia(";
constexpr std::string_view prova = "traccia.prova(";
constexpr std::string_view copia = "traccia.copia(";
constexpr std::string_view restituisce = "traccia.restituisce(";

std::string_view senzaBordi(std::string_view riga) {
  const auto inizio = riga.find_first_not_of(' ');
  if (inizio == std::string_view::npos) {
    return {};
  }
  riga.remove_prefix(inizio);
  riga.remove_suffix(riga.size() - riga.find_last_not_of(' ') - 1);
  return riga;
}

bool lettera(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The name of the member function whose signature this line is: the word
// before its first parenthesis, on a line of the class's indent that opens
// a block. Nothing for any other line.
std::optional<std::string_view> inizioDiFunzione(std::string_view riga) {
  if (!riga.starts_with(rientro) || riga.size() <= rientro.size() || riga[rientro.size()] == ' ' ||
      riga.substr(rientro.size()).starts_with("//") || !riga.ends_with('{')) {
    return std::nullopt;
  }
  const auto apre = riga.find('(');
  if (apre == std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t inizio = apre;
  while (inizio > 0 && lettera(riga[inizio - 1])) {
    --inizio;
  }
  if (inizio == apre) {
    return std::nullopt;
  }
  return riga.substr(inizio, apre - inizio);
}

bool unaSegnalazione(std::string_view riga) { return senzaBordi(riga).starts_with(segnalazione); }

// A line the listing leaves out, being there for the steps alone: the
// making of the function's Traccia, and each report.
bool soloPerIPassi(std::string_view riga) {
  return senzaBordi(riga).starts_with(inizioTraccia) || unaSegnalazione(riga);
}

// A plain statement, which goes on to the next line: not a return, a throw
// or a block's edge.
bool istruzioneSemplice(std::string_view testo) {
  testo = senzaBordi(testo);
  return testo.ends_with(';') && !testo.starts_with("return") && !testo.starts_with("throw") &&
         testo.find_first_of("{}") == std::string_view::npos;
}

// The position of the parenthesis that closes the one at apre.
std::size_t chiusaDi(std::string_view testo, std::size_t apre) {
  int aperte = 0;
  for (std::size_t i = apre; i < testo.size(); ++i) {
    if (testo[i] == '(') {
      ++aperte;
    } else if (testo[i] == ')' && --aperte == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// The arguments of the call whose parenthesis opens at apre, split at the
// commas outside nested parentheses.
std::vector<std::string_view> argomenti(std::string_view riga, std::size_t apre) {
  std::vector<std::string_view> trovati;
  const std::size_t chiude = chiusaDi(riga, apre);
  if (chiude == std::string_view::npos) {
    return trovati;
  }
  std::size_t da = apre + 1;
  int aperte = 0;
  for (std::size_t i = apre + 1; i <= chiude; ++i) {
    aperte += riga[i] == '(' ? 1 : riga[i] == ')' ? -1 : 0;
    if ((riga[i] == ',' && aperte == 0) || i == chiude) {
      trovati.push_back(senzaBordi(riga.substr(da, i - da)));
      da = i + 1;
    }
  }
  return trovati;
}

// The names a report gives its values: its arguments after the first (the
// step, or the list), each less a leading & or *.
std::vector<std::string_view> nomiDellaSegnalazione(std::string_view riga) {
  const std::string_view testo = senzaBordi(riga);
  std::size_t apre = std::string_view::npos;
  if (testo.starts_with(inizioTraccia)) {
    apre = inizioTraccia.size() - 1;
  } else if (testo.starts_with(segnalazione)) {
    apre = segnalazione.size() - 1;
  } else {
    return {};
  }
  std::vector<std::string_view> nomi = argomenti(testo, apre);
  if (!nomi.empty()) {
    nomi.erase(nomi.begin());  // the step, or *this
  }
  for (std::string_view& nome : nomi) {
    while (nome.starts_with('&') || nome.starts_with('*')) {
      nome.remove_prefix(1);
    }
  }
  return nomi;
}

// The calls to chiamata(...) in the line, each replaced by its last
// argument.
std::string senzaInvolucro(std::string riga, std::string_view chiamata) {
  for (auto dove = riga.find(chiamata); dove != std::string::npos; dove = riga.find(chiamata)) {
    const std::size_t apre = dove + chiamata.size() - 1;
    const std::size_t chiude = chiusaDi(riga, apre);
    if (chiude == std::string::npos) {
      break;
    }
    const auto parti = argomenti(riga, apre);
    const std::string ultimo(parti.empty() ? std::string_view() : parti.back());
    riga.replace(dove, chiude + 1 - dove, ultimo);
  }
  return riga;
}

}  // namespace

// Each member function is read whole; only those that make a Traccia are
// kept.
Codice::Codice(std::span<const std::string_view> righe) {
  bool inFunzione = false;
  bool traccia = false;  // the function open makes a Traccia
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const auto numero = static_cast<std::uint_least32_t>(i + 1);
    const std::string_view riga = righe[i];
    if (auto nomi = nomiDellaSegnalazione(riga); !nomi.empty()) {
      nomi_.emplace_back(numero, std::move(nomi));
    }
    if (!inFunzione) {
      if (const auto nome = inizioDiFunzione(riga)) {
        Funzione& aperta = funzioni_.emplace_back(
            Funzione{.nome = *nome, .prima = numero, .ultima = numero, .righe = {}});
        aperta.righe.push_back({numero, std::string(riga.substr(rientro.size())), false});
        inFunzione = true;
        traccia = false;
      }
      continue;
    }
    Funzione& aperta = funzioni_.back();
    aperta.ultima = numero;
    if (soloPerIPassi(riga)) {
      traccia = traccia || senzaBordi(riga).starts_with(inizioTraccia);
    } else {
      const bool detta = riga.find("traccia.") != std::string_view::npos ||
                         (i + 1 < righe.size() && unaSegnalazione(righe[i + 1]));
      std::string testo(riga.starts_with(rientro) ? riga.substr(rientro.size()) : riga);
      for (const std::string_view involucro : {prova, copia, restituisce}) {
        testo = senzaInvolucro(std::move(testo), involucro);
      }
      const bool muta = !detta && istruzioneSemplice(testo);
      aperta.righe.push_back({numero, std::move(testo), muta});
    }
    if (riga == chiusa) {
      inFunzione = false;
      if (!traccia) {
        funzioni_.pop_back();
      }
    }
  }
  if (inFunzione && !traccia) {
    funzioni_.pop_back();  // the file ends in it
  }
}

std::optional<Posto> Codice::posto(std::uint_least32_t riga) const {
  for (const Funzione& funzione : funzioni_) {
    if (riga <= funzione.prima || riga >= funzione.ultima) {
      continue;
    }
    // The last line shown at or before riga.
    const auto dopo = std::upper_bound(
        funzione.righe.begin(), funzione.righe.end(), riga,
        [](std::uint_least32_t numero, const RigaDiCodice& r) { return numero < r.numero; });
    const auto indice = static_cast<std::size_t>(std::distance(funzione.righe.begin(), dopo)) - 1;
    std::size_t daMute = indice;
    while (daMute > 0 && funzione.righe[daMute - 1].muta) {
      --daMute;
    }
    return Posto{&funzione, indice, daMute};
  }
  return std::nullopt;
}

std::span<const std::string_view> Codice::nomi(std::uint_least32_t riga) const {
  const auto trovati = std::lower_bound(
      nomi_.begin(), nomi_.end(), riga,
      [](const auto& nomi, std::uint_least32_t cercata) { return nomi.first < cercata; });
  if (trovati == nomi_.end() || trovati->first != riga) {
    return {};
  }
  return trovati->second;
}

const Funzione* Codice::funzione(std::string_view nome) const {
  const auto trovata = std::find_if(funzioni_.begin(), funzioni_.end(),
                                    [&](const Funzione& f) { return f.nome == nome; });
  return trovata == funzioni_.end() ? nullptr : &*trovata;
}

std::optional<std::size_t> Codice::rigaDellaChiamata(const Funzione& funzione, std::size_t dopo,
                                                     std::string_view chiamata) {
  for (std::size_t i = dopo; i < funzione.righe.size(); ++i) {
    const std::string& testo = funzione.righe[i].testo;
    for (auto dove = testo.find(chiamata); dove != std::string::npos;
         dove = testo.find(chiamata, dove + 1)) {
      const std::size_t dopoIlNome = dove + chiamata.size();
      if ((dove == 0 || !lettera(testo[dove - 1])) && dopoIlNome < testo.size() &&
          testo[dopoIlNome] == '(') {
        return i;
      }
    }
  }
  return std::nullopt;
}

const Codice& codiceDellaLista() {
  static constexpr std::string_view righe[] = {
#include "codice_lista.inc"
  };
  static const Codice codice(righe);
  return codice;
}

std::string_view condizioneDi(std::string_view riga) {
  const auto apre = riga.find('(');
  const auto chiude = apre == std::string_view::npos ? apre : chiusaDi(riga, apre);
  if (chiude == std::string_view::npos) {
    return senzaBordi(riga);
  }
  return riga.substr(apre + 1, chiude - apre - 1);
}

std::string istruzioneDi(std::string_view riga) {
  riga.remove_prefix(std::min(riga.find_first_not_of(' '), riga.size()));
  while (!riga.empty() && (riga.back() == ';' || riga.back() == '{' || riga.back() == ' ')) {
    riga.remove_suffix(1);
  }
  return std::string(riga);
}
