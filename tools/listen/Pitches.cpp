/*
 * Measures how long a MIDI file's notes sound in each of the twelve pitch classes, and turns that
 * into shares, a scale and note names. pitchClassShares has a MidiReader walk the tracks and add
 * up ticks, then divides them by their sum. scaleOf keeps the classes whose share is large enough,
 * and nameOf spells classes out. The reader has one position that moves on with what is read, so
 * its calls must follow the order of the bytes.
 */
#include <map>
#include <stdexcept>

#include "listen/Listening.h"

namespace hearing {
namespace {

constexpr double kInScale = 0.03;
constexpr int kDrumChannel = 9;
constexpr std::array<const char*, 12> kNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

/// Reads a standard MIDI file's tracks, byte by byte.
class MidiReader {
public:
    explicit MidiReader(const std::string& bytes) : m_bytes(bytes) {}

    /// Adds the ticks that each note sounds to its pitch class.
    void addNoteTime(std::array<double, 12>& ticks) {
        expect("MThd");
        // fixed moves m_at past the length before the sum is taken, so this lands just behind the
        // header's body.
        m_at += fixed(4);
        while (m_at + 8 <= m_bytes.size()) {
            expect("MTrk");
            const std::size_t length = fixed(4);
            const std::size_t end = m_at + length;
            readTrack(end, ticks);
            m_at = end;
        }
    }

private:
    unsigned byte() {
        if (m_at >= m_bytes.size()) {
            throw std::runtime_error("the MIDI file ends early");
        }
        return static_cast<unsigned char>(m_bytes[m_at++]);
    }

    std::size_t fixed(int count) {
        std::size_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = value << 8 | byte();
        }
        return value;
    }

    // Seven bits a byte, highest first, while the top bit says that more follow: 0x81 0x48 gives 1
    // * 128 + 72 = 200.
    std::size_t variable() {
        std::size_t value = 0;
        unsigned next = 0x80;
        while (next & 0x80) {
            next = byte();
            value = value << 7 | (next & 0x7F);
        }
        return value;
    }

    void expect(const std::string& tag) {
        if (m_bytes.compare(m_at, tag.size(), tag) != 0) {
            throw std::runtime_error("the MIDI file lacks its " + tag);
        }
        m_at += tag.size();
    }

    void readTrack(std::size_t end, std::array<double, 12>& ticks) {
        std::map<std::pair<unsigned, unsigned>, std::size_t> started; // (channel, note) to its tick
        std::size_t now = 0;
        unsigned status = 0;
        while (m_at < end) {
            now += variable();
            unsigned first = byte();
            if (first == 0xFF) {
                byte();
                m_at += variable();
                continue;
            }
            if (first == 0xF0 || first == 0xF7) {
                m_at += variable();
                continue;
            }
            // Without the top bit this byte is already the first data byte, and the event keeps
            // the status of the one before.
            if (first & 0x80) {
                status = first;
                first = byte();
            }
            const unsigned kind = status & 0xF0;
            const unsigned channel = status & 0x0F;
            // These kinds have a single data byte, which first already holds; reading another
            // would put the rest of the track out of step.
            if (kind == 0xC0 || kind == 0xD0) {
                continue;
            }
            const unsigned second = byte();
            if (channel == kDrumChannel || (kind != 0x80 && kind != 0x90)) {
                continue;
            }
            const std::pair key{channel, first};
            if (kind == 0x90 && second > 0) {
                // A note struck again while it sounds keeps its first start, as emplace leaves an
                // existing entry alone.
                started.emplace(key, now);
            } else if (const auto note = started.find(key); note != started.end()) {
                // Note 60 held from tick 480 to 960 adds 480 to class 0, C.
                ticks[first % 12] += static_cast<double>(now - note->second);
                started.erase(note);
            }
        }
    }

    const std::string& m_bytes;
    std::size_t m_at = 0;
};

} // namespace

std::string nameOf(const PitchClasses& classes) {
    std::string names;
    for (const int pitchClass : classes) {
        names += (names.empty() ? "" : " ") + std::string(kNames.at(static_cast<std::size_t>(pitchClass)));
    }
    return names.empty() ? "-" : names;
}

std::array<double, 12> pitchClassShares(const std::string& midi) {
    std::array<double, 12> shares{};
    MidiReader(midi).addNoteTime(shares);
    double total = 0;
    for (const double ticks : shares) {
        total += ticks;
    }
    for (double& share : shares) {
        share /= total;
    }
    return shares;
}

PitchClasses scaleOf(const std::array<double, 12>& shares) {
    PitchClasses scale;
    for (std::size_t pitchClass = 0; pitchClass < shares.size(); ++pitchClass) {
        if (shares[pitchClass] >= kInScale) {
            scale.insert(static_cast<int>(pitchClass));
        }
    }
    return scale;
}

} // namespace hearing
