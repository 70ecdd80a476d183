/*
 * Closes the repaint confirmation with a click sound and raises no request, so leaving it this way
 * starts no repaint.
 */
#include "ui/play/repaint_popup.h"

#include "engine/scene/object.h"
#include "game/audio/audio_manager.h"

namespace Tessary {

void RepaintPopup::Describe(Engine::Fields<RepaintPopup>& fields) { fields.Operation("Close", &RepaintPopup::Close); }

void RepaintPopup::Close() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  GetObject().SetActive(false);
}

}  // namespace Tessary
