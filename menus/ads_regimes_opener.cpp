/*
 * Decides at the chooser's start which special regimes show, by asking RegimeOffered about each
 * one's screen.
 */
#include "menus/ads_regimes_opener.h"

#include "engine/object.h"
#include "progress/special_regimes.h"

void AdsRegimesOpener::Declare(Fields& fields) {
  fields.Add("specials", specials).Add("screens", screens);
}

void AdsRegimesOpener::Start() {
  // All are hidden first, so with three specials and two screens the third stays hidden.
  for (Object* special : specials) {
    if (special) special->Hide();
  }
  for (std::size_t i = 0; i < specials.size() && i < screens.size(); ++i) {
    if (specials[i] && RegimeOffered(store(), screens[i])) specials[i]->Show();
  }
}
