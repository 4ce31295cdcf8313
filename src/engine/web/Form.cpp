#include "engine/web/Form.h"

#include "engine/web/Curl.h"

namespace engine {

Form& Form::Add(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    encoded_ += curl::Escape(name) + '=' + curl::Escape(value);
    return *this;
}

}  // namespace engine
