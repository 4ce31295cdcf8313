#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

/// The texts of the interface by key, in the chosen language. Main thread only.
///
/// A language's table is the text asset named after it in the folder of the setting `localizationFolder`. Each line
/// is `key = text`, in which `\n` stands for a line break; a line that begins with `//` is a comment.
class Localization {
public:
    static const std::string& Language();
    /// The table is read when a text is first asked for. Labels with a `textKey` follow.
    static void SetLanguage(std::string language);
    static Signal<>& LanguageChanged();

    /// A key that the table lacks answers itself, and writes a warning.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
};

}  // namespace engine
