/*
 * Turns one line of text into calls on a Driver and answers with one line of JSON. execute hands
 * the trimmed line to dispatch, which looks up the first word in a table and passes the rest on as
 * Arguments, in a Call that also carries the driver and the reply. Handlers add their results to
 * that shared reply. Arguments that do not fit throw Misuse, which dispatch turns into a usage
 * message, and execute turns standard exceptions into a failed reply.
 */
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace pinvale::drive {
namespace {

using Json = nlohmann::ordered_json;

/// Thrown for arguments that do not fit the command.
struct Misuse {};

/// What follows a command's name.
class Arguments {
public:
    // Keeps a view into the command line, so the line has to outlive the Arguments and each copy
    // of it.
    explicit Arguments(std::string_view text) : text_(trimmedView(text)) {}

    bool empty() const { return text_.empty(); }

    /// All of it, without the double quotes around it, if any.
    std::string text() const {
        if (empty()) throw Misuse();
        const bool quoted = text_.size() >= 2 && text_.starts_with('"') && text_.ends_with('"');
        return std::string(quoted ? text_.substr(1, text_.size() - 2) : text_);
    }

    /// Takes off the last word if it is a number and not the only word.
    std::optional<double> takeLastNumber() {
        // A single word has no space before it and stays text even when it is a number: "until 42"
        // looks for 42.
        const std::size_t space = text_.rfind(' ');
        const auto number = space == text_.npos ? std::nullopt : parseDouble(text_.substr(space));
        if (number) text_ = trimmedView(text_.substr(0, space));
        return number;
    }

    /// Empty unless every word is a number.
    std::vector<double> numbers() const {
        constexpr double largest = 1e10;
        std::vector<double> numbers;
        for (const std::string& word : split(text_, ' ', EmptyPieces::Drop)) {
            const auto number = parseDouble(word);
            // One bad word empties the whole list, so callers can tell misfits by the size alone.
            if (!number || std::abs(*number) > largest) return {};
            numbers.push_back(*number);
        }
        return numbers;
    }

    Vec2 point() const {
        const std::vector<double> all = numbers();
        if (all.size() != 2) throw Misuse();
        return {all[0], all[1]};
    }

    /// None when there are no words.
    std::optional<Vec2> optionalPoint() const {
        if (empty()) return std::nullopt;
        return point();
    }

    double amount(double most = std::numeric_limits<double>::max()) const {
        const std::vector<double> all = numbers();
        if (all.size() != 1 || all[0] < 0 || all[0] > most) throw Misuse();
        return all[0];
    }

private:
    std::string_view text_;
};

// Passed by value: takeLastNumber changes the handler's own copy of the arguments, while driver
// and reply refer to the caller's.
struct Call {
    Driver& driver;
    Arguments arguments;
    Json& reply;
};

void until(Call call) {
    // The number has to come off before text() is read, which returns whatever is left.
    const double patience = call.arguments.takeLastNumber().value_or(Driver::defaultPatience);
    call.driver.until(call.arguments.text(), patience);
}

void listControls(Call call) {
    // Set before the loop, so that a screen without controls still gives an empty list in the
    // reply.
    Json& list = call.reply["controls"] = Json::array();
    for (const auto& [name, label, position] : call.driver.controls()) {
        list.push_back(
            {{"name", name}, {"label", label}, {"x", roundToInt(position.x)}, {"y", roundToInt(position.y)}});
    }
}

void tap(Call call) {
    // Exactly two numbers are a position; anything else, such as "Level 2", is a name.
    if (call.arguments.numbers().size() == 2) return call.driver.tap(call.arguments.point());
    call.driver.tap(call.arguments.text());
}

void drag(Call call) {
    const std::vector<double> n = call.arguments.numbers();
    if (n.size() == 4) return call.driver.drag({n[0], n[1]}, {n[2], n[3]});
    if (n.size() != 5) throw Misuse();
    call.driver.drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
}

void pressKey(Call call) {
    static const std::map<std::string, Key, std::less<>> keys{
        {"enter", Key::Enter},   {"return", Key::Enter},     {"escape", Key::Escape}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},        {"right", Key::Right},   {"home", Key::Home},
        {"end", Key::End},       {"ctrl+a", Key::SelectAll}, {"ctrl+c", Key::Copy},   {"ctrl+x", Key::Cut},
        {"ctrl+v", Key::Paste},
    };
    const std::string name = toLower(call.arguments.text());
    // "shift+left" is looked up as left and passed on with shift set.
    const auto key = keys.find(replaceAll(name, "shift+", ""));
    if (key == keys.end()) throw Misuse();
    call.driver.pressKey(key->second, name.starts_with("shift+"));
}

void clipboard(Call call) {
    if (!call.arguments.empty()) setClipboardText(call.arguments.text());
    call.reply["text"] = clipboardText();
}

// The usage text is also the lookup key: its first word is the name, and a usage of one word means
// that the command takes no arguments.
struct Command {
    std::string_view usage;
    void (*run)(Call);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    bool takesArguments() const { return name() != usage; }
};

constexpr Command commands[] = {
    {"wait SECONDS", [](Call call) { call.driver.wait(call.arguments.amount()); }},
    {"until TEXT [SECONDS]", until},
    {"controls", listControls},
    {"texts", [](Call call) { call.reply["texts"] = call.driver.texts(); }},
    {"tap NAME, or tap X Y", tap},
    {"drag X0 Y0 X1 Y1 [SECONDS]", drag},
    {"down X Y", [](Call call) { call.driver.press(call.arguments.point()); }},
    {"move X Y", [](Call call) { call.driver.moveTo(call.arguments.point()); }},
    {"up [X Y]", [](Call call) { call.driver.release(call.arguments.optionalPoint()); }},
    {"type TEXT", [](Call call) { call.driver.type(call.arguments.text()); }},
    {"key [shift+]enter|escape|backspace|delete|left|right|home|end|ctrl+a|ctrl+c|ctrl+x|ctrl+v", pressKey},
    {"clipboard [TEXT]", clipboard},
    {"solve", [](Call call) { call.driver.solve(); }},
    {"clock SECONDS", [](Call call) { call.driver.advanceClock(call.arguments.amount()); }},
    {"focus", [](Call call) { call.driver.returnToForeground(); }},
    {"fail SHARE (0 to 1)", [](Call call) { call.driver.failServiceCalls(call.arguments.amount(1)); }},
    {"shot FILE.png", [](Call call) { call.driver.shot(call.arguments.text()); }},
    {"monkey COUNT",
     [](Call call) { call.reply["reached"] = call.driver.monkey(roundToInt(call.arguments.amount())); }},
};

void dispatch(Driver& driver, std::string_view line, Json& reply) {
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error(fmt::format("there is no command {:?}", name));
    try {
        const Arguments arguments(line.substr(name.size()));
        // Without this, "solve now" would run as solve.
        if (!arguments.empty() && !command->takesArguments()) throw Misuse();
        command->run({driver, arguments, reply});
    } catch (Misuse) {
        // Misuse is no std::exception and would pass through the catch in execute.
        throw std::runtime_error(fmt::format("usage: {}", command->usage));
    }
}

} // namespace

Reply execute(Driver& driver, std::string_view line) {
    Json reply{{"ok", true}};
    try {
        const int caughtBefore = caughtExceptionCount();
        dispatch(driver, trimmedView(line), reply);
        // Exceptions that the engine catches itself do not arrive here, so only the count tells of
        // them.
        if (caughtExceptionCount() != caughtBefore) throw std::runtime_error("the engine caught an exception");
    } catch (const std::exception& error) {
        // What the handler has already written stays in the reply beside the error.
        reply["ok"] = false;
        reply["error"] = error.what();
    }
    // Texts may hold invalid UTF-8; the replace handler puts a substitute character there, where
    // the default one would throw outside the try above.
    return {reply["ok"], reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace pinvale::drive
