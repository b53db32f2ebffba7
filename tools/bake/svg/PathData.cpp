/*
 * Checks the text of path data and of point lists without keeping any of the numbers. Both entry
 * points move one Scanner from left to right and return a message about the first fault, or an
 * empty string if there is none. For paths, the command letter decides how many numbers
 * readArguments must find, and sets repeat for as long as another number follows.
 */
#include "bake/svg/PathData.h"

#include <cctype>
#include <optional>

namespace bake {
namespace {

/// The numbers that each command takes, once or repeated.
int argumentsOf(char command) {
    // Capital and small letters differ in meaning but take the same numbers. The cast is needed
    // because tolower is undefined for a negative char.
    switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't':
        return 2;
    case 'h':
    case 'v':
        return 1;
    case 'c':
        return 6;
    case 's':
    case 'q':
        return 4;
    case 'a':
        return 7;
    case 'z':
        // 0 is a valid command without numbers, whereas -1 means that there is no such command.
        return 0;
    default:
        return -1;
    }
}

/// Reads the grammar's tokens: numbers in all their forms, with white space and single commas between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    void skipSpace() {
        while (m_at < m_text.size() && isSpace(m_text[m_at])) {
            ++m_at;
        }
    }

    /// Space with at most one comma in it.
    void skipSeparator() {
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == ',') {
            ++m_at;
            skipSpace();
        }
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    // The caller must first make sure that the scanner is not at the end.
    char peek() const { return m_text[m_at]; }
    void advance() { ++m_at; }

    /// A number as "-1.5e3", ".5" or "7.": the next number may follow without a separator, as in "1.5.5" or "1-2".
    bool number() {
        // Works on a copy of the position and stores it only on success, so that after a failure
        // here() still shows where the bad number begins.
        std::size_t at = m_at;
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-')) {
            ++at;
        }
        const std::size_t whole = digitsFrom(at);
        at += whole;
        std::size_t fraction = 0;
        if (at < m_text.size() && m_text[at] == '.') {
            fraction = digitsFrom(at + 1);
            at += 1 + fraction;
        }
        // Digits may be missing before or after the point, but not on both sides: "." and "-" are
        // no numbers.
        if (whole == 0 && fraction == 0) {
            return false;
        }
        if (at < m_text.size() && (m_text[at] == 'e' || m_text[at] == 'E')) {
            std::size_t exponent = at + 1;
            if (exponent < m_text.size() && (m_text[exponent] == '+' || m_text[exponent] == '-')) {
                ++exponent;
            }
            // An "e" without digits is not part of the number. Of "2e" just the 2 is read, and the
            // "e" is left for the caller to judge.
            if (const std::size_t digits = digitsFrom(exponent); digits > 0) {
                at = exponent + digits;
            }
        }
        m_at = at;
        return true;
    }

    /// An arc's flag is one digit, and may stand right before the next number.
    bool flag() {
        if (m_at < m_text.size() && (m_text[m_at] == '0' || m_text[m_at] == '1')) {
            ++m_at;
            return true;
        }
        return false;
    }

    /// Where the scanner stands, for a message.
    std::string here() const {
        constexpr std::size_t kShown = 16;
        if (atEnd()) {
            return "at the end";
        }
        const std::string_view rest = m_text.substr(m_at, kShown);
        // The dots appear only if more than the shown characters are left.
        return "at \"" + std::string(rest) + (m_text.size() - m_at > kShown ? "...\"" : "\"");
    }

private:
    // Spelled out because std::isspace would also accept a vertical tab, which is not white space
    // in SVG.
    static bool isSpace(char character) {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f';
    }

    std::size_t digitsFrom(std::size_t at) const {
        std::size_t count = 0;
        while (at + count < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[at + count])) != 0) {
            ++count;
        }
        return count;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

/// Reads one set of a command's numbers; the fault, if any.
std::optional<std::string> readArguments(Scanner& scanner, char command) {
    const int count = argumentsOf(command);
    const bool isArc = command == 'a' || command == 'A';
    for (int index = 0; index < count; ++index) {
        // Nothing is skipped before the first number, so a comma right after the command letter is
        // a fault.
        if (index > 0) {
            scanner.skipSeparator();
        }
        // Flags need their own reading because they may stand unseparated. In "a1 1 0 01.5.5" the
        // flags are 0 and 1, followed by .5 and .5; read as a number, "01.5" would swallow both
        // flags.
        const bool isFlag = isArc && (index == 3 || index == 4);
        if (!(isFlag ? scanner.flag() : scanner.number())) {
            return std::string("\"") + command + "\" needs " + std::to_string(count) + " numbers" +
                   (isFlag ? ", its fourth and fifth a 0 or a 1" : "") + ", " + scanner.here();
        }
    }
    return std::nullopt;
}

// Tells another set of numbers from the next command, as no command begins with one of these
// characters.
bool startsNumber(char character) {
    return std::isdigit(static_cast<unsigned char>(character)) != 0 || character == '.' || character == '-' ||
           character == '+';
}

} // namespace

std::string faultInPathData(std::string_view data) {
    Scanner scanner(data);
    scanner.skipSpace();
    // Empty data and "none" are valid and draw nothing.
    if (scanner.atEnd() || data == "none") {
        return {};
    }
    if (scanner.peek() != 'M' && scanner.peek() != 'm') {
        return "path data must begin with \"M\" or \"m\", " + scanner.here();
    }
    while (!scanner.atEnd()) {
        const char command = scanner.peek();
        if (argumentsOf(command) < 0) {
            return "path data has no command \"" + std::string(1, command) + "\", " + scanner.here();
        }
        // Moving past the letter here ensures that each round of the loop gets further, even for
        // "z".
        scanner.advance();
        scanner.skipSpace();
        // After "z" no numbers are read, so in "z 5" the 5 is taken for a command and refused.
        if (argumentsOf(command) > 0) {
            // A command takes its numbers once at least, and then as many times again as there are.
            do {
                // "M0 0 10 10" is read as two sets. In "M0 0 10" the 10 opens a second set, which
                // then fails for want of its other number.
                if (const std::optional<std::string> fault = readArguments(scanner, command)) {
                    return "path data: " + *fault;
                }
                scanner.skipSeparator();
            } while (!scanner.atEnd() && startsNumber(scanner.peek()));
        }
        scanner.skipSpace();
    }
    return {};
}

std::string faultInPoints(std::string_view points) {
    Scanner scanner(points);
    scanner.skipSpace();
    int count = 0;
    while (!scanner.atEnd()) {
        if (!scanner.number()) {
            return "points must be numbers, " + scanner.here();
        }
        // Counts single numbers, not points: "0,0 10,0 10" gives 5 and is refused below as odd,
        // while an empty list gives 0 and passes.
        ++count;
        scanner.skipSeparator();
    }
    return count % 2 == 0 ? std::string() : "points come in pairs, but there are " + std::to_string(count) + " numbers";
}

} // namespace bake
