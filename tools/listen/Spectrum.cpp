/*
 * Measures where a sound's power lies across the frequencies and draws it as a picture. spectraOf
 * cuts a sound into overlapping windows and has fft turn them into power per bin. spectralShape
 * folds these spectra into mel bands and scales them to shares, and likeness compares two such
 * shapes. presence takes the share of power from 2 kHz up, and saveSpectrogram colors the bins
 * against the loudest one.
 */
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

#include "engine/scene/Bitmap.h"
#include "listen/Listening.h"

namespace hearing {
namespace {

// Must be a power of two for fft. At 44.1 kHz a bin is 21.5 Hz wide.
constexpr std::size_t kFrame = 2048;
constexpr std::size_t kHop = 512;
constexpr int kBands = 40;
constexpr double kLowest = 40;
constexpr double kHighest = 16000;
constexpr double kFloor = 1e-12;

using Spectrum = std::vector<double>; ///< power of each bin from 0 Hz to half the rate

void fft(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        // Counts j up in reversed bits beside i: for 8 values it runs 4, 2, 6, 1, 5, 3, 7.
        // Swapping only where i < j moves each pair once.
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    // Joins transforms of half the length into whole ones, from pairs up to all n; this relies on
    // the reordering above.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

/// Short-time power spectra of the channels summed, frame after frame, with a Hann window.
std::vector<Spectrum> spectraOf(const Heard& sound, std::size_t hop) {
    std::vector<Spectrum> spectra;
    std::vector<std::complex<double>> values(kFrame);
    // The last windows reach past the end and are filled up with zeros: 1,000 frames with a hop of
    // 512 give two spectra.
    for (std::size_t start = 0; start < sound.frames(); start += hop) {
        Spectrum power(kFrame / 2 + 1);
        for (const Samples& channel : sound.channels) {
            for (std::size_t i = 0; i < kFrame; ++i) {
                const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrame);
                values[i] = start + i < channel.size() ? channel[start + i] * window : 0.0;
            }
            fft(values);
            for (std::size_t bin = 0; bin < power.size(); ++bin) {
                // Power is added, not samples, so channels in opposite phase do not cancel out.
                power[bin] += std::norm(values[bin]);
            }
        }
        spectra.push_back(std::move(power));
    }
    return spectra;
}

double toMel(double hertz) {
    return 2595 * std::log10(1 + hertz / 700);
}

double binHertz(std::size_t bin) {
    return static_cast<double>(bin) * kRate / kFrame;
}

/// Triangular bands, evenly spaced in mel.
std::vector<double> melBands(const Spectrum& power) {
    std::vector<double> bands(kBands);
    const double low = toMel(kLowest);
    const double width = (toMel(kHighest) - low) / (kBands + 1);
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        const double place = (toMel(binHertz(bin)) - low) / width; // band b peaks at place b + 1
        // At place 3.25 the bands 1 to 3 are tried: band 2 gets 0.75, band 3 gets 0.25, and band 1
        // falls below zero and is passed over. Bins below kLowest or above kHighest reach no band.
        for (int band = std::max(0, static_cast<int>(place) - 2); band < std::min(kBands, static_cast<int>(place) + 1);
             ++band) {
            const double weight = 1 - std::abs(place - (band + 1));
            if (weight > 0) {
                bands[static_cast<std::size_t>(band)] += weight * power[bin];
            }
        }
    }
    return bands;
}

engine::Color heat(double level) {
    const double t = std::clamp(level, 0.0, 1.0);
    const auto channel = [](double value) {
        return engine::toChannel(static_cast<float>(255 * std::clamp(value, 0.0, 1.0)));
    };
    return {channel(3 * t), channel(3 * t - 1), channel(3 * t - 2)};
}

} // namespace

std::vector<double> spectralShape(const Heard& sound) {
    std::vector<double> shape(kBands);
    double total = 0;
    for (const Spectrum& power : spectraOf(sound, kHop)) {
        const std::vector<double> bands = melBands(power);
        for (std::size_t band = 0; band < shape.size(); ++band) {
            shape[band] += bands[band];
            total += bands[band];
        }
    }
    // Shares of the total, so that a sound's volume does not count.
    for (double& band : shape) {
        band /= total;
    }
    return shape;
}

double presence(const Heard& sound) {
    constexpr double kPresenceHertz = 2000;
    double above = 0;
    double total = 0;
    for (const Spectrum& power : spectraOf(sound, kHop)) {
        for (std::size_t bin = 1; bin < power.size(); ++bin) {
            total += power[bin];
            above += binHertz(bin) >= kPresenceHertz ? power[bin] : 0;
        }
    }
    return total > 0 ? above / total : 0;
}

// The cosine of the angle between the two: {1, 2} and {2, 4} give 10 / sqrt(5 * 20) = 1. second
// must be at least as long as first.
double likeness(const std::vector<double>& first, const std::vector<double>& second) {
    double both = 0;
    double firstOnly = 0;
    double secondOnly = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        both += first[i] * second[i];
        firstOnly += first[i] * first[i];
        secondOnly += second[i] * second[i];
    }
    return both / std::sqrt(firstOnly * secondOnly);
}

void saveSpectrogram(const Heard& sound, const std::filesystem::path& png) {
    constexpr std::size_t kColumnHop = 256;
    constexpr int kRows = 240;
    constexpr double kRange = 90; // dB shown below the loudest bin
    const std::vector<Spectrum> spectra = spectraOf(sound, kColumnHop);
    // Starts above zero so that a silent sound does not divide by zero below.
    double loudestBin = kFloor;
    for (const Spectrum& power : spectra) {
        loudestBin = std::max(loudestBin, *std::ranges::max_element(power));
    }
    engine::Bitmap bitmap(static_cast<int>(spectra.size()), kRows);
    for (int row = 0; row < kRows; ++row) {
        // From 16 kHz at the top to 40 Hz at the bottom.
        const double hertz = kLowest * std::pow(kHighest / kLowest, 1 - static_cast<double>(row) / (kRows - 1));
        // At 44.1 kHz the rows run from bin 743 down to bin 2, within the 1,025 of a spectrum.
        const auto bin = static_cast<std::size_t>(std::lround(hertz * kFrame / kRate));
        for (std::size_t column = 0; column < spectra.size(); ++column) {
            // kFloor keeps the logarithm finite for an empty bin, at -120 dB, which heat clamps to
            // black. A bin 45 dB below the loudest gets 0.5.
            const double level = 10 * std::log10(spectra[column][bin] / loudestBin + kFloor);
            bitmap.at(static_cast<int>(column), row) = heat(1 + level / kRange);
        }
    }
    if (!engine::savePng(bitmap, png.string())) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

} // namespace hearing
