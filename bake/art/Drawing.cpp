/*
 * Loads an SVG file, completes it with included definitions and its rig, and gives out posed
 * copies as text. The constructor changes the document in place and the order matters: sprites are
 * found first, then includes are appended, then names are checked against the result, and last the
 * metadata is removed. From then on the document is only read, and each pose is applied to a fresh
 * copy, so one drawing serves many variants and clips.
 */
#include "bake/art/Drawing.h"

#include <set>
#include <sstream>

#include "bake/art/Rig.h"

namespace bake {
namespace {

using Node = pugi::xml_node;
using Parts = std::map<std::string, Node, std::less<>>;

// Pixels per SVG unit for a drawing without data-scale.
constexpr double defaultScale = 1.1;

void Load(pugi::xml_document& document, const Path& file) {
    const std::string text = ReadFile(file);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const std::string_view before = std::string_view(text).substr(0, result.offset);
        Fail("line {}: {}", 1 + std::ranges::count(before, '\n'), result.description());
    }
    if (!document.child("svg")) Fail("there is no <svg> element");
}

std::string ToText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Visits in document order, an element before its children. The parent itself is not visited, so a
// caller that needs it must handle it separately.
template <class Visit>
void ForEachElement(Node parent, const Visit& visit) {
    for (const Node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        visit(child);
        ForEachElement(child, visit);
    }
}

template <size_t count>
std::array<double, count> Numbers(Node node, const char* attribute) {
    std::string text = node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::array<double, count> numbers{};
    for (double& number : numbers) in >> number;
    // Exactly `count` numbers must be there: too few leave the stream failed, and anything after
    // them can still be read into `rest`. "4,5" and "4 5" both pass for two. A missing attribute
    // reads as empty text and fails.
    if (std::string rest; !in || in >> rest) Fail("{}=\"{}\": expected {} numbers", attribute, text, count);
    return numbers;
}

// Replaces the value if the attribute exists, as appending blindly would leave two of one name.
void Set(Node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

/// The elements by id; of two with one id, the first.
Parts FindParts(Node svg) {
    // Nodes are handles into one document, so a copy of the document needs a map of its own.
    Parts parts;
    ForEachElement(svg, [&](Node node) {
        if (node.attribute("id")) parts.emplace(node.attribute("id").value(), node);
    });
    return parts;
}

// Has to run before the includes are added, because those may repeat an id of the drawing.
// Elements without an id are passed over.
void CheckIdsAreUnique(Node svg) {
    std::set<std::string> ids;
    ForEachElement(svg, [&](Node node) {
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !ids.insert(id).second) Fail("the id \"{}\" is used twice", id);
    });
}

void CheckReferences(Node svg, const Parts& parts) {
    ForEachElement(svg, [&](Node node) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            std::string_view id;
            // For "url(#sky)" the bracket is at 8, so 3 letters are taken from position 5.
            if (value.starts_with("url(#")) id = value.substr(5, value.find(')') - 5);
            // The ending covers both href and xlink:href. Links that do not start with # point
            // outside the document and are not checked.
            if (value.starts_with('#') && std::string_view(attribute.name()).ends_with("href")) id = value.substr(1);
            if (!id.empty() && !parts.contains(id))
                Fail("<{} {}>: nothing has the id \"{}\"", node.name(), attribute.name(), id);
        }
    });
}

/// Only a rig may name parts that the drawing lacks.
void CheckPartNames(const Json& metadata, const Parts& parts) {
    // The names come from the drawing's own metadata and not from the resolved rig. Posed() skips
    // the ones it cannot find.
    const auto check = [&](const std::string& place, const std::string& part) {
        if (!parts.contains(part)) Fail("{}: there is no part \"{}\"", place, part);
    };
    // Kept in a variable because items() only refers to the object that it walks.
    const Json clips = Section(metadata, "clips");
    for (const auto& [name, clip] : clips.items()) {
        if (!clip.contains("parts")) continue;
        for (const auto& [part, tracks] : clip["parts"].items()) check("clips." + name, part);
    }
    const Json variants = Section(metadata, "variants");
    for (const auto& [name, variant] : variants.items()) {
        for (const char* list : {"show", "hide"}) {
            if (!variant.contains(list)) continue;
            for (const Json& part : variant[list]) check("variants." + name, part.get<std::string>());
        }
    }
}

/// Included definitions go last, so that the drawing's own win.
void AddIncludes(Node svg, Node from, const Path& content, std::set<std::string>& added) {
    std::istringstream names(from.attribute("data-include").value());
    for (std::string name; names >> name;) {
        // The set is shared by the whole recursion, so a file is added once and files that include
        // each other come to an end.
        if (!added.insert(name).second) continue;
        pugi::xml_document included;
        Within(name + ".svg", [&] { Load(included, content / (name + ".svg")); });
        // Copied, since the included document dies with this round of the loop. A file's
        // definitions go in before those that it includes itself, so the nearer ones win.
        for (const Node defs : included.child("svg").children("defs")) svg.append_copy(defs);
        AddIncludes(svg, included.child("svg"), content, added);
    }
}

// Returns a list instead of walking in place, so that callers can move the nodes while they go
// through it.
std::vector<Node> DrawnChildren(Node svg) {
    static const std::set<std::string_view> undrawn = {"defs", "metadata", "style", "title", "desc"};
    std::vector<Node> drawn;
    for (const Node child : svg.children()) {
        if (child.type() == pugi::node_element && !undrawn.contains(child.name())) drawn.push_back(child);
    }
    return drawn;
}

void WrapInRoot(Node svg) {
    if (FindParts(svg).contains("root")) return;
    // Listed before the new group is appended, or the group would be moved into itself.
    const std::vector<Node> drawn = DrawnChildren(svg);
    Node root = svg.append_child("g");
    Set(root, "id", "root");
    // With the pivot of the whole drawing on the group, a clip can turn everything by posing
    // "root".
    if (svg.attribute("data-pivot")) root.append_copy(svg.attribute("data-pivot"));
    for (const Node child : drawn) root.append_move(child);
}

/// The other sprites become definitions, as this one may <use> them.
void Isolate(Node svg, Node sprite) {
    // Can be appended before the children are listed, because DrawnChildren() leaves out defs.
    Node others = svg.append_child("defs");
    for (Node child : DrawnChildren(svg)) {
        // The transform only sets a sprite's place among the others. Without it the sprite lies
        // around the origin, where its box is centred.
        if (child.attribute("data-sprite")) child.remove_attribute("transform");
        if (child != sprite) others.append_move(child);
    }
}

void Show(Node part, bool shown) { Set(part, "display", shown ? "inline" : "none"); }

void Place(Node part, const PartPose& pose) {
    constexpr float leastScale = 1e-3F;  // A flatter transform cannot be inverted.
    if (pose.show) Show(part, *pose.show);
    if (pose.opacity) Set(part, "opacity", fmt::format("{:.3f}", *pose.opacity));
    // Comes after the test of `show`, so that a flattened part is hidden even if its track shows
    // it.
    if (std::abs(pose.scaleX) < leastScale || std::abs(pose.scaleY) < leastScale) return Show(part, false);
    const auto [x, y] = part.attribute("data-pivot") ? Numbers<2>(part, "data-pivot") : std::array<double, 2>{};
    // Transforms apply from right to left: the part's own first, then the pivot goes to the
    // origin, the part is scaled, skewed and turned, and the pivot goes back with the offset
    // added. With pivot (10, 20), x = 5 and scale 2, the pivot lands on (15, 20) and the point
    // (12, 20) on (19, 20). The pivot is thus in the coordinates of the part's parent.
    Set(part, "transform",
        fmt::format("translate({} {}) rotate({}) skewX({}) skewY({}) scale({} {}) translate({} {}){}{}", x + pose.x,
                    y + pose.y, pose.rotate, pose.skewX, pose.skewY, pose.scaleX, pose.scaleY, -x, -y,
                    part.attribute("transform") ? " " : "", part.attribute("transform").value()));
}

std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

void Recolour(Node svg, const std::map<std::string, std::string>& colors) {
    const auto recolour = [&](Node node) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            // The whole value must match, whatever its case; a colour inside a longer style text
            // does not. Each attribute is looked up once, so two colours can trade places.
            const auto swap = colors.find(Lowered(attribute.value()));
            if (swap != colors.end()) attribute.set_value(swap->second.c_str());
        }
    };
    recolour(svg);
    ForEachElement(svg, recolour);
}

Sprite MakeSprite(Node node, std::string name, const Box& box) {
    // Later steps scale by the box and divide by its size, so neither side may be zero.
    if (box.width <= 0 || box.height <= 0) Fail("the sprite has no size");
    Sprite sprite = {std::move(name), box};
    if (node.attribute("data-border")) sprite.border = Numbers<4>(node, "data-border");
    return sprite;
}

Variant MakeVariant(const std::string& name, const Json& fields) {
    ExpectMembers(fields, {"colors", "hue", "saturation", "lightness", "tint", "show", "hide"});
    Variant variant = {.name = name, .grade = Grade::From(fields)};
    const Json colors = Section(fields, "colors");
    // Lowered like the attribute values that Recolour() looks up; otherwise a key with capitals
    // would never match.
    for (const auto& [from, to] : colors.items()) variant.colors[Lowered(from)] = to.get<std::string>();
    for (const Json& part : fields.value("show", Json::array())) variant.shown[part.get<std::string>()] = true;
    // Read after "show", so a part in both lists ends up hidden.
    for (const Json& part : fields.value("hide", Json::array())) variant.shown[part.get<std::string>()] = false;
    return variant;
}

}  // namespace

Drawing::Drawing(const Path& content, const Path& file) {
    Load(document_, file);
    Node svg = document_.child("svg");
    CheckIdsAreUnique(svg);
    FindSprites();
    scale_ = svg.attribute("data-scale") ? Numbers<1>(svg, "data-scale")[0] : defaultScale;
    if (scale_ <= 0) Fail("data-scale must be above 0");
    std::set<std::string> included;
    AddIncludes(svg, svg, content, included);

    // Collected after the includes, so that references into them resolve, and after FindSprites(),
    // which may add "root".
    const Parts parts = FindParts(svg);
    // A file that holds only definitions may refer to ids that the including drawing supplies.
    if (!sprites_.empty()) CheckReferences(svg, parts);
    Within("metadata", [&] {
        const std::string_view text = svg.child("metadata").text().get();
        const Json metadata = text.empty() ? Json::object() : ParseJson(text);
        rig_ = ResolveRig(content, metadata);
        CheckPartNames(metadata, parts);
        if (!rig_["clips"].empty() && !parts.contains("root")) Fail("a file of several sprites cannot have clips");
    });
    // Its content lives on in rig_, so the posed documents need not carry it.
    svg.remove_child("metadata");
    // Included definitions may use xlink:href even where the drawing itself declares no such
    // prefix.
    Set(svg, "xmlns", "http://www.w3.org/2000/svg");
    Set(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
}

void Drawing::FindSprites() {
    const Node svg = document_.child("svg");
    const std::vector<Node> drawn = DrawnChildren(svg);
    for (const Node group : drawn) {
        if (!group.attribute("data-sprite")) continue;
        const std::string name = group.attribute("id").value();
        if (name.empty()) Fail("a group with data-sprite needs an id");
        Within("#" + name, [&] {
            // The box is centred on the origin: "40 20" gives x = -20, y = -10.
            const auto [width, height] = Numbers<2>(group, "data-sprite");
            sprites_.push_back(MakeSprite(group, name, {-width / 2, -height / 2, width, height}));
        });
    }
    // Without groups marked as sprites the whole file is one, and it needs a viewBox. If nothing
    // is drawn, there is no sprite at all.
    if (drawn.empty() || !sprites_.empty()) return;
    const auto [x, y, width, height] = Numbers<4>(svg, "viewBox");
    sprites_.push_back(MakeSprite(svg, "", {x, y, width, height}));
    WrapInRoot(svg);
}

std::vector<Clip> Drawing::Clips() const {
    std::vector<Clip> clips;
    for (const auto& clip : rig_["clips"].items()) {
        clips.push_back(Within("clips." + clip.key(), [&] { return Clip::From(clip.key(), clip.value()); }));
    }
    return clips;
}

std::vector<Variant> Drawing::Variants() const {
    // Starts with one default entry, the plain look, so the result is never empty and the plain
    // look comes first.
    std::vector<Variant> variants(1);
    for (const auto& variant : rig_["variants"].items()) {
        variants.push_back(
            Within("variants." + variant.key(), [&] { return MakeVariant(variant.key(), variant.value()); }));
    }
    return variants;
}

// The includes are already part of the document, but the rig is not and has to be added.
std::string Drawing::Fingerprint() const { return ToText(document_) + rig_.dump(); }

std::string Drawing::Posed(const Sprite& sprite, const Variant& variant, const Pose& pose, const Box& view) const {
    pugi::xml_document copy;
    copy.reset(document_);
    Node svg = copy.child("svg");
    const Parts parts = FindParts(svg);
    // Moving nodes within the document keeps their handles valid, so `parts` can still be used
    // afterwards.
    if (!sprite.name.empty()) Isolate(svg, parts.at(sprite.name));
    if (!variant.colors.empty()) Recolour(svg, variant.colors);
    for (const auto& [id, shown] : variant.shown) {
        if (parts.contains(id)) Show(parts.at(id), shown);
    }
    // Poses come after the variant, so a clip can hide a part that the variant shows.
    for (const auto& [id, partPose] : pose) {
        if (!parts.contains(id)) continue;
        Place(parts.at(id), partPose);
        // What a variant hides stays hidden, whatever the clip says.
        if (variant.shown.contains(id) && !variant.shown.at(id)) Show(parts.at(id), false);
    }
    svg.remove_attribute("width");
    svg.remove_attribute("height");
    Set(svg, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    // The viewBox fills the picture exactly, even if rounding to whole pixels changed the
    // proportions a little.
    Set(svg, "preserveAspectRatio", "none");
    return ToText(copy);
}

}  // namespace bake
