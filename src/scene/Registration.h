#pragma once

namespace orvane {

void RegisterScene();

}  // namespace orvane
