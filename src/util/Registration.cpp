#include "util/Registration.h"

#include "util/holders/HBehaviour.h"
#include "util/holders/HReference.h"
#include "util/text/HLocalize.h"

namespace orvane {

void RegisterUtil() {
    engine::ComponentType::Register<HBehaviour, HLocalize, HReference>();
}

}  // namespace orvane
