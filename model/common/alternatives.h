// SPDX-License-Identifier: MIT
// "2002 or 2010", "characteristic, design or mean": the words of a table
// joined for a message or a help text.
#pragma once

#include <iterator>
#include <string>

namespace orlith {

// The word of each item, "a, b or c"; `word` gives an item's word.
template <typename Items, typename Word>
std::string alternatives(const Items& items, const Word& word) {
    std::string out;
    const std::size_t count = std::size(items);
    std::size_t i = 0;
    for (const auto& item : items) {
        out += std::string(i == 0 ? "" : i + 1 == count ? " or " : ", ") + std::string(word(item));
        ++i;
    }
    return out;
}

}  // namespace orlith
