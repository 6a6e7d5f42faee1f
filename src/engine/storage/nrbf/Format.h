#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

/// The binary object format of [MS-NRBF], as far as records, lists and dictionaries need it.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };

/// `None` for a type that is not one of the format's primitives.
template <class T>
constexpr PrimitiveType PrimitiveOf = PrimitiveType::None;
template <>
inline constexpr PrimitiveType PrimitiveOf<bool> = PrimitiveType::Boolean;
template <>
inline constexpr PrimitiveType PrimitiveOf<std::int32_t> = PrimitiveType::Int32;
template <>
inline constexpr PrimitiveType PrimitiveOf<std::int64_t> = PrimitiveType::Int64;
template <>
inline constexpr PrimitiveType PrimitiveOf<float> = PrimitiveType::Single;

template <class T>
concept Primitive = PrimitiveOf<T> != PrimitiveType::None;

/// The declared type of a member, or of an array's elements.
struct Type {
    BinaryType kind = BinaryType::Object;
    /// Of a `SystemClass` or a `Class`.
    std::string name = {};
    PrimitiveType primitive = PrimitiveType::None;
};

} // namespace engine::nrbf
