/*
 * Keeps a bounded queue of paragraphs and writes into a label the run that ends scrolledBack_
 * paragraphs before the newest. Adding, clearing and scrolling by a whole paragraph all go through
 * SetScrolledBack, which clamps the offset and rebuilds the text. What fits is found by trial:
 * CountFitting puts growing texts into the label itself, so the label's text is scratch until the
 * final SetText.
 */
#include "engine/widgets/controls/TextList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/widgets/input/InputCamera.h"

namespace engine {

void TextList::Add(std::string paragraph) {
    paragraphs_.push_back(std::move(paragraph));
    while (Count() > std::max(history, 1)) paragraphs_.pop_front();
    // One more paragraph now lies below the view, so an offset of 3 becomes 4, while 0 keeps
    // following the newest.
    SetScrolledBack(scrolledBack_ > 0 ? scrolledBack_ + 1 : 0);
}

void TextList::Clear() {
    paragraphs_.clear();
    SetScrolledBack(0);
}

void TextList::SetScrolledBack(int count) {
    scrolledBack_ = 0;
    Label* shown = ShownLabel();
    if (!shown) return;
    shown->SetOverflow(Overflow::Truncate);
    // With 10 paragraphs of which the oldest 4 fit together, the offset ends at 6.
    if (count > 0) scrolledBack_ = std::min(count, Count() - CountFitting(*shown, 0, 1));

    const int end = Count() - scrolledBack_;
    std::string text;
    for (int index = end - CountFitting(*shown, end - 1, -1); index < end; ++index) {
        text += paragraphs_[index];
        if (index + 1 < end) text += '\n';
    }
    shown->SetText(std::move(text));
}

void TextList::OnDrag(Vector2 pixels) {
    const Label* shown = ShownLabel();
    const Pointer* pointer = InputCamera::CurrentPointer();
    if (!shown || !pointer) return;
    ScrollBy(-pointer->TravelOn(shown->Owner(), pointer->position - pixels).y / static_cast<float>(shown->FontSize()));
}

Label* TextList::ShownLabel() const {
    return label ? label.Get() : Owner().GetInChildren<Label>();
}

void TextList::ScrollBy(float paragraphs) {
    float whole = 0;
    // The fraction waits for the next call: two scrolls of 0.6 move one paragraph and leave 0.2.
    partScrolled_ = std::modf(partScrolled_ + paragraphs, &whole);
    if (whole != 0) SetScrolledBack(SaturateToInt(static_cast<double>(whole) + scrolledBack_));
}

int TextList::CountFitting(Label& shown, int first, int step) const {
    std::string text;
    int count = 0;
    for (int index = first; index >= 0 && index < Count(); index += step, ++count) {
        if (count > 0) text += '\n';
        text += paragraphs_[index];
        shown.SetText(text);
        if (count > 0 && !shown.Fits()) break;
    }
    return count;
}

}  // namespace engine
