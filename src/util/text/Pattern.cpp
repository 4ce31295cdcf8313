/*
 * Compiles regular expressions with PCRE2 and searches texts with them under fixed bounds. The
 * compiled code and its limits are set up once and then shared as constant data, while each search
 * has its own match data and position, so searches do not disturb each other. `Split` and
 * `Replace` collect the matches with `FindAll` first and then cut the text at them. A failed
 * compilation or search ends in a `PatternError`.
 */
#include "util/text/Pattern.h"

#include <array>
#include <cstdint>
#include <new>
#include <optional>

// This has to stand before the include: it makes the plain PCRE2 names mean the functions for
// 8-bit units.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace orvane {
namespace {

/// For each place at which a match is tried.
constexpr std::uint32_t kMaxSteps = 200'000;
// PCRE2 counts this limit in kibibytes: 16 << 10 is 16384 of them, or 16 MiB.
constexpr std::uint32_t kMaxKibibytes = 16 << 10;
constexpr std::size_t kMaxMatches = 1'000'000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may hold a null pointer, so an empty literal stands in for it.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
}

[[noreturn]] void Fail(std::string_view expression, std::string_view problem) {
    throw PatternError(engine::Format("the pattern \"{0}\": {1}", expression, problem));
}

[[noreturn]] void Fail(std::string_view expression, int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    Fail(expression, reinterpret_cast<const char*>(message.data()));
}

/// The text from the start of `text` up to a match in it; `text` moves on to behind the match.
std::string_view TakeUpTo(std::string_view& text, std::string_view match) {
    // `match` has to lie in the same buffer as `text` and not before its start, as the length
    // comes from the distance of the two pointers. For "1" in "a1b" this returns "a" and leaves
    // "b".
    const std::string_view before = text.substr(0, match.data() - text.data());
    text.remove_prefix(before.size() + match.size());
    return before;
}

}  // namespace

// What a search needs and never changes. The expression is kept for the messages of errors that
// come up only while matching.
struct Pattern::Code {
    std::string expression;
    Owned<pcre2_code> compiled;
    Owned<pcre2_match_context> bounds;
};

/// Walks the matches in one text.
class Pattern::Search {
public:
    // Only a reference and a view are kept, so the code and the text must outlive the search. One
    // pair of offsets is enough, because only the whole match is read, never a group.
    Search(const Code& code, std::string_view text)
        : code_(code), text_(text), found_(pcre2_match_data_create(1, nullptr), &pcre2_match_data_free) {
        if (!found_) throw std::bad_alloc();
    }

    std::optional<std::string_view> Next() {
        // A start equal to the size is still tried, since an empty match can stand at the very
        // end. Only a start beyond it ends the walk.
        if (start_ > text_.size()) return std::nullopt;
        int result = Match(0);
        // Machine code has a small stack, which an ordinary long text can fill.
        if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = Match(PCRE2_NO_JIT);
        if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
        // Zero is no error: PCRE2 answers it when the expression has more groups than the match
        // data has room for, and the whole match is set even then.
        if (result < 0) Fail(code_.expression, result);

        const PCRE2_SIZE* ends = pcre2_get_ovector_pointer(found_.get());
        // After an empty match the search moves on by one character, or it would find the same
        // place forever. "x*" in "ab" matches at 0, 1 and 2; the start then becomes 3, which is
        // past the size of 2.
        start_ = ends[0] == ends[1] ? AfterCharacterAt(ends[1]) : ends[1];
        return text_.substr(ends[0], ends[1] - ends[0]);
    }

private:
    int Match(std::uint32_t options) {
        return pcre2_match(code_.compiled.get(), Units(text_), text_.size(), start_, options, found_.get(),
                           code_.bounds.get());
    }

    std::size_t AfterCharacterAt(std::size_t place) const {
        std::string_view rest = text_.substr(place);
        if (rest.empty()) return place + 1;
        // A whole character is skipped rather than a byte, so that the next search does not start
        // inside a UTF-8 sequence.
        engine::TakeCharacter(rest);
        return text_.size() - rest.size();
    }

    const Code& code_;
    std::string_view text_;
    Owned<pcre2_match_data> found_;
    std::size_t start_ = 0;
};

Pattern::Pattern(std::string_view expression) {
    // "\C" is refused because it matches a single byte and could split a character.
    constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;
    int error = 0;
    PCRE2_SIZE place = 0;
    Code code{
        std::string(expression),
        {pcre2_compile(Units(expression), expression.size(), kOptions, &error, &place, nullptr), &pcre2_code_free},
        {pcre2_match_context_create(nullptr), &pcre2_match_context_free}};
    if (!code.compiled) Fail(expression, error);
    if (!code.bounds) throw std::bad_alloc();
    // Where the system allows no machine code to be made, the pattern is interpreted.
    pcre2_jit_compile(code.compiled.get(), PCRE2_JIT_COMPLETE);
    pcre2_set_match_limit(code.bounds.get(), kMaxSteps);
    pcre2_set_heap_limit(code.bounds.get(), kMaxKibibytes);
    code_ = std::make_shared<const Code>(std::move(code));
}

bool Pattern::IsFoundIn(std::string_view text) const {
    return Search(*code_, text).Next().has_value();
}

std::vector<std::string_view> Pattern::FindAll(std::string_view text) const {
    std::vector<std::string_view> matches;
    Search search(*code_, text);
    while (const std::optional<std::string_view> match = search.Next()) {
        // Exactly a million matches are accepted; the next one throws, and none are returned.
        if (matches.size() == kMaxMatches) Fail(code_->expression, "too many matches");
        matches.push_back(*match);
    }
    return matches;
}

std::vector<std::string_view> Pattern::Split(std::string_view text) const {
    std::vector<std::string_view> pieces;
    // The matches are all found before the loop starts to shorten `text`. N matches give N + 1
    // pieces, some of them perhaps empty.
    for (const std::string_view match : FindAll(text)) pieces.push_back(TakeUpTo(text, match));
    pieces.push_back(text);
    return pieces;
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(std::string_view)>& replacement) const {
    std::string replaced;
    // What `replacement` answers is not searched again, as the matches were found in the text
    // before.
    for (const std::string_view match : FindAll(text)) replaced.append(TakeUpTo(text, match)) += replacement(match);
    return replaced += text;
}

}  // namespace orvane
