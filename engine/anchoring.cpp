#include <vector>

#include "engine/engine.h"

void Object::SetAnchor(Anchor anchor) {
  if (anchor == anchor_) return;
  // Back to the field's place under the anchor it had, then to the engine's view under the
  // new one: an object anchored again does not keep the old anchor's move.
  FollowView(engine_->view(), View{});
  anchor_ = anchor;
  FollowView(View{}, engine_->view());
  // Who is pressed beyond the field changed, for it and for what it holds.
  engine_->OrderChanged();
}

bool Object::beyond_field() const {
  for (const Object* at = this; at; at = at->parent_) {
    if (at->anchor_ != Anchor::kField) return true;
  }
  return false;
}

void Object::FollowView(const View& from, const View& to) {
  switch (anchor_) {
    case Anchor::kField:
    case Anchor::kLaidOut:
      return;
    case Anchor::kCover:
      SetSize(CoverSize(to));
      return;
    case Anchor::kTopLeft:
    case Anchor::kTopRight:
    case Anchor::kBottomLeft:
    case Anchor::kBottomRight:
      break;
  }
  const Point2 was = AnchorPoint(anchor_, from);
  const Point2 now = AnchorPoint(anchor_, to);
  MoveHeld(from, to, {now.x - was.x, now.y - was.y});
}

void Object::MoveHeld(const View& from, const View& to, Point2 by) {
  const bool turns = from.turned != to.turned;
  if (by.x == 0.0f && by.y == 0.0f && !turns) return;
  // Where it stands on the screen, moved by the corner's move, and back into the world of the
  // new view: upright on the screen as it was, its box's sides swapped in the world if the
  // turn changed.
  const Point2 at = ToScreen(from, {position_.x, position_.y});
  const Point2 place = ToWorld(to, {at.x + by.x, at.y + by.y});
  if (turns) SetSize(OnScreen(to, OnScreen(from, size_)));
  SetPosition({place.x, place.y, position_.z});
  for (Object* child : children_) {
    if (child->anchor_ == Anchor::kField) child->MoveHeld(from, to, by);
  }
}

void Engine::SetView(const View& view) {
  if (view == view_) return;
  const View was = view_;
  view_ = view;
  for (const auto& object : objects_) object->FollowView(was, view_);
  for (const Kept& kept : layouts_) kept.layout->LayOut(view_);
}

void Engine::KeepLaidOut(Object& owner, std::unique_ptr<KeptLayout> layout) {
  layout->LayOut(view_);
  layouts_.push_back({&owner, std::move(layout)});
}

void Engine::RefreshLayouts() {
  std::erase_if(layouts_, [](const Kept& kept) { return kept.owner->destroyed(); });
  for (const Kept& kept : layouts_) {
    if (kept.layout->Stale()) kept.layout->LayOut(view_);
  }
}
