#pragma once

namespace orvane {

/// Throws when the connection's settings are unusable, so that a bad build is refused at start, not at its first frame.
void RegisterNet();

}  // namespace orvane
