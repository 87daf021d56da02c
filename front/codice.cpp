#include "codice.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The functions whose steps are reported: the six operations and the two
// helpers they call.
constexpr std::array<std::string_view, 8> nomiDelleFunzioni = {
    "push_Testa", "push_Coda",  "pop_Testa", "pop_Coda",
    "elementAt",  "modificaAt", "cerca",     "rilascia"};

// The class's members are indented by two blanks: a function starts there,
// and its closing brace is there alone.
constexpr std::string_view rientro = "  ";
constexpr std::string_view chiusa = "  }";

std::string_view senzaBordi(std::string_view riga) {
  const auto inizio = riga.find_first_not_of(' ');
  if (inizio == std::string_view::npos) {
    return {};
  }
  riga.remove_prefix(inizio);
  riga.remove_suffix(riga.size() - riga.find_last_not_of(' ') - 1);
  return riga;
}

// The name of the function this line starts, or nothing.
std::optional<std::string_view> inizioDiFunzione(std::string_view riga) {
  if (!riga.starts_with(rientro) || riga.size() <= rientro.size() || riga[rientro.size()] == ' ' ||
      riga.substr(rientro.size()).starts_with("//") || !riga.ends_with('{')) {
    return std::nullopt;
  }
  for (const std::string_view nome : nomiDelleFunzioni) {
    const auto dove = riga.find(std::string(nome) + "(");
    if (dove != std::string_view::npos && (dove == 0 || riga[dove - 1] == ' ')) {
      return nome;
    }
  }
  return std::nullopt;
}

// A line the listing leaves out, being there for the steps alone: the
// making of the function's Traccia, and each report.
bool soloPerIPassi(std::string_view riga) {
  const std::string_view testo = senzaBordi(riga);
  return testo.starts_with("const Traccia traccia(") || testo.starts_with("traccia(");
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

// The calls to chiamata(...) in the line, each replaced by its last
// argument.
std::string senzaInvolucro(std::string riga, std::string_view chiamata) {
  for (auto dove = riga.find(chiamata); dove != std::string::npos; dove = riga.find(chiamata)) {
    const std::size_t apre = dove + chiamata.size() - 1;
    const std::size_t chiude = chiusaDi(riga, apre);
    if (chiude == std::string::npos) {
      break;
    }
    std::size_t ultimo = apre + 1;  // after the last comma outside nested parentheses
    int aperte = 0;
    for (std::size_t i = apre + 1; i < chiude; ++i) {
      aperte += riga[i] == '(' ? 1 : riga[i] == ')' ? -1 : 0;
      if (riga[i] == ',' && aperte == 0) {
        ultimo = i + 1;
      }
    }
    const std::string argomento(senzaBordi(std::string_view(riga).substr(ultimo, chiude - ultimo)));
    riga.replace(dove, chiude + 1 - dove, argomento);
  }
  return riga;
}

}  // namespace

Codice::Codice(std::span<const std::string_view> righe) {
  Funzione* aperta = nullptr;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const auto numero = static_cast<std::uint_least32_t>(i + 1);
    const std::string_view riga = righe[i];
    if (aperta == nullptr) {
      if (const auto nome = inizioDiFunzione(riga)) {
        funzioni_.push_back(
            {.nome = std::string(*nome), .prima = numero, .ultima = numero, .righe = {}});
        aperta = &funzioni_.back();
        aperta->righe.push_back({numero, std::string(riga.substr(rientro.size()))});
      }
      continue;
    }
    aperta->ultima = numero;
    if (soloPerIPassi(riga)) {
      continue;
    }
    std::string testo(riga.starts_with(rientro) ? riga.substr(rientro.size()) : riga);
    testo = senzaInvolucro(senzaInvolucro(std::move(testo), "traccia.prova("), "traccia.copia(");
    aperta->righe.push_back({numero, std::move(testo)});
    if (riga == chiusa) {
      aperta = nullptr;
    }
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
    return Posto{&funzione,
                 static_cast<std::size_t>(std::distance(funzione.righe.begin(), dopo)) - 1};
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
