/*
 * Implements the JSON helpers for cases and results. Typed readers check a value's JSON type and
 * throw CaseError with a place path and a description of what was found. Path builders produce
 * those places. Writers turn doubles and floats into JSON numbers that read back to the same bits,
 * and non-finite values into texts. The two sides are paired: readDouble accepts exactly the
 * "nan", "inf" and "-inf" texts the writers emit. releaseDocument empties documents child by
 * child, so HeldJson can drop them without the library's allocating destructor.
 */
#include "host/CaseJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace gxhost {
namespace {

// Produces the "found ..." part of a mismatch message. Signed and unsigned integers share one
// description, and the default case covers the library's remaining value types.
std::string describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number with a fraction or an exponent";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        default:
            return "a binary value";
    }
}

// Being noreturn lets readers such as readDouble end on this call without a return statement after
// it.
[[noreturn]] void mismatch(const Json& json, const std::string& path, const std::string& expected) {
    throw CaseError(path, "expected " + expected + ", found " + describe(json));
}

// Called only for non-finite values: NaN gives "nan", otherwise the sign chooses between "inf" and
// "-inf".
Json nonFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value > 0 ? "inf" : "-inf";
}

}  // namespace

// Children are emptied first, depth first, so when a container is cleared its elements are already
// empty and destroying them needs no further work from the library.
void releaseDocument(Json& json) noexcept {
    if (json.is_array()) {
        auto& elements = json.get_ref<Json::array_t&>();
        for (auto& element : elements) releaseDocument(element);
        elements.clear();
    } else if (json.is_object()) {
        auto& members = json.get_ref<Json::object_t&>();
        for (auto& member : members) releaseDocument(member.second);
        members.clear();
    }
}

// With an empty place the message is the problem alone, as for the file faults of readCaseFile;
// otherwise it reads like "operations[1].text: missing".
CaseError::CaseError(const std::string& place, const std::string& problem)
    : std::runtime_error(place.empty() ? problem : place + ": " + problem), place_(place), problem_(problem) {}

// fieldPath("", "node") gives "node" and fieldPath("scene[0]", "parent") gives "scene[0].parent".
// A field such as "my key", or an empty field, takes the keyed form scene[0]["my key"].
std::string fieldPath(const std::string& path, const std::string& field) {
    // A field the case misspelt may hold any character; only a plain name is written bare.
    const bool plain = !field.empty() && field.find_first_not_of(
                                             "abcdefghijklmnopqrstuvwxyz"
                                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
    if (!plain) return keyPath(path, field);
    return path.empty() ? field : path + "." + field;
}

// dump() quotes and escapes the key as a JSON string, so quotes or control characters in a key
// cannot break the path.
std::string keyPath(const std::string& path, const std::string& key) { return path + "[" + Json(key).dump() + "]"; }

std::string indexPath(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

void expectObject(const Json& json, const std::string& path) {
    if (!json.is_object()) mismatch(json, path, "an object");
}

void expectArray(const Json& json, const std::string& path) {
    if (!json.is_array()) mismatch(json, path, "an array");
}

// An absent field leaves `target` as it was. A present field must be an object; moving it out
// leaves a null in `object` rather than copying the document.
void takeObjectField(Json& object, const std::string& path, const char* field, HeldJson& target) {
    const auto it = object.find(field);
    if (it == object.end()) return;
    expectObject(*it, fieldPath(path, field));
    target.json = std::move(*it);
}

bool isOneOf(const std::string& field, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (field == name) return true;
    return false;
}

void rejectUnknownFields(const Json& object, const std::string& path, std::initializer_list<const char*> allowed) {
    rejectUnknownFields(object, path, [allowed](const std::string& field) { return isOneOf(field, allowed); });
}

// A missing field is reported at the field's own place, not at the object's.
const Json& requireField(const Json& object, const std::string& path, const char* field) {
    auto it = object.find(field);
    if (it == object.end()) throw CaseError(fieldPath(path, field), "missing");
    return *it;
}

bool readBool(const Json& json, const std::string& path) {
    if (!json.is_boolean()) mismatch(json, path, "true or false");
    return json.get<bool>();
}

std::string readString(const Json& json, const std::string& path) {
    if (!json.is_string()) mismatch(json, path, "a string");
    return json.get<std::string>();
}

// The range is compared in double, which holds every int32 exactly: 2147483647 is accepted and
// 2147483648 is refused.
std::int32_t readInt32(const Json& json, const std::string& path) {
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // This branch always throws. 3.5 is reported as not an integer, 1e10 as out of range, and 1e3
    // or 2.0 as an integer written with an exponent or a decimal point.
    if (json.is_number_float()) {
        // Too many digits for a 64-bit integer, an exponent or a decimal point all arrive as a
        // floating-point number; say which fault it is.
        const double value = json.get<double>();
        if (value != std::floor(value)) mismatch(json, path, "an integer");
        if (value < kLowest || value > kHighest) throw CaseError(path, "out of range for a 32-bit integer");
        throw CaseError(path,
                        "expected an integer in plain digits, found one written with an exponent or a "
                        "decimal point");
    }
    if (!json.is_number_integer()) mismatch(json, path, "an integer");
    // An unsigned value is read as uint64, so a number above the int64 maximum compares as large
    // rather than wrapping to a negative.
    const double value =
        json.is_number_unsigned() ? double(json.get<std::uint64_t>()) : double(json.get<std::int64_t>());
    if (value < kLowest || value > kHighest) throw CaseError(path, "out of range for a 32-bit integer");
    // After the range check the value fits int32, so reading it as int64 and narrowing it is
    // exact.
    return static_cast<std::int32_t>(json.get<std::int64_t>());
}

double readDouble(const Json& json, const std::string& path) {
    // Any JSON number is accepted; integers are converted to double.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<double>::infinity();
        if (text == "-inf") return -std::numeric_limits<double>::infinity();
    }
    // Any other text, and every other JSON type, ends in a mismatch.
    mismatch(json, path, "a number, \"nan\", \"inf\" or \"-inf\"");
}

float readFloat(const Json& json, const std::string& path) {
    const double value = readDouble(json, path);
    const float rounded = static_cast<float>(value);
    // Only a finite value that overflows float is refused, such as 1e39; "inf" passes as infinity.
    // Values too small for float become subnormal or zero without error.
    if (std::isinf(rounded) && std::isfinite(value)) throw CaseError(path, "out of range for a float");
    return rounded;
}

Imath::V3d readVector(const Json& json, const std::string& path) {
    expectArray(json, path);
    if (json.size() != 3) throw CaseError(path, "expected 3 numbers, found " + std::to_string(json.size()));
    return Imath::V3d(readDouble(json[0], indexPath(path, 0)), readDouble(json[1], indexPath(path, 1)),
                      readDouble(json[2], indexPath(path, 2)));
}

std::vector<Imath::V3d> readPoints(const Json& json, const std::string& path) {
    return readList(json, path, readVector);
}

Imath::M44d readMatrix(const Json& json, const std::string& path) {
    expectArray(json, path);
    if (json.size() != 16) throw CaseError(path, "expected 16 numbers, found " + std::to_string(json.size()));
    Imath::M44d matrix;
    // Element i goes to row i/4 and column i%4, so element 12 lands in [3][0], the translation's
    // x.
    for (std::size_t i = 0; i < 16; ++i) matrix[i / 4][i % 4] = readDouble(json[i], indexPath(path, i));
    return matrix;
}

Json writeDouble(double value) {
    // The JSON library already writes a double as the shortest text that reads back exactly.
    return std::isfinite(value) ? Json(value) : nonFiniteText(value);
}

Json writeFloat(float value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    // The shortest decimal text of the float, carried as the double it reads as: that double
    // prints with no more digits, and rounds back to the same float.
    char text[64];
    const auto printed = std::to_chars(text, text + sizeof(text), value);
    double carried = 0.0;
    std::from_chars(text, printed.ptr, carried);
    return Json(carried);
}

Json writeVector(const Imath::V3d& value) {
    return Json::array({writeDouble(value.x), writeDouble(value.y), writeDouble(value.z)});
}

// Writes row by row in the same order readMatrix reads, so reading a written matrix gives back the
// same matrix.
Json writeMatrix(const Imath::M44d& value) {
    Json numbers = Json::array();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) numbers.push_back(writeDouble(value[row][column]));
    return numbers;
}

}  // namespace gxhost
