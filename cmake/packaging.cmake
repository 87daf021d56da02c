# Release packages: a .tar.gz on Linux and macOS, and a .deb on Linux; a .zip
# holding lista.exe for Windows.
install(FILES README.md LICENSE DESTINATION share/doc/lista)
if(NOT WIN32)
  install(FILES doc/lista.1 DESTINATION share/man/man1)
  # What the program's licence is, now that it links GNU readline.
  install(FILES doc/copyright DESTINATION share/doc/lista)
endif()
set(CPACK_PACKAGE_NAME lista)
set(CPACK_PACKAGE_VENDOR "lista")
set(CPACK_PACKAGE_CONTACT "Il gruppo di lista <lista@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
elseif(APPLE)
  set(CPACK_GENERATOR TGZ)
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/lista")
  # Under the synopsis, the long description in English, then in Italian.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "A menu-driven console program, all its texts in Italian, for students and
teachers: it shows a hand-written singly linked list of strings at work.
Insert and remove at either end, look up and replace by position, show the
whole list; with --disegno it draws the nodes after every operation.
.
Un programma a menu per il terminale, per studenti e docenti: mostra al
lavoro una lista concatenata semplice di stringhe. Inserimento e rimozione
in testa e in coda, ricerca e modifica per posizione, visualizzazione della
lista; con --disegno disegna i nodi dopo ogni operazione.")
endif()
include(CPack)
