#pragma once

#include "engine/storage/nrbf/Document.h"

#include <functional>

namespace engine::nrbf {

/// Fills a `Document`. It never reserves room for a count, every step of a loop uses up bytes, and the
/// number of entries is bounded.
class Parser {
public:
    Parser(std::string_view bytes, std::map<std::int32_t, Document::Object>& objects)
        : _rest(bytes), _objects(objects) {}

    /// Returns the root.
    Reference Stream();

private:
    using Layout = std::shared_ptr<const ClassLayout>;

    /// Counts one more entry against the stream's limit.
    void Spend();
    std::string_view Take(std::size_t count);
    template <class T>
    T Raw();
    std::int32_t Count();
    std::string_view Text();
    Value Number(PrimitiveType type);
    PrimitiveType TypeDetail(BinaryType kind);

    RecordType NextRecordType();
    Value Record(RecordType type);
    std::vector<Slot> Slots(std::int32_t count,
                            const std::function<PrimitiveType(std::int32_t)>& primitiveAt);
    Document::Object Definition(RecordType type, std::int32_t id);
    Layout ClassDeclaration(bool isSystem);
    Layout DeclaredClass(std::int32_t id) const;
    Instance Members(Layout layout);
    Array BinaryArray();
    Array Elements(std::int32_t length, PrimitiveType primitive);

    std::string_view _rest;
    std::map<std::int32_t, Document::Object>& _objects;
    std::map<std::int32_t, Layout> _layouts;
    int _depth = 0;
    std::int32_t _entries = 0;
};

} // namespace engine::nrbf
