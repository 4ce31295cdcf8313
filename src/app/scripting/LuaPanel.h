#pragma once

#include "app/scripting/LuaBehaviour.h"

namespace orvane {

/// Tells the scripts of a panel's life, through the functions "Start", "OnEnable", "OnDisable", "OnDestroy" and
/// "OnRecycle". They get no arguments.
class LuaPanel : public LuaBehaviour {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("canPool", &LuaPanel::canPool);
    }

    /// Called by whoever hands the panel back to the pool.
    void OnRecycle() const { _CallDelegate("OnRecycle"); }

    /// Whether the panel may be kept for its next use when it is recycled.
    bool canPool = false;

private:
    void OnFirstFrame() override { _CallDelegate("Start"); }
    void OnEnable() override { _CallDelegate("OnEnable"); }
    void OnDisable() override { _CallDelegate("OnDisable"); }
    void OnDestroy() override {
        _CallDelegate("OnDestroy");
        LuaBehaviour::OnDestroy();
    }
};

}  // namespace orvane
