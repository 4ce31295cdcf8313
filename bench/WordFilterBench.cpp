/*
 * Measures the masking of 10,000 words in a short text, against a search for one word after
 * another. Both must give the same text in the end, and one that differs from the input.
 */
#include <random>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "engine/core/values/Text.h"
#include "util/Util.h"

namespace orvane::bench {
namespace {

std::string ChineseText(std::mt19937& random, int characters) {
    std::string text;
    while (characters-- > 0) engine::AppendCharacter(text, 0x4E00 + random() % 3000);
    return text;
}

std::string MaskByHand(std::string text, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        for (std::size_t place = text.find(word); place != std::string::npos; place = text.find(word, place)) {
            const std::size_t stars = engine::CountCharacters(word);
            text.replace(place, word.size(), stars, '*');
            // Goes on behind the stars. A word of two characters shrinks from six bytes to two.
            place += stars;
        }
    }
    return text;
}

double MeasureWordFilter() {
    std::mt19937 random(1);
    std::vector<std::string> words;
    std::string list;
    // Words of two to four characters, one to a line.
    for (int count = 0; count < 10'000; ++count) list += words.emplace_back(ChineseText(random, 2 + count % 3)) + '\n';
    Util::InitSensitiveString(list);
    // Two words are planted, so there is something to mask. Both have two characters, which makes
    // 100 in all.
    const std::string text = ChineseText(random, 60) + words[3] + words[9000] + ChineseText(random, 36);

    std::string ours;
    std::string baseline;
    const double ratio = RatioInTurns([&] { ours = Util::ReplaceSensitiveString(text); },
                                      [&] { baseline = MaskByHand(text, words); }, 201);
    Require(ours == baseline && ours != text, "both mask the same words");
    return ratio;
}

const Benchmark kWordFilter("word-filter", 1.2, &MeasureWordFilter);

}  // namespace
}  // namespace orvane::bench
