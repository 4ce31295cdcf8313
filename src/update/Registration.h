#pragma once

namespace orvane {

void RegisterUpdate();

}  // namespace orvane
