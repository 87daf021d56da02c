/*
 * Scans the waiting events once, in order, stopping at the first press that a single or held key
 * could not have produced.
 */
#include "incollato_windows.h"

namespace console {

bool soloModificatore(WORD tasto) {
  return tasto == VK_SHIFT || tasto == VK_CONTROL || tasto == VK_MENU || tasto == VK_CAPITAL ||
         tasto == VK_NUMLOCK || tasto == VK_SCROLL || tasto == VK_LWIN || tasto == VK_RWIN;
}

bool conAltriTasti(WORD tasto, std::span<const INPUT_RECORD> inAttesa) {
  bool rilasciato = false;
  for (const INPUT_RECORD& evento : inAttesa) {
    // INPUT_RECORD is a union, as the console gives it.
    const KEY_EVENT_RECORD& altro = evento.Event.KeyEvent;  // NOLINT(*-union-access)
    if (evento.EventType != KEY_EVENT || soloModificatore(altro.wVirtualKeyCode)) {
      continue;
    }
    if (altro.bKeyDown == 0) {
      // Only a release of tasto itself counts: with A as tasto, A up then A down gives true, while
      // A down twice gives false.
      rilasciato = rilasciato || altro.wVirtualKeyCode == tasto;
    } else if (altro.wVirtualKeyCode != tasto || rilasciato) {
      return true;
    }
  }
  return false;
}

}  // namespace console
