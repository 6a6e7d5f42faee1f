#pragma once

#include "engine/storage/nrbf/Format.h"

#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace engine::nrbf {

/// Writes one stream. Objects and arrays are referred to where they are used, and follow later; so
/// whatever a `Value` captures must last until `Stream` returns.
class Writer {
public:
    using Value = std::function<void(Writer&)>;

    struct Member {
        std::string_view name;
        Type type;
        Value value;
    };

    /// Every `Class` is taken to be in `library`.
    static std::string Stream(std::string_view library, const Type& root, const std::vector<Member>& members);

    template <Primitive T>
    void Number(T value) {
        Raw(value);
    }
    void Null();
    void String(std::string_view text);
    /// An instance of a value type, which stands in place.
    void Struct(const Type& type, const std::vector<Member>& members);
    void Object(Type type, std::vector<Member> members);
    /// Of strings or of a class.
    void Array(Type element, std::vector<Value> values);

private:
    template <class... T>
    void Raw(T... values) {
        (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }
    void Text(std::string_view text);
    void TypeDetail(const Type& type);
    void Instance(std::int32_t id, const Type& type, const std::vector<Member>& members);
    void ClassDeclaration(std::int32_t id, const Type& type, const std::vector<Member>& members);
    void ArrayHeader(std::int32_t id, const Type& element, std::int32_t length);
    std::int32_t Reference();

    static constexpr std::int32_t RootId = 1;
    static constexpr std::int32_t LibraryId = 2;

    std::string _bytes;
    std::int32_t _lastId = LibraryId;
    /// The first instance of each class, whose declaration the others share.
    std::map<std::string, std::int32_t> _declared;
    std::deque<std::function<void()>> _deferred;
};

} // namespace engine::nrbf
