/*
 * Small text helpers for parsing sources and writing markup, plus an index that finds line numbers
 * by binary search over the stored newline offsets.
 */
#include "bake/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bake {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Running up to and including the size keeps a last empty piece: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::string numberText(double number) {
    constexpr int kDigits = 6;
    std::array<char, 32> buffer{};
    // Ignores the locale, so the decimal sign is always a point, as SVG needs.
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, kDigits).ptr};
}

LineIndex::LineIndex(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
        m_lineEnds.push_back(at);
    }
}

int LineIndex::lineAt(std::size_t offset) const {
    return 1 + static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin());
}

} // namespace bake
