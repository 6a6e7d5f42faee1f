#include "engine/storage/nrbf/Writer.h"

namespace engine::nrbf {

std::string Writer::Stream(std::string_view library, const Type& root, const std::vector<Member>& members) {
    constexpr std::int32_t NoHeaders = -1, MajorVersion = 1, MinorVersion = 0;
    Writer writer;
    writer.Raw(RecordType::SerializedStreamHeader, RootId, NoHeaders, MajorVersion, MinorVersion);
    writer.Raw(RecordType::BinaryLibrary, LibraryId);
    writer.Text(library);
    writer.Instance(RootId, root, members);
    for (; !writer._deferred.empty(); writer._deferred.pop_front())
        writer._deferred.front()();
    writer.Raw(RecordType::MessageEnd);
    return std::move(writer._bytes);
}

void Writer::Null() {
    Raw(RecordType::ObjectNull);
}

void Writer::String(std::string_view text) {
    Raw(RecordType::BinaryObjectString, ++_lastId);
    Text(text);
}

void Writer::Struct(const Type& type, const std::vector<Member>& members) {
    Instance(-++_lastId, type, members); // what nothing refers to has a negative id
}

void Writer::Object(Type type, std::vector<Member> members) {
    _deferred.push_back([this, id = Reference(), type = std::move(type), members = std::move(members)] {
        Instance(id, type, members);
    });
}

void Writer::Array(Type element, std::vector<Value> values) {
    _deferred.push_back([this, id = Reference(), element = std::move(element), values = std::move(values)] {
        ArrayHeader(id, element, static_cast<std::int32_t>(values.size()));
        for (const Value& value : values)
            value(*this);
    });
}

void Writer::Text(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        Raw(static_cast<std::uint8_t>(length | 0x80));
    Raw(static_cast<std::uint8_t>(length));
    _bytes += text;
}

void Writer::TypeDetail(const Type& type) {
    if (type.kind == BinaryType::Primitive)
        Raw(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
        Text(type.name);
    if (type.kind == BinaryType::Class)
        Raw(LibraryId);
}

void Writer::Instance(std::int32_t id, const Type& type, const std::vector<Member>& members) {
    if (const auto [declared, isFirst] = _declared.try_emplace(type.name, id); isFirst)
        ClassDeclaration(id, type, members);
    else
        Raw(RecordType::ClassWithId, id, declared->second);
    for (const Member& member : members)
        member.value(*this);
}

void Writer::ClassDeclaration(std::int32_t id, const Type& type, const std::vector<Member>& members) {
    const bool isSystem = type.kind == BinaryType::SystemClass;
    Raw(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
    Text(type.name);
    Raw(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        Text(member.name);
    for (const Member& member : members)
        Raw(member.type.kind);
    for (const Member& member : members)
        TypeDetail(member.type);
    if (!isSystem)
        Raw(LibraryId);
}

void Writer::ArrayHeader(std::int32_t id, const Type& element, std::int32_t length) {
    if (element.kind == BinaryType::String)
        return Raw(RecordType::ArraySingleString, id, length);
    constexpr std::uint8_t SingleShape = 0;
    constexpr std::int32_t Rank = 1;
    Raw(RecordType::BinaryArray, id, SingleShape, Rank, length, element.kind);
    TypeDetail(element);
}

std::int32_t Writer::Reference() {
    Raw(RecordType::MemberReference, ++_lastId);
    return _lastId;
}

} // namespace engine::nrbf
