#include "service/wire/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/core/Base64.h"
#include "service/Refusal.h"

namespace pinvale::service::wire {

using Json = nlohmann::json;

std::string Writer::print(const std::function<void(Writer)>& fill) {
    Json root;
    fill(Writer(root));
    try {
        return root.dump();
    } catch (const Json::type_error&) {
        throw Refusal(ErrorCode::Invalid, "A text is not valid UTF-8");
    }
}

void Writer::text(std::string_view value) {
    *node_ = value;
}

void Writer::bytes(std::string_view value) {
    *node_ = toBase64(value);
}

void Writer::integer(std::int64_t value) {
    *node_ = value;
}

void Writer::number(double value) {
    require(std::isfinite(value), ErrorCode::Invalid, "A number is not finite");
    *node_ = value;
}

void Writer::flag(bool value) {
    *node_ = value;
}

void Writer::makeObject() {
    *node_ = Json::value_t::object;
}

void Writer::makeList() {
    *node_ = Json::value_t::array;
}

Writer Writer::member(std::string_view name) {
    return Writer((*node_)[std::string(name)]);
}

Writer Writer::append() {
    return Writer(node_->emplace_back());
}

void Reader::parse(std::string_view json, const std::function<void(Reader)>& read) {
    const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    require(!root.is_discarded(), ErrorCode::Invalid, "The text is not valid JSON");
    read(Reader(root, "The document"));
}

bool Reader::absent() const {
    return node_->is_null();
}

std::string Reader::text() const {
    expect(node_->is_string(), "a text");
    return node_->get_ref<const std::string&>();
}

std::string Reader::bytes() const {
    auto decoded = fromBase64(text());
    expect(static_cast<bool>(decoded), "Base64");
    return std::move(*decoded);
}

std::int64_t Reader::integer(std::int64_t lowest, std::int64_t highest) const {
    expect(node_->is_number_integer(), "a whole number");
    const auto value = node_->get<std::int64_t>();
    const bool wrapped = node_->is_number_unsigned() && value < 0;
    expect(!wrapped && lowest <= value && value <= highest, "within its range");
    return value;
}

double Reader::number() const {
    expect(node_->is_number(), "a number");
    return node_->get<double>();
}

bool Reader::flag() const {
    expect(node_->is_boolean(), "true or false");
    return node_->get<bool>();
}

Reader Reader::member(std::string_view name) const {
    static const Json missing;
    expect(node_->is_object(), "an object");
    const auto found = node_->find(name);
    return {found == node_->end() ? missing : *found, name};
}

std::vector<std::pair<std::string, Reader>> Reader::members() const {
    expect(node_->is_object(), "an object");
    std::vector<std::pair<std::string, Reader>> members;
    for (const auto& [key, value] : node_->get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Reader(value, "An entry"));
    }
    return members;
}

std::vector<Reader> Reader::elements() const {
    expect(node_->is_array(), "a list");
    std::vector<Reader> elements;
    for (const Json& element : *node_) elements.push_back({element, "An element"});
    return elements;
}

void Reader::expect(bool matches, std::string_view kind) const {
    if (!matches) throw Refusal(ErrorCode::Invalid, fmt::format("{} must be {}", name_, kind));
}

} // namespace pinvale::service::wire
