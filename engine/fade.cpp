/*
 * Moves a sprite's alpha along a straight line, by the frame time added up since Start.
 */
#include "engine/fade.h"

#include <algorithm>

#include "engine/engine.h"

void Fade::Declare(Fields& fields) {
  fields.Add("from", from).Add("to", to).Add("seconds", seconds).Add("hide_at_end", hide_at_end);
}

void Fade::Start() {
  elapsed_ = 0.0f;
  Apply();
}

void Fade::Update() {
  elapsed_ += FrameTime();
  Apply();
  if (hide_at_end && elapsed_ >= seconds) object().Hide();
}

void Fade::Apply() {
  if (!object().sprite()) return;
  // A length of zero or less counts as finished, which avoids dividing by zero.
  const float progress = seconds > 0.0f ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
  object().sprite()->colour.a = from + (to - from) * progress;
}
