#pragma once
// Reading and writing the JSON of cases and results: the error that names its place,
// place paths, typed field access, and numbers that survive the trip bit for bit.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gxhost {

// Documents keep the order in which they were written.
using Json = nlohmann::ordered_json;

// Takes a document apart without allocating. The library's own destructor first moves the
// elements of an array onto a stack as large as the array, which cannot be had once memory
// has run out, and a destructor that throws ends the process. Recurses once per level:
// for documents whose depth is bounded (a case, a result record).
void releaseDocument(Json& json) noexcept;

// A document that is released that way when it goes.
struct HeldJson {
    HeldJson() = default;
    HeldJson(Json document) : json(std::move(document)) {}  // NOLINT: a document is held implicitly
    HeldJson(const HeldJson&) = default;
    HeldJson(HeldJson&&) = default;
    HeldJson& operator=(const HeldJson&) = default;
    HeldJson& operator=(HeldJson&&) = default;
    ~HeldJson() { releaseDocument(json); }

    Json json;
};

// A fault in a case, at `place`, a path such as values["splineChain__numControls"].value.
class CaseError : public std::runtime_error {
public:
    CaseError(const std::string& place, const std::string& problem);
    const std::string& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    std::string place_;
    std::string problem_;
};

// Paths: a fixed field (`path.field`), a key chosen by the case (`path["key"]`), an element (`path[3]`).
std::string fieldPath(const std::string& path, const std::string& field);
std::string keyPath(const std::string& path, const std::string& key);
std::string indexPath(const std::string& path, std::size_t index);

void expectObject(const Json& json, const std::string& path);
void expectArray(const Json& json, const std::string& path);
// Moves the object under `field` of `object`, when present, into `target`.
void takeObjectField(Json& object, const std::string& path, const char* field, HeldJson& target);
// Refuses any field of `object` that `known(field)` does not accept, so a misspelt field is
// not silently ignored.
template <class Known>
void rejectUnknownFields(const Json& object, const std::string& path, Known known) {
    for (const auto& item : object.items())
        if (!known(item.key())) throw CaseError(fieldPath(path, item.key()), "unknown field");
}
// Refuses any field of `object` outside `allowed`.
void rejectUnknownFields(const Json& object, const std::string& path, std::initializer_list<const char*> allowed);
bool isOneOf(const std::string& field, std::initializer_list<const char*> names);
const Json& requireField(const Json& object, const std::string& path, const char* field);

bool readBool(const Json& json, const std::string& path);
std::string readString(const Json& json, const std::string& path);
std::int32_t readInt32(const Json& json, const std::string& path);
// A number, or one of the texts "nan", "inf", "-inf".
double readDouble(const Json& json, const std::string& path);
float readFloat(const Json& json, const std::string& path);

// Three numbers.
Imath::V3d readVector(const Json& json, const std::string& path);
// An array of vectors.
std::vector<Imath::V3d> readPoints(const Json& json, const std::string& path);
// Sixteen numbers, row by row as Imath stores them: the translation is in row 3.
Imath::M44d readMatrix(const Json& json, const std::string& path);

// The elements of an array, each read by `read(element, elementPath)`.
template <class Read>
auto readList(const Json& json, const std::string& path, Read read) {
    expectArray(json, path);
    std::vector<decltype(read(json, path))> list;
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) list.push_back(read(json[i], indexPath(path, i)));
    return list;
}

// Sets `target` from `field` of `object`, read by `read(value, fieldPath)`, when the object has the field.
template <class T, class Read>
void readOptionalField(const Json& object, const std::string& path, const char* field, Read read, T& target) {
    if (object.contains(field)) target = read(object.at(field), fieldPath(path, field));
}

// The shortest text that reads back to the same bits (at most 17 significant digits for a
// double, 9 for a float); NaN and the infinities, which JSON cannot hold, as "nan", "inf", "-inf".
Json writeDouble(double value);
Json writeFloat(float value);
Json writeVector(const Imath::V3d& value);
Json writeMatrix(const Imath::M44d& value);

}  // namespace gxhost
