#pragma once

#include "feedback/sounds.h"

// The game's sounds through the page's Web Audio, and its vibration. The sounds are made once,
// in a task of their own just after the page's start, and handed to the page, which opens its
// audio at the player's first tap or key (a browser lets no page sound before that); until
// then, and without Web Audio, the game plays silent and says so once on the console. Vibration
// goes to navigator.vibrate where the browser has it.
class PageSound : public SoundOut, public Buzzer {
 public:
  PageSound();

  void Play(Cue::Kind kind) override;
  void Vibrate(int milliseconds) override;
};

// Whether the system asks for reduced motion (the page's prefers-reduced-motion).
bool SystemPrefersReducedMotion();
