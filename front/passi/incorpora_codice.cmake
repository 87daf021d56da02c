# Writes the lines of a source file as C++ raw string literals, one per
# line and in order, for the listing step mode shows (codice.cpp):
#   cmake -DINGRESSO=lista.h -DUSCITA=codice_lista.inc -P incorpora_codice.cmake
# Whole-string replacements only, so that no ';' or '[' of the source is
# read as CMake syntax.
file(READ "${INGRESSO}" testo)
string(REPLACE "\r" "" testo "${testo}")
string(REPLACE "\n" ")codice\",\nR\"codice(" righe "${testo}")
file(WRITE "${USCITA}.nuovo" "// Generated from ${INGRESSO} as the program is built: do not edit.\nR\"codice(${righe})codice\",\n")
file(COPY_FILE "${USCITA}.nuovo" "${USCITA}" ONLY_IF_DIFFERENT)
file(REMOVE "${USCITA}.nuovo")
