#pragma once

#include "engine/core/objects/Ref.h"

namespace engine {

class Shader;

/// The toolkit's own shader for a panel that lies within `clipCount` clip regions, up to `Panel::kMaxClips`.
///
/// Besides "_MainTex" and "_Color" it has "_PanelAlpha" and, for each region from 0, the matrix "_Clip0", which takes a
/// position in the panel to -1..1 across the region, and the vector "_ClipSharpness0", the half size of the region
/// divided by the width of its fade. Any other shader that declares these gets them too.
const Ref<Shader>& WidgetShader(int clipCount);

}  // namespace engine
