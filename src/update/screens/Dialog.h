#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// The one open instance of a dialog's template. Its parts are named by their paths below "trsContent"; a missing one
/// throws `engine::ContentError`. Main thread only.
class Dialog {
public:
    /// The template's name in the group "MAIN".
    explicit Dialog(std::string name) : name_(std::move(name)) {}

    /// Shows a new instance on the top layer, in place of the open one. Five clicks on its title open the log panel.
    void Open(const std::string& title, int depth);
    void SetText(std::string_view label, const std::string& text) const;
    /// The button closes the dialog, and then calls `action` unless that is empty.
    void OnClick(std::string_view button, std::function<void()> action);
    void Close();

private:
    template <class T>
    T& Part(std::string_view path) const;

    std::string name_;
    engine::Ref<engine::SceneObject> object_;
};

}  // namespace orvane
