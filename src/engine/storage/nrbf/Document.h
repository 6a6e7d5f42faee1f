#pragma once

#include "engine/storage/nrbf/Format.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::nrbf {

using Null = std::monostate;

/// A string, an instance or an array, by its id.
struct Reference {
    std::int32_t id;
};

using Value = std::variant<Null, bool, std::int32_t, std::int64_t, float, Reference>;

/// A member or an element that is not null. Nulls take no room, however many a file claims.
struct Slot {
    std::int32_t index;
    Value value;
};

struct ClassLayout {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    /// `None` where the value is a record of its own.
    std::vector<PrimitiveType> memberPrimitives;
};

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> members;

    /// Nothing if the class has no such member.
    std::optional<Value> Find(std::string_view name) const;
    Value Member(std::string_view name) const;
};

struct Array {
    std::int32_t length = 0;
    std::vector<Slot> elements;
};

/// The inert contents of a stream: no name in it makes anything happen, and it takes time and room in
/// proportion to the bytes, into which it points. Every operation throws `FormatError` on bad input.
class Document {
public:
    using Object = std::variant<std::string_view, Instance, Array>;

    explicit Document(std::string_view bytes);

    Value Root() const { return _root; }

    /// A generic class is named without its arguments.
    const Instance& AsInstance(const Value& value, std::string_view className) const;
    const Array& AsArray(const Value& value) const;
    /// Copies are counted, since a small file can refer to one long text any number of times.
    std::string CopyText(const Value& value);

private:
    Reference _root{};
    std::map<std::int32_t, Object> _objects;
    std::size_t _textBudget = 16 << 20;
};

/// The alternative `T` of a `Value` or an `Object`.
template <class T, class Variant>
const T& Expect(const Variant& variant) {
    if (const T* found = std::get_if<T>(&variant))
        return *found;
    throw FormatError("A value is not of the expected type");
}

} // namespace engine::nrbf
