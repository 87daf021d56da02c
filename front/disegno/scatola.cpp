/*
 * Builds a node's box in two stages: first its measures and its word in visible form, then three
 * rows of text put on a Tela. The inside width settled in the first stage places every edge and
 * the link in the second, so the three rows line up. A mark is kept apart from the reverse video,
 * since without reverse video it has to become '^' in the bottom edge.
 */
#include "scatola.h"

#include <algorithm>
#include <string>

#include "colonne.h"
#include "segni.h"
#include "visibile.h"

namespace {

constexpr std::string_view rilasciato = "rilasciato";

// The columns a word may take in its box: 16 on an 80-column console,
// fewer on a narrow one.
std::size_t parolaMassima(const console::Aspetto& aspetto) {
  // 40 columns give 40 / 2 - 12 = 8; the clamp holds at 4 from 32 columns down and at 16 from 56
  // up.
  return static_cast<std::size_t>(std::clamp(aspetto.colonne / 2 - 12, 4, 16));
}

std::string etichetta(std::int32_t posizione) { return "[" + std::to_string(posizione) + "]"; }

}  // namespace

Pezzo parolaMostrata(std::string_view parola, bool segnata, const console::Aspetto& aspetto) {
  // Tested on the raw bytes, before the cut: the visible form alone could not tell that bytes were
  // left out.
  const bool lunga = parola.size() > byteMostrati;
  std::string visibile = console::inFormaVisibile(parola.substr(0, byteMostrati));
  if (lunga) {
    visibile += puntini;  // cut below by entro, unless the first bytes take no room
  }
  return {entro(visibile, parolaMassima(aspetto)), segnata && aspetto.inverso};
}

Scatola scatolaDi(std::optional<std::int32_t> posizione, std::string_view parola,
                  bool parolaSegnata, const console::Aspetto& aspetto) {
  Scatola scatola;
  scatola.posizione = posizione;
  scatola.parola = parolaMostrata(parola, parolaSegnata, aspetto);
  scatola.colonneParola = console::colonne(scatola.parola.testo);
  scatola.parolaSegnata = parolaSegnata;
  // The digits without their brackets: the top edge spans interno + 2 columns, so "[12]" just fits
  // over an inside of 2.
  const std::size_t cifre = posizione ? std::to_string(*posizione).size() : 0;
  scatola.interno = std::max({scatola.colonneParola, cifre, std::size_t{1}});
  return scatola;
}

Scatola scatolaRilasciata(bool segnata, const console::Aspetto& aspetto) {
  Scatola scatola;
  scatola.parola = {Testo(rilasciato), segnata && aspetto.inverso};
  scatola.colonneParola = rilasciato.size();
  scatola.interno = rilasciato.size();
  scatola.parolaSegnata = segnata;
  scatola.rilasciata = true;
  return scatola;
}

void disegnaScatola(Tela& tela, std::size_t riga, std::size_t colonna, const Scatola& scatola,
                    const console::Aspetto& aspetto) {
  const char linea = scatola.rilasciata ? '~' : '-';
  const std::size_t interno = scatola.interno;
  std::string sopra = "+";
  if (scatola.posizione) {
    const std::string sua = etichetta(*scatola.posizione);
    // With interno 3, "[0]" leaves 5 - 3 = 2 dashes. The min keeps the unsigned subtraction from
    // wrapping, here and in the fills below.
    sopra += sua + std::string(interno + 2 - std::min(interno + 2, sua.size()), linea);
  } else {
    sopra += std::string(interno + 2, linea);
  }
  sopra += "+" + std::string(3, linea) + "+";
  tela.metti(riga, colonna, sopra);

  tela.metti(riga + 1, colonna, "| ");
  tela.metti(riga + 1, colonna + 2, scatola.parola.testo, scatola.parola.inverso);
  tela.metti(riga + 1, colonna + 2 + scatola.colonneParola,
             std::string(interno - std::min(interno, scatola.colonneParola), ' ') + " | ");
  // Two columns of "| ", the inside and three of " | " come before the link, hence interno + 5.
  tela.metti(riga + 1, colonna + interno + 5, scatola.rilasciata ? "? |" : "o-+",
             scatola.collegamentoSegnato && aspetto.inverso);

  const bool sottoLaParola = scatola.parolaSegnata && !aspetto.inverso;
  const bool sottoIlCollegamento = scatola.collegamentoSegnato && !aspetto.inverso;
  std::string sotto = "+";
  sotto += linea;
  sotto += std::string(sottoLaParola ? scatola.colonneParola : 0, '^');
  // The '^' take the place of as many edge characters, so the edge keeps its length: a word of 3
  // in an inside of 5 gives 3 '^' and 2 dashes.
  sotto +=
      std::string(interno - (sottoLaParola ? std::min(interno, scatola.colonneParola) : 0), linea);
  sotto += linea;
  sotto += "+" + std::string(3, sottoIlCollegamento ? '^' : linea) + "+";
  tela.metti(riga + 2, colonna, sotto);
}
