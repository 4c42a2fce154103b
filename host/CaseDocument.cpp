#include "host/CaseDocument.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace gxhost {
namespace {

// Builds the document value by value as the parser reports them. The parser keeps no call
// stack per level. An object's members are gathered apart and moved into it when it
// closes: appending to an ordered object that has grown deep-copies its members on every
// reallocation and looks each key up first (quadratic over a large "values" object);
// duplicates are caught with a set per open object instead.
class DocumentBuilder : public nlohmann::json_sax<Json> {
public:
    DocumentBuilder() { levels_.reserve(kMaxNestingDepth); }
    ~DocumentBuilder() override;

    Json document;

    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(Json(value)); }
    bool string(string_t& value) override { return add(Json(std::move(value))); }
    bool binary(binary_t& value) override { return add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override;
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) override;

private:
    struct Level {
        Level(bool isObject, bool entryMap) : object(isObject), casesKeys(entryMap) {}

        bool object;
        bool casesKeys;  // keys chosen by the case (a map of value entries), not field names
        Json elements = Json::array();
        std::vector<std::pair<std::string, Json>> members;
        std::string key;
        std::unordered_set<std::string> keys;
    };

    bool add(Json&& value);
    bool open(bool object);
    bool close();
    bool opensEntryMap() const;
    std::string place() const;

    std::vector<Level> levels_;
};

DocumentBuilder::~DocumentBuilder() {
    releaseDocument(document);
    for (Level& level : levels_) {
        releaseDocument(level.elements);
        for (auto& member : level.members) releaseDocument(member.second);
    }
}

bool DocumentBuilder::key(string_t& name) {
    Level& level = levels_.back();
    level.key = name;
    if (!level.keys.insert(name).second) throw CaseError(place(), "given twice in one object; each key is given once");
    return true;
}

bool DocumentBuilder::add(Json&& value) {
    if (levels_.empty()) {
        document = std::move(value);
        return true;
    }
    Level& level = levels_.back();
    if (level.object)
        level.members.emplace_back(level.key, std::move(value));
    else
        level.elements.get_ref<Json::array_t&>().push_back(std::move(value));
    return true;
}

// The maps of value entries: the case's and a help's "values", and each element of a
// compound's "values" list. Their keys are written as ["key"] in places.
bool DocumentBuilder::opensEntryMap() const {
    if (levels_.empty()) return false;
    const Level& parent = levels_.back();
    if (parent.object) return parent.key == "values";
    return levels_.size() > 1 && levels_[levels_.size() - 2].object && levels_[levels_.size() - 2].key == "values";
}

bool DocumentBuilder::open(bool object) {
    if (levels_.size() >= kMaxNestingDepth)
        throw CaseError(place(),
                        "nested deeper than " + std::to_string(kMaxNestingDepth) + " levels of arrays and objects");
    levels_.emplace_back(object, object && opensEntryMap());
    return true;
}

bool DocumentBuilder::close() {
    Level& level = levels_.back();
    Json value = std::move(level.elements);
    if (level.object) {
        value = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(value.get_ref<Json::object_t&>());
        members.reserve(level.members.size());
        for (auto& member : level.members) members.emplace_back(std::move(member.first), std::move(member.second));
    }
    levels_.pop_back();
    return add(std::move(value));
}

// The place of the value being read.
std::string DocumentBuilder::place() const {
    std::string path;
    for (const Level& level : levels_) {
        if (level.object)
            path = level.casesKeys ? keyPath(path, level.key) : fieldPath(path, level.key);
        else
            path = indexPath(path, level.elements.size());
    }
    return path;
}

bool DocumentBuilder::parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) {
    // 406: a number too large for a double, such as 1e400.
    if (error.id == 406) throw CaseError(place(), "number out of range for a double: " + token);
    // The library's text starts with its own tag, "[json.exception.parse_error.101] ".
    const std::string what = error.what();
    const auto tagEnd = what.find("] ");
    throw CaseError("", "not valid JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
}

}  // namespace

Json parseCaseDocument(const std::string& text) {
    DocumentBuilder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.document);
}

}  // namespace gxhost
