// The layout helper of screens/layout.h: items measured from their contents, placed in their
// rooms, and kept laid out for the engine's view.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/text_width.h"
#include "screens/layout.h"

namespace layout {

struct Item::Node {
  enum class Kind { kFixed, kFittedButton, kWords, kSpace, kRow, kColumn, kGrid, kStack, kFramed };
  Kind kind = Kind::kFixed;
  Object* object = nullptr;  // what it places: a fixed thing, a button, a label, a frame's box
  Point2 size;               // fixed: its size; space: its length (x); a label's given width (x)
  bool own_size = false;     // a fixed thing's or a button's: the size it was made with
  bool measured = false;     // a label measured from its text
  std::vector<Item> items;   // a group's; a frame's one
  float gap = 0.0f;
  Point2 gaps;  // a grid's, across and down
  std::size_t columns = 1;
  float padding = 0.0f;
  Stand stand = Stand::kMiddle;
  Stand justify = Stand::kMiddle;
  float grow = 0.0f;
  float least = 0.0f;
  float least_high = 0.0f;
};

using Node = Item::Node;
using Kind = Node::Kind;

Item& Item::Standing(Stand stand) {
  node_->stand = stand;
  return *this;
}

Item& Item::Grow(float share) {
  node_->grow = share;
  return *this;
}

Item& Item::AtLeast(float width, float height) {
  node_->least = width;
  node_->least_high = height;
  return *this;
}

Item& Item::Justify(Stand stand) {
  node_->justify = stand;
  return *this;
}

namespace {

Item Make(Kind kind, Object* object = nullptr) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  node->object = object;
  return Item(std::move(node));
}

Item Group(Kind kind, std::vector<Item> items, float gap) {
  Item group = Make(kind);
  auto& node = const_cast<Node&>(group.node());
  node.items = std::move(items);
  node.gap = gap;
  return group;
}

}  // namespace

Item Fixed(Object& object) {
  Item item = Fixed(object, object.size());
  const_cast<Node&>(item.node()).own_size = true;
  return item;
}

Item Fixed(Object& object, Point2 size) {
  Item item = Make(Kind::kFixed, &object);
  const_cast<Node&>(item.node()).size = size;
  return item;
}

Item Fitted(Object& button) {
  Item item = Make(Kind::kFittedButton, &button);
  auto& node = const_cast<Node&>(item.node());
  node.size = button.size();
  node.own_size = true;
  return item;
}

Item Words(Object& label) {
  Item item = Make(Kind::kWords, &label);
  auto& node = const_cast<Node&>(item.node());
  node.measured = true;
  // Its room is the whole width that a column gives it: a text that changes later has it.
  node.stand = Stand::kFill;
  return item;
}

Item Words(Object& label, float width) {
  Item item = Make(Kind::kWords, &label);
  const_cast<Node&>(item.node()).size = {width, 0.0f};
  return item;
}

Item Space(float length) {
  Item item = Make(Kind::kSpace);
  const_cast<Node&>(item.node()).size = {length, length};
  return item;
}

Item Row(std::vector<Item> items, float gap) { return Group(Kind::kRow, std::move(items), gap); }

Item Column(std::vector<Item> items, float gap) {
  return Group(Kind::kColumn, std::move(items), gap);
}

Item Grid(std::size_t columns, std::vector<Item> items, Point2 gaps) {
  Item grid = Group(Kind::kGrid, std::move(items), 0.0f);
  auto& node = const_cast<Node&>(grid.node());
  node.columns = std::max<std::size_t>(columns, 1);
  node.gaps = gaps;
  return grid;
}

Item Stack(std::vector<Item> items) { return Group(Kind::kStack, std::move(items), 0.0f); }

Item Framed(Object& box, Item inside, float padding) {
  Item frame = Make(Kind::kFramed, &box);
  auto& node = const_cast<Node&>(frame.node());
  node.items.push_back(std::move(inside));
  node.padding = padding;
  return frame;
}

float TextRoom(std::string_view text, float height) {
  return TextWidth(text) * height / kTextFitShare;
}

ScreenRect Inset(const ScreenRect& rect, float by) {
  return {rect.left + by, rect.bottom + by, rect.right - by, rect.top - by};
}

Screen::Screen(const View& of)
    : view(of), whole(WholeScreen(of)), safe(SafeArea(of)), field(FieldOnScreen(of)) {
  inside = Inset(safe, kEdgeMargin);
}

ScreenRect Screen::Seen(Point2 corner, Point2 opposite) const {
  const Point2 a = ToScreen(view, corner);
  const Point2 b = ToScreen(view, opposite);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

namespace {

constexpr float kHair = 1e-3f;

// --- Measures.

float TextNeed(const Label& label, std::string_view text) { return TextRoom(text, label.height); }

// The widest line of a label's text as it is broken at its line breaks, or at its blanks.
float WidestPart(const Label& label, char at) {
  float widest = 0.0f;
  std::string_view rest = label.text;
  while (true) {
    const std::size_t end = std::min(rest.find_first_of(at == ' ' ? " \n" : "\n"), rest.size());
    widest = std::max(widest, TextNeed(label, rest.substr(0, end)));
    if (end >= rest.size()) break;
    rest.remove_prefix(end + 1);
  }
  return widest;
}

float ButtonNeed(const Object& button) {
  if (!button.label()) return 0.0f;
  return WidestPart(*button.label(), '\n') + 2.0f * kTextMargin;
}

float WidthOf(const Node& node, bool least);
float HeightAt(const Node& node, float width);

// A grid's columns: each as wide as its widest item, at its natural or its least width.
std::vector<float> GridColumns(const Node& grid, bool least) {
  std::vector<float> widths(grid.columns, 0.0f);
  for (std::size_t i = 0; i < grid.items.size(); ++i) {
    const Node& item = grid.items[i].node();
    float& width = widths[i % grid.columns];
    width = std::max(width, WidthOf(item, least));
  }
  return widths;
}

float Gaps(std::size_t count, float gap) {
  return count > 1 ? gap * static_cast<float>(count - 1) : 0.0f;
}

float Sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0f);
}

// An item's width where it has room (its natural one), or the least it can take (`least`):
// its words wrapped, its button narrowed to its text.
float WidthOf(const Node& node, bool least) {
  float width = 0.0f;
  switch (node.kind) {
    case Kind::kFixed:
      width = node.size.x;
      break;
    case Kind::kFittedButton:
      width = least ? std::max(ButtonNeed(*node.object), node.size.y)
                    : std::max(node.size.x, ButtonNeed(*node.object));
      break;
    case Kind::kWords:
      width = node.measured ? WidestPart(*node.object->label(), least ? ' ' : '\n') : node.size.x;
      break;
    case Kind::kSpace:
      break;  // along a row, its length (the row counts it)
    case Kind::kRow:
      for (const Item& item : node.items) {
        const Node& each = item.node();
        width += each.kind == Kind::kSpace ? each.size.x : WidthOf(each, least);
      }
      width += Gaps(node.items.size(), node.gap);
      break;
    case Kind::kColumn:
    case Kind::kStack:
      for (const Item& item : node.items) width = std::max(width, WidthOf(item.node(), least));
      break;
    case Kind::kGrid: {
      const std::vector<float> columns = GridColumns(node, least);
      width = Sum(columns) + Gaps(columns.size(), node.gaps.x);
      break;
    }
    case Kind::kFramed:
      width = WidthOf(node.items.front().node(), least) + 2.0f * node.padding;
      break;
  }
  return std::max(width, node.least);
}

float NaturalWidth(const Node& node) { return WidthOf(node, false); }
float MinWidth(const Node& node) { return WidthOf(node, true); }

// Whether its text may be drawn smaller where even its least width is too wide: a label's, a
// button's, and a group's that holds one (its texts then share what is missing).
bool Squeezes(const Node& node) {
  if (node.kind == Kind::kWords || node.kind == Kind::kFittedButton) return true;
  return std::any_of(node.items.begin(), node.items.end(),
                     [](const Item& item) { return Squeezes(item.node()); });
}

// A row with an item that grows takes the whole width of its room.
bool Stretches(const Node& node) {
  return node.stand == Stand::kFill ||
         (node.kind == Kind::kRow &&
          std::any_of(node.items.begin(), node.items.end(),
                      [](const Item& item) { return item.node().grow > 0.0f; }));
}

// How wide an item is across a column `room` wide: what a text may squeeze into, at most.
float Across(const Node& node, float room) {
  const float least = Squeezes(node) ? std::min(MinWidth(node), room) : MinWidth(node);
  if (Stretches(node)) return std::max(room, least);
  return std::max(std::min(NaturalWidth(node), room), least);
}

// Widths from their natural ones in `free`: narrowed towards their least ones (each by its
// share of what they can give) when they are too wide together, or else what is left over
// given to those that grow, by their shares.
// Where even their least widths are too wide, those that `squeeze` share what is missing, by
// their widths, and their texts are drawn smaller. Those that `wrap` (labels) narrow first,
// the others (buttons) only when the labels are at their least.
std::vector<float> Shared(const std::vector<float>& natural, const std::vector<float>& least,
                          const std::vector<float>& grow, const std::vector<bool>& squeeze,
                          const std::vector<bool>& wrap, float free) {
  std::vector<float> widths = natural;
  const float over = Sum(natural) - free;
  if (over > 0.0f) {
    float left_over = over;
    for (const bool labels : {true, false}) {
      float give = 0.0f;
      for (std::size_t i = 0; i < widths.size(); ++i) {
        if (wrap[i] == labels) give += widths[i] - least[i];
      }
      const float share = give > 0.0f ? std::min(left_over / give, 1.0f) : 0.0f;
      for (std::size_t i = 0; i < widths.size(); ++i) {
        if (wrap[i] == labels) widths[i] -= (widths[i] - least[i]) * share;
      }
      left_over -= give * share;
    }
    float squeezed = 0.0f;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      if (squeeze[i]) squeezed += widths[i];
    }
    const float still = Sum(widths) - free;
    if (still > kHair && squeezed > still) {
      for (std::size_t i = 0; i < widths.size(); ++i) {
        if (squeeze[i]) widths[i] *= 1.0f - still / squeezed;
      }
    }
    return widths;
  }
  const float shares = Sum(grow);
  if (shares <= 0.0f) return widths;
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] -= over * grow[i] / shares;
  return widths;
}

// The widths of a row's items in `room`; a space counts its length.
std::vector<float> RowWidths(const std::vector<Item>& items, float gap, float room) {
  std::vector<float> natural, least, grow;
  std::vector<bool> squeeze, wrap;
  for (const Item& item : items) {
    const Node& each = item.node();
    const bool space = each.kind == Kind::kSpace;
    natural.push_back(space ? each.size.x : NaturalWidth(each));
    least.push_back(space ? each.size.x : MinWidth(each));
    grow.push_back(each.grow);
    squeeze.push_back(Squeezes(each));
    wrap.push_back(each.kind == Kind::kWords && each.measured);
  }
  return Shared(natural, least, grow, squeeze, wrap, room - Gaps(items.size(), gap));
}

// The widths of a grid's columns in `room`.
std::vector<float> ColumnWidths(const Node& grid, float room) {
  const std::vector<float> natural = GridColumns(grid, false);
  const std::vector<bool> none(natural.size(), false);
  std::vector<bool> squeeze(natural.size(), false);
  for (std::size_t i = 0; i < grid.items.size(); ++i) {
    if (Squeezes(grid.items[i].node())) squeeze[i % grid.columns] = true;
  }
  return Shared(natural, GridColumns(grid, true), std::vector<float>(natural.size(), 0.0f), squeeze,
                none, room - Gaps(natural.size(), grid.gaps.x));
}

// The rows' heights of a grid whose columns are `columns` wide.
std::vector<float> GridRows(const Node& grid, const std::vector<float>& columns) {
  std::vector<float> rows((grid.items.size() + grid.columns - 1) / grid.columns, 0.0f);
  for (std::size_t i = 0; i < grid.items.size(); ++i) {
    const Node& item = grid.items[i].node();
    const float width = Across(item, columns[i % grid.columns]);
    rows[i / grid.columns] = std::max(rows[i / grid.columns], HeightAt(item, width));
  }
  return rows;
}

// A label's lines at `width`, as it wraps there.
std::size_t LinesAt(const Label& label, float width) {
  Label wrapped = label;
  wrapped.room = width;
  wrapped.wrap = true;
  return std::max<std::size_t>(LabelLines(wrapped).size(), 1);
}

float OwnHeightAt(const Node& node, float width);

float HeightAt(const Node& node, float width) {
  return std::max(OwnHeightAt(node, width), node.least_high);
}

float OwnHeightAt(const Node& node, float width) {
  switch (node.kind) {
    case Kind::kFixed:
    case Kind::kFittedButton:
      return node.size.y;
    case Kind::kWords: {
      const Label& label = *node.object->label();
      const std::size_t lines = node.measured ? LinesAt(label, width)
                                              : std::max<std::size_t>(LabelLines(label).size(), 1);
      return label.height * static_cast<float>(lines);
    }
    case Kind::kSpace:
      return 0.0f;  // down a column, its length (the column counts it)
    case Kind::kRow: {
      const std::vector<float> widths = RowWidths(node.items, node.gap, width);
      float height = 0.0f;
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        height = std::max(height, HeightAt(node.items[i].node(), widths[i]));
      }
      return height;
    }
    case Kind::kColumn: {
      float height = Gaps(node.items.size(), node.gap);
      for (const Item& item : node.items) {
        const Node& each = item.node();
        height += each.kind == Kind::kSpace ? each.size.y : HeightAt(each, Across(each, width));
      }
      return height;
    }
    case Kind::kGrid: {
      const std::vector<float> rows = GridRows(node, ColumnWidths(node, width));
      return Sum(rows) + Gaps(rows.size(), node.gaps.y);
    }
    case Kind::kStack: {
      float height = 0.0f;
      for (const Item& item : node.items) {
        height = std::max(height, HeightAt(item.node(), Across(item.node(), width)));
      }
      return height;
    }
    case Kind::kFramed:
      return HeightAt(node.items.front().node(), width - 2.0f * node.padding) + 2.0f * node.padding;
  }
  return 0.0f;
}

float Offset(Stand stand, float spare) {
  switch (stand) {
    case Stand::kStart:
    case Stand::kFill:
      return 0.0f;
    case Stand::kMiddle:
      return spare * 0.5f;
    case Stand::kEnd:
      return spare;
  }
  return 0.0f;
}

std::string Number(float value) {
  std::ostringstream out;
  out.precision(3);
  out << value;
  return out.str();
}

// --- Placing.

// What a layout sized a label from: its text, for a label measured from it; its count of lines,
// for one of a given width; its height.
struct Watched {
  const Object* label;
  bool measured;
  std::string text;
  std::size_t lines;
  float height;
};

// One pass of a layout over its areas, for a view.
class Arranger {
 public:
  explicit Arranger(const View& view) : view_(view) {}

  void PlaceArea(const Area& area) {
    const Node& node = area.item.node();
    const float width = Across(node, area.room.width());
    const float height = HeightAt(node, width);
    Fits(node, MinWidth(node), area.room.width(), "wide");
    Fits(node, height, area.room.height(), "high");
    const float left = area.room.left + Offset(node.stand, area.room.width() - width);
    const float top = area.room.top - Offset(area.vertical, area.room.height() - height);
    Place(node, {left, top - height, left + width, top});
  }

  std::vector<std::string>& problems() { return problems_; }
  std::vector<Watched>& watched() { return watched_; }
  const std::vector<Object*>& placed() const { return placed_; }

 private:
  // Names a group by its first and last items.
  std::string Name(const Node& node) const {
    switch (node.kind) {
      case Kind::kSpace:
        return "a space";
      case Kind::kRow:
      case Kind::kColumn:
      case Kind::kGrid:
      case Kind::kStack: {
        const char* what = node.kind == Kind::kRow      ? "the row of "
                           : node.kind == Kind::kColumn ? "the column of "
                           : node.kind == Kind::kGrid   ? "the grid of "
                                                        : "the stack of ";
        if (node.items.empty()) return std::string(what) + "nothing";
        const std::string first = Name(node.items.front().node());
        const std::string last = Name(node.items.back().node());
        return what + first + (node.items.size() > 1 ? " .. " + last : "");
      }
      default:
        return node.object->Path();
    }
  }

  void Fits(const Node& node, float needs, float room, const char* what) {
    if (needs <= room + kHair) return;
    problems_.push_back(Name(node) + " is " + Number(needs) + " " + what + ", its room " +
                        Number(room));
  }

  // Sets an object's place and size in the world from its box on the screen.
  void Set(Object& object, const ScreenRect& box, Point2 at) {
    const Point2 world = ToWorld(view_, at);
    object.SetAnchor(Anchor::kLaidOut);
    object.SetPosition({world.x, world.y, object.position().z});
    object.SetSize(OnScreen(view_, {box.width(), box.height()}));
    placed_.push_back(&object);
  }

  void PlaceLeaf(const Node& node, const ScreenRect& box) {
    Object& object = *node.object;
    Point2 at = box.centre();
    if (node.kind == Kind::kWords) {
      Label& label = *object.label();
      if (label.align == Align::kLeft) at.x = box.left;
      if (label.align == Align::kRight) at.x = box.right;
      label.room = box.width();
      label.wrap = node.measured;
      watched_.push_back(
          {&object, node.measured, label.text, LabelLines(label).size(), label.height});
    } else if (node.kind == Kind::kFittedButton && object.label()) {
      Label& label = *object.label();
      label.room = box.width() - 2.0f * kTextMargin;
      watched_.push_back({&object, true, label.text, 1, label.height});
    }
    Set(object, box, at);
  }

  void PlaceColumn(const Node& node, const ScreenRect& box) {
    const float width = box.width();
    std::vector<float> widths, heights;
    float total = Gaps(node.items.size(), node.gap);
    float shares = 0.0f;
    for (const Item& item : node.items) {
      const Node& each = item.node();
      const float across = each.kind == Kind::kSpace ? 0.0f : Across(each, width);
      if (each.kind != Kind::kSpace) Fits(each, MinWidth(each), width, "wide");
      widths.push_back(across);
      heights.push_back(each.kind == Kind::kSpace ? each.size.y : HeightAt(each, across));
      total += heights.back();
      shares += each.grow;
    }
    float spare = box.height() - total;
    if (spare > 0.0f && shares > 0.0f) {
      for (std::size_t i = 0; i < heights.size(); ++i) {
        heights[i] += spare * node.items[i].node().grow / shares;
      }
      spare = 0.0f;
    }
    float top = box.top - Offset(node.justify, spare);
    for (std::size_t i = 0; i < node.items.size(); ++i) {
      const Node& each = node.items[i].node();
      const float left = box.left + Offset(each.stand, width - widths[i]);
      Place(each, {left, top - heights[i], left + widths[i], top});
      top -= heights[i] + node.gap;
    }
  }

  void PlaceRow(const Node& node, const ScreenRect& box) {
    const std::vector<float> widths = RowWidths(node.items, node.gap, box.width());
    float spare = box.width() - Sum(widths) - Gaps(widths.size(), node.gap);
    float left = box.left + Offset(node.justify, std::max(spare, 0.0f));
    for (std::size_t i = 0; i < node.items.size(); ++i) {
      const Node& each = node.items[i].node();
      const float height = each.stand == Stand::kFill || each.kind == Kind::kSpace
                               ? box.height()
                               : HeightAt(each, widths[i]);
      const float top = box.top - Offset(each.stand, box.height() - height);
      Place(each, {left, top - height, left + widths[i], top});
      left += widths[i] + node.gap;
    }
  }

  void PlaceGrid(const Node& node, const ScreenRect& box) {
    const std::vector<float> columns = ColumnWidths(node, box.width());
    const std::vector<float> rows = GridRows(node, columns);
    float top = box.top;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      float left = box.left;
      for (std::size_t column = 0; column < columns.size(); ++column) {
        const std::size_t i = row * node.columns + column;
        if (i >= node.items.size()) break;
        const Node& each = node.items[i].node();
        const float width = Across(each, columns[column]);
        const float height = HeightAt(each, width);
        const float x = left + Offset(each.stand, columns[column] - width);
        const float y = top - (rows[row] - height) * 0.5f;
        Place(each, {x, y - height, x + width, y});
        left += columns[column] + node.gaps.x;
      }
      top -= rows[row] + node.gaps.y;
    }
  }

  // Each in the whole box's height, across it as it stands.
  void PlaceStack(const Node& node, const ScreenRect& box) {
    for (const Item& item : node.items) {
      const Node& each = item.node();
      Fits(each, MinWidth(each), box.width(), "wide");
      const float width = Across(each, box.width());
      const float left = box.left + Offset(each.stand, box.width() - width);
      Place(each, {left, box.bottom, left + width, box.top});
    }
  }

  void Place(const Node& node, const ScreenRect& box) {
    switch (node.kind) {
      case Kind::kFixed:
      case Kind::kFittedButton:
      case Kind::kWords:
        PlaceLeaf(node, box);
        return;
      case Kind::kSpace:
        return;
      case Kind::kRow:
        Fits(node, MinWidth(node), box.width(), "wide");
        PlaceRow(node, box);
        return;
      case Kind::kColumn:
        PlaceColumn(node, box);
        return;
      case Kind::kGrid:
        Fits(node, MinWidth(node), box.width(), "wide");
        PlaceGrid(node, box);
        return;
      case Kind::kStack:
        PlaceStack(node, box);
        return;
      case Kind::kFramed: {
        Set(*node.object, box, box.centre());
        const float pad = node.padding;
        Place(node.items.front().node(),
              {box.left + pad, box.bottom + pad, box.right - pad, box.top - pad});
        return;
      }
    }
  }

  View view_;
  std::vector<std::string> problems_;
  std::vector<Watched> watched_;
  std::vector<Object*> placed_;
};

// An object under a placed one that is no item of the layout: where it stands beside the
// placed one's middle, as it was made.
struct Carried {
  Object* object;
  const Object* holder;
  Point2 offset;
  Point2 size;
};

// The sizes that the objects were made with, upright on the screen: the first seen of each
// (before a layout places it, its size is the one it was made with), given to the items that
// take their object's own size. Once placed, an object's size in the world is swapped under
// the turn.
using MadeSizes = std::unordered_map<const Object*, Point2>;

void GiveMadeSizes(const Node& node, MadeSizes* made) {
  if (node.own_size && node.object) {
    const_cast<Node&>(node).size =
        made->try_emplace(node.object, node.object->size()).first->second;
  }
  for (const Item& item : node.items) GiveMadeSizes(item.node(), made);
}

// The made sizes of the layout that is asking its arrangement for areas now, for what the
// arrangement measures (Fits, RoomFor): none outside a layout pass.
MadeSizes* arranging = nullptr;

void CollectLeaves(const Node& node, std::vector<Object*>* objects) {
  if (node.object) objects->push_back(node.object);
  for (const Item& item : node.items) CollectLeaves(item.node(), objects);
}

std::vector<Object*> Leaves(const std::vector<Area>& areas) {
  std::vector<Object*> objects;
  for (const Area& area : areas) CollectLeaves(area.item.node(), &objects);
  return objects;
}

void CollectCarried(const Object& holder, const Object& under,
                    const std::unordered_set<const Object*>& items, std::vector<Carried>* out) {
  for (Object* child : under.children()) {
    if (items.count(child) || child->anchor() != Anchor::kField) continue;
    const Vec3 at = child->position();
    const Vec3 from = holder.position();
    out->push_back({child, &holder, {at.x - from.x, at.y - from.y}, child->size()});
    CollectCarried(holder, *child, items, out);
  }
}

std::vector<std::string> Arrange(const std::vector<Area>& areas, Arranger* arranger) {
  for (const Area& area : areas) arranger->PlaceArea(area);
  return arranger->problems();
}

// A screen's layout, kept by the engine.
class KeptScreenLayout : public KeptLayout {
 public:
  KeptScreenLayout(Engine& engine, Arrangement arrange, std::function<void()> then)
      : engine_(engine), arrange_(std::move(arrange)), then_(std::move(then)) {}

  void LayOut(const View& view) override {
    arranging = &made_;
    const std::vector<Area> areas = arrange_(Screen(view));
    arranging = nullptr;
    for (const Area& area : areas) GiveMadeSizes(area.item.node(), &made_);
    if (first_) {
      // What the items hold, as it was made, before anything moves.
      const std::vector<Object*> leaves = Leaves(areas);
      const std::unordered_set<const Object*> items(leaves.begin(), leaves.end());
      for (const Object* leaf : leaves) CollectCarried(*leaf, *leaf, items, &carried_);
      items_ = items;
      first_ = false;
    }
    Arranger arranger(view);
    std::vector<std::string> problems = Arrange(areas, &arranger);
    for (const Object* placed : arranger.placed()) {
      if (!items_.count(placed)) {
        problems.push_back(placed->Path() + " is laid out in one shape and not in another");
      }
    }
    for (const Carried& each : carried_) {
      const Vec3 holder = each.holder->position();
      const Point2 middle = ToScreen(view, {holder.x, holder.y});
      const Point2 at = ToWorld(view, {middle.x + each.offset.x, middle.y + each.offset.y});
      each.object->SetPosition({at.x, at.y, each.object->position().z});
      each.object->SetSize(OnScreen(view, each.size));
    }
    watched_ = std::move(arranger.watched());
    if (problems != problems_) {
      for (const std::string& problem : problems) engine_.Log("layout: " + problem);
      problems_ = std::move(problems);
    }
    if (then_) then_();
  }

  // Asked every frame: no allocation.
  bool Stale() const override {
    return std::any_of(watched_.begin(), watched_.end(), [this](const Watched& each) {
      const Label& label = *each.label->label();
      if (label.height != each.height) return true;
      if (each.measured) return label.text != each.text;
      LabelLines(label, &lines_);
      return lines_.size() != each.lines;
    });
  }

 private:
  Engine& engine_;
  Arrangement arrange_;
  std::function<void()> then_;
  bool first_ = true;
  MadeSizes made_;
  std::unordered_set<const Object*> items_;
  std::vector<Carried> carried_;
  std::vector<Watched> watched_;
  std::vector<std::string> problems_;
  mutable std::vector<std::string_view> lines_;
};

}  // namespace

bool Fits(const Item& item, const ScreenRect& room) {
  const Node& node = item.node();
  // Measured with the sizes that its objects were made with, as the layout will place them.
  if (arranging) GiveMadeSizes(node, arranging);
  const float width = Across(node, room.width());
  return MinWidth(node) <= room.width() + kHair && HeightAt(node, width) <= room.height() + kHair;
}

ScreenRect RoomFor(const Item& item, std::initializer_list<ScreenRect> rooms) {
  ScreenRect last;
  for (const ScreenRect& room : rooms) {
    if (Fits(item, room)) return room;
    last = room;
  }
  return last;
}

void KeepLaidOut(Object& root, Arrangement arrange, std::function<void()> then) {
  Engine& engine = root.engine();
  engine.KeepLaidOut(
      root, std::make_unique<KeptScreenLayout>(engine, std::move(arrange), std::move(then)));
}

std::vector<std::string> LayOutOnce(const View& view, const std::vector<Area>& areas) {
  Arranger arranger(view);
  return Arrange(areas, &arranger);
}

}  // namespace layout
