/*
 * Works out how a game's sound measures at the speakers: clamped samples, true peak, limiting and
 * loudness. replay reads the journals into lists of timed requests and decodes the files they name
 * into one bank. Worker threads then give each game its own Mixdown, which takes the requests,
 * sums the voices buffer by buffer and measures the result. Once the workers are joined, the
 * games' figures are merged in journal order. measureCapture takes the same kind of measures from
 * a finished recording, and print writes out the result of either.
 */
#include "listen/Replay.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "bake/core/Files.h"
#include "engine/audio/FinalMix.h"
#include "listen/Listening.h"

namespace hearing {
namespace {

constexpr int kVoices = 32;
constexpr std::size_t kBuffer = engine::kMixBufferFrames;
// A tenth of a second, 4,410 frames at 44.1 kHz. Loudness blocks are four steps long and start one
// step apart, so neighbours share 300 ms.
constexpr std::size_t kStep = kRate / 10;
constexpr std::size_t kStepsABlock = 4;
/// Clamped samples closer together than this are heard as one crackle.
constexpr std::size_t kMomentFrames = kRate / 10;
/// After the last request, what still sounds is heard out, up to this long.
constexpr double kLongestTail = 10;

enum class Kind { Effect, Stop, Music, Silence };

struct Request {
    double seconds = 0; ///< since the journal's first request
    Kind kind = Kind::Effect;
    unsigned id = 0;
    bool loops = false;
    std::string file;
};

std::vector<Request> readJournal(const std::filesystem::path& path) {
    std::istringstream lines(bake::readFile(path));
    std::vector<Request> requests;
    long long first = -1;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        long long micros = 0;
        std::string kind;
        std::string how;
        Request request;
        words >> micros >> kind;
        if (kind == "effect") {
            words >> request.id >> how >> request.file;
        } else if (kind == "stop") {
            words >> request.id;
            request.kind = Kind::Stop;
        } else if (kind == "music") {
            words >> how >> request.file;
            request.kind = Kind::Music;
        } else if (kind == "silence") {
            request.kind = Kind::Silence;
        }
        // A kind that is none of the four leaves how empty and is refused here, as is a blank
        // line, whose words cannot be read.
        if (!words || (kind != "stop" && kind != "silence" && how != "loop" && how != "once")) {
            throw std::runtime_error(path.string() + ": cannot read \"" + line + "\"");
        }
        request.loops = how == "loop";
        // Times count from the first line: if that is at 5,000,000 micros, a line at 6,500,000
        // starts at 1.5 s.
        first = first < 0 ? micros : first;
        request.seconds = static_cast<double>(micros - first) / 1e6;
        requests.push_back(std::move(request));
    }
    return requests;
}

/// A decoded file, as both speakers get it.
struct Bank {
    std::map<std::string, Heard> sounds;

    const Heard& at(const std::string& file) const { return sounds.at(file); }
    static float sample(const Heard& sound, std::size_t channel, std::size_t frame) {
        // A mono sound has its one channel read for both sides; the index needs at least one
        // channel to be valid.
        return sound.channels[std::min(channel, sound.channels.size() - 1)][frame];
    }
};

struct Playing {
    // Null marks a free slot, so resetting a Playing to {} is what ends it.
    const Heard* sound = nullptr;
    std::size_t at = 0;
    bool loops = false;
    unsigned id = 0;
};

struct GameMeasures {
    double seconds = 0;
    std::uint64_t clamped = 0;
    std::uint64_t moments = 0;
    double truePeak = -120;
    double loudestSecond = 0;
    std::array<double, 3> limitedSeconds{};
    double deepestLimit = 0;
    std::map<std::string, std::vector<double>> blocks;
};

/// Mixes one journal, buffer after buffer, as the speakers do.
class Mixdown {
public:
    Mixdown(const Bank& bank, bool finalMix) : m_bank(bank), m_finalMix(finalMix) {}

    // To be run once per object: the limiter, the copy guard, the weighting and the peak meter
    // carry their state from buffer to buffer, and the frame count goes on from where it stands.
    GameMeasures run(const std::vector<Request>& requests) {
        const double lastRequest = requests.empty() ? 0 : requests.back().seconds;
        std::size_t next = 0;
        std::vector<float> buffer(2 * kBuffer);
        for (std::uint64_t mixed = 0;; ++mixed) {
            const double now = static_cast<double>(mixed * kBuffer) / kRate;
            // Loops and music do not hold the game open; one-shot effects do, until the tail runs
            // out. An empty journal still gets one silent buffer, since now must pass lastRequest.
            if (next == requests.size() && now > lastRequest && (now > lastRequest + kLongestTail || !anyOnce())) {
                break;
            }
            // A request waits for the first buffer mixed after it.
            for (; next < requests.size() && requests[next].seconds <= now; ++next) {
                take(requests[next], mixed);
            }
            mixInto(buffer);
            if (m_finalMix) {
                m_limiter.process(buffer);
                // The gain as dB of reduction: 0.5 is 6.02 dB, so the buffer's whole length counts
                // under all three steps, while 0.8 is 1.94 dB and counts under the first alone.
                const double limit = -20 * std::log10(m_limiter.leastGain());
                for (std::size_t step = 0; step < ReplayMeasures::kLimitSteps.size(); ++step) {
                    m_measures.limitedSeconds.at(step) +=
                        limit > ReplayMeasures::kLimitSteps.at(step) ? static_cast<double>(kBuffer) / kRate : 0;
                }
                m_measures.deepestLimit = std::max(m_measures.deepestLimit, limit);
            }
            measure(buffer);
        }
        m_measures.seconds = static_cast<double>(m_frame) / kRate;
        // Each block averages four steps and is filed under the tune of its last one. Fewer than
        // four steps give no block at all.
        for (std::size_t step = 0; step + kStepsABlock <= m_steps.size(); ++step) {
            double sum = 0;
            for (std::size_t i = 0; i < kStepsABlock; ++i) {
                sum += m_steps[step + i].first;
            }
            m_measures.blocks[m_steps[step + kStepsABlock - 1].second].push_back(sum / (kStepsABlock * kStep));
        }
        return m_measures;
    }

private:
    bool anyOnce() const {
        return std::ranges::any_of(m_voices, [](const Playing& voice) { return voice.sound && !voice.loops; });
    }

    void take(const Request& request, std::uint64_t mixed) {
        switch (request.kind) {
        case Kind::Effect:
            // Loops start without asking the guard; a one-shot effect is dropped when the guard
            // turns it down.
            if (request.loops || m_copies.admits(request.file, mixed)) {
                voiceToUse() = {&m_bank.at(request.file), 0, request.loops, request.id};
            }
            break;
        case Kind::Stop:
            for (Playing& voice : m_voices) {
                if (voice.sound && voice.id == request.id) {
                    voice = {};
                }
            }
            break;
        case Kind::Music:
            m_music = {&m_bank.at(request.file), 0, request.loops};
            // Steps that open from now on are filed under this tune; the one in progress keeps the
            // old name.
            m_tune = request.file;
            break;
        case Kind::Silence:
            m_music = {};
            m_tune.clear();
            break;
        }
    }

    /// A free one, or else that of the oldest effect that does not loop.
    Playing& voiceToUse() {
        const auto free = std::ranges::find(m_voices, nullptr, &Playing::sound);
        if (free != m_voices.end()) {
            return *free;
        }
        // false sorts before true, so a looping voice gives way only when all of them loop. Among
        // (false, 12), (false, 7) and (true, 3), the voice with id 7 is taken.
        return *std::ranges::min_element(m_voices, {},
                                         [](const Playing& voice) { return std::pair(voice.loops, voice.id); });
    }

    // Needs a Playing whose sound is set. The end is checked after each frame, so a loop wraps
    // around within a buffer, while a one-shot clears its slot, which also ends the for loop.
    // sound refers into the bank, not to the slot, and so outlasts the reset.
    static void addInto(std::vector<float>& buffer, Playing& playing) {
        const Heard& sound = *playing.sound;
        for (std::size_t frame = 0; frame < kBuffer && playing.sound; ++frame) {
            buffer[2 * frame] += Bank::sample(sound, 0, playing.at);
            buffer[2 * frame + 1] += Bank::sample(sound, 1, playing.at);
            if (++playing.at == sound.frames()) {
                playing.at = 0;
                if (!playing.loops) {
                    playing = {};
                }
            }
        }
    }

    void mixInto(std::vector<float>& buffer) {
        // The voices add to what is there, and the buffer still holds the last mix.
        std::ranges::fill(buffer, 0.0F);
        if (m_music.sound) {
            addInto(buffer, m_music);
        }
        for (Playing& voice : m_voices) {
            if (voice.sound) {
                addInto(buffer, voice);
            }
        }
    }

    void measure(std::vector<float>& buffer) {
        for (std::size_t frame = 0; frame < kBuffer; ++frame, ++m_frame) {
            float& left = buffer[2 * frame];
            float& right = buffer[2 * frame + 1];
            for (float* sample : {&left, &right}) {
                // Clamped in place, so that the peak and the loudness below are those of what the
                // device would play. A sample of exactly 1 does not count.
                if (std::abs(*sample) > 1) {
                    ++m_measures.clamped;
                    // m_lastClamped starts at 0 before anything has clamped, so the very first one
                    // is told by the count. With 4,410 frames to a moment, clamps at frames 100,
                    // 3,000 and 9,000 make two: 3,000 joins the first, 9,000 is 6,000 further on.
                    m_measures.moments += m_frame >= m_lastClamped + kMomentFrames || m_measures.clamped == 1 ? 1 : 0;
                    m_lastClamped = m_frame;
                    *sample = std::clamp(*sample, -1.0F, 1.0F);
                }
            }
            const double before = m_peak.decibels();
            m_peak.add(left, right);
            if (m_peak.decibels() > before) {
                m_measures.truePeak = m_peak.decibels();
                m_measures.loudestSecond = static_cast<double>(m_frame) / kRate;
            }
            // Counted over the whole game, since a buffer's length is no multiple of a step. Frame
            // 0 opens the first step, so back() below has an element.
            if (m_frame % kStep == 0) {
                m_steps.emplace_back(0, m_tune);
            }
            m_steps.back().first += m_weighting.power(left, right);
        }
    }

    // Shared by the workers, which only read it; it must outlive the Mixdown.
    const Bank& m_bank;
    bool m_finalMix;
    engine::FinalMix m_limiter;
    engine::CopyGuard m_copies;
    std::array<Playing, kVoices> m_voices{};
    Playing m_music;
    std::string m_tune;
    KWeighting m_weighting;
    TruePeak m_peak;
    /// The weighted power of each 100 ms, and the tune under it.
    std::vector<std::pair<double, std::string>> m_steps;
    std::uint64_t m_frame = 0;
    std::uint64_t m_lastClamped = 0;
    GameMeasures m_measures;
};

std::string fixed(double value, int decimals = 1) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

} // namespace

ReplayMeasures replay(const std::vector<std::filesystem::path>& journals, const std::filesystem::path& baked,
                      bool finalMix, int jobs) {
    std::vector<std::vector<Request>> games;
    Bank bank;
    {
        const Decoder decoder;
        for (const std::filesystem::path& journal : journals) {
            games.push_back(readJournal(journal));
            for (const Request& request : games.back()) {
                // Stops and silences name no file, and a file that several requests or journals
                // share is decoded once.
                if (!request.file.empty() && !bank.sounds.contains(request.file)) {
                    Heard heard = decoder.decode(bake::readFile(baked / request.file));
                    bank.sounds.emplace(request.file, std::move(heard));
                }
            }
        }
    }

    // Sized before the workers start, so each game has a slot of its own that one worker writes,
    // with no lock.
    std::vector<GameMeasures> measured(games.size());
    std::atomic<std::size_t> nextGame = 0;
    std::vector<std::jthread> workers;
    for (int job = 0; job < std::max(1, jobs); ++job) {
        workers.emplace_back([&] {
            // The counter hands out each index once; a worker that finishes a short game early
            // takes the next.
            for (std::size_t game = nextGame++; game < games.size(); game = nextGame++) {
                measured[game] = Mixdown(bank, finalMix).run(games[game]);
            }
        });
    }
    // Destroying a jthread joins it, so measured is complete from here on.
    workers.clear();

    ReplayMeasures total;
    total.games = games.size();
    total.limiterWatched = finalMix;
    std::map<std::string, std::vector<double>> blocks;
    std::vector<double> allBlocks;
    for (std::size_t game = 0; game < games.size(); ++game) {
        const GameMeasures& one = measured[game];
        total.seconds += one.seconds;
        total.clamped += one.clamped;
        total.clampedMoments += one.moments;
        for (std::size_t step = 0; step < one.limitedSeconds.size(); ++step) {
            total.limitedSeconds.at(step) += one.limitedSeconds.at(step);
        }
        total.deepestLimit = std::max(total.deepestLimit, one.deepestLimit);
        if (one.truePeak > total.truePeak) {
            total.truePeak = one.truePeak;
            total.loudestAt = journals[game].filename().string() + " at " + fixed(one.loudestSecond, 2) + " s";
        }
        for (const auto& [tune, those] : one.blocks) {
            // Blocks are pooled over the games, as loudness is worked out from all of them
            // together and not averaged from game to game.
            blocks[tune].insert(blocks[tune].end(), those.begin(), those.end());
            allBlocks.insert(allBlocks.end(), those.begin(), those.end());
        }
    }
    for (const auto& [tune, those] : blocks) {
        // Blocks start a step apart, so each stands for a tenth of a second: 600 of them are 60 s.
        total.loudness[tune] = {static_cast<double>(those.size() * kStep) / kRate, integratedLoudness(those)};
    }
    total.integrated = integratedLoudness(allBlocks);
    return total;
}

ReplayMeasures measureCapture(const std::filesystem::path& raw, double from, double to) {
    const std::string bytes = bake::readFile(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // Times are held within the recording: in one of 2 s, a part from -1 to 5 covers it all.
    const auto frameAt = [&](double seconds) {
        return std::min(samples.size() / 2, static_cast<std::size_t>(std::max(0.0, seconds) * kRate));
    };
    // An empty part would measure as silence that never clamps.
    if (frameAt(from) >= frameAt(to)) {
        throw std::runtime_error(raw.string() + " holds nothing from " + fixed(from, 2) + " to " + fixed(to, 2) +
                                 " s: it lasts " + fixed(static_cast<double>(samples.size()) / 2 / kRate, 2) + " s");
    }
    ReplayMeasures measures;
    measures.games = 1;
    KWeighting weighting;
    TruePeak peak;
    std::vector<double> steps;
    std::uint64_t lastClamped = 0;
    for (std::size_t frame = frameAt(from); frame < frameAt(to); ++frame) {
        const float left = samples[2 * frame];
        const float right = samples[2 * frame + 1];
        for (const float sample : {left, right}) {
            // A recording was clamped before it was written, so a sample beyond full scale shows
            // up as exactly 1; hence >= here, where the mixdown tests for more than 1.
            if (std::abs(sample) >= 1) {
                measures.clampedMoments += measures.clamped == 0 || frame >= lastClamped + kMomentFrames ? 1 : 0;
                ++measures.clamped;
                lastClamped = frame;
            }
        }
        const double before = peak.decibels();
        peak.add(left, right);
        if (peak.decibels() > before) {
            measures.loudestAt = raw.filename().string() + " at " + fixed(static_cast<double>(frame) / kRate, 2) + " s";
        }
        // Steps count from the start of the part, so its first frame opens one whatever from is.
        if ((frame - frameAt(from)) % kStep == 0) {
            steps.push_back(0);
        }
        steps.back() += weighting.power(left, right);
    }
    std::vector<double> blocks;
    for (std::size_t step = 0; step + kStepsABlock <= steps.size(); ++step) {
        double sum = 0;
        for (std::size_t i = 0; i < kStepsABlock; ++i) {
            sum += steps[step + i];
        }
        blocks.push_back(sum / (kStepsABlock * kStep));
    }
    measures.seconds = static_cast<double>(frameAt(to) - frameAt(from)) / kRate;
    measures.truePeak = peak.decibels();
    measures.integrated = integratedLoudness(blocks);
    // The tune is not known here, so the whole part goes under the empty name.
    measures.loudness[""] = {measures.seconds, measures.integrated};
    return measures;
}

void print(const ReplayMeasures& measures, std::ostream& out) {
    const double hours = measures.seconds / 3600;
    // The floor under hours keeps the rate finite when nothing was heard.
    out << measures.games << " games, " << fixed(hours, 2) << " hours heard\n"
        << "clamped samples: " << measures.clamped << " in " << measures.clampedMoments << " moments ("
        << fixed(static_cast<double>(measures.clampedMoments) / std::max(hours, 1e-9)) << " an hour)\n"
        << "true peak: " << fixed(measures.truePeak, 2) << " dBTP"
        << (measures.loudestAt.empty() ? "" : ", in " + measures.loudestAt) << "\n";
    if (measures.limiterWatched) {
        out << "limited by more than";
        for (std::size_t step = 0; step < measures.limitedSeconds.size(); ++step) {
            out << (step == 0 ? " " : ", ") << fixed(ReplayMeasures::kLimitSteps.at(step), 0) << " dB "
                << fixed(100 * measures.limitedSeconds.at(step) / std::max(measures.seconds, 1e-9), 2) << " %";
        }
        out << " of the time, at most by " << fixed(measures.deepestLimit) << " dB\n";
    }
    out << "integrated loudness, both speakers: " << fixed(measures.integrated) << " LUFS\n";
    for (const auto& [tune, loudness] : measures.loudness) {
        out << "  over " << std::left << std::setw(30) << (tune.empty() ? "no tune" : tune) << std::right
            << std::setw(8) << fixed(loudness.seconds / 60) << " min" << std::setw(8) << fixed(loudness.integrated)
            << " LUFS\n";
    }
}

} // namespace hearing
