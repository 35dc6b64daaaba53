#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace engine {

/// Made-up words in random order, which compress about as well as real content does.
inline std::string Prose(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> words(500);
    for (std::string& word : words) {
        for (auto letters = 3 + random() % 12; letters > 0; --letters)
            word += static_cast<char>('a' + random() % 26);
    }
    std::string text;
    while (text.size() < size) text += words[random() % words.size()] + ' ';
    text.resize(size);
    return text;
}

}  // namespace engine
