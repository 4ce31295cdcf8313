#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The fields of a form post, in the order added, encoded as "application/x-www-form-urlencoded".
class Form {
public:
    Form& Add(std::string_view name, std::string_view value);

    const std::string& Encoded() const { return encoded_; }

private:
    std::string encoded_;
};

}  // namespace engine
