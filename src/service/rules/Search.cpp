/*
 * Turns a search request into one SELECT on items and reads a page from it. The filter's tree, the
 * title, the place in the order and the rules on who may see an item are joined with AND, with
 * values bound as parameters rather than written into the text. Paging goes by place and not by
 * offset: the token holds the last row's sort values, and the next search with the same order
 * starts after them.
 */
#include "service/rules/Search.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Base64.h"
#include "platform/core/Numbers.h"
#include "service/rules/Filter.h"
#include "service/rules/Items.h"
#include "service/rules/PlayerData.h"
#include "service/wire/Codec.h"

namespace pinvale::service::catalog {
namespace {

using filter::Node;
using filter::SortKey;
using filter::Value;
using Order = std::vector<SortKey>;

constexpr int defaultCount = 10;
constexpr int maxCount = 200;
constexpr const char* badToken = "Bad search: the continuation token does not belong to it";

/// A statement under construction. Bound values must outlive it.
struct Sql {
    std::string text;
    std::vector<Parameter> parameters;

    void add(std::string_view piece, std::initializer_list<Parameter> bound = {}) {
        text += piece;
        // Text and values are added together, so that each question mark meets its own value by
        // order.
        parameters.insert(parameters.end(), bound);
    }

    void compare(std::string_view column, std::string_view sqlOperator, const Value& value) {
        add(fmt::format("{} {} ?", column, sqlOperator), {std::visit([](auto& v) { return Parameter(v); }, value)});
    }
};

void addCondition(Sql& sql, const Node& node) {
    if (node.kind == Node::Kind::Comparison) return sql.compare(node.field.column, node.sqlOperator, node.value);
    // An empty group still has to give an expression, as the pieces after it begin with AND.
    if (node.children.empty()) return sql.add("TRUE");
    for (const Node& child : node.children) {
        // The brackets keep an OR group apart from the AND pieces that follow.
        sql.add(&child == &node.children.front() ? "(" : node.kind == Node::Kind::All ? " AND " : " OR ");
        addCondition(sql, child);
    }
    sql.add(")");
}

/// Rows that come after `place`. The first bound is redundant, but lets an index seek to the place.
void addAfter(Sql& sql, const Order& order, const std::vector<Value>& place) {
    sql.add(" AND ");
    sql.compare(order[0].field.column, order[0].descending ? "<=" : ">=", place[0]);
    // For ratings and then serial, both descending, the loop and the closing brackets write
    // (ratings < ? OR ratings = ? AND (serial < ?)): a lower rating, or the same one with a lower
    // serial.
    for (std::size_t i = 0; i < order.size(); ++i) {
        sql.add(" AND (");
        sql.compare(order[i].field.column, order[i].descending ? "<" : ">", place[i]);
        if (i + 1 == order.size()) break;
        sql.add(" OR ");
        sql.compare(order[i].field.column, "=", place[i]);
    }
    sql.add(std::string(order.size(), ')'));
}

/// Whether every match has one given value in `column`.
bool pins(const Node& node, std::string_view column) {
    if (node.kind == Node::Kind::Comparison) return node.field.column == column && node.sqlOperator == "=";
    // Under OR a match may come from another branch, so only AND groups are searched, where one
    // pinned child is enough.
    return node.kind == Node::Kind::All &&
           std::ranges::any_of(node.children, [&](const Node& child) { return pins(child, column); });
}

/// Left to itself the planner takes every feed's date bound for selective, and sorts the whole catalog.
std::string_view indexFor(const Node& condition, const Order& order, bool hasTitle) {
    // SQLite refuses a statement whose INDEXED BY index it cannot use, so a name may be given only
    // where the condition or the order fits that index.
    const std::string_view first = order.front().field.column;
    if (pins(condition, "levelCode")) return "INDEXED BY items_by_code";
    if (pins(condition, "creatorAccountID")) {
        return first == "ratings" ? "INDEXED BY items_by_creator_ratings" : "INDEXED BY items_by_creator";
    }
    if (hasTitle && first == "ratings") return "INDEXED BY items_by_ratings";
    if (hasTitle && first == "created") return "INDEXED BY items_by_date";
    return "";
}

Order totalOrder(std::string_view orderBy) {
    Order order = filter::parseOrder(orderBy);
    // Rows with equal keys need a fixed order, or a page break among them could skip or repeat
    // some. When no order is given, serial ascending is what remains.
    order.push_back({{"serial"}, !order.empty() && order.back().descending});
    return order;
}

std::string tokenAt(const Rows& row, const Order& order) {
    std::vector<std::string> place;
    // The sort columns stand behind the item's own in the SELECT, in the sequence of the order.
    int column = items::columnCount;
    for (const SortKey& key : order) {
        // A number has to read back to the same value, as addAfter compares with =.
        place.push_back(key.field.type == filter::Type::Text ? row.text(column) : formatShortest(row.number(column)));
        ++column;
    }
    return toBase64(wire::encode(place));
}

std::vector<Value> placeOf(const std::string& token, const Order& order) {
    if (token.empty()) return {};
    const auto json = fromBase64(token);
    if (!json) throw Refusal(ErrorCode::Invalid, badToken);
    const auto texts = wire::decode<std::vector<std::string>>(*json);
    require(texts.size() == order.size(), ErrorCode::Invalid, badToken);

    std::vector<Value> place(texts.begin(), texts.end());
    // All values start as texts; those of numeric columns are replaced, so that they are compared
    // as numbers.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].field.type == filter::Type::Text) continue;
        const auto number = parseDouble(texts[i]);
        require(number.has_value(), ErrorCode::Invalid, badToken);
        place[i] = *number;
    }
    return place;
}

} // namespace

online::SearchPage search(Context& context, const online::SearchRequest& request) {
    using online::ModerationStatus;
    const int count = request.count.value_or(defaultCount);
    require(count >= 1, ErrorCode::Invalid, "Bad search: the count must be at least 1");
    require(count <= maxCount, ErrorCode::Invalid, "Bad search: the count exceeded the maximum of 200");
    const Node condition = filter::parse(request.filter);
    const Order order = totalOrder(request.orderBy);
    const std::vector<Value> place = placeOf(request.continuationToken, order);

    Sql sql{fmt::format("SELECT {}", items::columns)};
    for (const SortKey& key : order) sql.add(fmt::format(", {}", key.field.column));
    sql.add(fmt::format(" FROM items {} WHERE ", indexFor(condition, order, !request.text.empty())));
    addCondition(sql, condition);
    if (!request.text.empty()) sql.add(" AND title = ?", {request.text});
    if (!place.empty()) addAfter(sql, order, place);
    // Rejected and unlisted items are shown to nobody, awaiting ones to their creator and to
    // curators.
    sql.add(" AND listed AND moderation <> ? AND (moderation <> ? OR creator = ? OR ?) ORDER BY",
            {static_cast<int>(ModerationStatus::Rejected), static_cast<int>(ModerationStatus::Awaiting),
             context.caller.entityId, playerData::callerIsCurator(context)});
    for (const SortKey& key : order) {
        sql.add(
            fmt::format("{} {} {}", &key == &order[0] ? "" : ",", key.field.column, key.descending ? "DESC" : "ASC"));
    }
    sql.add(" LIMIT ?", {count + 1});

    online::SearchPage page;
    std::string token;
    auto row = context.store.queryComposed(sql.text, sql.parameters);
    for (; row && token.empty(); row.next()) {
        page.items.push_back(items::fromRow(row));
        // Taken while the row is still on the last item, before the loop moves on to the extra
        // one.
        if (std::ssize(page.items) == count) token = tokenAt(row, order);
    }
    // With exactly 10 matches for a count of 10 there is no eleventh row, so the token is dropped
    // and the page counts as the last.
    if (row) page.continuationToken = token;
    return page;
}

} // namespace pinvale::service::catalog
