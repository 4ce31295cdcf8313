#include "client/Registration.h"

namespace orvane {

void RegisterEverything() {}

}  // namespace orvane
