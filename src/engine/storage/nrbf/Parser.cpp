#include "engine/storage/nrbf/Parser.h"

#include <cstring>

namespace engine::nrbf {
namespace {

constexpr int MaxDepth = 16;
constexpr std::int32_t MaxMembers = 256;
/// Objects and values that are not null, all told. Records hold a few hundred; each entry costs some
/// 50 times the bytes that it may take in a file.
constexpr std::int32_t MaxEntries = 1 << 16;

void Require(bool holds, const char* otherwise) {
    if (!holds)
        throw FormatError(otherwise);
}

} // namespace

Reference Parser::Stream() {
    Require(Raw<RecordType>() == RecordType::SerializedStreamHeader, "The header is missing");
    const Reference root{Raw<std::int32_t>()};
    Raw<std::int32_t>(); // the id of the headers of a remote call
    Require(Raw<std::int32_t>() == 1 && Raw<std::int32_t>() == 0, "The version is not 1.0");
    for (RecordType type; (type = NextRecordType()) != RecordType::MessageEnd;)
        Record(type);
    return root;
}

std::string_view Parser::Take(std::size_t count) {
    Require(count <= _rest.size(), "The stream is cut short");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
}

template <class T>
T Parser::Raw() {
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

void Parser::Spend() {
    Require(++_entries <= MaxEntries, "The stream holds too many values");
}

std::int32_t Parser::Count() {
    const auto count = Raw<std::int32_t>();
    Require(count >= 0, "A count is negative");
    return count;
}

std::string_view Parser::Text() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint64_t byte = Raw<std::uint8_t>();
        length |= (byte & 0x7f) << shift;
        if (byte < 0x80)
            return Take(length);
    }
    throw FormatError("The length of a text does not end");
}

Value Parser::Number(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return Raw<std::uint8_t>() != 0;
    case PrimitiveType::Int32:
        return Raw<std::int32_t>();
    case PrimitiveType::Int64:
        return Raw<std::int64_t>();
    case PrimitiveType::Single:
        return Raw<float>();
    default:
        throw FormatError("A number is of a kind that is not supported");
    }
}

/// The primitive that stands bare in place of a value of this type, or `None` if a record does.
PrimitiveType Parser::TypeDetail(BinaryType kind) {
    switch (kind) {
    case BinaryType::Primitive:
        return Raw<PrimitiveType>();
    case BinaryType::PrimitiveArray:
        Raw<PrimitiveType>();
        break;
    case BinaryType::SystemClass:
        Text();
        break;
    case BinaryType::Class:
        Text();
        Raw<std::int32_t>(); // the library
        break;
    default:
        Require(kind < BinaryType::PrimitiveArray, "A member's type is unknown");
    }
    return PrimitiveType::None;
}

/// Skips library records: classes are told apart by name alone, whichever module wrote them.
RecordType Parser::NextRecordType() {
    for (;;) {
        if (const auto type = Raw<RecordType>(); type != RecordType::BinaryLibrary)
            return type;
        Raw<std::int32_t>();
        Text();
    }
}

Value Parser::Record(RecordType type) {
    if (type == RecordType::MemberPrimitiveTyped)
        return Number(Raw<PrimitiveType>());
    const auto id = Raw<std::int32_t>();
    if (type != RecordType::MemberReference) {
        Spend();
        Require(++_depth <= MaxDepth, "Objects are nested too deeply");
        Require(_objects.emplace(id, Definition(type, id)).second, "An id is used twice");
        --_depth;
    }
    return Reference{id};
}

std::vector<Slot> Parser::Slots(std::int32_t count,
                                const std::function<PrimitiveType(std::int32_t)>& primitiveAt) {
    std::vector<Slot> slots;
    for (std::int32_t index = 0; index < count;) {
        std::int32_t filled = 1;
        std::optional<Value> value;
        if (const PrimitiveType primitive = primitiveAt(index); primitive != PrimitiveType::None)
            value = Number(primitive);
        else if (const RecordType type = NextRecordType(); type == RecordType::ObjectNullMultiple256)
            filled = Raw<std::uint8_t>();
        else if (type == RecordType::ObjectNullMultiple)
            filled = Count();
        else if (type != RecordType::ObjectNull)
            value = Record(type);
        if (value) {
            Spend();
            slots.push_back({index, *value});
        }
        Require(filled <= count - index, "A run of nulls is too long");
        index += filled;
    }
    return slots;
}

Document::Object Parser::Definition(RecordType type, std::int32_t id) {
    switch (type) {
    case RecordType::BinaryObjectString:
        return Text();
    case RecordType::SystemClassWithMembersAndTypes:
        return Members(_layouts[id] = ClassDeclaration(true));
    case RecordType::ClassWithMembersAndTypes:
        return Members(_layouts[id] = ClassDeclaration(false));
    case RecordType::ClassWithId:
        return Members(DeclaredClass(Raw<std::int32_t>()));
    case RecordType::BinaryArray:
        return BinaryArray();
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
        return Elements(Count(), PrimitiveType::None);
    case RecordType::ArraySinglePrimitive: {
        const std::int32_t length = Count();
        return Elements(length, Raw<PrimitiveType>());
    }
    default:
        throw FormatError("A record is of an unexpected kind");
    }
}

Parser::Layout Parser::ClassDeclaration(bool isSystem) {
    ClassLayout layout{.name = Text()};
    const std::int32_t count = Count();
    Require(count <= MaxMembers, "A class has too many members");
    for (std::int32_t i = 0; i < count; ++i)
        layout.memberNames.push_back(Text());
    for (const char kind : Take(layout.memberNames.size()))
        layout.memberPrimitives.push_back(TypeDetail(static_cast<BinaryType>(kind)));
    if (!isSystem)
        Raw<std::int32_t>(); // the library
    return std::make_shared<ClassLayout>(std::move(layout));
}

Parser::Layout Parser::DeclaredClass(std::int32_t id) const {
    const auto found = _layouts.find(id);
    Require(found != _layouts.end(), "A class is used before it is declared");
    return found->second;
}

Instance Parser::Members(Layout layout) {
    const auto& primitives = layout->memberPrimitives;
    return {layout, Slots(static_cast<std::int32_t>(primitives.size()),
                          [&](std::int32_t index) { return primitives[static_cast<std::size_t>(index)]; })};
}

Array Parser::BinaryArray() {
    Require(Raw<std::uint8_t>() == 0 && Raw<std::int32_t>() == 1, "An array is not a plain row");
    const std::int32_t length = Count();
    return Elements(length, TypeDetail(Raw<BinaryType>()));
}

Array Parser::Elements(std::int32_t length, PrimitiveType primitive) {
    return {length, Slots(length, [primitive](std::int32_t) { return primitive; })};
}

} // namespace engine::nrbf
