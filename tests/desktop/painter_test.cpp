#include "desktop/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "desktop/font_finder.h"

namespace {

constexpr Rgba8 kBackdrop{28, 36, 58, 255};
constexpr Rgba8 kBlue{0, 206, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

// A painter on SDL's own software renderer, over a surface that the test reads back.
class PainterTest : public testing::Test {
 protected:
  void Open(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    std::string error;
    const std::string font = FindFontFile("DejaVu Sans", &error);
    ASSERT_FALSE(font.empty()) << error;
    painter_ = std::make_unique<Painter>(renderer_, font);
    ASSERT_TRUE(painter_->Load(&error)) << error;
    list_.bars = kBackdrop;
    list_.field = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  }
  void TearDown() override {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void Draw() {
    painter_->Draw(list_);
    SDL_RenderFlush(renderer_);
  }
  Rgba8 At(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + 4 * x;
    return {p[0], p[1], p[2], 255};
  }
  // Whether the pixel lies strictly between the two colours on a channel where they differ.
  bool Between(int x, int y, Rgba8 a, Rgba8 b) const {
    const Rgba8 got = At(x, y);
    return (got.g > std::min(a.g, b.g) && got.g < std::max(a.g, b.g)) ||
           (got.r > std::min(a.r, b.r) && got.r < std::max(a.r, b.r));
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  DisplayList list_;
};

TEST_F(PainterTest, DiscsKeepTheirColourInsideAndSoftenOnlyTheirEdge) {
  Open(400, 200);
  // Centres on whole pixels, halves, quarters and odd places; radii from masks and, past
  // their largest, from outlines; one disc partly off the output.
  const struct {
    PixelPoint centre;
    float radius;
  } discs[] = {{{60.0f, 60.0f}, 23.4f},   {{150.3f, 60.7f}, 23.4f},  {{240.5f, 61.25f}, 10.0f},
               {{100.9f, 150.1f}, 48.0f}, {{300.2f, 140.6f}, 49.0f}, {{-5.6f, 190.4f}, 20.0f}};
  for (const auto& disc : discs)
    list_.items.emplace_back(FilledCircle{disc.centre, disc.radius, kBlue});
  Draw();
  for (const auto& disc : discs) {
    SCOPED_TRACE("disc at " + std::to_string(disc.centre.x) + " " + std::to_string(disc.centre.y));
    // The pixels around the centre, and inside and outside the edge along four directions.
    for (const auto& direction : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f},
                                  std::pair{-1.0f, 0.0f}, std::pair{0.0f, -1.0f}}) {
      // Named, not bound: a lambda cannot capture a structured binding before clang 16.
      const float dx = direction.first;
      const float dy = direction.second;
      const auto at = [&](float distance) {
        return std::pair{static_cast<int>(std::floor(disc.centre.x + dx * distance)),
                         static_cast<int>(std::floor(disc.centre.y + dy * distance))};
      };
      for (const float inside : {0.0f, disc.radius - 1.5f}) {
        const auto [x, y] = at(inside);
        if (x < 0) continue;
        EXPECT_EQ(At(x, y), kBlue) << x << " " << y;
      }
      const auto [x, y] = at(disc.radius + 1.5f);
      if (x >= 0) {
        EXPECT_EQ(At(x, y), kBackdrop) << x << " " << y;
      }
    }
    // Somewhere on the edge, neither the one colour nor the other.
    int soft = 0;
    const int y = static_cast<int>(std::floor(disc.centre.y));
    for (int x = static_cast<int>(disc.centre.x);
         x < static_cast<int>(disc.centre.x + disc.radius + 2.0f); ++x) {
      if (x >= 0 && Between(x, y, kBlue, kBackdrop)) ++soft;
    }
    EXPECT_GE(soft, 1);
    EXPECT_LE(soft, 2);
  }
}

TEST_F(PainterTest, DiscsStandInTheListsOrderWithOtherShapes) {
  Open(200, 100);
  // A disc over a square, then a square over a disc.
  list_.items.emplace_back(FilledRect{{20.0f, 20.0f, 60.0f, 60.0f}, 0.0f, kRed});
  list_.items.emplace_back(FilledCircle{{50.0f, 50.0f}, 10.0f, kBlue});
  list_.items.emplace_back(FilledCircle{{150.0f, 50.0f}, 30.0f, kBlue});
  list_.items.emplace_back(FilledRect{{140.0f, 40.0f, 20.0f, 20.0f}, 0.0f, kRed});
  // A translucent disc lets the square show through.
  list_.items.emplace_back(FilledCircle{{30.0f, 70.0f}, 6.0f, {0, 206, 255, 128}});
  Draw();
  EXPECT_TRUE(Between(30, 70, kBlue, kRed));
  EXPECT_EQ(At(50, 50), kBlue);
  EXPECT_EQ(At(25, 25), kRed);
  EXPECT_EQ(At(150, 50), kRed);
  EXPECT_EQ(At(130, 50), kBlue);
}

TEST_F(PainterTest, TranslucentDiscsAndRingsBlendEvenlyWithinTheirEdges) {
  Open(400, 120);
  // A disc and a ring of each alpha, the ring opaque too; centres off the pixel grid.
  const std::uint8_t alphas[] = {255, 128, 40};
  for (int i = 0; i < 3; ++i) {
    const auto x = static_cast<float>(60 + 120 * i);
    list_.items.emplace_back(
        FilledCircle{{x + 0.3f, 30.6f}, 16.6f, {kBlue.r, kBlue.g, kBlue.b, alphas[i]}});
    list_.items.emplace_back(
        Ring{{x + 0.7f, 90.2f}, 20.0f, 6.0f, {kRed.r, kRed.g, kRed.b, alphas[i]}});
  }
  Draw();
  const auto blend = [](Rgba8 colour, std::uint8_t alpha) {
    const auto mix = [alpha](std::uint8_t over, std::uint8_t under) {
      return (over * alpha + under * (255 - alpha)) / 255;
    };
    return Rgba8{static_cast<std::uint8_t>(mix(colour.r, kBackdrop.r)),
                 static_cast<std::uint8_t>(mix(colour.g, kBackdrop.g)),
                 static_cast<std::uint8_t>(mix(colour.b, kBackdrop.b)), 255};
  };
  const auto near = [this](int x, int y, Rgba8 want) {
    const Rgba8 got = At(x, y);
    return std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
           std::abs(got.b - want.b) <= 2;
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("alpha " + std::to_string(alphas[i]));
    const int x = 60 + 120 * i;
    // The disc: one colour from its centre to a pixel and a half inside its edge, none outside.
    const Rgba8 disc = blend(kBlue, alphas[i]);
    for (const int dx : {0, 14, -14}) EXPECT_TRUE(near(x + dx, 30, disc)) << dx;
    EXPECT_TRUE(near(x, 30 + 14, disc));
    EXPECT_EQ(At(x + 19, 30), kBackdrop);
    EXPECT_EQ(At(x, 30 - 19), kBackdrop);
    // The ring: its colour along the circle, the backdrop in its hole and past it.
    const Rgba8 ring = blend(kRed, alphas[i]);
    for (const auto& [dx, dy] :
         {std::pair{20, 0}, std::pair{-20, 0}, std::pair{0, 20}, std::pair{0, -20}}) {
      EXPECT_TRUE(near(x + dx, 90 + dy, ring)) << dx << " " << dy;
    }
    if (alphas[i] == 255) {
      EXPECT_EQ(At(x + 20, 90), kRed);
    }
    EXPECT_EQ(At(x, 90), kBackdrop);
    EXPECT_EQ(At(x + 12, 90), kBackdrop);
    EXPECT_EQ(At(x + 28, 90), kBackdrop);
    EXPECT_EQ(At(x, 90 - 28), kBackdrop);
  }
}

TEST_F(PainterTest, RoundedRingsFollowTheirCornersAndLeaveTheirInsideAlone) {
  Open(300, 120);
  // A line 6 pixels wide along a rectangle's edge with corners of 20 pixels, and the same
  // with square corners.
  list_.items.emplace_back(RoundedRing{{20.0f, 20.0f, 100.0f, 80.0f}, 20.0f, 6.0f, kRed});
  list_.items.emplace_back(RoundedRing{{170.0f, 20.0f, 100.0f, 80.0f}, 0.0f, 6.0f, kBlue});
  Draw();
  for (const auto& [left, colour] : {std::pair{20, kRed}, std::pair{170, kBlue}}) {
    SCOPED_TRACE(left);
    // The line on the middle of each side; the backdrop inside it and outside it.
    for (const auto& [x, y] : {std::pair{left + 50, 20}, std::pair{left + 50, 99},
                               std::pair{left, 60}, std::pair{left + 99, 60}}) {
      EXPECT_EQ(At(x, y), colour) << x << " " << y;
    }
    EXPECT_EQ(At(left + 50, 60), kBackdrop);
    EXPECT_EQ(At(left + 50, 28), kBackdrop);
    EXPECT_EQ(At(left + 50, 12), kBackdrop);
  }
  // Round corners: the rectangle's own corner stays the backdrop, the arc's middle is the line
  // (20 - 20 / sqrt(2) = 5.9 pixels in from each side).
  EXPECT_EQ(At(21, 21), kBackdrop);
  EXPECT_EQ(At(26, 26), kRed);
  // Square corners: the corner itself is the line.
  EXPECT_EQ(At(170, 20), kBlue);
  EXPECT_EQ(At(176, 26), kBackdrop);
}

TEST_F(PainterTest, TheAtlasGrowsForALineWiderThanItStartedWithoutSpoilingWhatWasDrawn) {
  // A square and a small line go into the atlas as it starts; then a line wider than that (but
  // not so wide that it gets a texture of its own) makes it grow, between them and a second
  // copy of the small line.
  Open(1200, 300);
  list_.items.emplace_back(FilledRect{{10.0f, 10.0f, 40.0f, 40.0f}, 0.0f, kRed});
  const TextRun small{"Play", {100.0f, 30.0f}, 30.0f, Align::kCentre, {240, 244, 250, 255}};
  list_.items.emplace_back(small);
  list_.items.emplace_back(TextRun{"Click on the balls as fast as you can",
                                   {600.0f, 150.0f},
                                   20.0f,
                                   Align::kCentre,
                                   {240, 244, 250, 255}});
  TextRun again = small;
  again.anchor.y += 200.0f;
  list_.items.emplace_back(again);
  Draw();
  EXPECT_EQ(At(30, 30), kRed);
  int inked = 0;
  for (int y = 10; y < 50; ++y) {
    for (int x = 60; x < 140; ++x) {
      ASSERT_EQ(At(x, y), At(x, y + 200)) << x << " " << y;
      if (At(x, y) != kBackdrop) ++inked;
    }
  }
  EXPECT_GT(inked, 50);
  // The wide line is there whole: wider than the atlas as it starts, within half its largest.
  int left = 1200;
  int right = -1;
  for (int y = 130; y < 170; ++y) {
    for (int x = 0; x < 1200; ++x) {
      if (At(x, y) == kBackdrop) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GT(right - left, 260);
  EXPECT_LT(right - left, 500);
  EXPECT_NEAR((left + right) / 2, 600, 4);
}

TEST_F(PainterTest, WhatTheGamePlacesStaysOnTheFieldWhatTheViewPlacesReachesTheEdges) {
  // A field of 200 x 100 in the middle of 400 x 100: a red rectangle as wide as the output
  // (the game's) is cut at the field's edges; a translucent cover after it (the view's) and a
  // blue square after that (the game's again, over the cover) keep their order and clips.
  Open(400, 100);
  list_.field = {100.0f, 0.0f, 200.0f, 100.0f};
  list_.items.emplace_back(FilledRect{{0.0f, 0.0f, 400.0f, 100.0f}, 0.0f, kRed});
  list_.items.emplace_back(FilledRect{{0.0f, 0.0f, 400.0f, 100.0f}, 0.0f, {0, 0, 0, 128}});
  DrawBeyondField(&list_, 1);
  list_.items.emplace_back(FilledRect{{50.0f, 40.0f, 100.0f, 20.0f}, 0.0f, kBlue});
  Draw();
  const Rgba8 shaded_backdrop = At(20, 20);
  const Rgba8 shaded_red = At(200, 20);
  EXPECT_LT(shaded_backdrop.b, kBackdrop.b) << "the cover reaches beyond the field";
  EXPECT_GT(shaded_backdrop.b, 0);
  EXPECT_EQ(At(380, 80), shaded_backdrop);
  EXPECT_EQ(shaded_red.g, 0);
  EXPECT_GT(shaded_red.r, 100);
  EXPECT_LT(shaded_red.r, 160) << "the red under the cover";
  EXPECT_EQ(At(120, 50), kBlue) << "the square over the cover";
  EXPECT_EQ(At(80, 50), shaded_backdrop) << "the square cut at the field's edge";
}

TEST_F(PainterTest, AFullAtlasStartsAfreshWithoutSpoilingWhatWasDrawn) {
  // More masks than the atlas holds, between two copies of a line: the discs drawn before the
  // atlas started afresh, and the line drawn again after it, look as they should.
  constexpr int kColumns = 64;
  constexpr int kRows = 34;
  constexpr int kCell = 54;
  Open(kColumns * kCell, kRows * kCell + 100);
  const TextRun line{
      "Click on the balls", {200.0f, 50.0f}, 40.0f, Align::kCentre, {240, 244, 250, 255}};
  list_.items.emplace_back(line);
  std::vector<FilledCircle> discs;
  for (int i = 0; i < kColumns * kRows; ++i) {
    // Radii by eighths of a pixel, centres at every quarter: each disc a mask of its own, but
    // for the last row, which needs the first row's masks again.
    const int mask = i < kColumns * (kRows - 1) ? i : i % kColumns;
    const float radius = 8.0f + 0.125f * static_cast<float>(mask / 16);
    const PixelPoint centre{
        static_cast<float>(i % kColumns * kCell + kCell / 2) + 0.25f * static_cast<float>(mask % 4),
        static_cast<float>(100 + i / kColumns * kCell + kCell / 2) +
            0.25f * static_cast<float>(mask / 4 % 4)};
    discs.push_back({centre, radius, i % 2 ? kBlue : kRed});
    list_.items.emplace_back(discs.back());
  }
  TextRun again = line;
  again.anchor.x += 400.0f;
  list_.items.emplace_back(again);
  Draw();
  for (const FilledCircle& disc : discs) {
    const int x = static_cast<int>(std::floor(disc.centre.x));
    const int y = static_cast<int>(std::floor(disc.centre.y));
    // Whole pixels from the centre's pixel, wholly inside or outside, a quarter to spare.
    const auto inside = static_cast<int>(std::floor(disc.radius - 1.25f));
    const auto outside = static_cast<int>(std::ceil(disc.radius + 1.25f));
    ASSERT_EQ(At(x, y), disc.colour) << x << " " << y;
    ASSERT_EQ(At(x + inside, y), disc.colour) << x << " " << y;
    ASSERT_EQ(At(x, y - inside), disc.colour) << x << " " << y;
    ASSERT_EQ(At(x + outside, y), kBackdrop) << x << " " << y;
    ASSERT_EQ(At(x, y - outside), kBackdrop) << x << " " << y;
  }
  int inked = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 400; ++x) {
      ASSERT_EQ(At(x, y), At(x + 400, y)) << x << " " << y;
      if (At(x, y) != kBackdrop) ++inked;
    }
  }
  EXPECT_GT(inked, 200);
}

}  // namespace
