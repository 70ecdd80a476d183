/*
 * Reads a drawing into a list of shapes and two documents to render: the stone's outline alone,
 * and the drawing with each listed shape in a colour that encodes its number. Parse marks source
 * lines, copies out the stone, expands use elements, collects the shapes and flattens styles, all
 * on one pugixml tree. The order matters: copies must exist before shapes are numbered, and
 * colours must be read before the styles that may hold them are dropped. Refusals are FormatErrors
 * that name the file and, where known, the line.
 */
#include "tools/bake/rock_svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/failure.h"

namespace Tessary {
namespace {

// Kept in the tree itself, so a copied element carries along the line of the definition it came
// from.
constexpr const char* kLineAttribute = "data-line";
constexpr int kMaxUseDepth = 32;

// Elements that draw nothing where they stand. What they hold is neither numbered nor expanded in
// place, though a use element may still copy from inside them.
bool IsSkipped(std::string_view tag) {
  static constexpr std::string_view skipped[] = {"defs",   "clipPath",       "mask",           "pattern",
                                                 "marker", "linearGradient", "radialGradient", "title",
                                                 "desc",   "metadata",       "filter"};
  return std::find(std::begin(skipped), std::end(skipped), tag) != std::end(skipped);
}

bool IsShape(std::string_view tag) {
  static constexpr std::string_view shapes[] = {"path", "circle", "ellipse", "rect", "polygon", "polyline", "line"};
  return std::find(std::begin(shapes), std::end(shapes), tag) != std::end(shapes);
}

std::string Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

/// The declarations of a `style` attribute, in order.
std::vector<std::pair<std::string, std::string>> StyleDeclarations(const char* style) {
  std::vector<std::pair<std::string, std::string>> declarations;
  std::stringstream stream(style);
  std::string item;
  while (std::getline(stream, item, ';')) {
    const auto colon = item.find(':');
    // A piece without a colon, such as blanks after the last semicolon, is passed over.
    if (colon == std::string::npos) continue;
    declarations.emplace_back(Trim(std::string_view(item).substr(0, colon)),
                              Trim(std::string_view(item).substr(colon + 1)));
  }
  return declarations;
}

/// The property as this element gives it: its inline style first, then its attribute.
std::optional<std::string> OwnProperty(const pugi::xml_node& node, const std::string& name) {
  if (const auto style = node.attribute("style"))
    for (const auto& [key, value] : StyleDeclarations(style.value()))
      if (key == name) return value;
  if (const auto attribute = node.attribute(name.c_str())) return Trim(attribute.value());
  return std::nullopt;
}

/// The property as inherited down to the element; `inherit` defers to the parent.
std::optional<std::string> InheritedProperty(pugi::xml_node node, const std::string& name) {
  // The walk ends at the document node, which is no element. The group that replaces a use element
  // is a parent like any other, so a fill given there reaches the copy inside.
  for (; node && node.type() == pugi::node_element; node = node.parent())
    if (auto value = OwnProperty(node, name); value && *value != "inherit") return value;
  return std::nullopt;
}

// Asks each ancestor in turn, so a class on a group counts for all the shapes in it. Names are
// compared whole: "inky" is not "ink".
bool HasClass(pugi::xml_node node, std::string_view wanted) {
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    std::stringstream classes(node.attribute("class").value());
    std::string name;
    while (classes >> name)
      if (name == wanted) return true;
  }
  return false;
}

// Gives 0 when the mark is missing, for which Fail leaves the line out of its message.
int LineOf(const pugi::xml_node& node) { return node.attribute(kLineAttribute).as_int(0); }

class Reader {
 public:
  // Keeps a reference to the text, so the caller's string must outlive the reader; LineAt counts
  // newlines in it.
  Reader(const std::string& text, std::string file) : text_(text), file_(std::move(file)) {}

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw Engine::FormatError(line > 0 ? fmt::format("{}: line {}: {}", file_, line, what)
                                       : fmt::format("{}: {}", file_, what));
  }

  // Lines count from 1: an offset past two newlines gives 3. The clamp takes in offsets outside
  // the text, such as the -1 pugixml gives for a node without one.
  int LineAt(ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::count(
                   text_.begin(),
                   text_.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text_.size())), '\n'));
  }

  pugi::xml_node Parse(pugi::xml_document& document) {
    const auto result = document.load_buffer(text_.data(), text_.size());
    if (!result) Fail(LineAt(result.offset), std::string("not readable as SVG: ") + result.description());
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "svg") Fail(0, "not readable as SVG: the outer element is not <svg>");
    // Has to come before the tree is changed, since nodes added later have no offset in the text.
    MarkLines(root);
    return root;
  }

  void MarkLines(pugi::xml_node node) {
    node.append_attribute(kLineAttribute) = LineAt(node.offset_debug());
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) MarkLines(child);
  }

  pugi::xml_node FindById(pugi::xml_node root, const std::string& id) const {
    return root.find_node([&](const pugi::xml_node& node) { return id == node.attribute("id").value(); });
  }

  std::string Reference(const pugi::xml_node& use) const {
    std::string href = use.attribute("href").value();
    if (href.empty()) href = use.attribute("xlink:href").value();
    if (href.size() < 2 || href[0] != '#') Fail(LineOf(use), "<use> needs href=\"#id\"");
    return href.substr(1);
  }

  /// Replaces every `<use>` below `node` in the drawn tree by a group holding a copy of what it refers to.
  void ExpandUses(pugi::xml_node root, pugi::xml_node node, int depth) {
    // Depth counts copies within copies, not nested groups. A reference leading back to itself
    // would never end; depth 33 stops it.
    if (depth > kMaxUseDepth) Fail(LineOf(node), "<use> refers to itself");
    for (pugi::xml_node child = node.first_child(); child;) {
      // Taken first, because the child may be removed below and could not lead on.
      pugi::xml_node next = child.next_sibling();
      if (child.type() != pugi::node_element || IsSkipped(child.name())) {
        child = next;
        continue;
      }
      if (std::string_view(child.name()) != "use") {
        ExpandUses(root, child, depth);
        child = next;
        continue;
      }
      const std::string id = Reference(child);
      const pugi::xml_node target = FindById(root, id);
      if (!target) Fail(LineOf(child), fmt::format("<use> refers to #{}, which is nowhere in the file", id));
      if (std::string_view(target.name()) == "symbol") Fail(LineOf(target), "<symbol> is not read; use <g>");
      // The group goes in exactly where the use element stands, so the drawing order is kept.
      pugi::xml_node group = node.insert_child_before("g", child);
      std::string transform = child.attribute("transform").value();
      const double x = child.attribute("x").as_double(0), y = child.attribute("y").as_double(0);
      // x and y shift the copy inside the element's own transform, as SVG defines: under scale(2),
      // an x of 3 moves it by 6.
      if (x != 0 || y != 0) transform += fmt::format(" translate({} {})", x, y);
      for (const pugi::xml_attribute attribute : child.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "href" || name == "xlink:href" || name == "x" || name == "y" || name == "width" ||
            name == "height" || name == "transform")
          continue;
        group.append_attribute(attribute.name()) = attribute.value();
      }
      if (!transform.empty()) group.append_attribute("transform") = transform.c_str();
      pugi::xml_node copy = group.append_copy(target);
      // Ids are taken off the copy so that later lookups find the original, which may stand
      // further down the file.
      copy.remove_attribute("id");
      for (const pugi::xpath_node& inner : copy.select_nodes(".//*[@id]")) inner.node().remove_attribute("id");
      node.remove_child(child);
      // The copy may hold use elements of its own, including ones from defs that were passed over
      // in place.
      ExpandUses(root, group, depth + 1);
      child = next;
    }
  }

  Rgb Colour(const pugi::xml_node& shape, const std::string& value) const {
    Rgb color;
    if (value.starts_with("url(")) Fail(LineOf(shape), "paints are plain colours, not " + value);
    if (!ParseSvgColor(value, color)) Fail(LineOf(shape), "not a colour: " + value);
    return color;
  }

  /// Collects the shapes of the drawn tree in order and gives each its code colour.
  void Collect(pugi::xml_node node, std::vector<SvgShape>& shapes) {
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view tag = child.name();
      if (tag == "style") Fail(LineOf(child), "style sheets are not read; give attributes instead");
      if (tag == "text" || tag == "image" || tag == "symbol" || tag == "foreignObject")
        Fail(LineOf(child), fmt::format("<{}> cannot be painted; draw it with shapes", tag));
      if (IsSkipped(tag)) continue;
      // Any other element counts as a container, such as a group, and its shapes join the same
      // list.
      if (!IsShape(tag)) {
        Collect(child, shapes);
        continue;
      }
      // These are SVG's own defaults for a fill or stroke that is given nowhere.
      const std::string fill = InheritedProperty(child, "fill").value_or("black");
      const std::string stroke = InheritedProperty(child, "stroke").value_or("none");
      SvgShape shape{.Line = LineOf(child), .Tag = std::string(tag)};
      shape.Role = HasClass(child, "ink")     ? ShapeRole::Ink
                   : HasClass(child, "glint") ? ShapeRole::Glint
                                              : ShapeRole::Paint;
      const bool filled = fill != "none";
      const bool stroked = stroke != "none";
      if (!filled && !stroked) continue;
      // Fill and stroke share one entry and one code; the entry's colour is the stroke's only when
      // there is no fill.
      shape.Color = Colour(child, filled ? fill : stroke);
      shape.ColorName = InheritedProperty(child, "data-color").value_or("");
      shapes.push_back(shape);
      // The code is the place in the list counted from 1, so the third shape is #000003 and no
      // shape has the code 0.
      const std::string code = fmt::format("#{:06x}", shapes.size());
      SetProperty(child, "fill", filled ? code : "none");
      SetProperty(child, "stroke", stroked ? code : "none");
    }
  }

  static void SetProperty(pugi::xml_node node, const char* name, const std::string& value) {
    if (!node.attribute(name)) node.append_attribute(name);
    node.attribute(name) = value.c_str();
  }

  /// Opacity, filters and masks would blend codes; styles become attributes so the codes above win.
  static void Flatten(pugi::xml_node node) {
    static constexpr const char* dropped[] = {"opacity", "fill-opacity", "stroke-opacity",
                                              "filter",  "mask",         "shape-rendering"};
    if (const auto style = node.attribute("style")) {
      // Fill and stroke stay behind, since the codes now stand in the shapes' attributes. The rest
      // must become attributes before the next loop, or an opacity given in a style would slip
      // past it.
      for (const auto& [key, value] : StyleDeclarations(style.value()))
        if (key != "fill" && key != "stroke" && !node.attribute(key.c_str()))
          node.append_attribute(key.c_str()) = value.c_str();
      node.remove_attribute("style");
    }
    for (const char* name : dropped) node.remove_attribute(name);
    // Smoothed edges would invent numbers: #000002 and #000004 mixed in equal parts read as
    // #000003, another shape.
    node.append_attribute("shape-rendering") = "crispEdges";
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) Flatten(child);
  }

  /// The transform attributes from the root down to the node, outermost first.
  static std::string TransformChain(pugi::xml_node node) {
    std::string chain;
    // Walking outwards, each transform is put in front: a path with scale(2) in a group with
    // translate(5 0) gives "translate(5 0) scale(2) ". The path's own transform is included, so
    // the lone path lands where it stood in the drawing.
    for (; node && node.type() == pugi::node_element && std::string_view(node.name()) != "svg"; node = node.parent())
      if (const auto transform = node.attribute("transform")) chain.insert(0, std::string(transform.value()) + " ");
    return chain;
  }

  static std::string Serialise(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
  }

 private:
  const std::string& text_;
  std::string file_;
};

}  // namespace

RockSvg::RockSvg(RockSvg&&) noexcept = default;
RockSvg& RockSvg::operator=(RockSvg&&) noexcept = default;
RockSvg::~RockSvg() = default;

RockSvg RockSvg::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Engine::FormatError(file.string() + ": cannot be read");
  std::stringstream text;
  text << stream.rdbuf();
  return Parse(text.str(), file.string());
}

RockSvg RockSvg::Parse(const std::string& text, const std::string& file) {
  Reader reader(text, file);
  pugi::xml_document document;
  pugi::xml_node root = reader.Parse(document);

  RockSvg svg;
  svg.file_ = file;
  svg.title_ = Trim(root.child("title").text().get());
  if (const auto colorType = root.attribute("data-color-type")) {
    svg.colorType_ = Trim(colorType.value());
    if (svg.colorType_ != "Light" && svg.colorType_ != "Special" && svg.colorType_ != "Dark")
      reader.Fail(LineOf(root),
                  "data-color-type is \"Light\", \"Special\" or \"Dark\", not \"" + svg.colorType_ + "\"");
  }
  std::istringstream box(root.attribute("viewBox").value());
  double width = 0, height = 0;
  // One view size serves both directions, so width and height must be equal and above zero.
  if (!(box >> svg.viewX_ >> svg.viewY_ >> width >> height) || width <= 0 || width != height)
    reader.Fail(LineOf(root), "the view box must be a square, e.g. viewBox=\"-512 -512 1024 1024\"");
  svg.viewSize_ = width;

  // The outline is found by id anywhere, even inside defs, and goes into a document of its own.
  // That document repeats the view box, so its rendering lines up with the coded drawing at the
  // same size.
  const pugi::xml_node stone = reader.FindById(root, "stone");
  if (!stone) reader.Fail(0, "no path has id=\"stone\", the pebble's outline");
  if (std::string_view(stone.name()) != "path") reader.Fail(LineOf(stone), "#stone must be a <path>");
  const std::string d = stone.attribute("d").value();
  if (Trim(d).empty()) reader.Fail(LineOf(stone), "#stone has no outline (d is empty)");
  svg.stone_ = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}"><g transform="{}"><path d="{}" fill="#ffffff" )"
      R"(fill-rule="{}" shape-rendering="crispEdges"/></g></svg>)",
      svg.viewX_, svg.viewY_, width, height, Reader::TransformChain(stone), d,
      OwnProperty(stone, "fill-rule").value_or("nonzero"));

  reader.ExpandUses(root, root, 0);
  reader.Collect(root, svg.shapes_);
  // Without a size of its own, the root leaves the extent of the drawing to the view box.
  root.remove_attribute("width");
  root.remove_attribute("height");
  Reader::Flatten(root);
  svg.coded_ = Reader::Serialise(document);
  return svg;
}

std::string RockSvg::Place(int line) const { return line > 0 ? fmt::format("{}: line {}", file_, line) : file_; }

// The colour is to be used only when the result is true: a hex value that fails late has already
// written its first channels.
bool ParseSvgColor(const std::string& raw, Rgb& color) {
  std::string text = Trim(raw);
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::map<std::string, Rgb> words = {
      {"black", {0, 0, 0}},      {"white", {255, 255, 255}}, {"red", {255, 0, 0}},      {"green", {0, 128, 0}},
      {"blue", {0, 0, 255}},     {"yellow", {255, 255, 0}},  {"orange", {255, 165, 0}}, {"brown", {165, 42, 42}},
      {"gray", {128, 128, 128}}, {"grey", {128, 128, 128}}};
  if (const auto word = words.find(text); word != words.end()) {
    color = word->second;
    return true;
  }
  const auto hex = [](std::string_view digits, uint8_t& out) {
    // The whole pair must be hex digits: in "1g" the parse stops early and the colour is refused.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    out = static_cast<uint8_t>(value);
    return error == std::errc() && end == digits.data() + digits.size();
  };
  if (text.size() == 7 && text[0] == '#')
    return hex(std::string_view(text).substr(1, 2), color.R) && hex(std::string_view(text).substr(3, 2), color.G) &&
           hex(std::string_view(text).substr(5, 2), color.B);
  if (text.size() == 4 && text[0] == '#') {
    // Each digit is doubled, so "#3af" is read as "#33aaff".
    const std::string expanded{text[1], text[1], text[2], text[2], text[3], text[3]};
    return ParseSvgColor("#" + expanded, color);
  }
  if (text.starts_with("rgb(") && text.ends_with(")")) {
    // Leaves off "rgb(" and the closing bracket, 5 characters in all. Channels outside 0 to 255
    // are refused below, not clamped.
    std::stringstream parts(text.substr(4, text.size() - 5));
    int channel[3];
    char comma = 0;
    if (!(parts >> channel[0] >> comma >> channel[1] >> comma >> channel[2])) return false;
    for (int c : channel)
      if (c < 0 || c > 255) return false;
    color = {static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]), static_cast<uint8_t>(channel[2])};
    return true;
  }
  return false;
}

}  // namespace Tessary
