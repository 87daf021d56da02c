/*
 * Turns the lines of a source file into listings, one for each function found, and answers where a
 * step falls in them. The constructor does the parsing: one pass drops the reports and unwraps the
 * tests, a second finds the step of each for. Afterwards posto maps a line of the file to an entry
 * of a listing, and the searches for a call or for the parts of a for work on those entries. All
 * the matching is on plain text, so it depends on how the source is indented and where its lines
 * break.
 */
#include "codice.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The functions whose steps are reported: the seven operations and the two
// helpers they call.
constexpr std::array<std::string_view, 9> nomiDelleFunzioni = {
    "push_Testa", "push_Coda", "pop_Testa", "pop_Coda",       "elementAt",
    "modificaAt", "cerca",     "rilascia",  "visualizzaLista"};

// The class's members are indented by two blanks: a function starts there,
// and its closing brace is there alone.
constexpr std::string_view rientro = "  ";
// Compared with the whole line, so the brace of an inner block, indented further, does not end the
// function.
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
  // A third blank means a line inside a body; the signature has to end with its '{' on this same
  // line.
  if (!riga.starts_with(rientro) || riga.size() <= rientro.size() || riga[rientro.size()] == ' ' ||
      riga.substr(rientro.size()).starts_with("//") || !riga.ends_with('{')) {
    return std::nullopt;
  }
  for (const std::string_view nome : nomiDelleFunzioni) {
    const auto dove = riga.find(std::string(nome) + "(");
    // The blank before the name keeps "cerca(" from matching at the end of a longer name.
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

bool unaSegnalazione(std::string_view riga) { return senzaBordi(riga).starts_with("traccia("); }

// A plain statement, which goes on to the next line: not a return, a throw
// or a block's edge.
bool istruzioneSemplice(std::string_view testo) {
  testo = senzaBordi(testo);
  return testo.ends_with(';') && !testo.starts_with("return") && !testo.starts_with("throw") &&
         testo.find_first_of("{}") == std::string_view::npos;
}

// The position of the parenthesis that closes the one at apre.
std::size_t chiusaDi(std::string_view testo, std::size_t apre) {
  // Counts the open parentheses from apre, which must be on a '(': in "f(a(b))", from 1, the one
  // at 5 brings the count to 1 and the one at 6 to 0, so 6 is returned.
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
  // chiamata must end with its '('. The search starts again from the beginning after each
  // replacement, so a call inside the argument kept is unwrapped too: "if (traccia.prova(x,
  // uguale(a, b))) {" becomes "if (uguale(a, b)) {".
  for (auto dove = riga.find(chiamata); dove != std::string::npos; dove = riga.find(chiamata)) {
    const std::size_t apre = dove + chiamata.size() - 1;
    const std::size_t chiude = chiusaDi(riga, apre);
    if (chiude == std::string::npos) {
      // The call closes on a later line: the text stays as it is, and going on would find the same
      // call forever.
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
        // The pointer holds because nothing is added to funzioni_ until this function is closed
        // and aperta is null again.
        aperta = &funzioni_.back();
        aperta->righe.push_back(
            {numero, std::string(riga.substr(rientro.size())), false, std::nullopt});
      }
      continue;
    }
    // Counted before a line is left out, so the function's range covers the reports too, and posto
    // can place them.
    aperta->ultima = numero;
    if (soloPerIPassi(riga)) {
      continue;
    }
    // Read from the source line, before the unwrapping below takes "traccia." out of the text.
    const bool detta = riga.find("traccia.") != std::string_view::npos ||
                       (i + 1 < righe.size() && unaSegnalazione(righe[i + 1]));
    std::string testo(riga.starts_with(rientro) ? riga.substr(rientro.size()) : riga);
    testo = senzaInvolucro(senzaInvolucro(std::move(testo), "traccia.prova("), "traccia.copia(");
    const bool muta = !detta && istruzioneSemplice(testo);
    aperta->righe.push_back({numero, std::move(testo), muta, std::nullopt});
    if (riga == chiusa) {
      aperta = nullptr;
    }
  }
  // Only now are the listings whole: a for may take its step from a line after its own.
  for (Funzione& funzione : funzioni_) {
    for (std::size_t i = 0; i < funzione.righe.size(); ++i) {
      if (const auto parti = partiDelFor({&funzione, i, i})) {
        funzione.righe[i].passoDelFor = parti->rigaDelPasso;
      }
    }
  }
}

std::optional<Posto> Codice::posto(std::uint_least32_t riga) const {
  for (const Funzione& funzione : funzioni_) {
    // Both ends are excluded. The signature is the first entry, so for a line past it the search
    // below never stops at the beginning, and taking 1 from its distance is sound.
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

std::optional<std::size_t> Codice::rigaDellaChiamata(const Funzione& funzione, std::size_t dopo,
                                                     std::string_view chiamata) {
  const std::string cercata = std::string(chiamata) + "(";
  for (std::size_t i = dopo; i < funzione.righe.size(); ++i) {
    const std::string& testo = funzione.righe[i].testo;
    const auto dove = testo.find(cercata);
    if (dove != std::string::npos && (dove == 0 || testo[dove - 1] == ' ')) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<PartiDelFor> Codice::partiDelFor(const Posto& posto) {
  const auto& righe = posto.funzione->righe;
  constexpr std::string_view inizioDelFor = "for (";
  const std::string_view prima = senzaBordi(righe[posto.indice].testo);
  if (!prima.starts_with(inizioDelFor)) {
    return std::nullopt;
  }
  // The statement, over as many lines as it takes, up to the parenthesis
  // that closes it; the line each part starts on.
  std::string intero;
  std::vector<std::size_t> righeDi;
  for (std::size_t i = posto.indice; i < righe.size(); ++i) {
    const std::string_view testo = senzaBordi(righe[i].testo);
    intero += (intero.empty() ? "" : " ") + std::string(testo);
    // Each character of the joined text keeps the line it came from; the resize marks those just
    // added, the joining blank included, with i.
    righeDi.resize(intero.size(), i);
    if (chiusaDi(intero, inizioDelFor.size() - 1) != std::string::npos) {
      break;
    }
  }
  const std::size_t chiude = chiusaDi(intero, inizioDelFor.size() - 1);
  const std::size_t primo = intero.find(';');
  const std::size_t secondo = primo == std::string::npos ? primo : intero.find(';', primo + 1);
  // A semicolon past the closing parenthesis belongs to the body; a for over a range has none
  // before it and gives nothing.
  if (chiude == std::string::npos || secondo == std::string::npos || secondo > chiude) {
    return std::nullopt;
  }
  const auto parte = [&](std::size_t da, std::size_t a) {
    return std::string(senzaBordi(std::string_view(intero).substr(da, a - da)));
  };
  // With "for (i = 0; i < n;" at entry 4 and "++i) {" at entry 5, the step's first character is
  // marked 5.
  const std::size_t passo = intero.find_first_not_of(' ', secondo + 1);
  return PartiDelFor{.inizio = parte(inizioDelFor.size(), primo),
                     .passo = parte(secondo + 1, chiude),
                     .rigaDelPasso = righeDi[std::min(passo, righeDi.size() - 1)]};
}

const Codice& codiceDellaLista() {
  static constexpr std::string_view righe[] = {
#include "codice_lista.inc"
  };
  // Built at the first call and kept to the program's end, so a Posto taken from it keeps a valid
  // pointer.
  static const Codice codice(righe);
  return codice;
}

// The result is a view into riga, whose text must outlive it. A for without both semicolons on
// this line goes on to the general case.
std::string_view condizioneDi(std::string_view riga) {
  if (const std::string_view testo = senzaBordi(riga); testo.starts_with("for (")) {
    const auto primo = testo.find(';');
    const auto secondo = primo == std::string_view::npos ? primo : testo.find(';', primo + 1);
    if (secondo != std::string_view::npos) {
      return senzaBordi(testo.substr(primo + 1, secondo - primo - 1));
    }
  }
  // The first parenthesis decides: "return f(a, b);" gives "a, b". With none, or one closed on a
  // later line, the whole line is returned without its outer blanks.
  const auto apre = riga.find('(');
  const auto chiude = apre == std::string_view::npos ? apre : chiusaDi(riga, apre);
  if (chiude == std::string_view::npos) {
    return senzaBordi(riga);
  }
  return riga.substr(apre + 1, chiude - apre - 1);
}
