/*
 * Puts a house ad on the screen and turns the player's press into the end of the show.
 * InstallAdCard builds the objects once, hidden, and registers the component with HouseAds, which
 * calls Present when a show starts. Update then runs the countdown, and ShowSeconds derives from
 * seconds_left alone which button is offered. A button does not close the card itself: it calls
 * HouseAds::End, which reports the result to the show's listener and calls back Dismiss.
 */
#include "adnet/ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "numbers/numbers.h"

namespace {

constexpr Colour kShade{8.0f, 10.0f, 16.0f, 0.94f};
constexpr Colour kCard{238.0f, 241.0f, 247.0f, 1.0f};
constexpr Colour kInk{38.0f, 48.0f, 72.0f, 1.0f};
constexpr Colour kAccent{236.0f, 112.0f, 52.0f, 1.0f};
constexpr Colour kLight{255.0f, 255.0f, 255.0f, 1.0f};

constexpr float kButtonHigh = AdCard::kButtonHigh;
constexpr float kCaptionHigh = 0.45f;

using Kind = PictureShape::Kind;

// The interstitial's picture: a house, the network's own sign.
const Picture* HouseArt() {
  // Static, because the image component keeps only a pointer to the picture; the same holds for
  // the other pictures here.
  static const Picture art{
      "ad-house",
      {PictureShape{Kind::kPolygon, kAccent, {{-0.45f, 0.02f}, {0.0f, 0.44f}, {0.45f, 0.02f}}},
       PictureShape{Kind::kRect, kInk, {{-0.32f, -0.42f}, {0.32f, 0.04f}}},
       PictureShape{Kind::kRect, kAccent, {{-0.08f, -0.42f}, {0.08f, -0.14f}}}}};
  return &art;
}

// The rewarded video's picture: a play sign in a ring.
const Picture* VideoArt() {
  static const Picture art{
      "ad-video",
      {PictureShape{Kind::kRing, kInk, {{0.0f, 0.0f}}, 0.44f, 0.06f},
       PictureShape{Kind::kPolygon, kAccent, {{-0.14f, -0.22f}, {0.24f, 0.0f}, {-0.14f, 0.22f}}}}};
  return &art;
}

// Skip: an arrow against a bar.
const Picture* SkipIcon() {
  static const Picture icon{
      "ad-skip",
      {PictureShape{Kind::kPolygon, kLight, {{-0.28f, -0.24f}, {0.12f, 0.0f}, {-0.28f, 0.24f}}},
       PictureShape{Kind::kRect, kLight, {{0.16f, -0.24f}, {0.26f, 0.24f}}}}};
  return &icon;
}

// Close: a cross of two bars.
const Picture* CrossIcon() {
  static const Picture icon{
      "ad-close",
      {PictureShape{Kind::kPolygon,
                    kLight,
                    {{-0.26f, -0.18f}, {-0.18f, -0.26f}, {0.26f, 0.18f}, {0.18f, 0.26f}}},
       PictureShape{Kind::kPolygon,
                    kLight,
                    {{-0.26f, 0.18f}, {0.18f, -0.26f}, {0.26f, -0.18f}, {-0.18f, 0.26f}}}}};
  return &icon;
}

// The position is in the same space for a child as for its parent, not an offset from the parent;
// see Skip's caption below.
Object& Part(Engine& engine, Object& parent, const char* name, Vec3 at, Point2 size) {
  Object& part = engine.CreateObject(name, parent);
  part.SetPosition(at);
  part.SetSize(size);
  return part;
}

// The caller adds what a press does to the button's bound list; the collider is what a press hits.
Object& IconButton(Engine& engine, Object& parent, const char* name, Vec3 at, Point2 size,
                   const Picture* icon) {
  Object& button = Part(engine, parent, name, at, size);
  button.sprite() = Sprite{SpriteShape::kRoundedRect, kInk};
  button.image() = Image{icon};
  button.collider() = Collider{Collider::Shape::kBox, 0};
  button.button() = Button{};
  return button;
}

}  // namespace

void AdCard::Declare(Fields& fields) {
  fields.Add("cover", cover)
      .Add("caption", caption)
      .Add("art", art)
      .Add("seconds", seconds)
      .Add("skip", skip)
      .Add("skip_caption", skip_caption)
      .Add("close", close)
      .Add("placement", placement)
      .Add("seconds_left", seconds_left);
}

// seconds_left has to be set before ShowSeconds, which picks the buttons by it: 5 brings up "5"
// and Skip, 0 brings up the cross at once. The texts are asked for anew at each showing, and a
// missing function gives an empty text.
void AdCard::Present(const HouseAds::ShownAd& ad) {
  placement = ad.placement;
  seconds_left = ad.rewarded ? ad.countdown : 0.0f;
  art->image()->picture = ad.rewarded ? VideoArt() : HouseArt();
  SetText(caption, caption_text_ ? caption_text_() : std::string());
  SetText(skip_caption, skip_caption_text_ ? skip_caption_text_() : std::string());
  ShowSeconds();
  cover->Show();
  engine().SetScreenPaused(true);
}

// Reached through HouseAds::End. It must undo both things that Present did last, or the screen
// beneath would stay paused.
void AdCard::Dismiss() {
  cover->Hide();
  engine().SetScreenPaused(false);
}

void AdCard::Update() {
  // A skipped ad leaves seconds_left above zero, so the test for a shown cover is what stops the
  // count once the card is hidden.
  if (!cover->shown() || seconds_left <= 0.0f) return;
  // Clamped, so that a frame longer than the rest, say 0.03 s with 0.01 left, ends on exactly
  // zero.
  seconds_left = std::max(0.0f, seconds_left - FrameTime());
  ShowSeconds();
}

// While seconds are left: their count and Skip; then only the cross.
void AdCard::ShowSeconds() {
  const bool counting = seconds_left > 0.0f;
  // Rounded up, so 4.2 reads 5 and 0.3 still reads 1: a zero is never seen while the count runs.
  SetText(seconds, FormatNumber(static_cast<std::int32_t>(std::ceil(seconds_left))));
  seconds->SetShown(counting);
  skip->SetShown(counting);
  close->SetShown(!counting);
}

// HouseAds holds a bare pointer to its presenter and would call a destroyed card at the next Show
// or End.
void AdCard::Destroyed() {
  if (ads_) ads_->SetPresenter(nullptr);
}

// The button handlers and the component keep hold of `ads`, so it must outlive the card.
AdCard& InstallAdCard(Engine& engine, HouseAds& ads, std::function<std::string()> caption,
                      std::function<std::string()> skip_caption) {
  Object& holder = engine.CreateObject("AdCard", engine.overlay());
  // The shade covers the whole screen and stops every press that misses the card's buttons.
  Object& cover = Part(engine, holder, "Cover", {0.0f, 0.0f, 0.0f}, {});
  cover.SetAnchor(Anchor::kCover);
  cover.sprite() = Sprite{SpriteShape::kRect, kShade};
  cover.collider() = Collider{Collider::Shape::kBox, 0};
  // Depth falls from the shade at 0 to the card at -1 and its contents at -2, which puts each in
  // front of the one before.
  Object& card = Part(engine, cover, "Card", {0.0f, 0.0f, -1.0f}, {10.0f, 6.4f});
  card.sprite() = Sprite{SpriteShape::kRoundedRect, kCard};
  Object& art = Part(engine, cover, "Art", {0.0f, 0.0f, -2.0f}, {3.8f, 3.8f});
  art.image() = Image{HouseArt()};
  // The word in the card's top left corner, the countdown and the cross in its top right.
  Object& word = Part(engine, cover, "Caption", {-4.55f, 2.6f, -2.0f}, {4.0f, 0.6f});
  word.label() = Label{"", kCaptionHigh, kInk, Align::kLeft};
  Object& seconds = Part(engine, cover, "Seconds", {4.2f, 2.4f, -2.0f}, {kButtonHigh, kButtonHigh});
  seconds.label() = Label{"", 0.6f, kInk, Align::kCentre};
  Object& skip =
      IconButton(engine, cover, "Skip", {3.75f, -2.4f, -2.0f}, {1.9f, kButtonHigh}, SkipIcon());
  // What Skip costs, left of it on the card; a child of Skip, so that it shows and hides with
  // it and a screen reader names Skip by it.
  Object& skip_words = Part(engine, skip, "Caption", {2.55f, -2.4f, -2.0f}, {4.0f, 0.6f});
  skip_words.label() = Label{"", kCaptionHigh, kInk, Align::kRight};
  skip_words.label()->room = 4.0f;
  Object& close = IconButton(engine, cover, "Close", {4.2f, 2.4f, -2.0f},
                             {kButtonHigh, kButtonHigh}, CrossIcon());
  // A second press does no harm: End returns false when no ad is up.
  skip.button()->bound.push_back([&ads] { ads.End(AdCompletion::kSkipped); });
  close.button()->bound.push_back([&ads] { ads.End(AdCompletion::kCompleted); });
  cover.Hide();

  // The component sits on the holder, not on the cover that it shows and hides.
  AdCard& presenter = holder.Add<AdCard>();
  presenter.cover = &cover;
  presenter.caption = &word;
  presenter.caption_text_ = std::move(caption);
  presenter.art = &art;
  presenter.seconds = &seconds;
  presenter.skip = &skip;
  presenter.skip_caption = &skip_words;
  presenter.skip_caption_text_ = std::move(skip_caption);
  presenter.close = &close;
  presenter.ads_ = &ads;
  // Registered last, when all the fields that Present uses are set.
  ads.SetPresenter(&presenter);
  return presenter;
}
