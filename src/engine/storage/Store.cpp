#include "engine/storage/Store.h"

#include <charconv>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

std::optional<double> numberIn(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<double> numberIn(std::int64_t number) {
    return static_cast<double>(number);
}

std::optional<double> numberIn(double number) {
    return number;
}

/// How often batches try again a save that failed, since each try opens the file anew: the engine ends one with
/// each step of 1/60 s, and with each touch.
constexpr int kBatchesBetweenTries = 60;

} // namespace

struct Store::State {
    StoredValues values;
    std::set<std::string> pending;
    std::optional<SaveFile> file;
    int batches = 0;
    bool flushAsked = false;
    int batchesSinceTry = 0;
    long writes = 0;

    /// A file that failed is tried again even with nothing pending, since it may owe the values of a new file.
    void write() {
        batchesSinceTry = 0;
        if ((!pending.empty() || (file && file->isFailing())) && (!file || file->write(values, pending))) {
            writes += file ? 1 : 0;
            pending.clear();
        }
    }

    template <class Number>
    Number number(const std::string& key, Number fallback) const {
        const auto found = values.find(key);
        if (found == values.end()) {
            return fallback;
        }
        const std::optional<double> held = std::visit([](const auto& value) { return numberIn(value); }, found->second);
        const bool fits =
            held && *held >= std::numeric_limits<Number>::lowest() && *held <= std::numeric_limits<Number>::max();
        return fits ? static_cast<Number>(*held) : fallback;
    }

    void set(const std::string& key, StoredValue value) {
        const auto [entry, isNew] = values.try_emplace(key);
        if (isNew || entry->second != value) {
            entry->second = std::move(value);
            pending.insert(key);
        }
    }
};

Store::Store(const std::string& folder) : m_state(std::make_unique<State>()) {
    if (!folder.empty()) {
        SaveFile& file = m_state->file.emplace(folder);
        m_state->values = file.read();
        // So that any trouble shows at the start.
        file.write(m_state->values, {});
    }
}

Store::~Store() {
    m_state->write();
}

bool Store::getBool(const std::string& key, bool fallback) const {
    return m_state->number<double>(key, fallback ? 1 : 0) != 0;
}

int Store::getInt(const std::string& key, int fallback) const {
    return m_state->number(key, fallback);
}

float Store::getFloat(const std::string& key, float fallback) const {
    return m_state->number(key, fallback);
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const auto found = m_state->values.find(key);
    if (found == m_state->values.end()) {
        return fallback;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&found->second)) {
        return std::to_string(*integer);
    }
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : fallback;
}

void Store::setBool(const std::string& key, bool value) {
    setInt(key, value ? 1 : 0);
}

void Store::setInt(const std::string& key, int value) {
    m_state->set(key, std::int64_t{value});
}

void Store::setFloat(const std::string& key, float value) {
    m_state->set(key, double{value});
}

void Store::setString(const std::string& key, const std::string& value) {
    m_state->set(key, value);
}

void Store::flush() {
    if (m_state->batches > 0) {
        m_state->flushAsked = true;
    } else {
        m_state->write();
    }
}

void Store::close() {
    m_state->write();
    m_state->file.reset();
}

Store::Batch::Batch() {
    ++Store::get().m_state->batches;
}

Store::Batch::~Batch() {
    Store::get().endBatch();
}

void Store::endBatch() {
    State& state = *m_state;
    if (--state.batches > 0) {
        return;
    }
    // Counted only while the save fails, which begins with a write that sets it to 0: the count stays small
    // however long the game runs.
    if (isFailing() ? ++state.batchesSinceTry >= kBatchesBetweenTries : state.flushAsked) {
        state.flushAsked = false;
        state.write();
    }
}

bool Store::isFailing() const {
    return m_state->file && m_state->file->isFailing();
}

long Store::writes() const {
    return m_state->writes;
}

std::optional<SaveRescue> Store::rescue() const {
    return m_state->file ? m_state->file->rescue() : std::nullopt;
}

} // namespace engine
