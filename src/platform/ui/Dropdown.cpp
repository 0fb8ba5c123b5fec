/*
 * Opens a menu by cloning a hidden template into an overlay on the canvas's object, and closes it
 * by destroying that overlay. Picking an entry goes through `setValue`, and `arrange` copies the
 * chosen option into the label.
 */
#include "platform/ui/Dropdown.h"

#include "platform/render/Camera.h"

namespace pinvale {
namespace {

constexpr float menuGap = 8;

} // namespace

void Dropdown::setValue(int index) {
    const int before = value_;
    setValueSilently(index);
    if (value_ != before) onChange.emit(value_);
}

void Dropdown::setValueSilently(int index) {
    value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::arrange() {
    if (label && value_ < std::ssize(options)) label->text = options[value_];
    Button::arrange();
}

void Dropdown::handleClick() {
    open();
    Button::handleClick();
}

void Dropdown::open() {
    close();
    const Ref<Object> root = canvas()->object();
    // The callbacks belong to the overlay's buttons, so they test their reference in case the
    // dropdown has gone.
    const auto whileAlive = [self = Ref(this)](auto action) {
        return [self, action] {
            if (self) action(*self);
        };
    };

    // The overlay reaches past the screen on every side, so that a press anywhere else closes the menu.
    overlay_ = root->addChild(objectName() + "Menu");
    overlay_->setPosition(Vec2(object()->position()));
    // Dividing by the root's scale cancels what the overlay inherits: for a dropdown at 3 under a
    // root at 2, 1.5 gives 3 again.
    overlay_->setLocalScale(Vec2(object()->worldScale()) / Vec2(root->worldScale()));
    overlay_->add<Button>(4.0f * screenSize)->onClick.add(whileAlive([](Dropdown& self) { self.close(); }));

    const Ref<Object> list = menu->object()->clone(overlay_);
    list->show();
    int index = 0;
    for (const Ref<Button>& entry : list->allBelow<Button>()) {
        if (index == value_ && entry->label) entry->label->color = chosenColor;
        entry->onClick.add(whileAlive([chosen = index++](Dropdown& self) {
            // Closing first means that `onChange` handlers run after the menu has been dismissed.
            self.close();
            self.setValue(chosen);
        }));
    }

    const Ref<Element> panel = list->get<Element>();
    panel->size.x = size.x;
    panel->layOut();
    const float below = -(size.y + panel->size.y) / 2 - menuGap;
    const float lowest = toLocal({0, menuGap}).y + panel->size.y / 2;
    // With a button 40 high and a panel 200 high, `below` is -128. If the screen's bottom margin
    // lies at -100, `lowest` is 0, and the menu moves up over the button.
    list->setLocalPosition(Vec2(0, std::max(below, lowest)));
}

void Dropdown::close() {
    if (overlay_) overlay_->destroy();
}

} // namespace pinvale
