#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// An expression that does not compile, or a search that has reached its bound.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A regular expression over UTF-8, in which "\w", "\d" and "\s" know all of Unicode. A bad byte in a text matches
/// nothing, and the text around it is still searched. The steps, the memory and the number of matches of a search are
/// bounded. Any thread.
class Pattern {
public:
    explicit Pattern(std::string_view expression);

    bool IsFoundIn(std::string_view text) const;
    /// From the left. They point into `text`.
    std::vector<std::string_view> FindAll(std::string_view text) const;
    /// The pieces before, between and after the matches.
    std::vector<std::string_view> Split(std::string_view text) const;
    /// Puts in place of each match what `replacement` answers for it.
    std::string Replace(std::string_view text, const std::function<std::string(std::string_view)>& replacement) const;

private:
    class Search;
    struct Code;

    std::shared_ptr<const Code> code_;
};

}  // namespace orvane
