# Release packages: a .tar.gz on Linux and macOS, and a .deb on Linux; a .zip
# holding lista.exe for Windows. .ci/pacchetto builds the .deb as Debian
# wants it: Debian's build flags, and the same bytes from the same commit.
if(WIN32)
  install(FILES README.md LICENSE DESTINATION share/doc/lista)
else()
  # The manual page and the changelog compressed as Debian has them, with
  # no name or time in the gzip header (-n), so that a build is repeatable.
  find_program(GZIP gzip REQUIRED)
  set(compressi "${CMAKE_CURRENT_BINARY_DIR}/lista.1.gz" "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
  add_custom_command(
    OUTPUT ${compressi}
    COMMAND "${GZIP}" -9n -c "${CMAKE_CURRENT_SOURCE_DIR}/doc/lista.1" > lista.1.gz
    COMMAND "${GZIP}" -9n -c "${CMAKE_CURRENT_SOURCE_DIR}/doc/changelog" > changelog.gz
    DEPENDS doc/lista.1 doc/changelog
    COMMENT "Pagina di manuale e changelog compressi")
  add_custom_target(documenti_compressi ALL DEPENDS ${compressi})
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/lista.1.gz" DESTINATION share/man/man1)
  # The copyright file holds the licence, and says what linking GNU readline
  # means for the program's.
  install(FILES README.md doc/copyright "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
          DESTINATION share/doc/lista)
  # As Debian's dh_strip: no symbols, and no .comment or .note sections, which
  # name the compilers and nothing else.
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                  --remove-section=.note --strip-unneeded
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/lista\" COMMAND_ERROR_IS_FATAL ANY)")
endif()
set(CPACK_PACKAGE_NAME lista)
set(CPACK_PACKAGE_VENDOR "lista")
set(CPACK_PACKAGE_CONTACT "The lista developers <lista@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "linked list exercise, shown at work from a menu (Italian)")
if(WIN32)
  set(CPACK_STRIP_FILES ON)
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
  # The long description, in English as Debian's are; CPack puts the
  # synopsis above it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "A menu-driven console program for students and teachers, all its texts in
Italian, that shows a hand-written singly linked list of strings at work:
insert and remove at either end, look up and replace by position, show the
whole list. With --disegno it draws the nodes after every operation.")
endif()
include(CPack)
