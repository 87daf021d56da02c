# Writes a copy of lista.h whose variables, parameters and helpers have
# other names, with passi.h beside it, for the test that step mode takes
# every name it shows from the code (rinomina_test.cpp):
#   cmake -DINGRESSO=lista -DUSCITA=cartella -P rinomina_lista.cmake
# Each name is replaced where it stands as a whole word.
set(nomi
  corrente cursore  penultimo quasiUltimo  tolto staccato  nuovo creato
  contatore passiFatti  posizione indice  trovato scelto  valore testoNuovo
  messaggio avviso  rilascia libera  cerca trova)
file(READ "${INGRESSO}/lista.h" testo)
list(LENGTH nomi quanti)
math(EXPR ultimo "${quanti} - 1")
foreach(i RANGE 0 ${ultimo} 2)
  math(EXPR j "${i} + 1")
  list(GET nomi ${i} vecchio)
  list(GET nomi ${j} nuovo)
  # Twice: a name right after another shares the character between them.
  foreach(volta 1 2)
    string(REGEX REPLACE "([^A-Za-z0-9_])${vecchio}([^A-Za-z0-9_])" "\\1${nuovo}\\2" testo
           "${testo}")
  endforeach()
endforeach()
file(WRITE "${USCITA}/lista.h.nuovo" "${testo}")
file(COPY_FILE "${USCITA}/lista.h.nuovo" "${USCITA}/lista.h" ONLY_IF_DIFFERENT)
file(REMOVE "${USCITA}/lista.h.nuovo")
file(COPY_FILE "${INGRESSO}/passi.h" "${USCITA}/passi.h" ONLY_IF_DIFFERENT)
