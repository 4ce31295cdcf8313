#pragma once

#include <deque>
#include <string>

#include "engine/core/objects/Component.h"
#include "engine/widgets/input/WidgetEvent.h"
#include "engine/widgets/text/Label.h"

namespace engine {

/// A chat window: shows the latest of its paragraphs that fit a label, and with a box collider lets the player drag or
/// wheel back to older ones. Main thread only.
class TextList : public Component, public InputHandler {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("label", &TextList::label);
        field("history", &TextList::history);
    }

    /// A list that is scrolled back goes on showing the same paragraphs.
    void Add(std::string paragraph);
    void Clear();
    int Count() const { return static_cast<int>(paragraphs_.size()); }

    /// How many of the latest paragraphs lie below the view.
    int ScrolledBack() const { return scrolledBack_; }
    /// Goes no further than to bring the oldest paragraph into view.
    void SetScrolledBack(int count);

    /// By default the first one on or below the object.
    Ref<Label> label;
    /// How many paragraphs are kept.
    int history = 100;

private:
    void OnScroll(float notches) override { ScrollBy(notches); }
    void OnDrag(Vector2 pixels) override;

    Label* ShownLabel() const;
    void ScrollBy(float paragraphs);
    /// How many paragraphs fit the label, taken from `first` on in the direction of `step`; at least one.
    int CountFitting(Label& shown, int first, int step) const;

    std::deque<std::string> paragraphs_;
    int scrolledBack_ = 0;
    float partScrolled_ = 0;
};

}  // namespace engine
