/*
 * Draws the list below a screen's text when the view asks for it, marking the node touched or the
 * word removed.
 */
#include "sotto.h"

#include <new>
#include <optional>

#include "blocchi.h"
#include "console.h"
#include "disegno.h"
#include "segni.h"

void Sotto::mostra(ListaDiParole& lista, const Tocco& tocco) {
  if (!vista_.disegno) {
    return;
  }
  // Only a failed allocation stops here; any other exception reaches the caller.
  try {
    const console::Aspetto aspetto = console::aspetto();
    // Measured before the drawing is written, because writing moves the cursor; may hold no value.
    const std::optional<int> libere = console::righeSottoIlCursore();
    Segni segni;
    segni.toccato = tocco.posizione;
    segni.tolto = tocco.tolto;
    const std::int32_t lunghezza = lista.length();
    const int righe = righePerIlDisegno(aspetto, libere);
    riserva_.usa([&] { scriviBlocco(disegno(lista, lunghezza, segni, aspetto, righe)); });
  } catch (const std::bad_alloc&) {
    // No room for the drawing: the screen stays as it is without it.
  }
}
