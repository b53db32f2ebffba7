#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trimmed(std::string_view text);

/// The trimmed pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

std::string inQuotes(std::string_view text);

/// The shortest decimal text, to six significant digits.
std::string numberText(double number);

/// Turns byte offsets into a text into line numbers, counted from 1.
class LineIndex {
public:
    explicit LineIndex(std::string_view text);

    int lineAt(std::size_t offset) const;

private:
    std::vector<std::size_t> m_lineEnds;
};

} // namespace bake
