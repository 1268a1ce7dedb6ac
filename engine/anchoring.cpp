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
  MoveHeld(now.x - was.x, now.y - was.y);
}

void Object::MoveHeld(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  SetPosition({position_.x + dx, position_.y + dy, position_.z});
  for (Object* child : children_) {
    if (child->anchor_ == Anchor::kField) child->MoveHeld(dx, dy);
  }
}

void Engine::SetView(const View& view) {
  if (view == view_) return;
  const View was = view_;
  view_ = view;
  for (const auto& object : objects_) object->FollowView(was, view_);
}
