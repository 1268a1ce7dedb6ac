#include "feedback/presentation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "feedback/colour_marks.h"

namespace {

// How long each effect runs, in seconds.
constexpr double kPopTime = 0.15;
constexpr double kFlashTime = 0.45;
constexpr double kFloaterTime = 0.9;
constexpr double kEarlyTime = 0.7;
constexpr double kShakeTime = 0.3;
constexpr double kRecordTime = 1.6;
constexpr double kForever = std::numeric_limits<double>::infinity();

constexpr Colour kWhite{255.0f, 255.0f, 255.0f, 1.0f};
constexpr Colour kFlashRed{255.0f, 40.0f, 40.0f, 1.0f};
constexpr Colour kFloaterRed{255.0f, 120.0f, 110.0f, 1.0f};
constexpr Colour kFloaterGreen{120.0f, 255.0f, 150.0f, 1.0f};
constexpr Colour kEarlyAmber{255.0f, 200.0f, 90.0f, 1.0f};
constexpr Colour kGold{255.0f, 215.0f, 64.0f, 1.0f};
constexpr Colour kMarkDark{20.0f, 28.0f, 48.0f, 0.85f};

constexpr int kSparkles = 10;
constexpr int kPenaltyBuzzMilliseconds = 120;

Colour Faded(Colour colour, float alpha) {
  colour.a *= std::clamp(alpha, 0.0f, 1.0f);
  return colour;
}

double Length(Cue::Kind kind) {
  switch (kind) {
    case Cue::Kind::kHit:
      return kPopTime;
    case Cue::Kind::kPenalty:
    case Cue::Kind::kPoints:
      return kFloaterTime;
    case Cue::Kind::kEarly:
      return kEarlyTime;
    case Cue::Kind::kMiss:
      return kShakeTime;
    case Cue::Kind::kRecord:
      return kRecordTime;
    case Cue::Kind::kAnticipation:
      return kForever;
    case Cue::Kind::kTick:
    case Cue::Kind::kGo:
    case Cue::Kind::kClick:
      break;
  }
  return 0.0;
}

bool IsSeen(Cue::Kind kind) { return Length(kind) > 0.0; }

// The sound of a cue; false for a cue that has none (points ring with their hit).
bool SoundOf(Cue::Kind kind, Sound* sound) {
  switch (kind) {
    case Cue::Kind::kHit:
      *sound = Sound::kHit;
      return true;
    case Cue::Kind::kPenalty:
      *sound = Sound::kPenalty;
      return true;
    case Cue::Kind::kEarly:
      *sound = Sound::kEarly;
      return true;
    case Cue::Kind::kMiss:
      *sound = Sound::kMiss;
      return true;
    case Cue::Kind::kRecord:
      *sound = Sound::kRecord;
      return true;
    case Cue::Kind::kTick:
      *sound = Sound::kTick;
      return true;
    case Cue::Kind::kGo:
      *sound = Sound::kGo;
      return true;
    case Cue::Kind::kClick:
      *sound = Sound::kClick;
      return true;
    case Cue::Kind::kPoints:
    case Cue::Kind::kAnticipation:
      break;
  }
  return false;
}

}  // namespace

void Presentation::Heard(const Cue& cue) {
  if (IsSeen(cue.kind)) {
    effects_.push_back({cue, cue.time + Length(cue.kind)});
    if (notes_) notes_->Effect(CueWord(cue.kind));
  }
  Sound sound;
  if (SoundOf(cue.kind, &sound)) Play(sound, cue.time);
  if (cue.kind == Cue::Kind::kPenalty && buzzer_ && settings_.vibration()) {
    buzzer_->Vibrate(kPenaltyBuzzMilliseconds);
  }
}

void Presentation::Play(Sound sound, double time) {
  if (!settings_.sound()) return;
  // Two records of one panel celebrate once.
  if (sound == Sound::kRecord) {
    if (time == last_record_sound_) return;
    last_record_sound_ = time;
  }
  if (notes_) notes_->Sound(SoundWord(sound));
  if (sound_out_) sound_out_->Play(sound);
}

const std::vector<EffectView>& Presentation::Views(double now, std::uint64_t screen,
                                                   const std::vector<const Object*>& order) {
  std::erase_if(effects_, [&](const Effect& effect) {
    return effect.ends <= now || effect.cue.screen != screen;
  });
  views_.clear();
  if (settings_.colour_cues()) MarkColours(order);
  const bool still = settings_.reduced_motion();
  for (const Effect& effect : effects_) Draw(effect, now, still);
  return views_;
}

void Presentation::MarkColours(const std::vector<const Object*>& order) {
  for (const Object* object : order) {
    if (!object->shown() || !object->sprite() || object->sprite()->shape != SpriteShape::kCircle)
      continue;
    const std::optional<ColourMark> mark = MarkOfColour(object->sprite()->colour);
    if (!mark) continue;
    const float radius = object->size().x * 0.5f;
    EffectView view;
    view.centre = {object->position().x, object->position().y};
    switch (*mark) {
      case ColourMark::kRing:
        view.shape = EffectView::Shape::kRing;
        view.radius = radius * 0.62f;
        view.width = radius * 0.16f;
        view.colour = kWhite;
        break;
      case ColourMark::kBar:
        view.shape = EffectView::Shape::kFrame;
        view.size = {radius * 1.3f, radius * 0.3f};
        view.width = radius * 0.15f;  // filled: as wide as half its height
        view.colour = kMarkDark;
        break;
      case ColourMark::kDot:
        view.shape = EffectView::Shape::kDisc;
        view.radius = radius * 0.22f;
        view.colour = kMarkDark;
        break;
    }
    views_.push_back(std::move(view));
  }
}

void Presentation::Draw(const Effect& effect, double now, bool still) {
  const Cue& cue = effect.cue;
  const float age = static_cast<float>(std::max(0.0, now - cue.time));
  const float done =
      std::isinf(effect.ends) ? 0.0f : age / static_cast<float>(effect.ends - cue.time);
  const Point2 at{cue.at.x, cue.at.y};
  const float radius = cue.size.x * 0.5f;
  // A floater rises and fades in its last half; held still, it only fades.
  auto floater = [&](const Colour& colour, Point2 from) {
    EffectView text;
    text.shape = EffectView::Shape::kText;
    text.centre = {from.x, from.y + (still ? 0.0f : 0.8f * done)};
    text.text_height = 0.5f;
    text.text = cue.text;
    text.colour = Faded(colour, done < 0.5f ? 1.0f : 2.0f * (1.0f - done));
    views_.push_back(std::move(text));
  };
  switch (cue.kind) {
    case Cue::Kind::kHit: {
      EffectView pop;
      if (still) {
        pop.shape = EffectView::Shape::kRing;
        pop.radius = radius;
        pop.width = 0.06f;
        pop.colour = Faded(kWhite, 0.8f * (1.0f - done));
      } else {
        pop.shape = EffectView::Shape::kDisc;
        pop.radius = radius * (1.0f + 0.6f * done);
        pop.colour = Faded(cue.colour, 0.7f * (1.0f - done));
      }
      pop.centre = at;
      views_.push_back(std::move(pop));
      break;
    }
    case Cue::Kind::kPenalty: {
      const float flash_done = age / static_cast<float>(kFlashTime);
      if (flash_done < 1.0f) {
        EffectView flash;
        flash.shape = EffectView::Shape::kDisc;
        flash.centre = at;
        flash.radius = radius * 1.15f;
        flash.colour = Faded(kFlashRed, 0.75f * (1.0f - flash_done));
        views_.push_back(flash);
        flash.shape = EffectView::Shape::kRing;
        flash.radius = radius * 1.2f;
        flash.width = 0.08f;
        flash.colour = Faded(kWhite, 0.9f * (1.0f - flash_done));
        views_.push_back(std::move(flash));
      }
      floater(kFloaterRed, {at.x, at.y + radius + 0.55f});
      break;
    }
    case Cue::Kind::kPoints: {
      const bool lost = !cue.text.empty() && cue.text[0] != '+';
      floater(lost ? kFloaterRed : kFloaterGreen, {at.x + radius * 0.6f, at.y + radius + 0.3f});
      break;
    }
    case Cue::Kind::kEarly:
      floater(kEarlyAmber, {at.x, at.y + radius + 0.35f});
      break;
    case Cue::Kind::kMiss: {
      EffectView shake;
      shake.shape = EffectView::Shape::kRing;
      const float sway =
          still ? 0.0f : 0.15f * std::sin(done * 6.0f * std::numbers::pi_v<float>) * (1.0f - done);
      shake.centre = {at.x + sway, at.y};
      shake.radius = radius;
      shake.width = 0.07f;
      shake.colour = Faded(kWhite, 0.85f * (1.0f - done));
      views_.push_back(std::move(shake));
      break;
    }
    case Cue::Kind::kRecord: {
      EffectView frame;
      frame.shape = EffectView::Shape::kFrame;
      frame.centre = at;
      frame.size = {cue.size.x + 0.3f, cue.size.y + 0.2f};
      frame.width = 0.07f;
      const float glow =
          still ? 1.0f : 0.6f + 0.4f * std::cos(done * 4.0f * std::numbers::pi_v<float>);
      frame.colour = Faded(kGold, glow * (done < 0.8f ? 1.0f : 5.0f * (1.0f - done)));
      views_.push_back(std::move(frame));
      if (still) break;
      // Sparkles burst from the line and fade.
      for (int i = 0; i < kSparkles; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSparkles;
        const float reach = 0.3f + 1.2f * done;
        EffectView sparkle;
        sparkle.shape = EffectView::Shape::kDisc;
        sparkle.centre = {at.x + std::cos(angle) * (cue.size.x * 0.5f + reach),
                          at.y + std::sin(angle) * (cue.size.y * 0.5f + reach)};
        sparkle.radius = 0.08f * (1.0f - done) + 0.02f;
        sparkle.colour = Faded(kGold, 1.0f - done);
        views_.push_back(std::move(sparkle));
      }
      break;
    }
    case Cue::Kind::kAnticipation: {
      EffectView mark;
      mark.shape = EffectView::Shape::kText;
      mark.centre = {at.x - 0.1f, at.y};
      mark.align = Align::kRight;
      mark.text_height = 0.4f;
      mark.text = "\u2248";
      mark.colour = kEarlyAmber;
      views_.push_back(std::move(mark));
      break;
    }
    case Cue::Kind::kTick:
    case Cue::Kind::kGo:
    case Cue::Kind::kClick:
      break;
  }
}
