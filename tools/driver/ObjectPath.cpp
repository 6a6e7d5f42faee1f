/*
 * Finds objects by path and turns objects back into paths and text. A lookup goes step by step:
 * the children of all matches of one step are the roots of the next. It starts at both the scene's
 * root and the persistent one, in that order, which also settles which match is first. Lookup and
 * tree dump leave out an inactive object with all that is below it.
 */
#include "driver/ObjectPath.h"

#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace tools {
namespace {

using namespace engine;
using Objects = std::vector<GameObject*>;

struct Step {
    std::string_view name;
    std::optional<std::size_t> index;
};

Step ParseStep(std::string_view text) {
    // Takes the last bracket, so "Slot[1][2]" is the third match of the name "Slot[1]". If the
    // brackets hold no number, as in "Slot[a]", the whole text is the name.
    const std::size_t open = text.rfind('[');
    if (open != text.npos && text.ends_with(']'))
        if (const auto index = ParseNumber<std::size_t>(text.substr(open + 1, text.size() - open - 2)))
            return {text.substr(0, open), index};
    return {text, std::nullopt};
}

void CollectNamed(GameObject& object, std::string_view name, Objects& found) {
    if (!object.IsActive())
        return;
    // Roots may lie inside one another. If an A holds an A that holds a B, "A/B" reaches B from
    // both, and a second entry would shift the indexes.
    if (object.Name() == name && std::ranges::find(found, &object) == found.end())
        found.push_back(&object);
    for (GameObject& child : object.Children())
        CollectNamed(child, name, found);
}

/// The matches of one step on or below `roots`.
Objects Match(const Objects& roots, const Step& step) {
    Objects found;
    for (GameObject* root : roots)
        CollectNamed(*root, step.name, found);
    if (!step.index)
        return found;
    // The index counts through the matches below all roots together, not for each parent. Past the
    // end there is no match.
    return *step.index < found.size() ? Objects{found[*step.index]} : Objects();
}

// Going on from the children keeps a step from matching the same object as the step before.
Objects ChildrenOf(const Objects& parents) {
    Objects children;
    for (const GameObject* parent : parents)
        for (GameObject& child : parent->Children())
            children.push_back(&child);
    return children;
}

std::string PlainText(const Label& label) {
    return label.style.rich ? StripTags(label.Text()) : label.Text();
}

void Describe(const GameObject& object, int depth, std::string& out) {
    if (!object.IsActive())
        return;
    out += std::string(2 * static_cast<std::size_t>(depth), ' ') + object.Name();
    if (const Ref<Label> label = object.Get<Label>())
        out += fmt::format(" \"{}\"", OnOneLine(PlainText(*label)));
    out += '\n';
    for (const GameObject& child : object.Children())
        Describe(child, depth + 1, out);
}

} // namespace

GameObject* FindByPath(std::string_view path) {
    Objects roots{&Scenes::Root(), &Scenes::PersistentRoot()};
    Objects found;
    for (const std::string_view step : Split(path, '/')) {
        found = Match(roots, ParseStep(step));
        // After a step without matches there are no roots left, so the later steps find nothing
        // either.
        roots = ChildrenOf(found);
    }
    return found.empty() ? nullptr : found.front();
}

// Carries no indexes, so `FindByPath` may return another object of the same name for it.
std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + '/' + object.Name() : object.Name();
}

std::optional<std::string> TextOf(const GameObject& object) {
    const Ref<Label> label = object.GetInChildren<Label>();
    return label ? std::optional(PlainText(*label)) : std::nullopt;
}

std::string OnOneLine(std::string_view text) {
    return fmt::format("{}", fmt::join(Split(text, '\n'), "\\n"));
}

std::string DescribeTree() {
    std::string out;
    Describe(Scenes::Root(), 0, out);
    Describe(Scenes::PersistentRoot(), 0, out);
    return out;
}

} // namespace tools
