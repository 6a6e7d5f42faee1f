/*
 * Gives typed access to the objects that Parser has collected from a stream. A Value that refers
 * to an object is resolved by id through Follow, which throws FormatError if the value is no
 * reference, the id is unknown or the object is of another kind.
 */
#include "engine/storage/nrbf/Document.h"

#include "engine/storage/nrbf/Parser.h"

namespace engine::nrbf {
namespace {

template <class T>
const T& Follow(const std::map<std::int32_t, Document::Object>& objects, const Value& value) {
    const auto found = objects.find(Expect<Reference>(value).id);
    if (found == objects.end())
        throw FormatError("A reference leads nowhere");
    return Expect<T>(found->second);
}

bool IsClass(std::string_view name, std::string_view expected) {
    // For "List" this accepts "List" and "List[[X]]" but not "ListItem".
    return name.starts_with(expected) && (name == expected || name.substr(expected.size()).starts_with("[["));
}

} // namespace

std::optional<Value> Instance::Find(std::string_view name) const {
    const auto& names = layout->memberNames;
    const auto named = std::ranges::find(names, name);
    if (named == names.end())
        return std::nullopt;
    // Nulls have no slot. With members a and b and a single slot at index 1, a gives a null Value,
    // b gives the stored one, and an undeclared c gives nothing at all.
    const auto slot = std::ranges::find(members, named - names.begin(), &Slot::index);
    return slot == members.end() ? Value() : slot->value;
}

Value Instance::Member(std::string_view name) const {
    if (const auto found = Find(name))
        return *found;
    throw FormatError(fmt::format("The member {} is missing", name));
}

Document::Document(std::string_view bytes) {
    _root = Parser(bytes, _objects).Stream();
}

const Instance& Document::AsInstance(const Value& value, std::string_view className) const {
    const auto& instance = Follow<Instance>(_objects, value);
    if (!IsClass(instance.layout->name, className))
        throw FormatError(fmt::format("An object is not a {}", className));
    return instance;
}

const Array& Document::AsArray(const Value& value) const {
    return Follow<Array>(_objects, value);
}

std::string Document::CopyText(const Value& value) {
    const auto text = Follow<std::string_view>(_objects, value);
    // The budget is shared by all copies from this document. Testing before subtracting keeps the
    // unsigned number from wrapping round.
    if (text.size() > _textBudget)
        throw FormatError("There is too much text");
    _textBudget -= text.size();
    return std::string(text);
}

} // namespace engine::nrbf
