#pragma once

#include <functional>
#include <string>

#include "adnet/house_ads.h"
#include "engine/component.h"

// The full-screen card of a house ad, made of objects in the engine's overlay, so that it is
// drawn and hit above every screen and outlives screen changes. It says that it is an ad, in
// the word that the game gives it, and otherwise shows only a number and drawn icons:
// - a rewarded video counts down its seconds beside a Skip arrow, which ends it skipped, with
//   the words the game gives it beside, that Skip gives up the reward; once the countdown is
//   over a cross takes their place and ends it completed;
// - an interstitial shows the cross at once, and closing it ends it completed.
// While the card is up the screen beneath is paused, as a real full-screen ad pauses the
// game: presses reach only the card, and the screen's updates and delayed continuations wait,
// so a screen change started by the button that showed the ad happens once the card closes.
class AdCard : public Behaviour<AdCard>, public HouseAds::Presenter {
 public:
  static constexpr const char* kClassName = "AdCard";
  // Close and Skip are a finger high on a landscape phone: at least 44 CSS pixels where the
  // field is 390 pixels high, 39 a world unit.
  static constexpr float kButtonHigh = 1.2f;

  void Declare(Fields& fields) override;
  void Update() override;
  void Destroyed() override;

  void Present(const HouseAds::ShownAd& ad) override;
  void Dismiss() override;

  Object* cover = nullptr;    // the whole card; shown while an ad is up
  Object* caption = nullptr;  // the word that marks the card as an ad
  Object* art = nullptr;
  Object* seconds = nullptr;  // the countdown's whole seconds
  Object* skip = nullptr;
  Object* skip_caption = nullptr;  // beside Skip, on it for a screen reader
  Object* close = nullptr;
  std::string placement;
  float seconds_left = 0.0f;

 private:
  friend AdCard& InstallAdCard(Engine& engine, HouseAds& ads, std::function<std::string()> caption,
                               std::function<std::string()> skip_caption);
  void ShowSeconds();

  HouseAds* ads_ = nullptr;
  std::function<std::string()> caption_text_;
  std::function<std::string()> skip_caption_text_;
};

// Builds the card in the engine's overlay, closed, and makes it the presenter of `ads`.
// `caption` gives the word that marks the card as an ad, `skip_caption` what Skip costs, each
// in the player's language at the moment the card comes up; none: the card carries no word.
AdCard& InstallAdCard(Engine& engine, HouseAds& ads, std::function<std::string()> caption = {},
                      std::function<std::string()> skip_caption = {});
