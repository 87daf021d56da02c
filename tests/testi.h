// Every text the program shows, as the tests expect it, each written once.
//
// These are the program's own words, exactly as it writes them, typos
// included: "aggingi in coda"; "ddato eliminato", written only when a
// removal at the tail leaves other nodes behind (one node: "dato
// eliminato"); "Lista vuota!!" from the removals and "Lista vuota", without
// the marks, from reading, replacing and showing. They must not be corrected,
// here or in the program.
//
// The screens begin with a clear, which each test gives as it sees it: the
// scripted console's mark, the terminal's sequence, or nothing where the
// program does not clear.
#ifndef TESTS_TESTI_H
#define TESTS_TESTI_H

#include <cstdint>
#include <string>
#include <string_view>

namespace testi {

// The title and the menu.
inline const std::string titolo = "\n\t\tEsercitazione di laboratorio : Oggetto Lista\n\n";
inline const std::string vociMenu =
    "\n\n\t\tMenu'\n"
    "\n\t1 - aggiungi in testa\n"
    "\n\t2 - elimina in testa\n"
    "\n\t3 - aggingi in coda\n"
    "\n\t4 - elimina in coda\n"
    "\n\t5 - cerca per posizione\n"
    "\n\t6 - modifica alla posizione\n"
    "\n\tv - visualizza\n"
    "\n\te - esci\n"
    "\n\tdigita la scelta : ";

// The screens' headers and prompts.
inline const std::string intestazioneInTesta = "\n\tinserimento in testa\n\n";
inline const std::string intestazioneInCoda = "\n\tinserimento in coda\n\n";
inline const std::string intestazioneTogliTesta = "\n\teliminazione in testa\n\n";
inline const std::string intestazioneTogliCoda = "\n\teliminazione in coda\n\n";
inline const std::string intestazioneMostra = "\n\tvisualizzazione della lista\n\n";
inline const std::string intestazioneModifica = "\n\tmodifica di un dato data la posizione\n\n";
inline const std::string chiediParola = "\n\n\tinserisci una stringa : ";
inline const std::string chiediPosizioneCerca =
    "\n\tInserisci la posizione dell'elemento da caricare : ";
inline const std::string chiediPosizioneModifica =
    "\n\tInserisci la posizione dell'elemento da modificare : ";
inline const std::string chiediNuovo = "\n\tinserisci il nuovo dato : ";

// What the screens report.
inline const std::string totali = "\n\tdati totali : ";
inline const std::string nessunDato = "\n\tNessun dato inserito!!";
inline const std::string datoAllaPosizione = "\n\tDato alla posizione ";
inline const std::string datoAttuale = "\n\tDato attuale alla posizione ";
inline const std::string erroreDiPosizione = "\n\tPosizione non corretta !! errore : ";
inline const std::string memoriaEsaurita = "\n\tMemoria esaurita !! operazione annullata";
inline const std::string senzaConsole =
    "\n\tNessuna console disponibile !! avviare il programma da un terminale\n";

// What the list itself writes.
inline const std::string vuotaRimozione = "\n\tLista vuota!!";
inline const std::string vuota = "\n\tLista vuota";
inline const std::string eliminato = "\n\tdato eliminato";
inline const std::string eliminatoInCoda = "\n\tddato eliminato";
inline const std::string modificato = "\n\tElemento modificato!!\n";
inline const std::string nonModificabile = "\n\tImpossibile modificare l'elemento!!\n";
inline const std::string elementoN = "\n\telemento n. ";
inline const std::string valore = "\n\t\t";

// Pieces made of the texts above.
inline std::string conTitolo(std::string_view pulizia) { return std::string(pulizia) + titolo; }
inline std::string menu(std::string_view pulizia) { return conTitolo(pulizia) + vociMenu; }
inline std::string totale(std::int64_t conteggio) { return totali + std::to_string(conteggio); }
inline const std::string erroreUno = erroreDiPosizione + "1";
// One element as the display writes it.
inline std::string elemento(std::int64_t posizione, std::string_view testo) {
  return elementoN + std::to_string(posizione) + valore + std::string(testo);
}
inline std::string datoAlla(std::int64_t posizione, std::string_view testo) {
  return datoAllaPosizione + std::to_string(posizione) + " : " + std::string(testo);
}
inline std::string attualeAlla(std::int64_t posizione, std::string_view testo) {
  return datoAttuale + std::to_string(posizione) + " : " + std::string(testo);
}

// The screens up to where they wait for input or report, after the clear.
inline std::string schermoInTesta(std::string_view pulizia) {
  return conTitolo(pulizia) + intestazioneInTesta + chiediParola;
}
inline std::string schermoInCoda(std::string_view pulizia) {
  return conTitolo(pulizia) + intestazioneInCoda + chiediParola;
}
inline std::string schermoTogliTesta(std::string_view pulizia) {
  return conTitolo(pulizia) + intestazioneTogliTesta;
}
inline std::string schermoTogliCoda(std::string_view pulizia) {
  return conTitolo(pulizia) + intestazioneTogliCoda;
}
inline std::string schermoMostra(std::string_view pulizia) {
  return conTitolo(pulizia) + intestazioneMostra;
}
inline std::string schermoCerca(std::string_view pulizia) {
  return conTitolo(pulizia) + chiediPosizioneCerca;
}
inline std::string schermoModifica(std::string_view pulizia) {
  return conTitolo(pulizia) + intestazioneModifica + chiediPosizioneModifica;
}

// The clear as the terminal receives it.
inline const std::string puliziaTerminale = "\x1b[H\x1b[2J";

// The marker a terminal sends before a paste, when asked for bracketed paste.
inline constexpr std::string_view inizioIncollato = "\x1b[200~";

// The words of the list's drawing (--disegno).
inline const std::string disegnoLunghezza = "lunghezza";
inline const std::string disegnoTesta = "testa";
inline const std::string disegnoNull = "null";
inline const std::string disegnoEliminato = "nodo eliminato : ";
inline const std::string disegnoNodi = " nodi ...";
inline const std::string disegnoVuota = "lunghezza : 0\ntesta --> null\n";

}  // namespace testi

#endif  // TESTS_TESTI_H
