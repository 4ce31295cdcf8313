/*
 * Passes drags, centring and clicks on to script callbacks or the sound manager. Drag callbacks
 * run guarded, before the base class does its part.
 */
#include "ui/components/InputReporters.h"

#include "assets/sound/SoundManager.h"

namespace orvane {

using namespace engine;

void UIDragDropListener::OnCopiedFrom(DragItem& original) {
    // The reference cast throws if the original is of another class.
    const auto& source = dynamic_cast<const UIDragDropListener&>(original);
    onDragStart = source.onDragStart;
    onDragDrop = source.onDragDrop;
}

void UIDragDropListener::OnLift() {
    // Calls a copy, which stays intact if the callback replaces the member.
    if (const auto report = onDragStart) Guard([&] { report(&Owner()); });
    DragItem::OnLift();
}

void UIDragDropListener::OnPutDown(SceneObject* surface) {
    if (const auto report = onDragDrop) Guard([&] { report(surface); });
    DragItem::OnPutDown(surface);
}

void MyUICenterOnChild::OnFirstFrame() {
    CenterOnChild::OnFirstFrame();
    // Reads the member at each call, so a handler set later works too.
    onFinished = [this] { Report(onFinishedHandler); };
}

void MyUICenterOnChild::Report(const OnFinishedCallback& handler) const {
    const Ref<SceneObject> child = Centered();
    if (const OnFinishedCallback report = child ? handler : nullptr) report(std::string(child->Name()));
}

void UIOnclickSound::OnClick() {
    SoundManager::instance()->PlayAudio(soundName);
}

}  // namespace orvane
