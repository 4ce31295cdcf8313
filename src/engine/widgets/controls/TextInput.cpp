/*
 * Edits a line held as whole characters, so that the caret and the limit count characters and not
 * bytes. Typed text, keys and `SetValue` change the line and then pass through `Settle`, which
 * redraws the label and reports a changed value. The caret is an index from 0 to the length, and
 * is drawn into the label's text without being part of the value.
 */
#include "engine/widgets/controls/TextInput.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/values/Text.h"
#include "engine/widgets/input/InputCamera.h"

namespace engine {

namespace {

constexpr char32_t kCaret = U'|';

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

}  // namespace

std::string TextInput::Value() const {
    return Encode(characters_);
}

void TextInput::SetValue(const std::string& text) {
    const std::u32string before = std::exchange(characters_, {});
    caret_ = 0;
    Insert(text);
    Settle(before);
}

void TextInput::SetDefaultText(std::string text) {
    defaultText_ = std::move(text);
    if (IsCreated()) Show();
}

Label* TextInput::ShownLabel() const {
    return label ? label.Get() : Owner().GetInChildren<Label>();
}

void TextInput::OnDisable() {
    if (std::exchange(selected_, false)) InputCamera::SetSelected(nullptr);
}

void TextInput::ClearListeners() {
    changed.Clear();
    submitted.Clear();
}

void TextInput::OnSelect(bool selected) {
    selected_ = selected;
    // Goes to the end on selecting and on deselecting alike.
    caret_ = characters_.size();
    Show();
}

void TextInput::OnKey(Key key) {
    // Keys arrive before `OnFrame`, and Return must submit what was typed in the same frame.
    TakeTyped();
    const std::u32string before = characters_;
    // The caret steps back first: at 3 it becomes 2, and the character at index 2 is erased.
    if (key == Key::Backspace && caret_ > 0) characters_.erase(--caret_, 1);
    // At the end of the line this erases nothing, as `erase` accepts a position equal to the
    // length.
    if (key == Key::Delete) characters_.erase(caret_, 1);
    if (key == Key::Left && caret_ > 0) --caret_;
    if (key == Key::Right && caret_ < characters_.size()) ++caret_;
    if (key == Key::Home) caret_ = 0;
    if (key == Key::End) caret_ = characters_.size();
    Settle(before);
}

void TextInput::TakeTyped() {
    // Both `OnKey` and `OnFrame` come here, so the frame number keeps the same text from being
    // inserted twice. It is tested last, so a frame is marked only when there is text to take.
    if (!selected_ || Input::TypedText().empty() || std::exchange(typedFrame_, Clock::Frame()) == Clock::Frame())
        return;
    const std::u32string before = characters_;
    Insert(Input::TypedText());
    Settle(before);
}

void TextInput::Insert(std::string_view text) {
    while (!text.empty() && (characterLimit <= 0 || std::cmp_less(characters_.size(), characterLimit))) {
        const char32_t character = TakeCharacter(text);
        // A control character is consumed but not inserted, so it does not count towards the
        // limit.
        if (character >= U' ') characters_.insert(caret_++, 1, character);
    }
}

void TextInput::Settle(const std::u32string& before) {
    if (!IsCreated() || !IsAlive()) return;
    Show();
    // Moving the caret redraws the line but reports nothing.
    if (characters_ != before) changed.Emit(Value());
}

void TextInput::Show() const {
    Label* shown = ShownLabel();
    if (!shown) return;
    std::u32string line = secret ? std::u32string(characters_.size(), U'*') : characters_;
    if (selected_) line.insert(caret_, 1, kCaret);
    // The caret alone makes the line non-empty, so an empty one means no value and no selection.
    // Only then is markup read, for the default text.
    shown->SetMarkup(line.empty());
    shown->SetText(line.empty() ? defaultText_ : Encode(line));
}

}  // namespace engine
